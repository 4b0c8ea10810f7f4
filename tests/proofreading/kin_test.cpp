// Kin words, 其 and 自己 as a reader ties them, and husbands and wives as the record's date has them.
#include "proofreading/made_up_lines.h"
#include "state/events/misfortunes.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "support/world_fixture.h"

namespace {

// Two households and an outsider, wed before each test begins. The persons are held by reference
// while the tests add others, so a reference from add has to stay good after later calls of add.
class KinWords : public WorldFixture {
protected:
    KinWords() {
        wed(speaker, spouse);
        wed(listener, listenersWife);
    }

    person& speaker = add({.age = 50});
    person& spouse = add({.age = 48, .sex = Sex::female});
    // Members are built in the order they are declared, and this one reads the ids of both
    // parents, so a child has to stand below them.
    person& speakersDaughter = add({.age = 20, .sex = Sex::female, .fa = speaker.id, .mo = spouse.id});
    person& listener = add({.age = 45});
    person& listenersWife = add({.age = 44, .sex = Sex::female});
    person& listenersSon = add({.age = 18, .fa = listener.id, .mo = listenersWife.id});
    person& listenersDaughter = add({.age = 16, .sex = Sex::female, .fa = listener.id, .mo = listenersWife.id});
    person& stranger = add({.age = 30});
};

TEST_F(KinWords, ChineseKinWordsAreCountedWhereAReaderTakesThemForSomeoneElses) {
    useLanguage(0);
    const auto name = Segment::name;
    // None of these cases brings a record, so they are read with the default one, which names
    // nobody: the fault has to show in the words, the names and the kinship. They come in pairs,
    // one counted and one not.
    const Case cases[] = {
        // 自己 after two who act together is either's.
        {{"", name(speaker.id), "和", name(listener.id), "在自己的妻子", name(spouse.id), "举办的宴上相谈甚欢"},
         "自己 after two persons who act together",
         1},
        {{"", name(speaker.id), "对", name(listener.id), "说起自己的妻子", name(spouse.id)},
         "自己 after two persons who act together",
         0},
        // 自己的女儿 is the subject's daughter, not the sister of the son just named.
        {{"", name(speaker.id), "对", name(listener.id), "说，教其子", name(listenersSon.id), "多向自己的女儿",
          name(listenersDaughter.id), "学着些"},
         "自己的 before a relative who is not the subject's",
         1},
        {{"", name(speaker.id), "对", name(listener.id), "说，教其子", name(listenersSon.id), "多向自己的女儿",
          name(speakersDaughter.id), "学着些"},
         "自己的 before a relative who is not the subject's",
         0},
        // 其妻 after two persons.
        {{"", name(speaker.id), "找到", name(stranger.id), "，为其引见了其妻", name(spouse.id)},
         "其 for a relative after two persons are named",
         1},
        {{"", name(speaker.id), "为人引见了其妻", name(spouse.id)}, "其 for a relative after two persons are named", 0},
        // A wife who is someone else's.
        {{"", name(speaker.id), "遇见了", name(stranger.id), "和妻子", name(listenersWife.id)},
         "a spouse's word for one not wed on the record's date",
         1},
        {{"", name(listener.id), "携妻子", name(listenersWife.id), "出游"},
         "a spouse's word for one not wed on the record's date",
         0},
    };
    expectCounts(cases);
}

TEST_F(KinWords, HerFeedOpeningWithHerTitleAloneNamesHerForHerHusbandsWord) {
    // "The Princess Royal compared notes with husband X": her name gave way to her title, and he is hers.
    useLanguage(1);
    // The stranger becomes the player's husband here, while the listener stays the husband of
    // another woman.
    wed(who(Cast::player), stranger);
    const std::string fault = "feed: a spouse's word for one not wed on the record's date";
    const auto line = [](int husband) {
        return Segments{"The Princess Royal compared notes with husband ", Segment::name(husband)};
    };
    // Cell 5 holds the stranger for all three lines, even the one that names the listener, so the
    // verdict has to follow the line and not the record.
    const Ints record{40, 0, -1, 99, 0, stranger.id};
    EXPECT_EQ(counted({{record, line(stranger.id), /*fed=*/true}}, fault), 0);
    EXPECT_EQ(counted({{record, line(listener.id), /*fed=*/true}}, fault), 1);
    // A steward of her household is not she.
    EXPECT_EQ(counted({{record,
                        {"The Princess's steward compared notes with husband ", Segment::name(stranger.id)},
                        /*fed=*/true}},
                      fault),
              1);
}

TEST_F(KinWords, AnEstateIsNotSoldToOnesOwnSpouse) {
    useLanguage(1);
    const std::string fault = "all: an estate sold to one's own husband or wife";
    for (const auto& [buyer, count] : {std::pair{spouse.id, 1}, std::pair{stranger.id, 0}}) {
        // The seller stands in cell 5 and the buyer in cell 8, counted from 0.
        const Ints record{40, 0, -1, Event::sellsEstate, 0, speaker.id, 5000, 0, buyer};
        EXPECT_EQ(
            counted({{record, {"", Segment::name(speaker.id), " sold an estate to ", Segment::name(buyer)}}}, fault),
            count);
    }
}

TEST_F(KinWords, AHusbandsOrWifesBirthdayAtHomeNamesThemByTheKinWord) {
    useLanguage(1);
    const std::string fault = "a husband's or wife's birthday at home without the kin word";
    // Both records have the one who keeps the day in cell 5 and the one whose birthday it is in
    // cell 7. Cell 8 is 3 at home and 0 in person.
    const Ints atHome{40, 0, -1, Event::birthdayPresent, 0, speaker.id, 0, spouse.id, 3, 0};
    const Ints inPerson{40, 0, -1, Event::birthdayPresent, 0, speaker.id, 0, stranger.id, 0, 0};
    const auto name = Segment::name;
    // The kin word may stand right before the name or be parted from it by a comma. The last line
    // has none and passes, since the birthday is a stranger's.
    const Case cases[] = {
        {{"", name(speaker.id), " rose early on the birthday of ", name(spouse.id)}, fault, 1, atHome},
        {{"", name(speaker.id), " rose early on the birthday of wife ", name(spouse.id)}, fault, 0, atHome},
        {{"", name(speaker.id), " rose early on the birthday of his wife, ", name(spouse.id), ", to serve noodles"},
         fault,
         0,
         atHome},
        {{"", name(speaker.id), " came in person on the birthday of ", name(stranger.id)}, fault, 0, inPerson},
    };
    expectCounts(cases);
}

TEST_F(KinWords, AnEnglishKinWordIsTheSubjectsOrRightAfterAndTheOneJustNamed) {
    useLanguage(1);
    const auto name = Segment::name;
    const std::string fault = "a kin word that belongs to someone other than the one a reader ties it to";
    // In "met X and daughter Y" the daughter goes with X, just named, so the listener's daughter
    // passes. In "vouched to X for daughter Y" she is taken for the subject's, so the line counts;
    // that case leaves its count at the default of 1.
    const Case cases[] = {
        {{"", name(speaker.id), " met ", name(listener.id), " and daughter ", name(listenersDaughter.id)}, fault, 0},
        {{"", name(speaker.id), " vouched to ", name(listener.id), " for daughter ", name(listenersDaughter.id)},
         fault},
        {{"", name(speaker.id), " sent daughter ", name(speakersDaughter.id), " to ", name(listener.id)}, fault, 0},
    };
    expectCounts(cases);
}

TEST_F(KinWords, ALineReadAgainAtTheEndOfTheLifeCountsASpouseWedOnlyLater) {
    // A telling that calls her his wife in a line written before the two were wed.
    useLanguage(1);
    // The record below has type 11, and these entries give that type its words, so the line says
    // wife whatever the two are to each other when it is told.
    dns::af.set("eventt110", "met wife");
    dns::af.set("eventt111", "");
    person& bride = add({.age = 25, .sex = Sex::female});
    enum Marriage { never, later, throughoutButParted };
    // Runs one whole life for a given course of the marriage. The three calls share the couple and
    // the history, so each first clears the history and parts the two on both sides.
    const auto countAtTheEnd = [&](Marriage marriage) {
        dns::allhistory.Clear();
        dns::allhistory.Add(Ints{40, 0, -1, 11, 0, stranger.id, 0, bride.id}, Readable::known);
        stranger.setPar(-1);
        bride.setPar(-1);
        proofreading::Proofreader proofreader;
        setDate(1, 1, 1);
        if (marriage == throughoutButParted) wed(stranger, bride);
        // The proofreader learns of marriages by observing, so each change is dated first and
        // observed after it. Without the observation that follows the parting, the parting would
        // leave no trace.
        proofreader.observe();
        if (marriage == throughoutButParted) {
            setDate(1, 2, 1);
            stranger.setPar(-1);
            bride.setPar(-1);
            proofreader.observe();
        }
        if (marriage != never) {
            setDate(1, 3, 1);
            wed(stranger, bride);
        }
        proofreader.observe();
        const proofreading::Counts counts = proofreader.finish().counts;
        const auto found =
            counts.find("all: a spouse's word, read at the end of the life, for one not wed on the record's date");
        return found == counts.end() ? 0 : found->second;
    };
    // Slot 40 is day 13 counted from 0, since (40 - 1) / 3 = 13, while the wedding is first
    // observed at the date set by setDate(1, 3, 1).
    EXPECT_EQ(countAtTheEnd(later), 1);
    // Wed when it was written, parted for a while and wed again.
    EXPECT_EQ(countAtTheEnd(throughoutButParted), 0);
    // Unwed at the end, the line names no couple and is not read again.
    EXPECT_EQ(countAtTheEnd(never), 0);
}

/// Who may be told of a death, met for the first time or put in harm's way: each by its age or kinship, on both sides.
TEST_F(KinWords, AnInfantMourningAChildInDangerAndHerOwnFamilyMetAnewAreCounted) {
    useLanguage(1);
    // Each pair of ages stands on the two sides of a bound: 2 is an infant and 3 is not, 11 is a
    // child in danger and 12 is not.
    const int official = add({.age = 40}).id, two = add({.age = 2}).id, three = add({.age = 3}).id;
    const int eleven = add({.age = 11}).id, twelve = add({.age = 12}).id;
    const int grandmother = add({.age = 60, .sex = Sex::female}).id;
    // The grandmother is reached in two steps, player to mother to grandmother, so the check has
    // to look past the parents.
    person& mother = add({.age = 35, .sex = Sex::female, .mo = grandmother});
    who(Cast::player).mo = mother.id;
    const int stranger = add({.age = 35, .sex = Sex::female}).id;
    const auto name = Segment::name;
    const std::string infant = "an infant told of a friend's death",
                      danger = "a child in the way of an official's enemies",
                      family = "the player's own family met for the first time";
    // Each case has its own record, since the person in question stands in another cell by type:
    // the mourner in cell 5, the child in danger in cell 7, the person met in cell 6.
    const Case cases[] = {
        {{"", name(two), " mourned a friend"}, infant, 1, {40, 0, -1, Event::friendMourns, 0, two, 0, official}},
        {{"", name(three), " mourned a friend"}, infant, 0, {40, 0, -1, Event::friendMourns, 0, three, 0, official}},
        {{"", name(eleven), " was in danger"}, danger, 1, {40, 0, -1, Event::dangerousDuty, 0, official, 0, eleven}},
        {{"", name(twelve), " was in danger"}, danger, 0, {40, 0, -1, Event::dangerousDuty, 0, official, 0, twelve}},
        {{"", name(Cast::player), " met ", name(grandmother)},
         family,
         1,
         {40, 0, -1, Event::firstMeeting, 0, 0, grandmother}},
        {{"", name(Cast::player), " met ", name(stranger)},
         family,
         0,
         {40, 0, -1, Event::firstMeeting, 0, 0, stranger}},
    };
    expectCounts(cases);
}

} // namespace
