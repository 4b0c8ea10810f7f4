#include "base/compact_json.h"

#include <charconv>
#include <limits>

#include "base/json.h"
#include "base/utf.h"

namespace compact {

/// The character at the cursor; 0 at the end, and where a character is not ASCII.
char Reader::peek() const {
    if (at_ + 1 >= bytes_.size() || bytes_[at_ + 1] != 0) return 0;
    return bytes_[at_];
}

bool Reader::take(std::string_view expected) {
    for (const char c : expected) {
        if (peek() != c || c == 0) return false;
        at_ += 2;
    }
    return true;
}

bool Reader::ints(Ints& list) {
    if (!take("[")) return false;
    if (take("]")) return true;
    do {
        int cell = 0;
        if (!number(cell)) return false;
        list.push_back(cell);
    } while (take(","));
    return take("]");
}

/// An integer as JSON writes one: no plus sign, no leading zero, within the range of `int`.
bool Reader::number(int& cell) {
    const bool negative = take("-");
    long long value = 0;
    int digits = 0;
    for (char c = peek(); c >= '0' && c <= '9'; c = peek()) {
        if (digits == 1 && value == 0) return false;
        if (++digits > 10) return false;
        value = value * 10 + (c - '0');
        at_ += 2;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    cell = static_cast<int>(value);
    return true;
}

void Writer::ints(IntSpan cells) {
    text_ += '[';
    char digits[16];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text_ += ',';
        text_.append(digits, std::to_chars(std::begin(digits), std::end(digits), cells[i]).ptr);
    }
    text_ += ']';
}

/// UTF-16LE of ASCII is every byte followed by a zero.
std::string Writer::utf16() const {
    std::string bytes(text_.size() * 2, '\0');
    for (std::size_t i = 0; i < text_.size(); ++i) bytes[2 * i] = text_[i];
    return bytes;
}

std::vector<Ints> readIntLists(std::string_view utf16) {
    std::vector<Ints> lists;
    Reader in(utf16);
    bool sound = in.take("[");
    if (sound && !in.take("]")) {
        do {
            sound = in.ints(lists.emplace_back());
        } while (sound && in.take(","));
        sound = sound && in.take("]");
    }
    if (sound && in.done()) return lists;
    return json::read<std::vector<Ints>>(utf::fromUtf16(utf16));
}

} // namespace compact
