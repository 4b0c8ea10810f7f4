// The small readings that many checks share: a text lowered or trimmed, whether it holds a phrase, the words of a title
// as the record gives it, and the sentence of a line with its names, numbers or "again" left out, so that two lines
// that differ only in those read as one.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/ints.h"
#include "state/segments.h"
#include "state/texts.h"

class person;

namespace proofreading {

/// What a check works out from the dictionary, such as the words of its titles: built by `build` the first time it is
/// asked for and again whenever the dictionary has changed (another language loaded, a text set), under a lock.
template <class Value>
class FromDictionary {
public:
    explicit FromDictionary(Value (*build)()) : build_(build) {}
    const Value& operator()() {
        const std::lock_guard lock(guard_);
        if (readAt_ != dns::af.revision()) {
            value_ = build_();
            readAt_ = dns::af.revision();
        }
        return value_;
    }

private:
    Value (*build_)();
    std::mutex guard_;
    std::optional<std::uint64_t> readAt_;
    Value value_{};
};

/// The text with its ASCII letters in lower case.
std::string lowered(std::string text);
/// The text without the blanks, tabs and carriage returns at its end.
std::string_view trimmedEnd(std::string_view text);
/// The text without them at either end.
std::string_view trimmed(std::string_view text);
/// Whether the text, blanks at its end aside, ends in the non-empty `end`.
bool endsWith(std::string_view text, std::string_view end);
bool holds(std::string_view text, std::string_view phrase);
/// Whether the text holds any of the phrases.
bool holdsAny(std::string_view text, std::span<const std::string> phrases);
bool holdsAny(std::string_view text, std::initializer_list<std::string_view> phrases);
/// Removes every occurrence of `words`.
void eraseAll(std::string& text, std::string_view words);

/// The line as a screen spells it, the names written out.
std::string plainText(const Segments& segments);
/// The line's own words without its names, each segment followed by '|' so that no phrase is found across two.
std::string wordsWithoutNames(const Segments& segments);
/// The text without the date of `slot` where it opens with it.
std::string withoutDate(int slot, const std::string& text);

/// The words of a title code; empty where the number before a name in the record is not one.
std::string titleText(int code);
/// The words of a title code as the bearer wears it: a merchant's son of five is "Merchant's son".
std::string titleWords(int code, const person& bearer);

/// The sentence of a line with its names and digits left out, so that lines that differ only in them are the same.
std::string shapeOf(int slot, const Segments& segments);
/// A line as a reader skimming a day of the feed takes it in: the sentence with its names, the titles just before
/// them and its numbers left out, so that a hundred guests who each "entered a gift in the book" read as one sentence
/// however their offices and amounts differ.
std::string frameOf(IntSpan record, const Segments& segments);
/// How a sentence closes, from its shape (see `shapeOf`): the words after its last comma or semicolon, where one
/// clause came before and no name stands; empty where there is no such clause.
std::string closingClause(std::string_view shape, bool english);
/// The text without the words that only say a thing happens again ("again", "once more", 又), which do not make the
/// same sentence another.
std::string withoutAgain(std::string text);

/// Whether a line of her feed opens with the player's title alone in place of her name ("The Princess Royal went to see
/// mother Yuan Lingyi"): the words after the date begin with her title or short title, not as part of another title
/// ("公主府长史", "the Princess's steward"), and no segment names her.
bool opensWithHerTitleAlone(std::string_view afterDate, const Segments& segments);

} // namespace proofreading
