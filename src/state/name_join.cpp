#include "state/name_join.h"

#include "state/texts.h"

namespace {

/// In UTF-8 the letters of the alphabets begin with a lower byte than any Chinese character or mark.
bool beginsWithLetter(std::string_view text) { return static_cast<unsigned char>(text[0]) < 0xE2; }

std::string_view lastCharacter(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
    return text.substr(start);
}

} // namespace

std::string typography::joinName(std::string_view left, std::string_view right) {
    const bool touching = !left.empty() && !right.empty() && !left.ends_with(' ') && !right.starts_with(' ');
    const bool spelled = touching && (beginsWithLetter(lastCharacter(left)) || beginsWithLetter(right));
    return join(left, spelled ? " " : "", right);
}
