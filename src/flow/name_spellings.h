// A name that the player types is written in the script she types it in, and the other language reads it in its own:
// a Chinese name in English as its pinyin, spelt as the name lists spell theirs ("Wanqing", "Zheng'an", "Lü"), and a
// name typed in pinyin in Chinese as the characters the name lists most often spell so. A name in letters that is no
// pinyin the lists know, as "Alexandrina", stays in letters, which the Chinese screens show as they are.
#pragma once

#include <string>
#include <string_view>

enum class NameKind { family, man, woman };

namespace root {

/// The spelling of the typed name in language 0 (Chinese) or 1 (English); the name as typed where that language has
/// no other spelling of it. A name of the lists is the lists' entry, as in every other place.
std::string spellingIn(int language, std::string_view typed, NameKind kind);
/// The pinyin of a name in Chinese characters, as the lists would spell it were it theirs: each character read as
/// they read it where they have it ("长" as chang in a given name, 长孙 Zhangsun a family), else as ICU's Han-Latin reads it, the
/// syllables run together with an apostrophe before one that opens with a, e or o, the first a capital. Empty for a
/// name that is not all Chinese characters.
std::string pinyinOf(std::string_view name, NameKind kind);

} // namespace root
