#include "sim/faults_minors.h"

#include <string>

#include "state/event_bands.h"
#include "state/events/outing_notices.h"
#include "state/events/outings.h"
#include "state/events/party_notices.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/skills.h"

namespace sim {
namespace {

/// The scenes with the player that read as courting, by type and scene; some only with someone of the other sex.
constexpr struct {
    int type, scene;
    bool otherSexOnly;
} tenderScenes[] = {
    {Event::timeWithFavourite, 23, false},    {Event::timeWithFavourite, 1004, false},
    {Event::timeWithFavourite, 605, false},   {Event::timeWithFavourite, 1005, true},
    {Event::timeWithFavourite, 606, true},    {Event::devotedFriendAttends, 6, false},
    {Event::devotedFriendAttends, 8, false},  {Event::devotedFriendAttends, 9, false},
    {Event::devotedFriendAttends, 14, false}, {Event::playerSeeksOutFavourite, 1, false},
    {Event::rebuffsDevotedPerson, 1, true},
};

/// The argument at `cell`, or -1 past the record's end.
int argument(IntSpan record, std::size_t cell) { return cell < record.size() ? record[cell] : -1; }

/// The age of the person at `cell` on the record's date, which is today's while the simulator reads as it goes.
int ageAt(IntSpan record, std::size_t cell) {
    const person* p = dns::persons.find(argument(record, cell));
    return p ? p->age() : -1;
}

bool courtsAMinor(int type, IntSpan record) {
    const person* other = dns::persons.find(argument(record, 5));
    const person* player = dns::persons.find(Cast::player);
    if (!other || !player || (isAdult(*other) && isAdult(*player))) return false;
    const int scene = argument(record, 6);
    for (const auto& tender : tenderScenes) {
        if (tender.type == type && tender.scene == scene && (!tender.otherSexOnly || other->sex() != player->sex()))
            return true;
    }
    return false;
}

/// Whether the line holds the text under `key`.
bool holds(std::string_view text, const std::string& key) {
    const std::string& words = textOf(key);
    return !words.empty() && text.find(words) != std::string_view::npos;
}

} // namespace

void countMinorsFaults(IntSpan record, std::string_view text, Counts& faults) {
    if (record.size() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    if (courtsAMinor(type, record)) ++faults["a scene that reads as courting with someone under 18"];
    // A grown-up lobbies a child or runs someone down to it in the words meant for a grown-up listener.
    if ((type == Event::speaksUpForFriend || type == Event::speaksIllOfFoe) && ageAt(record, 5) >= 12 &&
        inRange(ageAt(record, 7), 0, 11) &&
        holds(text, "eventt" + std::to_string(type) + "1_" + std::to_string(argument(record, 10))))
        ++faults["a grown-up's lobbying told to a child"];
    if (type == Event::lessonFromElder && argument(record, 8) == Skill::intrigue && inRange(ageAt(record, 5), 0, 15) &&
        holds(text, "eventt491_12"))
        ++faults["a child weighing the court in secret"];
    if (type == Event::sharedPastime && argument(record, 8) == Skill::wine &&
        (inRange(ageAt(record, 5), 0, 17) || inRange(ageAt(record, 7), 0, 17)))
        ++faults["a child over the wine"];
    if (type == Event::accompaniesElder && ageAt(record, 5) > 25) ++faults["a debut long past youth"];
}

} // namespace sim
