#include "screens/text/flow.h"

#include <algorithm>

#include "base/utf.h"
#include "platform/colour_tags.h"

namespace {

constexpr double namePadding = 6;
constexpr double punctuationRoom = 16; ///< kept free after a name for the comma or "'s" that clings to it
constexpr std::size_t mostPieces = 100, mostCutFromName = 100;
/// The marks that a Chinese line may not begin with: they stay with the character before them.
constexpr std::u32string_view closingMarks = U"，。、；：！？）」』”’》〉…,.;:!?)";

bool isClosingMark(char32_t c) { return closingMarks.find(c) != closingMarks.npos; }

bool isLatin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7');
}

/// A cut of a Chinese line moved back to the start of the Latin word that it would split, such as a name the player
/// typed in letters; 0 when the word begins the text.
std::size_t beforeLatinWord(std::u32string_view text, std::size_t length) {
    if (length == 0 || length >= text.size() || !isLatin(text[length - 1]) || !isLatin(text[length])) return length;
    while (length > 0 && isLatin(text[length - 1])) --length;
    return length;
}

/// Characters `from` up to `to` of some runs, as text with tags.
std::string slice(const std::vector<ui::ColourRun>& runs, std::size_t from, std::size_t to) {
    std::string text;
    std::size_t start = 0;
    for (const ui::ColourRun& run : runs) {
        const std::u32string characters = utf::decode(run.text);
        const std::size_t first = std::max(from, start), last = std::min(to, start + characters.size());
        if (first < last) text += ui::tagged({utf::encode(characters.substr(first - start, last - first)), run.colour});
        start += characters.size();
    }
    return text;
}

} // namespace

TextFlow::TextFlow(double width, Measure measure, bool breaksAtBlanks, FlowMetrics metrics)
    : measure_(std::move(measure)),
      breaksAtBlanks_(breaksAtBlanks),
      metrics_(metrics),
      right_(width - metrics_.endMargin),
      x_(metrics_.margin),
      y_(metrics_.margin) {}

double TextFlow::widthOf(std::u32string_view text) const { return measure_(utf::encode(text)); }

void TextFlow::newLine() {
    x_ = metrics_.margin;
    y_ += metrics_.lineHeight;
}

/// The character that crosses the reserve stays on its line, unless a comma or the like follows it, in this text or
/// the next: then that character goes on to the next line, and the mark with it.
TextFlow::Cut TextFlow::cutAnywhere(std::u32string_view text, bool markFollows) const {
    if (text.empty() || right_ - x_ - widthOf(text) >= metrics_.reserve) return {text.size(), false};
    std::size_t length = 1;
    while (right_ - x_ - widthOf(text.substr(0, length)) >= metrics_.reserve) ++length;
    // Only a line that holds something already may be left with nothing of this text.
    const std::size_t least = x_ > metrics_.margin ? 0 : 1;
    const auto markAfter = [&](std::size_t end) { return end < text.size() ? isClosingMark(text[end]) : markFollows; };
    while (length > least && markAfter(length)) --length;
    // A word in letters goes to the next line whole, unless it is longer than a line of its own.
    if (const std::size_t whole = beforeLatinWord(text, length); whole >= least) length = whole;
    return {length, true};
}

TextFlow::Cut TextFlow::cutAtBlank(std::u32string_view text) const {
    const double room = right_ - x_;
    if (text.empty() || widthOf(text) <= room) return {text.size(), false};
    // What begins with a comma or the like clings to the piece before it, even into the margin.
    const bool clings = x_ > metrics_.margin && std::u32string_view(U",.;:!?)'").find(text[0]) != text.npos;
    std::size_t length = clings ? std::min(text.find(U' '), text.size()) : 0;
    for (std::size_t blank = text.find(U' ', length); blank != text.npos && widthOf(text.substr(0, blank)) <= room;
         blank = text.find(U' ', blank + 1))
        length = blank;
    if (length == 0 && x_ <= metrics_.margin) length = std::max<std::size_t>(1, longestFit(text, room));
    return {length, true};
}

std::size_t TextFlow::longestFit(std::u32string_view text, double room) const {
    std::size_t length = text.size();
    while (length > 0 && text.size() - length < mostCutFromName && widthOf(text.substr(0, length)) > room) --length;
    return length;
}

std::vector<TextFlow::Piece> TextFlow::addText(std::string_view text, bool markFollows) {
    const std::vector<ui::ColourRun> runs = ui::colourRuns(text);
    std::u32string plain;
    for (const ui::ColourRun& run : runs) plain += utf::decode(run.text);

    std::vector<Piece> pieces;
    std::size_t done = 0;
    do {
        if (breaksAtBlanks_ && x_ <= metrics_.margin)
            done = std::min(plain.find_first_not_of(U' ', done), plain.size());
        const std::u32string_view rest = std::u32string_view(plain).substr(done);
        const Cut cut = breaksAtBlanks_ ? cutAtBlank(rest) : cutAnywhere(rest, markFollows);
        if (breaksAtBlanks_ && rest.empty()) break;
        if (cut.length > 0 || !cut.lineFull)
            pieces.push_back({slice(runs, done, done + cut.length), x_, y_, right_ - x_});
        done += cut.length;
        if (cut.lineFull)
            newLine();
        else
            x_ += widthOf(rest) - metrics_.backStep;
    } while (done < plain.size() && pieces.size() < mostPieces);
    return pieces;
}

bool TextFlow::beginsWithClosingMark(std::string_view text) {
    for (const ui::ColourRun& run : ui::colourRuns(text)) {
        const std::u32string characters = utf::decode(run.text);
        if (!characters.empty()) return isClosingMark(characters[0]);
    }
    return false;
}

std::vector<TextFlow::Piece> TextFlow::addName(std::string_view name, bool markFollows) {
    const std::u32string whole = utf::decode(name);
    if (breaksAtBlanks_ && x_ > metrics_.margin && widthOf(whole) + metrics_.nameGap + punctuationRoom > right_ - x_)
        newLine();
    // A whole name that would fill its line goes to the next, so that the mark after it does not begin one.
    const double width = widthOf(whole);
    // A name is one word to a Chinese line too: cut at the line's end it would read as two persons, or a word and a
    // person (皇|甫小雨). One that does not fit the rest of its line starts the next whole, unless it is longer than a
    // line.
    if (!breaksAtBlanks_ && x_ > metrics_.margin && x_ + 2 * metrics_.nameGap + width > right_ &&
        metrics_.margin + 2 * metrics_.nameGap + width <= right_)
        newLine();
    if (!breaksAtBlanks_ && markFollows && x_ > metrics_.margin && x_ + metrics_.nameGap + width <= right_ &&
        right_ - (x_ + 2 * metrics_.nameGap + width) < metrics_.reserve)
        newLine();

    std::vector<Piece> pieces;
    for (std::u32string_view rest = whole; !rest.empty() && pieces.size() < mostPieces;) {
        x_ += metrics_.nameGap;
        std::size_t fits = longestFit(rest, right_ - x_);
        // The star of a favourite stays with the last character of the name.
        if (fits > 1 && fits < rest.size() && rest[fits] == U'★') --fits;
        // A given name in letters is not split: it starts the next line, unless it is longer than a line.
        if (!breaksAtBlanks_) {
            const std::size_t whole = beforeLatinWord(rest, fits);
            if (whole == 0 && fits > 0 && x_ > metrics_.margin + metrics_.nameGap) {
                x_ -= metrics_.nameGap;
                newLine();
                continue;
            }
            if (whole > 0) fits = whole;
        }
        const std::u32string_view shown = rest.substr(0, fits);
        const double width = widthOf(shown);
        pieces.push_back({utf::encode(shown), x_, y_, width + namePadding});
        rest.remove_prefix(shown.size());
        x_ += width + metrics_.nameGap;
        if (!rest.empty() || (!breaksAtBlanks_ && right_ - x_ < metrics_.reserve)) newLine();
    }
    return pieces;
}

double TextFlow::height() const { return y_ + (x_ == metrics_.margin ? 0 : metrics_.lineHeight) + metrics_.endMargin; }
