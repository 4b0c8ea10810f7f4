// Every visible text is looked up by key in the dictionary of the chosen language. Lines are put together from
// fragments in a fixed order, so English needs a few typographic rules; entries of its dictionary switch them on, and
// with the Chinese one pieces are joined exactly as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/stores.h"

/// Texts by key; a missing key fails. Its revision changes when a text is set, added or removed and when the
/// dictionary is replaced as a whole, as by another language; reading leaves it, so what is worked out from the texts
/// may be kept while the revision stands.
class Dictionary : public OrderedMap<std::string, std::string> {
public:
    const std::string& operator[](std::string_view key) const { return at(key); }
    const std::string& at(std::string_view key) const { return OrderedMap::at(key); }
    const std::string* find(std::string_view key) const { return OrderedMap::find(key); }
    const_iterator begin() const { return OrderedMap::begin(); }
    const_iterator end() const { return OrderedMap::end(); }
};

namespace dns {

inline Dictionary af; ///< The texts of the chosen language.
inline Dictionary lf; ///< The languages' own names, "lan0" and "lan1".
inline std::vector<std::string> namel; ///< Family names.
/// Men's given names.
inline std::vector<std::string> namef3;
/// Women's given names.
inline std::vector<std::string> namef4;
/// The first words of composed titles.
inline std::vector<std::string> aname0;
/// The second words of composed titles.
inline std::vector<std::string> aname1;

/// Loads everything that start-up needs. Fails with a clear message on a missing or damaged resource.
void init();
/// Loads the dictionary and the name lists for the setting "lan".
void setlan();
/// A name list as the dictionary keeps it, one text with the names between commas.
std::vector<std::string> splitAtCommas(std::string_view list);

} // namespace dns

/// The text under a key made of stems and numbers: `textOf("job", code)`.
template <class... Pieces>
const std::string& textOf(const Pieces&... pieces) {
    return dns::af[keyOf(pieces...)];
}

namespace typography {

/// Whether the language puts blanks between words and writes numerals as digits.
bool spaced();
/// Whether a blank belongs between two pieces.
bool needsBlank(std::string_view left, std::string_view right);
/// Adds a piece to a text, with a blank where one belongs.
void append(std::string& text, std::string_view piece);
/// Joins pieces, with blanks where they belong.
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}
/// A text fixed in the code: what the dictionary has under it as a key, else itself.
std::string literal(std::string_view text);
/// The text with its first letter as a capital.
std::string capitalised(std::string text);
/// An amount of money in digits, grouped by thousands where the language does so.
std::string grouped(long long amount);
/// A number as a chronicle writes it: in words where the dictionary says so (一万四千五百零六), the numerals being
/// keys of the dictionary, else in grouped digits.
std::string numeral(long long amount);
/// How many characters a typed name may have: as many as the language gives a name, and in Chinese, where that is
/// two, as many as in English for a name typed in letters ("Xiaoyu" is one name, not "Xi").
int nameLength(std::string_view typed);
/// Whether a typed name mixes characters with letters and is longer than a name in characters may be. It is held to
/// the count of characters, since it has some, but not cut to it: "Lin林" would become "Li", keeping neither script.
bool isMixedAndTooLong(std::string_view typed);
/// Whether a typed name is longer than a name may be. It is refused, never cut: cut, "林小雨" would become another
/// name, "林小", behind the player's back.
bool isTooLong(std::string_view typed);
/// The key of the tip that refuses a name in language 0 or 1, whichever is shown, by that language's lengths, or ""
/// where it may stand.
std::string_view nameRefusalIn(int language, std::string_view name);
/// A typed name without the blanks around it, in any script: the ideographic space that an input method types among
/// them. A name of blanks alone is empty.
std::string trimmedName(std::string_view typed);

} // namespace typography
