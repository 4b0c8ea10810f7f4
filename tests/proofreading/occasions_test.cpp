// Occasions, dates and the phrases that read wrongly wherever they stand.
#include "chronicle/composer.h"
#include "chronicle/history.h"
#include "proofreading/made_up_lines.h"
#include "proofreading/phrases.h"
#include "state/calendar.h"
#include "state/events/births_and_identities.h"
#include "state/events/lesson_notices.h"
#include "state/events/misfortunes.h"
#include "state/events/party_incidents.h"
#include "state/texts.h"
#include "state/vocabulary/parties.h"
#include "state/vocabulary/skills.h"
#include "support/world_fixture.h"

namespace {

using Occasions = WorldFixture;

TEST_F(Occasions, AFuneralNamesItsDeadAndIsNoFeast) {
    useLanguage(1);
    const int host = add().id, dead = add().id;
    // Cell 4 holds the kind of party, cell 5 the host and cell 8 the dead. The dead person is thus
    // in the record even for the first case, whose sentence leaves the name out.
    const Ints funeral{40, 0, -1, Event::partyHeld, PartyKind::funeral, host, 0, 0, dead};
    // The word for a funeral is read from the game's texts, so the sentences below keep to the
    // wording in use if that text is changed.
    const std::string rite = textOf("apply2", PartyKind::funeral, "0");
    const Case cases[] = {
        {{"", Segment::name(host), " held the " + rite}, "funeral that names no dead", 1},
        {{"", Segment::name(host), " held the " + rite + " for ", Segment::name(dead)},
         "funeral that names no dead",
         0},
        {{"", Segment::name(host), " laughed at the " + rite + " for ", Segment::name(dead)},
         "a funeral told as a party",
         1},
        {{"", Segment::name(host), " wept at the " + rite + " for ", Segment::name(dead)},
         "a funeral told as a party",
         0},
        // Mourners may fall out; told as a feast's brawl it reads as one, told in hushed voices it is a funeral's.
        {{"", Segment::name(host), " bickered loudly at the " + rite + " for ", Segment::name(dead)},
         "a funeral told as a party",
         1},
        {{"", Segment::name(host), ", at the " + rite + " for ", Segment::name(dead), ", bickered in hushed voices"},
         "a funeral told as a party",
         0},
    };
    // None of these cases brings a record of its own, so the funeral's record is handed over for
    // the whole table.
    expectCounts(cases, funeral);
}

TEST_F(Occasions, TheHostsHouseholdIsNoneOfTheGuestsOwn) {
    // A mother's gift at her own child's first-birthday feast is not admired by "the host's household" as a guest's.
    useLanguage(0);
    const int mother = add({.sex = Sex::female}).id, stranger = add({.sex = Sex::female}).id;
    // The link through mo is what makes the feast's household the mother's own; the stranger has
    // no such tie to the child.
    const int child = add({.age = 1, .mo = mother}).id;
    // Tells the same gift with a different giver in cell 5 and returns the count, so the two calls
    // below differ in nothing but who gives.
    const auto admired = [&](int giver) {
        const Ints record{40, 0, -1, Event::givesFineGift, 0, giver, PartyKind::firstBirthday, 0, child};
        // The line is composed from the record instead of written by hand, because the notes that
        // mark the host come with the composition.
        chronicle::Composition told = chronicle::composedLine(record);
        // The phrase goes in as the last segment, so the places of the segments before it, which
        // the host set refers to, do not shift.
        told.segments.emplace_back("，主家爱不释手");
        std::set<std::size_t> hosts;
        for (std::size_t at = 0; at < told.notes.size(); ++at) {
            if (told.notes[at].host) hosts.insert(at);
        }
        // Guards the setup: if the composer marked no host, the stranger's count of 0 could pass
        // without showing anything about households.
        EXPECT_FALSE(hosts.empty());
        return counted({{record, told.segments, false, {}, hosts}},
                       "all: 主家 for a household that the one who acts belongs to");
    };
    EXPECT_EQ(admired(mother), 1);
    EXPECT_EQ(admired(stranger), 0);
}

TEST_F(Occasions, AFuneralPresentsNoOneAndAWeddingIsNotItsHostsOwn) {
    useLanguage(1);
    const int guest = add().id, host = add().id, friendOf = add().id;
    // The guest who presents is in cell 5, the occasion in cell 6, the host in cell 8 and the
    // friend in cell 10. The two records differ in the occasion alone.
    const Ints atFuneral{40, 0, -1, Event::introducesFriend, 0, guest, PartyKind::funeral, 0, host, 0, friendOf};
    const Ints atWedding{40, 0, -1, Event::introducesFriend, 0, guest, PartyKind::wedding, 0, host, 0, friendOf};
    const std::string rite = textOf("apply2", PartyKind::funeral, "0");
    const std::string feast = textOf("apply2", PartyKind::wedding, "0");
    const auto name = Segment::name;
    // The {3} in the wedding cases marks segment 3 as the host. Both sentences are built so that
    // the host's name falls there: the empty opening, the guest, the text between, then the host.
    // Adding a segment before that name means changing the number too.
    const Case cases[] = {
        {{"", name(guest), ", at the " + rite + ", sought out ", name(friendOf), " to present him"},
         "an introduction made at a funeral",
         1,
         atFuneral},
        {{"", name(guest), ", at the " + rite + ", stood beside ", name(friendOf), " at the coffin"},
         "an introduction made at a funeral",
         0,
         atFuneral},
        {{"", name(guest), ", at ", name(host), "'s " + feast + ", met ", name(friendOf)},
         "a wedding feast named as its host's own",
         1,
         atWedding,
         {3}},
        {{"", name(guest), ", at the " + feast + " given by ", name(host), ", met ", name(friendOf)},
         "a wedding feast named as its host's own",
         0,
         atWedding,
         {3}},
    };
    expectCounts(cases);
}

/// A lesson in an art of the body told with the words for sitting over a book: the composer says which texts it read.
TEST_F(Occasions, ALessonInAnArtOfTheBodyToldAsOneSatOverIsCounted) {
    useLanguage(1);
    const int tutor = add().id;
    // The rows below count a lesson when both of these keys were read; the last row gives the
    // first key alone and expects 0.
    const std::vector<std::string> sitting{"eventt32562", "eventt32563"};
    const struct {
        int skill;
        std::vector<std::string> keys;
        int count;
    } cases[] = {
        {Skill::dance, sitting, 1},
        {Skill::riding, sitting, 1},
        {Skill::literature, sitting, 0},
        {Skill::dance, {"eventt32562"}, 0},
    };
    for (const auto& each : cases) {
        // The sentence is the same in every case, so the words cannot decide the result. It turns
        // on the skill in cell 6 and the keys at the end: dance with both keys gives 1, literature
        // with the same keys gives 0.
        const Reading lesson{{40, 0, -1, Event::lessonHeld, 0, tutor, each.skill},
                             {"", Segment::name(tutor), " taught at length over the book"},
                             false,
                             {},
                             {},
                             each.keys};
        EXPECT_EQ(counted({lesson}, "all: an art of the body sat over at a lesson"), each.count) << each.skill;
    }
}

TEST_F(Occasions, AWrongPhraseCountsOnceUnderItsClassAndNamesAreNotItsWords) {
    useLanguage(1);
    const int man = add().id;
    const std::string fault = "all: a mile where the chronicle measures in li";
    // Two matches, "a mile" and "three miles", still make a count of 1, since a line is counted
    // once for a class.
    EXPECT_EQ(counted({{{40, 0, -1, 99}, {"", Segment::name(man), " rode a mile and then three miles more"}}}, fault),
              1);
    // "smiled" has the letters of "mile" inside it, so a search that ignored word boundaries would
    // count this line wrongly.
    EXPECT_EQ(counted({{{40, 0, -1, 99}, {"", Segment::name(man), " smiled"}}}, fault), 0);
}

TEST_F(Occasions, AnyoneNamedThriceAndADateInsideTheSentenceAreCounted) {
    useLanguage(1);
    const int man = add().id;
    const auto name = Segment::name;
    // The three mentions are name segments of one person; the text between them does not repeat
    // the name.
    EXPECT_EQ(counted({{{40, 0, -1, 99}, {"", name(man), " met ", name(man), " and ", name(man)}}},
                      "all: name said three times in one line"),
              1);
    // This line has two dates: the one from dated(40), which opens it, and "3/23" within the
    // sentence. The next check keeps the opening date alone and expects 0, so it must be the inner
    // one that counts.
    EXPECT_EQ(counted({{{40, 0, -1, 99}, {dated(40), name(man), " announced a feast for Yongan 2, 3/23, morning"}}},
                      "all: a date written inside the sentence"),
              1);
    EXPECT_EQ(counted({{{40, 0, -1, 99}, {dated(40), name(man), " announced a feast"}}},
                      "all: a date written inside the sentence"),
              0);
}

TEST_F(Occasions, TellingsThatDoNotFitTheirRecordAreCounted) {
    useLanguage(1);
    const int man = add().id, woman = add({.sex = Sex::female}).id;
    const auto name = Segment::name;
    const std::string party = textOf("apply2", PartyKind::flowerViewing, "0");
    // Each case needs its own record, as the fault lies between the words and the cells. In the
    // first, the man fills cells 5 and 7 and the woman cell 9, yet the sentence makes him the
    // rescuer. The last two cases share the same record, with 0 in its first cell, and differ in
    // their opening: a written date counts, the "beforethegame" text does not.
    const Case cases[] = {
        {{"", name(man), " shielded ", name(woman)},
         "assassin's target as the rescuer",
         1,
         {40, 0, -1, Event::shieldsBeloved, 0, man, 0, man, 0, woman}},
        {{"", name(woman), " gave birth far from home"},
         "a birth away from the house told as far from home",
         1,
         {40, 0, -1, Event::givesBirth, 0, woman}},
        {{"", name(woman), " held the " + party},
         "party with a host held as 'the' party",
         1,
         {40, 0, -1, Event::partyHeld, PartyKind::flowerViewing, woman}},
        {{dns::gettimes(0, false, false, false) + " ", name(man), " was born"},
         "a line from before the game with a date",
         1,
         {0, 0, -1, 99, 0, man}},
        {{dns::af["beforethegame"] + " ", name(man), " was born"},
         "a line from before the game with a date",
         0,
         {0, 0, -1, 99, 0, man}},
    };
    expectCounts(cases);
}

/// A death opened by a bare kin word, a funeral with a feast's words, one's own kin presented as a friend, and a line
/// before the game that opens a new sentence after its opening: each on both sides.
TEST_F(Occasions, DeathsFuneralsIntroductionsAndTheBackstoryToldWronglyAreCounted) {
    useLanguage(1);
    const int dead = add({.age = 70}).id, guest = add().id;
    const int mother = add({.age = 55, .sex = Sex::female}).id, son = add({.age = 30, .mo = mother}).id;
    const auto name = Segment::name;
    const std::string rite = textOf("apply2", PartyKind::funeral, "0");
    // Taking the first phrase from the proofreader's own list keeps the case in step with that
    // list, which must not be empty, as front() needs an element.
    const std::string feast = proofreading::phrases("occasions", "words of a feast").front();
    const std::string opening = dns::af["beforethegame"];
    const Ints mourns{40, 0, -1, Event::kinMourns, 1, dead};
    // This record and the next differ in cell 12 alone, the person presented: the son's mother
    // here, and there someone with no tie to him.
    const Ints presents{40, 0, -1, Event::introducesFriend, 0, son, PartyKind::poetry, 0, guest, 0, guest, 0, mother};
    const Ints presentsStranger{40,    0, -1,  Event::introducesFriend, 0, son, PartyKind::poetry, 0, guest, 0,
                                guest, 0, dead};
    // The cases stand in pairs, the fault first and then a near twin that must give 0. The kin
    // word comes from textOf("srela", 1), with the same 1 that cell 4 of the mourning record
    // holds. In the last pair "The Minister's wife" starts a new sentence after the opening, while
    // the accepted line goes straight on to the name.
    const Case cases[] = {
        {{dated(40) + textOf("srela", 1) + " ", name(dead), " passed away"},
         "death opened by a bare kin word",
         1,
         mourns},
        {{dated(40) + "The Duke ", name(dead), " passed away"}, "death opened by a bare kin word", 0, mourns},
        {{"", name(guest), " at the " + rite + ", " + feast}, "funeral told with a feast's words", 1},
        {{"", name(guest), " at the " + rite + ", wept"}, "funeral told with a feast's words", 0},
        {{"", name(son), " presented a friend, ", name(mother)}, "one's own kin presented as a friend", 1, presents},
        {{"", name(son), " presented a friend, ", name(dead)},
         "one's own kin presented as a friend",
         0,
         presentsStranger},
        {{opening + " The Minister's wife ", name(guest), " married"},
         "a backstory line that does not run on from its opening",
         1,
         {0, 0, -1, 99, 0, guest}},
        {{opening + " ", name(guest), " married"},
         "a backstory line that does not run on from its opening",
         0,
         {0, 0, -1, 99, 0, guest}},
    };
    expectCounts(cases);
}

} // namespace
