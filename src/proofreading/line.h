// A line of the chronicle as a reader meets it: the record that it tells, the segments a screen lays out (texts and
// clickable names), the plain text, whether the player's feed showed it and whose chronicle pages list it, and what the
// composer decided for it (the row, the keys of its texts, each name's title code and which names are hosts). Every check
// of the proofreader is handed one of these, and reads what it needs from it: the words, the names in their order, or
// the record's own fields (its type, its date, the ages of those it names).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ints.h"
#include "state/segments.h"

class person;

namespace chronicle {
struct Composition;
struct Row;
} // namespace chronicle

namespace proofreading {

/// The day of a slot, counted from the game's first; the time before the game is day -1. A day is the date's day:
/// its morning, afternoon and evening.
int dayOf(int slot);

struct Line {
    /// Reads the line of `record`; `text` is its plain text as a screen spells it. `told` is what the composer handed
    /// over with the segments, and must outlive the line; without it no name has a title code or is a host.
    Line(IntSpan record, const Segments& segments, std::string text, bool fed, const Ints& audience,
         const chronicle::Composition* told = nullptr);

    IntSpan record;
    const Segments& segments;
    std::string text;
    bool fed;
    const Ints& audience; ///< Those whose chronicle pages list the line
    bool english; ///< The language's typography spaces its words
    int slot; ///< The record's time; below 1 before the game
    int type; ///< The record's type, without the band of a party
    std::string words; ///< The line's own words without its names, each segment apart, so no word spans two
    std::string afterDate; ///< The text without the date that opens it

    /// The cell at `position`; a cell past the record's end reads 0, as the renderer reads it.
    int cell(int position) const { return position >= 0 && position < std::ssize(record) ? record[position] : 0; }
    /// The person whose id stands at `position`, or null.
    const person* personAt(int position) const;
    /// The age on the record's date of the person at `position`, which is today's while the line is read as it is
    /// written; -1 where no one stands there.
    int ageAt(int position) const;
    int day() const { return dayOf(slot); }
    /// The `DayPart` of the record's slot.
    int part() const;
    /// The month of the record's date, 1 to 12; 0 before the game.
    int month() const;
    /// The persons that the line names, in the order of their first name, without those that no one is.
    std::vector<int> named() const;
    /// Whether the line names the person `id`.
    bool names(int id) const;
    /// Whether the plain text holds `phrase`.
    bool says(std::string_view phrase) const { return text.find(phrase) != std::string::npos; }
    /// The segments that name a party's host inside the party's phrase ("at Li Wei's banquet"), as the composer
    /// handed them over. A reader ties no kin word to them.
    const std::set<std::size_t>& hosts() const;
    /// The title code that the composer styled the person `id` by where the line first names them; 0 for none, -1 where
    /// the line does not name them.
    int titleCodeOf(int id) const;
    /// The word of kinship that the composer wrote just before the name of segment `at`; empty for none.
    std::string_view kinWordBefore(std::size_t at) const;
    /// Whether the composer read the text of `key`.
    bool readKey(std::string_view key) const;
    /// The row that told the line, or null where the composer handed nothing over.
    const chronicle::Row* row() const;
    /// The keys of the texts that the composer read, in order; none where it handed nothing over.
    const std::vector<std::string>& keysRead() const;
    /// The sentence with its names and digits left out (see `shapeOf`).
    const std::string& shape() const;
    /// The sentence as one skims it, without its names, the titles before them and its numbers (see `frameOf`).
    const std::string& frame() const;

private:
    const chronicle::Composition* told_;
    std::set<std::size_t> hosts_;
    mutable std::optional<std::string> shape_, frame_;
};

} // namespace proofreading
