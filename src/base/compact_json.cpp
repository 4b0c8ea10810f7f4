#include "base/compact_json.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "base/json.h"
#include "base/utf.h"

namespace compact {

namespace {

/// The UTF-16 unit at `at`, little-endian.
unsigned unitAt(const char* at) {
    return static_cast<unsigned char>(at[0]) | static_cast<unsigned>(static_cast<unsigned char>(at[1])) << 8;
}

} // namespace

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

// The lists hold most of a file's characters, so their cells are read in one loop over the units rather than a
// character at a time through `peek`.
bool Reader::ints(Ints& list) {
    if (!take("[")) return false;
    if (take("]")) return true;
    const char* next = bytes_.data() + at_;
    // Where the last whole unit ends: a byte left over is no character.
    const char* const end = next + (bytes_.size() - at_) / 2 * 2;
    for (;;) {
        // An integer as JSON writes one: no plus sign, no leading zero, within the range of `int`.
        if (next == end) return false;
        unsigned unit = unitAt(next);
        const bool negative = unit == '-';
        if (negative) {
            next += 2;
            if (next == end) return false;
            unit = unitAt(next);
        }
        std::uint64_t value = unit - '0';
        if (value > 9) return false;
        for (next += 2;; next += 2) {
            if (next == end) return false;
            unit = unitAt(next);
            const unsigned digit = unit - '0';
            if (digit > 9) break;
            // A first digit 0 takes no other after it; past this, the number leaves the range of `int`.
            if (value - 1 >= 214'748'364) return false;
            value = value * 10 + digit;
        }
        if (value > (negative ? 2'147'483'648U : 2'147'483'647U)) return false;
        list.push_back(
            static_cast<int>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value)));
        next += 2;
        if (unit == ']') break;
        if (unit != ',') return false;
    }
    at_ = static_cast<std::size_t>(next - bytes_.data());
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
