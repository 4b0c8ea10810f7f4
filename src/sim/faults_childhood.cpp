#include "sim/faults_childhood.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/event_bands.h"
#include "state/events/action_notices.h"
#include "state/events/epilogue_notices.h"
#include "state/events/household.h"
#include "state/events/lesson_notices.h"
#include "state/events/outings.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/skills.h"

namespace sim {
namespace {

/// The argument at `cell`, or -1 past the record's end.
int argument(IntSpan record, std::size_t cell) { return cell < record.size() ? record[cell] : -1; }

/// Any value at a cell.
constexpr int anyValue = -99;

/// Keys of words that a line may hold; a null key is none.
using Keys = std::array<const char*, 3>;

/// A deed that needs more years than a child of `firstAge` to `lastAge` has: the child's place in the record, the
/// variant it is limited to (the value at `variantCell`, or every one), the grown-up's words that tell it (any of
/// them; none where only the child's telling is known), and the words of the child's telling (all that a language
/// has), which may hold the grown-up's words within them; and where the deed is two persons', the other's place.
const struct {
    int type;
    std::size_t child;
    int firstAge, lastAge;
    std::size_t variantCell;
    std::array<int, 2> variants;
    Keys words;
    Keys childWords = {};
    std::size_t otherChild = 0;
} grownUpsDeeds[] = {
    // An elder brother or sister takes a younger one for a walk with much good advice.
    {Event::elderGuidesYounger, 4, 0, 9, 0, {anyValue, anyValue}, {"eventt6691"}},
    // Makes a sachet, cakes, a knot with her own hands; and sews robes and shoes, which needs more years still.
    {Event::elderMakesKeepsake, 4, 0, 6, 0, {anyValue, anyValue}, {"eventt6700"}},
    {Event::elderMakesKeepsake, 4, 7, 9, 7, {3, 4}, {"eventt6700"}},
    // Gives a younger brother or sister a stern lecture.
    {Event::elderScolds, 4, 0, 7, 0, {anyValue, anyValue}, {"eventt6710"}},
    // Defies a parent and slams out of the house.
    {Event::defiesParent, 5, 0, 7, 0, {anyValue, anyValue}, {"eventt8091"}},
    // Writes to someone far off in praise of a friend, or to tell tales of a foe.
    {Event::speaksUpForFriend, 5, 0, 7, 10, {1, 1}, {"eventt8141_1_1"}},
    {Event::speaksIllOfFoe, 5, 0, 7, 10, {1, 1}, {"eventt8150_1_1"}},
    // Keeps the player's day every year with two bowls set out, or puts away their playthings.
    {Event::epilogueFriendDrinks, 4, 0, 3, 0, {anyValue, anyValue}, {"eventt32192"}},
    {Event::epilogueFriendMourns, 4, 0, 2, 0, {anyValue, anyValue}, {"eventt32201_c"}, {"eventt32201_b"}},
    // Receives the player and talks: of a favourite art, over three pots of tea, of nothing much, or to no purpose.
    {Event::visitRequestAnswered, 5, 0, 7, 6, {8, 8}, {"eventt02_8"}},
    {Event::visitRequestAnswered, 5, 0, 7, 6, {9, 9}, {"eventt02_9_0", "eventt02_9_1", "eventt02_9_2"}},
    {Event::visitRequestAnswered, 5, 0, 7, 6, {10, 10}, {"eventt02_10_0", "eventt02_10_1", "eventt02_10_2"}},
    {Event::visitRequestAnswered, 5, 0, 7, 6, {11, 11}, {"eventt02_11_0", "eventt02_11_1", "eventt02_11_2"}},
    // Met by the player as one waiting to be summoned, a customer, a listener, a fellow guest or a collector.
    {Event::firstMeeting, 6, 0, 7, 4, {3, 3}, {"eventt2630_3", "eventt2630_3_1"}},
    {Event::firstMeeting, 6, 0, 7, 4, {5, 5}, {"eventt2630_5", "eventt2630_5_1"}},
    {Event::firstMeeting, 6, 0, 7, 4, {7, 7}, {"eventt2630_7"}},
    {Event::firstMeeting, 6, 0, 7, 4, {8, 8}, {"eventt2630_8", "eventt2630_8_1"}},
    {Event::firstMeeting, 6, 0, 7, 4, {10, 10}, {"eventt2630_10", "eventt2630_10_1"}},
    // Writes the player a note of thanks for a gift.
    {Event::giftAccepted, 7, 0, 7, 0, {anyValue, anyValue}, {"eventt30271_4"}},
    // Judges the player's mastery of an art like a connoisseur.
    {Event::hobbyWinsStranger, 5, 0, 7, 0, {anyValue, anyValue}, {}, {"eventt32651_c"}},
    // A devoted friend warns of talk, offers help, pays for a lamp or a meal, or explains a matter of state.
    {Event::devotedFriendAttends, 5, 0, 7, 6, {1, 4}, {"eventt33330_1", "eventt33330_4"}},
    {Event::devotedFriendAttends, 5, 0, 7, 6, {5, 7}, {"eventt33330_5", "eventt33330_7"}},
    {Event::devotedFriendAttends, 5, 0, 7, 6, {15, 15}, {"eventt33331_15"}},
    // Two friends or siblings keep an appointment, bake cakes, or try out a new dish together.
    {Event::everydayMeeting, 5, 0, 7, 8, {2, 2}, {"eventt5291_2"}, {}, 7},
    {Event::everydayMeeting, 5, 0, 6, 8, {15, 15}, {"eventt5290_15"}},
    {Event::sharedPastime, 5, 0, 6, 8, {Skill::cooking, Skill::cooking}, {"eventt5301_11"}, {}, 7},
    // Comes face to face with someone at the lantern fair while still carried in arms.
    {Event::drawnTogetherAtParty, 7, 0, 3, 0, {anyValue, anyValue}, {}, {"eventt9232_c", "eventt9233_c"}},
};

/// The age band of a child, as a reader counts them.
const char* band(int age) { return age <= 3 ? "3 or under" : age <= 6 ? "4 to 6" : "7 to 9"; }

/// The words under `key`, or none where the key is null, unknown or empty in this language.
std::string_view wordsOf(const char* key) {
    if (!key || !dns::af.contains(key)) return {};
    return textOf(key);
}

/// Whether the line holds the words of any of the keys.
bool holdsAny(std::string_view text, const Keys& keys) {
    return std::ranges::any_of(keys, [&](const char* key) {
        const std::string_view words = wordsOf(key);
        return !words.empty() && text.find(words) != std::string_view::npos;
    });
}

/// Whether the line holds every one of the words that the keys have in this language, and has some.
bool holdsAll(std::string_view text, const Keys& keys) {
    bool any = false;
    for (const char* key : keys) {
        const std::string_view words = wordsOf(key);
        if (words.empty()) continue;
        if (text.find(words) == std::string_view::npos) return false;
        any = true;
    }
    return any;
}

/// Whether the line tells the deed in a grown-up's words.
bool tellsAsGrownUps(std::string_view text, const Keys& words, const Keys& childWords) {
    if (holdsAll(text, childWords)) return false;
    return words[0] ? holdsAny(text, words) : childWords[0] != nullptr;
}

} // namespace

void countChildhoodFaults(IntSpan record, std::string_view text, Counts& faults) {
    if (record.size() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    for (const auto& deed : grownUpsDeeds) {
        if (deed.type != type) continue;
        const person* child = dns::persons.find(argument(record, deed.child));
        if (const person* other = deed.otherChild ? dns::persons.find(argument(record, deed.otherChild)) : nullptr;
            other && (!child || other->age() < child->age()))
            child = other;
        if (!child || !inRange(child->age(), deed.firstAge, deed.lastAge)) continue;
        const int variant = argument(record, deed.variantCell);
        if (deed.variants[0] != anyValue && variant != deed.variants[0] && variant != deed.variants[1]) continue;
        if (!tellsAsGrownUps(text, deed.words, deed.childWords)) continue;
        ++faults["a small child in a grown-up's deed"];
        ++faults["a small child in a grown-up's deed: " + std::to_string(type) + ", " + band(child->age())];
    }
}

} // namespace sim
