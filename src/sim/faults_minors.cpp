#include "sim/faults_minors.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "characters/kin.h"
#include "characters/names.h"
#include "events/adults_only.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/action_notices.h"
#include "state/events/epilogue_notices.h"
#include "state/events/family_notices.h"
#include "state/events/misfortunes.h"
#include "state/events/party_incidents.h"
#include "state/events/party_notices.h"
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

/// The age of the person at `cell` on the record's date, which is today's while the simulator reads as it goes.
int ageAt(IntSpan record, std::size_t cell) {
    const person* p = dns::persons.find(argument(record, cell));
    return p ? p->age() : -1;
}

bool isMinor(IntSpan record, std::size_t cell) { return inRange(ageAt(record, cell), 0, person::adultAge - 1); }

/// Scenes between any two persons that read as one drawn to the other, or as a couple's, by type and the manner or scene
/// at `mannerCell` (-1 for every manner), with the two persons' places in the record.
constexpr struct {
    int type;
    int manner;
    std::size_t first, second;
    std::size_t mannerCell = 9;
    bool afterDark = false;
} drawnToEachOther[] = {
    // Strangers on an outing who take to each other, fall in love, or one who greatly admires the other.
    {Event::chanceAcquaintance, -1, 5, 8},
    // A helping hand that ends with their eyes meeting.
    {Event::comesToStrangersAid, 1, 5, 8},
    // Two friends walking home under one umbrella, and after dark watching the lamps of the town from the city tower
    // or setting lanterns afloat on the river.
    {Event::everydayMeeting, 14, 5, 7, 8},
    {Event::everydayMeeting, 4, 5, 7, 8, true},
    {Event::everydayMeeting, 10, 5, 7, 8, true},
};

/// A scene of any type that reads as courting or admiring with someone under 18 in it: the couple of a romantic type,
/// the player's own scenes of that colour, and scenes between two persons in which one is drawn to the other or that
/// are a couple's.
bool courtsAMinor(int type, IntSpan record) {
    const IntSpan eventList = record.subspan(RecordCell::type);
    if (breaksAdultsOnly(eventList)) return true;
    if (readsAsCourting(eventList) && !bothAdults(Cast::player, argument(record, RecordCell::firstArgument + 1)))
        return true;
    return std::ranges::any_of(drawnToEachOther, [&](const auto& scene) {
        return scene.type == type && (scene.manner == -1 || argument(record, scene.mannerCell) == scene.manner) &&
               (!scene.afterDark || argument(record, RecordCell::time) % 3 == DayPart::evening) &&
               (isMinor(record, scene.first) || isMinor(record, scene.second));
    });
}

/// A key of a grown-up's words, ending in the value at `cell` when that is not -1, taken modulo `modulus` when that
/// is not 0 (words told in turn by the slot), or in any number below `tellings` when that is not 0 (words told by
/// the record's place in its slot, which the record itself does not hold).
struct Words {
    const char* stem;
    int cell = -1;
    int modulus = 0;
    int tellings = 0;
};

/// Parts for a grown-up that the rules give a child too, with the child's place in the record, the last age at which
/// it is a child there, and the grown-up's words that the line then must not use.
const struct {
    int type;
    std::size_t cell;
    int lastChildAge;
    std::array<Words, 2> words;
} grownUpsParts[] = {
    {Event::speaksUpForFriend, 7, 11, {{{"eventt8141_", 10}}}},
    {Event::speaksUpForFriend, 7, 11, {{{"eventt8143_", RecordCell::time, 5}, {"eventt8144_", RecordCell::time, 5}}}},
    {Event::speaksIllOfFoe, 7, 11, {{{"eventt8151_", 10}}}},
    {Event::speaksIllOfFoe, 7, 11, {{{"eventt8153_", RecordCell::time, 5}, {"eventt8154_", RecordCell::time, 5}}}},
    {Event::lessonFromElder, 5, 15, {{{"eventt491_12"}}}},
    {Event::callsOnSickFriend, 5, 11, {{{"eventt6670"}}}},
    {Event::visitsSickbed, 5, 11, {{{"eventt1210"}}}},
    {Event::birthdayPresent, 5, 11, {{{"eventt31490"}, {"eventt31491_", 8}}}},
    {Event::partyHeld, 6, 11, {{{"eventt1307"}, {"eventt1308"}}}},
    {Event::missingBroughtBack, 7, 11, {{{"eventt1911"}}}},
    {Event::drawnTogetherAtParty, 5, 9, {{{"eventt9231_", 10}}}},
    {Event::epilogueFriendMourns, 4, 11, {{{"eventt32201"}}}},
    {Event::visitRequestAnswered, 5, 11, {{{"eventt02_7"}}}},
};

/// Whether the line holds every one of these words that the dictionary has, as the telling `telling` where that is not
/// -1.
bool holdsWordsOf(IntSpan record, std::string_view text, const std::array<Words, 2>& words, int telling) {
    bool any = false;
    for (const Words& each : words) {
        if (!each.stem) continue;
        std::string key = each.stem;
        if (telling >= 0) {
            key += std::to_string(telling);
        } else if (each.cell >= 0) {
            const int value = argument(record, static_cast<std::size_t>(each.cell));
            key += std::to_string(each.modulus > 0 ? value % each.modulus : value);
        }
        if (!dns::af.contains(key)) continue;
        const std::string& found = textOf(key);
        if (found.empty()) continue;
        if (text.find(found) == std::string_view::npos) return false;
        any = true;
    }
    return any;
}

/// Whether the line holds every one of these words that the dictionary has; words told by place hold as any one
/// telling, the same in every key.
bool holdsWords(IntSpan record, std::string_view text, const std::array<Words, 2>& words) {
    for (int telling = 0; telling < words[0].tellings; ++telling) {
        if (holdsWordsOf(record, text, words, telling)) return true;
    }
    return words[0].tellings == 0 && holdsWordsOf(record, text, words, -1);
}

/// The calls on a host, with the host's place in the record and the words of a caller, which the player's parents,
/// children, siblings and spouse are never met with.
const struct {
    int type;
    std::size_t host;
    std::array<Words, 2> words;
} callsOnAHost[] = {
    {Event::visitRequestAnswered, 5, {{{"eventt01_", 6}, {"eventt02_", 6}}}},
    {Event::playerMeetsPair, 5, {{{"eventt11"}}}},
    {Event::visitFindsBusy, 7, {{{"eventt30550"}, {"eventt30600"}}}},
    {Event::playerAttendsParty, 8, {{{"eventt30640"}}}},
    {Event::birthdayMoneyForPlayer, 5, {{{"eventt30323_", -1, 0, 12}, {"eventt30324_", -1, 0, 12}}}},
};

bool callsOnOwnKin(int type, IntSpan record, std::string_view text) {
    const person* player = dns::persons.find(Cast::player);
    for (const auto& call : callsOnAHost) {
        const person* host = dns::persons.find(argument(record, call.host));
        if (call.type == type && player && host && closeKinRelation(*player, *host) >= 0 &&
            holdsWords(record, text, call.words))
            return true;
    }
    return false;
}

/// Two persons whom the line names alike, as two siblings of one full name would be.
bool namesTwoAlike(const Segments& line) {
    std::map<std::string, int> named;
    for (const Segment& segment : line) {
        if (!segment.isName()) continue;
        const auto [at, added] = named.emplace(dns::rename(*segment.person), *segment.person);
        if (!added && at->second != *segment.person) return true;
    }
    return false;
}

} // namespace

void countMinorsFaults(IntSpan record, const Segments& line, std::string_view text, Counts& faults) {
    if (namesTwoAlike(line)) ++faults["two persons of one full name in a line"];
    if (record.size() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    if (courtsAMinor(type, record)) ++faults["a scene with a romantic colour beside someone under 18"];
    for (const auto& part : grownUpsParts) {
        if (part.type == type && inRange(ageAt(record, part.cell), 0, part.lastChildAge) &&
            holdsWords(record, text, part.words))
            ++faults["a child in a grown-up's part, in a grown-up's words"];
    }
    if (callsOnOwnKin(type, record, text)) ++faults["the player's own kin met as a host to call on"];
    if (type == Event::sharedPastime && argument(record, 8) == Skill::wine &&
        (inRange(ageAt(record, 5), 0, 17) || inRange(ageAt(record, 7), 0, 17)))
        ++faults["a child over the wine"];
    if (type == Event::accompaniesElder && ageAt(record, 5) > 25) ++faults["a debut long past youth"];
}

} // namespace sim
