// Lines that put a child where only a grown-up belongs: in a scene with a romantic colour, in a grown-up's part or
// deed told in a grown-up's words, over the wine, as the butt of grown-ups' slander, as an adult's "good friend", or
// doted on by the grown-ups; the young princess tasting the new vintage; the player's own kin met as hosts to call on;
// and two persons of one full name in a line.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "characters/kin.h"
#include "characters/names.h"
#include "chronicle/composer.h"
#include "events/adults_only.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/action_notices.h"
#include "state/events/epilogue_notices.h"
#include "state/events/family_notices.h"
#include "state/events/household.h"
#include "state/events/lesson_notices.h"
#include "state/events/misfortunes.h"
#include "state/events/outings.h"
#include "state/events/party_incidents.h"
#include "state/events/party_notices.h"
#include "state/events/society.h"
#include "state/events/turning_points.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/skills.h"

namespace proofreading {
namespace {

bool isMinor(const Line& line, int cell) { return inRange(line.ageAt(cell), 0, person::adultAge - 1); }

/// Scenes between any two persons that read as one drawn to the other, or as a couple's, by type and the manner or scene
/// at `mannerCell` (-1 for every manner), with the two persons' places in the record.
constexpr struct {
    int type;
    int manner;
    int first, second;
    int mannerCell = 9;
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
bool courtsAMinor(const Line& line) {
    if (line.record.size() <= RecordCell::type) return false;
    const IntSpan eventList = line.record.subspan(RecordCell::type);
    if (breaksAdultsOnly(eventList)) return true;
    if (readsAsCourting(eventList) && !bothAdults(Cast::player, line.cell(RecordCell::firstArgument + 1))) return true;
    return std::ranges::any_of(drawnToEachOther, [&](const auto& scene) {
        return scene.type == line.type && (scene.manner == -1 || line.cell(scene.mannerCell) == scene.manner) &&
               (!scene.afterDark || line.part() == DayPart::evening) &&
               (isMinor(line, scene.first) || isMinor(line, scene.second));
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

/// Roles for a grown-up that the rules give a child too, with the child's place in the record, the last age at which
/// it is a child there, and the grown-up's words that the line then must not use.
const struct {
    int type;
    int cell;
    int lastChildAge;
    std::array<Words, 2> words;
} grownUpsParts[] = {
    {Event::speaksUpForFriend, 7, 11, {{{"eventt8141_", 10}}}},
    {Event::speaksUpForFriend, 7, 11, {{{"eventt8143_", RecordCell::time, 5}, {"eventt8144_", RecordCell::time, 5}}}},
    {Event::speaksIllOfFoe, 7, 11, {{{"eventt8151_", 10}}}},
    {Event::speaksIllOfFoe, 7, 11, {{{"eventt8153_", RecordCell::time, 5}, {"eventt8154_", RecordCell::time, 5}}}},
    {Event::lessonFromElder, 5, 15, {{{"eventt491_12"}}}},
    {Event::callsOnSickFriend, 5, 11, {{{"eventt6670"}}}},
    {Event::elderGuidesYounger, 4, chronicle::namedAge("youth") - 1, {{{"eventt6691"}}}},
    {Event::visitsSickbed, 5, 11, {{{"eventt1210"}}}},
    {Event::birthdayPresent, 5, 11, {{{"eventt31490"}, {"eventt31491_", 8}}}},
    {Event::partyHeld, 6, 11, {{{"eventt1307"}, {"eventt1308"}}}},
    {Event::missingBroughtBack, 7, 11, {{{"eventt1911"}}}},
    {Event::drawnTogetherAtParty, 5, 9, {{{"eventt9231_", 10}}}},
    {Event::epilogueFriendMourns, 4, 11, {{{"eventt32201"}}}},
    {Event::visitRequestAnswered, 5, 11, {{{"eventt02_7_", -1, 0, 3}}}},
    // A young head of a wronged family makes the charge; the punishing falls to the household, not to a student.
    {Event::wrongAvengedPrivately, 6, 17, {{{"eventt5920"}}}},
};

/// Whether the line holds every one of these words that the dictionary has, as the telling `telling` where that is not
/// -1.
bool holdsWordsOf(const Line& line, const std::array<Words, 2>& words, int telling) {
    bool any = false;
    for (const Words& each : words) {
        if (!each.stem) continue;
        std::string key = each.stem;
        if (telling >= 0) {
            key += std::to_string(telling);
        } else if (each.cell >= 0) {
            const int value = line.cell(each.cell);
            key += std::to_string(each.modulus > 0 ? value % each.modulus : value);
        }
        if (!dns::af.contains(key)) continue;
        const std::string& found = textOf(key);
        if (found.empty()) continue;
        if (!line.says(found)) return false;
        any = true;
    }
    return any;
}

/// Whether the line holds every one of these words that the dictionary has; words told by place hold as any one
/// telling, the same in every key.
bool holdsWords(const Line& line, const std::array<Words, 2>& words) {
    for (int telling = 0; telling < words[0].tellings; ++telling) {
        if (holdsWordsOf(line, words, telling)) return true;
    }
    return words[0].tellings == 0 && holdsWordsOf(line, words, -1);
}

/// The calls on a host, with the host's place in the record and the words of a caller, which the player's parents,
/// children, siblings and spouse are never met with.
const struct {
    int type;
    int host;
    std::array<Words, 2> words;
} callsOnAHost[] = {
    {Event::visitRequestAnswered, 5, {{{"eventt01_", 6}, {"eventt02_", 6}}}},
    {Event::playerMeetsPair, 5, {{{"eventt11"}}}},
    {Event::visitFindsBusy, 7, {{{"eventt30550"}, {"eventt30600"}}}},
    {Event::playerAttendsParty, 8, {{{"eventt30640"}}}},
    {Event::birthdayMoneyForPlayer, 5, {{{"eventt30323_", -1, 0, 12}, {"eventt30324_", -1, 0, 12}}}},
};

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
    int child;
    int firstAge, lastAge;
    int variantCell;
    std::array<int, 2> variants;
    Keys words;
    Keys childWords = {};
    int otherChild = 0;
} grownUpsDeeds[] = {
    // An elder brother or sister takes a younger one for a walk with much good advice.
    {Event::elderGuidesYounger, 4, 0, chronicle::namedAge("youth") - 1, 0, {anyValue, anyValue}, {"eventt6691"}},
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
    {Event::visitRequestAnswered, 5, 0, 7, 6, {8, 8}, {"eventt04_8"}},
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
    // Nurses a sick younger brother or sister night after night, and gives the medicine by hand.
    {Event::elderNursesSick, 4, 0, 9, 0, {anyValue, anyValue}, {"eventt6680", "eventt6680_1"}},
    // Admires the guest who shone at a banquet as a grown-up would: in awe of the art, congratulating the star, asking
    // after the master who taught it, praising it round the table.
    {Event::admiresStarGuest, 5, 0, 7, 0, {anyValue, anyValue}, {"eventt920_0", "eventt920_4", "eventt920_5"}},
    {Event::admiresStarGuest, 5, 0, 7, 0, {anyValue, anyValue}, {"eventt920_6"}},
    // Comes face to face with someone at the lantern fair while still carried in arms.
    {Event::drawnTogetherAtParty, 7, 0, 3, 0, {anyValue, anyValue}, {}, {"eventt9232_c", "eventt9233_c"}},
};

/// The words under `key`, or none where the key is null, unknown or empty in this language.
std::string_view wordsOf(const char* key) {
    if (!key || !dns::af.contains(key)) return {};
    return textOf(key);
}

/// Whether the line holds the words of any of the keys.
bool holdsAnyKey(std::string_view text, const Keys& keys) {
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
    return words[0] ? holdsAnyKey(text, words) : childWords[0] != nullptr;
}

/// Whoever a grown-up may slander is a child of 7 or more: the one who speaks and the one spoken against, by type, and
/// the stems of the keys that tell it as a child's scene, each told in turn ("…_k0", "…_k1") or once.
constexpr struct {
    int type;
    int speaker, target;
    std::array<std::pair<const char*, const char*>, 2> childsTellings; ///< The closing fragment, and the one before
} slanders[] = {
    // Grown-ups grumble of a small child's mischief or manners.
    {Event::speaksIllOfFoe, 5, 9, {{{"eventt8155_k", "eventt8154_k"}, {"eventt8152_1_k", "eventt8151_1_k"}}}},
};

/// Whether the line holds the words of a telling: those of its closing fragment, or where that says nothing in this
/// language, of the fragment before it.
bool holdsTelling(const Line& line, const std::string& closing, const std::string& before) {
    const std::string* words = dns::af.find(closing);
    if (!words || words->empty()) words = dns::af.find(before);
    return words && !words->empty() && line.says(*words);
}

/// Whether the line is told in one of the tellings of the stems.
bool toldAsAChilds(const Line& line, const std::array<std::pair<const char*, const char*>, 2>& stems) {
    for (const auto& [closing, before] : stems) {
        if (holdsTelling(line, closing, before)) return true;
        for (int turn = 0; turn < 10; ++turn) {
            if (holdsTelling(line, keyOf(closing, turn), keyOf(before, turn))) return true;
        }
    }
    return false;
}

} // namespace

/// Two persons whom the line names alike, as two siblings of one full name would be.
bool twoPersonsOfOneName(const Line& line) {
    std::map<std::string, int> named;
    for (const Segment& segment : line.segments) {
        if (!segment.isName()) continue;
        const auto [at, added] = named.emplace(dns::rename(*segment.person), *segment.person);
        if (!added && at->second != *segment.person) return true;
    }
    return false;
}

bool romanceBesideAMinor(const Line& line) { return courtsAMinor(line); }

bool aChildInAGrownUpsPart(const Line& line) {
    return std::ranges::any_of(grownUpsParts, [&](const auto& part) {
        return part.type == line.type && inRange(line.ageAt(part.cell), 0, part.lastChildAge) &&
               holdsWords(line, part.words);
    });
}

/// The player's calls, gifts and hours with someone, with that one's place in the record: where it is her own kin, the
/// line must not set them apart as a host, a guest, another household or "that one".
constexpr struct {
    int type;
    int cell;
} withHerKin[] = {
    {Event::visitRequestAnswered, 5}, {Event::giftAccepted, 7},   {Event::giftDelights, 7},
    {Event::partyGiftDelights, 5},    {Event::admirerLingers, 5},
};

bool thePlayersKinAsAHost(const Line& line) {
    const person* player = dns::persons.find(Cast::player);
    if (!player) return false;
    const auto isKin = [&](int cell) {
        const person* other = line.personAt(cell);
        return other && closeKinRelation(*player, *other) >= 0;
    };
    if (std::ranges::any_of(callsOnAHost, [&](const auto& call) {
            return call.type == line.type && isKin(call.host) && holdsWords(line, call.words);
        }))
        return true;
    static const auto& strangers = phrases("minors", "a stranger's household");
    return std::ranges::any_of(withHerKin, [&](const auto& scene) {
        return scene.type == line.type && isKin(scene.cell) && holdsAny(lowered(line.text), strangers);
    });
}

bool aChildOverTheWine(const Line& line) {
    return line.type == Event::sharedPastime && line.cell(8) == Skill::wine &&
           (inRange(line.ageAt(5), 0, 17) || inRange(line.ageAt(7), 0, 17));
}

bool aDebutPastYouth(const Line& line) { return line.type == Event::accompaniesElder && line.ageAt(5) > 25; }

bool aSmallChildInAGrownUpsDeed(const Line& line) {
    for (const auto& deed : grownUpsDeeds) {
        if (deed.type != line.type) continue;
        const person* child = line.personAt(deed.child);
        if (const person* other = deed.otherChild ? line.personAt(deed.otherChild) : nullptr;
            other && (!child || other->age() < child->age()))
            child = other;
        if (!child || !inRange(child->age(), deed.firstAge, deed.lastAge)) continue;
        const int variant = line.cell(deed.variantCell);
        if (deed.variants[0] != anyValue && variant != deed.variants[0] && variant != deed.variants[1]) continue;
        if (tellsAsGrownUps(line.text, deed.words, deed.childWords)) return true;
    }
    return false;
}

/// An estate changes hands: the seller at 5, the buyer at 8.
bool aChildInAnEstatesSale(const Line& line) {
    return line.type == Event::sellsEstate && (isMinor(line, 5) || isMinor(line, 8));
}

/// "to speak quietly against the Director of Justice's daughter Ren Qingxiu (6), and was half believed". Children who
/// tell tales of each other are children at play, and grown-ups who grumble of a child's mischief a child's scene.
bool aSmallChildSlandered(const Line& line) {
    return std::ranges::any_of(slanders, [&](const auto& slander) {
        return slander.type == line.type && line.ageAt(slander.speaker) >= person::adultAge &&
               inRange(line.ageAt(slander.target), 0, 6) && !toldAsAChilds(line, slander.childsTellings);
    });
}

/// A child under 10 brought forward as a grown-up's "good friend".
bool aChildAsAGoodFriend(const Line& line) {
    static const auto& friends = phrases("minors", "friends");
    const Segments& segments = line.segments;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].isName() || segments[at - 1].isName()) continue;
        const person* named = dns::persons.find(*segments[at].person);
        if (!named || named->age() >= 10) continue;
        const std::string before = lowered(std::string(trimmedEnd(segments[at - 1].text)));
        if (std::ranges::none_of(friends, [&](const std::string& word) { return holds(before, word); })) continue;
        if (std::ranges::any_of(line.named(), [](int id) { return isAdult(who(id)); })) return true;
    }
    return false;
}

/// Lessons said of two where one is grown and no student: "invited the Left Office Secretary over to go through their
/// lessons". A grown student of the academy still has lessons; an official has none.
bool lessonsOfAGrownUp(const Line& line) {
    static const auto& lessons = phrases("minors", "pupils' words");
    if (!holdsAny(line.words, lessons)) return false;
    return std::ranges::any_of(line.named(), [&](int id) {
        const int title = line.titleCodeOf(id);
        return isAdult(who(id)) && !inRange(title, Office::firstGradeStudent, Office::thirdGradeStudent);
    });
}

/// A grown-up who watches the young princess fondly, or dotes on her.
bool anAdultFondOfTheYoungPrincess(const Line& line) {
    const person* player = dns::persons.find(Cast::player);
    if (!player || isAdult(*player) || !line.names(Cast::player)) return false;
    static const auto& fondness = phrases("minors", "fondness");
    if (!holdsAny(lowered(line.text), fondness)) return false;
    return std::ranges::any_of(line.named(), [](int id) { return id != Cast::player && isAdult(who(id)); });
}

/// The young princess in a grown-up's words: tasting the new vintage, buying an estate.
bool theYoungPrincessInGrownUpsWords(const Line& line) {
    static const auto& deeds = phrases("minors", "grown-ups' deeds");
    const person* player = dns::persons.find(Cast::player);
    return player && !isAdult(*player) && line.names(Cast::player) && holdsAny(line.words, deeds);
}

} // namespace proofreading
