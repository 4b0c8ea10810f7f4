/*
 * Converts between UTF-8, code points and UTF-16LE bytes. Reading UTF-8 goes through next and
 * writing it through append, one character at a time. Malformed text turns into U+FFFD instead of
 * failing, except that fromUtf16 refuses an odd number of bytes.
 */
#include "base/utf.h"

#include "base/failure.h"

namespace utf {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

/// Reads the character at `position` and steps past it.
char32_t next(std::string_view text, std::size_t& position) {
    // At least this byte is consumed whatever follows, so the callers' loops come to an end.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // Bytes 80 to BF only continue a character, C0 and C1 could only start overlong forms, and
    // those above F4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return replacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits. For E2 82 AC two bytes follow, the mask is 0x0F and
    // leaves 2, and the loop makes 0x82 and then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so it is read as a character of its own: E2 41 gives
        // U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text[position++] & 0x3F);
    }
    // Indexed by the number of following bytes: a smaller code was written longer than it need be,
    // as E0 80 80 for 0, and is refused.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    return code < smallest[following] || code > 0x10FFFF || isSurrogate(code) ? replacement : code;
}

void append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shift puts the length mark in the low byte, and the cast drops the rest: for U+20AC,
    // 0xFF80 >> 2 ends in E0, and 0x20AC >> 12 adds 2, which gives E2.
    text += static_cast<char>((0xFF80 >> following) | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += next(text, position);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) append(text, code);
    return text;
}

int length(std::string_view text) { return static_cast<int>(decode(text).size()); }

// Only the position matters here, so malformed bytes are copied as they stand. A count of zero or
// less gives an empty text, and one too large the whole text.
std::string left(std::string_view text, int count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) next(text, position);
    return std::string(text.substr(0, position));
}

std::string toUtf16(std::string_view text) {
    // No character takes more than two bytes for each of its UTF-8 bytes.
    std::string bytes(text.size() * 2, '\0');
    char* out = bytes.data();
    const auto put = [&out](char32_t unit) {
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    };
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = next(text, position);
        if (code < 0x10000) {
            put(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D and lower ten DE00. The
            // subtraction leaves the lower ten bits alone, so the second unit can take them from
            // `code` itself.
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + (code & 0x3FF));
        }
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

std::string fromUtf16(std::string_view bytes) {
    if (bytes.size() % 2 != 0) fail("UTF-16 text ends in the middle of a character");
    const auto unitAt = [bytes](std::size_t position) -> char32_t {
        return static_cast<unsigned char>(bytes[position]) | static_cast<unsigned char>(bytes[position + 1]) << 8;
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t position = 0; position < bytes.size(); position += 2) {
        char32_t code = unitAt(position);
        // The size is even, so when position + 2 is inside, the whole second unit is. A high half
        // without its low half is not joined and becomes U+FFFD below.
        if ((code & 0xFC00) == 0xD800 && position + 2 < bytes.size() && (unitAt(position + 2) & 0xFC00) == 0xDC00) {
            position += 2;
            code = 0x10000 + ((code & 0x3FF) << 10 | (unitAt(position) & 0x3FF));
        }
        append(text, isSurrogate(code) ? replacement : code);
    }
    return text;
}

} // namespace utf
