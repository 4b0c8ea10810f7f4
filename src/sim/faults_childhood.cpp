#include "sim/faults_childhood.h"

#include <array>
#include <string>

#include "state/event_bands.h"
#include "state/events/epilogue_notices.h"
#include "state/events/household.h"
#include "state/events/lesson_notices.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"

namespace sim {
namespace {

/// The argument at `cell`, or -1 past the record's end.
int argument(IntSpan record, std::size_t cell) { return cell < record.size() ? record[cell] : -1; }

/// Any value at a cell.
constexpr int anyValue = -99;

/// A deed that needs more years than a child of `firstAge` to `lastAge` has: the child's place in the record, the
/// variant it is limited to (the value at `variantCell`, or every one), and the grown-up's words that tell it. A line
/// told in a child's own words does not count.
const struct {
    int type;
    std::size_t child;
    int firstAge, lastAge;
    std::size_t variantCell;
    std::array<int, 2> variants;
    const char* words;
} grownUpsDeeds[] = {
    // An elder brother or sister takes a younger one for a walk with much good advice.
    {Event::elderGuidesYounger, 4, 0, 9, 0, {anyValue, anyValue}, "eventt6691"},
    // Makes a sachet, cakes, a knot with her own hands; and sews robes and shoes, which needs more years still.
    {Event::elderMakesKeepsake, 4, 0, 6, 0, {anyValue, anyValue}, "eventt6700"},
    {Event::elderMakesKeepsake, 4, 7, 9, 7, {3, 4}, "eventt6700"},
    // Gives a younger brother or sister a stern lecture.
    {Event::elderScolds, 4, 0, 7, 0, {anyValue, anyValue}, "eventt6710"},
    // Defies a parent and slams out of the house.
    {Event::defiesParent, 5, 0, 7, 0, {anyValue, anyValue}, "eventt8091"},
    // Writes to someone far off to tell tales of a foe.
    {Event::speaksIllOfFoe, 5, 0, 7, 10, {1, 1}, "eventt8150_1_1"},
    // Keeps the player's day every year with two bowls set out, or puts away their playthings.
    {Event::epilogueFriendDrinks, 4, 0, 3, 0, {anyValue, anyValue}, "eventt32192"},
    {Event::epilogueFriendMourns, 4, 0, 2, 0, {anyValue, anyValue}, "eventt32201_c"},
};

/// The age band of a child, as a reader counts them.
const char* band(int age) { return age <= 3 ? "3 or under" : age <= 6 ? "4 to 6" : "7 to 9"; }

bool tellsInGrownUpsWords(std::string_view text, const char* key) {
    if (!dns::af.contains(key)) return false;
    const std::string& words = textOf(key);
    return !words.empty() && text.find(words) != std::string_view::npos;
}

} // namespace

void countChildhoodFaults(IntSpan record, std::string_view text, Counts& faults) {
    if (record.size() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    for (const auto& deed : grownUpsDeeds) {
        if (deed.type != type) continue;
        const person* child = dns::persons.find(argument(record, deed.child));
        if (!child || !inRange(child->age(), deed.firstAge, deed.lastAge)) continue;
        const int variant = argument(record, deed.variantCell);
        if (deed.variants[0] != anyValue && variant != deed.variants[0] && variant != deed.variants[1]) continue;
        if (!tellsInGrownUpsWords(text, deed.words)) continue;
        ++faults["a small child in a grown-up's deed"];
        ++faults["a small child in a grown-up's deed: " + std::to_string(type) + ", " + band(child->age())];
    }
}

} // namespace sim
