/*
 * Reduces lines of the chronicle to comparable text. Segments, which are either names or plain
 * words, are joined into one string, with names written out, replaced by '@' or dropped. Dates are
 * cut from the front before digits are removed, since a date can only be recognised while it is
 * whole. The frame goes further than the shape: it looks titles up in the numeric record and
 * removes them beside the names. Work is done on UTF-8 bytes, so only ASCII is treated letter by
 * letter.
 */
#include "proofreading/words.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/failure.h"
#include "characters/names.h"
#include "chronicle/sentence.h"
#include "offices/titles.h"
#include "proofreading/names.h"
#include "proofreading/phrases.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace proofreading {

std::string lowered(std::string text) {
    // Bytes from 0x80 up belong to multi-byte characters and pass through unchanged, so the
    // lowered text has the same length as the original and sizes measured on one fit the other.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    return text;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text) {
    text = trimmedEnd(text);
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

// An empty `end` would match every text, hence the first test. Only the text is trimmed, so an
// `end` that itself closes with a blank never matches.
bool endsWith(std::string_view text, std::string_view end) { return !end.empty() && trimmedEnd(text).ends_with(end); }

// An empty phrase is found at position 0 of any text, so it counts as held.
bool holds(std::string_view text, std::string_view phrase) { return text.find(phrase) != std::string_view::npos; }

bool holdsAny(std::string_view text, std::span<const std::string> phrases) {
    return std::ranges::any_of(phrases, [&](const std::string& phrase) { return holds(text, phrase); });
}

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> phrases) {
    return std::ranges::any_of(phrases, [&](std::string_view phrase) { return holds(text, phrase); });
}

void eraseAll(std::string& text, std::string_view words) {
    // An empty string is found at every position and erasing it changes nothing, so the loop below
    // would never finish.
    if (words.empty()) return;
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at))
        text.erase(at, words.size());
}

std::string plainText(const Segments& segments) {
    std::string line;
    for (const Segment& segment : segments)
        typography::append(line, segment.isName() ? dns::shownName(segment) : segment.text);
    return line;
}

std::string wordsWithoutNames(const Segments& segments) {
    std::string words;
    for (const Segment& segment : segments) {
        if (!segment.isName()) words += segment.text;
        // The bar is added for a name as well: "Then ", a name, " bowed" gives "Then || bowed|".
        words += '|';
    }
    return words;
}

std::string withoutDate(int slot, const std::string& text) {
    const std::string date = dns::gettimes(slot, /*withtime=*/true, /*withblank=*/true, /*isnum=*/false);
    return text.starts_with(date) ? text.substr(date.size()) : text;
}

// Codes of zero or less are answered without a lookup; a code whose lookup throws Failure gives
// the same empty result.
std::string titleText(int code) try { return code > 0 ? dns::rejobints(code) : std::string(); } catch (const Failure&) {
    return {};
}

std::string titleWords(int code, const person& bearer) try {
    return code > 0 ? chronicle::titleFor(code, &bearer, bearer.age()) : std::string();
} catch (const Failure&) {
    return {};
}

std::string shapeOf(int slot, const Segments& segments) {
    std::string shape;
    for (const Segment& segment : segments) shape += segment.isName() ? std::string("@") : segment.text;
    const std::string date = dns::gettimes(slot, true, true, false);
    if (shape.starts_with(date)) shape.erase(0, date.size());
    // Only the digits go, not the blanks around them: "@ gave 300 taels" becomes "@ gave  taels"
    // with two blanks, the same for any amount.
    std::erase_if(shape, [](char c) { return c >= '0' && c <= '9'; });
    return shape;
}

namespace {

/// The words that name a person just before the name: the title the record gives the one at `id`, as the line
/// bears it. Empty where the words before the name do not end in it (a kin word stands there instead).
std::string titleBefore(IntSpan record, const std::string& words, int id) {
    const person* bearer = dns::persons.find(id);
    if (!bearer) return {};
    const std::string before = lowered(std::string(trimmedEnd(words)));
    // Starts one past the first argument because the title is read from the cell before the id,
    // which must itself be an argument.
    for (std::size_t cell = RecordCell::firstArgument + 1; cell < record.size(); ++cell) {
        if (record[cell] != id) continue;
        try {
            const std::string title = lowered(chronicle::titleFor(record[cell - 1], bearer, bearer->age()));
            // The same number may stand in the record by chance, so a title counts only if the
            // line's words really end in it; otherwise the search goes on to the next cell holding
            // the id.
            if (!title.empty() && before.ends_with(title)) return title;
        } catch (const Failure&) {
            // A number that only looks like a title.
        }
    }
    return {};
}

} // namespace

std::string closingClause(std::string_view shape, bool english) {
    std::size_t comma = std::string::npos, width = 0;
    // The Chinese marks take several bytes, so the width of the mark found is kept in order to
    // skip the whole of it.
    constexpr std::array<std::string_view, 2> spaced{",", ";"}, chinese{"，", "；"};
    for (const std::string_view mark : english ? spaced : chinese) {
        const std::size_t at = shape.rfind(mark);
        // Keeps whichever mark stands last: "@ bowed; then rose, and left" yields "and left".
        if (at != std::string::npos && (comma == std::string::npos || at > comma)) {
            comma = at;
            width = mark.size();
        }
    }
    if (comma == std::string::npos) return {};
    const std::string_view clause = trimmed(shape.substr(comma + width));
    return clause.find('@') == std::string_view::npos ? std::string(clause) : std::string();
}

std::string frameOf(IntSpan record, const Segments& segments) {
    std::string frame;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].isName()) {
            frame += '@';
            continue;
        }
        std::string_view text = segments[i].text;
        // Words that belong to the name just passed are cut before lowering, while the text is
        // still as the line has it.
        if (i > 0 && segments[i - 1].isName())
            text.remove_prefix(appositionAfter(record, *segments[i - 1].person, text));
        std::string words = lowered(std::string(trimmedEnd(text)));
        // The title returned is a lowered ending of these same words, so its size never exceeds
        // theirs and the subtraction cannot wrap.
        if (i + 1 < segments.size() && segments[i + 1].isName())
            words.resize(words.size() - titleBefore(record, words, *segments[i + 1].person).size());
        frame += words;
    }
    // Lowered and trimmed like the segments, or a first segment holding nothing but the date would
    // not match it.
    const std::string date(trimmedEnd(lowered(dns::gettimes(record[RecordCell::time], true, true, false))));
    if (frame.starts_with(date)) frame.erase(0, date.size());
    std::erase_if(frame, [](char c) { return c >= '0' && c <= '9'; });
    // The numerals of Chinese amounts differ from gift to gift as digits do.
    static const auto& numerals = phrases("chinese", "numerals");
    for (const std::string& numeral : numerals) eraseAll(frame, numeral);
    return frame;
}

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

/// Removes every occurrence of `words` that stands as words of its own: "again" but not "against".
void eraseWords(std::string& text, std::string_view words) {
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at)) {
        const std::size_t end = at + words.size();
        // Neighbours are checked only for a phrase that starts with an ASCII letter. Chinese is
        // written without blanks between words, so there a match is removed wherever it stands.
        const bool whole = isLetter(words.front())
                               ? (at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))
                               : true;
        if (!whole) {
            // Steps past the start of a rejected match, which would otherwise be found again
            // forever.
            ++at;
            continue;
        }
        text.erase(at, words.size());
    }
}

} // namespace

std::string withoutAgain(std::string text) {
    static const auto& agains = phrases("repetition", "again");
    for (const std::string& again : agains) eraseWords(text, again);
    // The blanks that stood around the word, so that "went again to" reads as "went to".
    std::string closed;
    for (const char c : text) {
        // Drops a blank at the start or after another blank; the next test pulls a comma or
        // semicolon back to its word, so "came again, and" ends as "came, and".
        if (c == ' ' && (closed.empty() || closed.back() == ' ')) continue;
        if ((c == ',' || c == ';') && !closed.empty() && closed.back() == ' ') closed.pop_back();
        closed += c;
    }
    while (closed.ends_with(' ')) closed.pop_back();
    return closed;
}

bool opensWithHerTitleAlone(std::string_view afterDate, const Segments& segments) {
    // A segment for the player means she is named somewhere in the line, so the title does not
    // stand in for her.
    if (std::ranges::any_of(segments, [](const Segment& s) { return s.person == Cast::player; })) return false;
    std::string words = lowered(std::string(afterDate));
    // The size includes the added blank, so a size of 1 means the language has no article and
    // nothing is removed.
    if (const std::string article = lowered(textOf("articlethe")) + " ";
        article.size() > 1 && words.starts_with(article))
        words.erase(0, article.size());
    for (const char* key : {"job5000", "shorttitle5000"}) {
        const std::string title = lowered(textOf(key));
        if (title.empty() || !words.starts_with(title)) continue;
        const std::string_view rest = std::string_view(words).substr(title.size());
        // The first title that matches decides; the short title is tried only when the full one is
        // empty or does not open the line.
        return !rest.starts_with("府") && !rest.starts_with("'");
    }
    return false;
}

} // namespace proofreading
