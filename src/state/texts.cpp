#include "state/texts.h"

#include <algorithm>

#include "base/compression.h"
#include "base/json.h"
#include "base/resources.h"
#include "base/utf.h"
#include "chronicle/composer.h"
#include "offices/office_table.h"
#include "state/name_lists.h"

namespace {

Dictionary readDictionary(const std::string& name, bool packed) {
    const std::string bytes = resources::read(name);
    try {
        return json::read<Dictionary>(packed ? unpackText(bytes) : bytes);
    } catch (const Failure& error) {
        fail("the game's resource \"" + name + "\" is damaged (" + error.what() + ')');
    }
}

} // namespace

void dns::init() {
    lf = readDictionary("lan", /*packed=*/false);
    setlan();
    setjobstate();
    // The chronicle's compositions are read here, with the rest of the game's texts, rather than on the first line
    // the feed shows: reading them takes tens of milliseconds, which inside a tick would stop the clock for a frame.
    chronicle::allRows();
}

void dns::setlan() {
    if (sf["lan"] != "1") sf.set("lan", "0");
    af = readDictionary(sf["lan"] == "1" ? "preperson/afz" : "preperson/afs", /*packed=*/true);
    splitNameLists();
}

void dns::splitNameLists() {
    namel = splitAtCommas(af["allnamel"]);
    namef3 = splitAtCommas(af["allnamef"]);
    namef4 = splitAtCommas(af["allnamef1"]);
    aname0 = splitAtCommas(af["aname0"]);
    aname1 = splitAtCommas(af["aname1"]);
}

namespace typography {

bool spaced() {
    const std::string* setting = dns::af.find("typography.spaced");
    return setting && *setting == "1";
}

bool needsBlank(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) return false;
    constexpr std::string_view opening = " \n(", closing = " \n,.;:!?)'";
    return opening.find(left.back()) == opening.npos && closing.find(right.front()) == closing.npos && spaced();
}

void append(std::string& text, std::string_view piece) {
    if (needsBlank(text, piece)) text += ' ';
    text += piece;
}

std::string literal(std::string_view text) { return dns::af.get(text, std::string(text)); }

std::string capitalised(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first != text.npos && text[first] >= 'a' && text[first] <= 'z' && spaced()) text[first] += 'A' - 'a';
    return text;
}

std::string grouped(long long amount) {
    std::string digits = std::to_string(amount);
    const std::string separator = dns::af.get("typography.thousands");
    const int first = amount < 0 ? 1 : 0;
    for (int position = static_cast<int>(digits.size()) - 3; position > first; position -= 3)
        digits.insert(position, separator);
    return digits;
}

namespace {

/// The words of 1 to 9999, with the zero that a gap inside the number calls for; `whole` says that nothing stands
/// before it, where a leading 一十 is said 十.
std::string fourDigits(int n, bool whole) {
    std::string words;
    bool gap = false;
    for (const int unit : {1000, 100, 10, 1}) {
        const int digit = n / unit % 10;
        if (digit == 0) {
            gap = !words.empty();
            continue;
        }
        if (gap) words += textOf("n", 0);
        gap = false;
        if (!(unit == 10 && digit == 1 && whole && words.empty())) words += textOf("n", digit);
        if (unit > 1) words += textOf("n", unit);
    }
    return words;
}

} // namespace

std::string numeral(long long amount) {
    if (dns::af.get("typography.numerals") != "words") return grouped(amount);
    if (amount == 0) return textOf("n", 0);
    if (amount < 0) return textOf("n", "minus") + numeral(-amount);
    // Groups of four digits, each with its unit: 亿, 万 and none.
    std::string words;
    bool gap = false;
    for (const long long unit : {100000000LL, 10000LL, 1LL}) {
        const int group = static_cast<int>(amount / unit % 10000);
        if (amount / unit == 0) continue;
        if (group == 0) {
            gap = true;
            continue;
        }
        if (!words.empty() && (gap || group < 1000)) words += textOf("n", 0);
        gap = false;
        words += fourDigits(group, words.empty()) + (unit > 1 ? textOf("n", unit) : std::string());
    }
    return words;
}

namespace {

// Chinese characters, their marks and the full-width forms all lie above the scripts of letters.
constexpr char32_t firstIdeographicBlock = 0x2E80;

bool isLetter(char32_t c) { return c < firstIdeographicBlock; }

// As long as an English name; the Chinese screens have the room, since they show English names as well.
constexpr int lettersInAName = 12;

int nameLengthOf(std::string_view typed, int length) {
    const bool inLetters = std::ranges::all_of(utf::decode(typed), isLetter);
    return inLetters ? std::max(length, lettersInAName) : length;
}

bool isMixedAndLongerThan(std::string_view typed, int length) {
    const std::u32string characters = utf::decode(typed);
    const bool mixed = std::ranges::any_of(characters, isLetter) && !std::ranges::all_of(characters, isLetter);
    return mixed && std::ssize(characters) > length;
}

} // namespace

int nameLength(std::string_view typed) { return nameLengthOf(typed, parseInt(dns::af["typography.namelength"])); }

bool isMixedAndTooLong(std::string_view typed) { return isMixedAndLongerThan(typed, nameLength(typed)); }

bool isTooLong(std::string_view typed) { return std::ssize(utf::decode(typed)) > nameLength(typed); }

std::string_view nameRefusalIn(int language, std::string_view name) {
    // What the dictionaries give a name: two characters in Chinese, twelve of anything in English.
    const int length = nameLengthOf(name, language == 0 ? 2 : lettersInAName);
    if (isMixedAndLongerThan(name, length)) return "namemixed";
    return std::ssize(utf::decode(name)) > length ? "namelong" : "";
}

std::string trimmedName(std::string_view typed) {
    const auto isBlank = [](char32_t c) {
        return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
               c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
    };
    const std::u32string characters = utf::decode(typed);
    const auto first = std::ranges::find_if_not(characters, isBlank);
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    return utf::encode(std::u32string_view(first, last));
}

} // namespace typography

std::vector<std::string> dns::splitAtCommas(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char character : list) {
        if (character == ',') {
            names.emplace_back();
        } else {
            names.back() += character;
        }
    }
    return names;
}
