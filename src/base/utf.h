// Texts are UTF-8 everywhere in the program; the compressed files hold UTF-16, little-endian.
#pragma once

#include <string>
#include <string_view>

namespace utf {

/// The characters of a text; a malformed byte reads as U+FFFD.
std::u32string decode(std::string_view text);
/// The text of some characters.
std::string encode(std::u32string_view characters);
/// How many characters a text has.
int length(std::string_view text);
/// The first `count` characters; never splits one.
std::string left(std::string_view text, int count);

/// The UTF-16LE bytes of a text.
std::string toUtf16(std::string_view text);
/// The text of UTF-16LE bytes; fails on an odd number of them.
std::string fromUtf16(std::string_view bytes);

} // namespace utf
