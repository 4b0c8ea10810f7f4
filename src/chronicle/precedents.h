// What came before a line: how often the same persons have done the same thing in the chronicle of a life, and how long
// ago the last time was. A chronicle that fills a page with one person's days must not say the same sentence twice
// running; with this a composition can tell each occurrence its own way, and say "again" where an act returns within
// days. It is worked out from the chronicle itself when a line is put into words, never while the world runs.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace chronicle {

/// Days since an act last came, for one that never came before.
constexpr int neverBefore = 9999;
/// An act that comes again within so many days is told as coming again.
constexpr int lateDays = 10;

/// Where a record stands among the records of the same act in its life's chronicle. The same act is the same event
/// type, at a party or not, with the same arguments where its compositions read them: the same persons, with the same
/// titles, doing the same thing. Cells that no row of the type reads do not tell acts apart.
struct Precedent {
    int ordinal = 1; ///< 1 for the first time, 2 for the second
    int daysSince = neverBefore; ///< Days from the date of the time before to this one's; `neverBefore` for a first
    unsigned seed = 0; ///< A number that the act itself gives, the same for each of its records
    int placeInSlot =
        0; ///< How many records of the same type came before it in its slot; only a made-up one has it here
    bool mirrors =
        false; ///< Whether it mirrors, or answers, a record before it in its slot; only a made-up one has it here
};

/// Works out the acts of a life's chronicle now rather than at the first question: the past life's are taken in
/// before its chronicle is sealed, since over packed records the comparisons of acts would unpack a block each.
void takeInActs(bool ispast);

/// The precedent of a record of this life's chronicle, or the past life's when `ispast`. `number` is the record's
/// number there, or -1 when the caller holds only a copy: then the latest record equal to it stands for it. A record
/// that the chronicle lacks (a plan shown ahead) reads as the next after those of its act that came before its slot.
Precedent precedentOf(std::span<const int> record, bool ispast, int number = -1);

/// How many records of the same type, at a party or not, the chronicle has in the record's slot before it: 0 for the
/// first. A crowd that acts in one slot (a hundred guests with their gifts) can so be told in turn, each guest
/// otherwise than the one before. `number` is as for `precedentOf`; a record that the chronicle lacks is the first.
int placeInSlotOf(std::span<const int> record, bool ispast, int number = -1);

/// Whether a record before this one in its slot tells the same act with its persons' places exchanged: "A strolled
/// beside B" after "B strolled beside A", one scene that two records hold. Only the cells that the type's rows read
/// count, and each that differs must have changed places with another. `number` is as for `precedentOf`; a record
/// that the chronicle lacks mirrors none.
bool mirrorsOneBefore(std::span<const int> record, bool ispast, int number = -1);

/// Whether a record before this one in its slot, of the same type, holds in cells `first` and `second` this one's
/// values of `second` and `first`: the two persons of a scene the other way round, whatever else the records say.
/// Where one quarrelled with the other first, the other's line in that slot answers it ("tried to get even").
/// `number` is as for `precedentOf`; a record that the chronicle lacks answers none.
bool answersOneBefore(std::span<const int> record, bool ispast, int number, int first, int second);

/// The numbers of the records on the page of person `id`, those told to them, that came before this one on its day,
/// in order. The player's own page is her feed, so a line can be told in view of the lines she read before it that
/// day. None where the chronicle lacks the record or `id` was not told of it. `number` is as for `precedentOf`.
std::optional<std::vector<int>> beforeOnPageOf(std::span<const int> record, bool ispast, int number, int id);

} // namespace chronicle
