/*
 * Opens the sheets of persons in the running game and works their buttons, then checks both what
 * is on screen and what has changed in the state of the world. Each test starts on the main screen
 * with time stopped, sets up the people it needs, often with stranger and setLoyalty, and then
 * opens a sheet. Nodes are looked up by path from the layer that holds the pop-ups, so a check
 * often depends on which screen the step before has opened or closed.
 */
#include "screen_fixture.h"

#include <algorithm>
#include <functional>
#include <set>

#include "characters/loyalty.h"
#include "characters/names.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "offices/holders.h"
#include "pending/foreknowledge.h"
#include "player/gifts.h"
#include "screens/account/items.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/sheet/chronicle_pages.h"
#include "screens/sheet/gift_choosers.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/past_life.h"
#include "state/plans.h"
#include "state/texts.h"
#include "state/vocabulary.h"

using namespace root;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Sheets : public ScreenTest {
protected:
    // The base part comes first: it starts the game that playToMainScreen then clicks through.
    void SetUp() override {
        ScreenTest::SetUp();
        playToMainScreen();
    }

    // Paths here are relative to the sheet's content. The title line and buttons such as
    // info/backbt and info/pastbt lie outside it and are reached from this1().
    static Node part(std::string_view path) { return this1()["info/bg/content"][path]; }
    static void open(int id, bool ispast = false) {
        showinfo(id, ispast);
        robot::frames(2);
    }
    /// Takes a screenshot once the portraits have come.
    static void shot(const std::string& name) {
        robot::frames(90);
        ScreenTest::shot(name);
    }
    /// Which of the buttons STEM0 to STEM5 are on screen.
    static Ints offered(std::string_view stem) {
        Ints shown;
        for (int k = 0; k < 6; ++k) {
            // Uses find, not an index: a button that is absent is an answer here, while the index
            // would record a missing node as a failure.
            const Node button = this1().find(keyOf("info/bg/content/", stem, k));
            if (button && button.onScreen()) shown.push_back(k);
        }
        return shown;
    }
    static Ints listed(std::string_view group) {
        Ints numbers;
        // Drops the five letters of tagbt, so tagbt98 gives 98. The numbers keep the order of the
        // entries, which some checks rely on.
        for (const Node& entry : part(group)["tags/content"].children())
            numbers.push_back(parseInt(entry.name().substr(5)));
        return numbers;
    }
    /// A man of the capital without any ties.
    static person& stranger(int age = 30) {
        // Takes the first free id from 5000 up. Tests hold several of these references at once, so
        // creating a person must not move those already there.
        int id = 5000;
        while (dns::persons.contains(id)) ++id;
        person& p = dns::persons.create(id);
        p.face = who(Cast::informant).face;
        p.face[0] = id;
        p.setSex(Sex::male);
        // 5000 gives name 0 and 5001 name 1, so up to fifty strangers in a row have names that
        // differ.
        p.namel = p.namef = id % 50;
        p.setAge(age);
        p.drawSchedule();
        return p;
    }
    // A feeling is kept twice, with the one who has it and as a mirror with its object. In this
    // life the supporters on a sheet come from the mirror, so both are set together.
    static void setLoyalty(person& p, person& toward, int value) {
        p.loyalty.set(toward.id, value);
        toward.reloyalty.set(p.id, value);
    }
    /// Plays some months, and makes of them a past life that is about to be lived again.
    static void rememberAPastLife() {
        while (dns::emon < 4) {
            addtime();
            // A step may bring a prompt or a tip; the prompt is declined and the tip removed
            // before the next step.
            answerPrompt(false);
            this1().find("tip").destroy();
        }
        setOnpause(true);
        dns::allhistory_past = dns::allhistory;
        dns::helps_past = dns::helps;
        dns::ints_past = dns::ints;
        for (const person& p : dns::persons) dns::persons_past.create(p.id) = p;
        // Goes back to 12 slots after the start of month 2. Month 1 is over, while the rest of
        // month 2 and month 3 are already written in the past life and so lie ahead. refreshDate
        // must follow, since the year and month are derived from the time.
        dns::setTime(dns::gettimestartandend(1, 2)[0] + 12);
        dns::refreshDate();
    }
    /// Of those with something to follow in this month of the past life, the one of whom it tells most.
    static int someoneWithAFuture() {
        const auto followable = [](const PageRow& row) {
            return mayFollow(row.record[RecordCell::time], row.record[RecordCell::type]);
        };
        // Those who do not suit score 0, the others the number of their rows. A first record in
        // month 1 is asked for because the chronicle test turns back to that month.
        return std::ranges::max(dns::persons.ids(), {}, [&](int id) {
            const std::vector<PageRow> rows = pageRowsOf(id, /*ispast=*/true, {dns::eyear, dns::emon}, false);
            const bool suits =
                id != Cast::player && pageRangeOf(id).earliest.month == 1 && std::ranges::any_of(rows, followable);
            return suits ? rows.size() : 0;
        });
    }
};

IN_BOTH_LANGUAGES(Sheets);

TEST_P(Sheets, NamesLeadFromThePlayerThroughHerFamilyAndBack) {
    // Gives her a tag, which becomes the entry of group0 that is tapped below.
    thePlayer().mark(Tag::reborn);
    robot::click(screen()["top/face"]);
    EXPECT_EQ(this1()["info/line/title"].text(), dns::rename(Cast::player));
    EXPECT_FALSE(part("lo").onScreen() || part("heart").onScreen() || this1()["info/pastbt"].onScreen());
    EXPECT_THAT(offered("starbt"), IsEmpty());
    EXPECT_THAT(offered("actbt"), IsEmpty());
    shot("sheet-player");
    robot::click(part("group0/tags/content/tagbt0"));
    EXPECT_EQ(takeTip(), dns::af["tag0c"]);

    // Leads to her mother, the first step of the way that the back button later retraces.
    robot::click(part("text10/namebt"));
    EXPECT_EQ(infoid, thePlayer().mo);
    EXPECT_EQ(part("starbt4").text(), dns::af["starbt5"]);
    shot("sheet-mother");

    robot::click(this1()["info/famibt"]);
    shot("family");
    const int father = thePlayer().fa;
    robot::click(this1()["infofami/backbt"]);
    robot::click(part(keyOf("group1/tags/content/tagbt", Cast::player)));
    robot::click(this1()["info/famibt"]);
    shot("family-player");
    const Node tree = this1()["infofami"];
    const double from = tree.number("shownFrom"), to = from + tree.number("shownWidth");
    std::set<double> columns, wholeColumns;
    bool centreInView = false;
    for (const Node& tile : tree["content"].children()) {
        columns.insert(tile.number("x"));
        const double card = tile.number("x") + 11.5; // the portrait card within its column
        // Only cards wholly in view count. If shownFrom were 100, a tile at 80 would have its card
        // from 91.5 and be passed over. Relatives in the same column share one x, so the sets
        // count columns, not people.
        if (card < from || card + 140 > to) continue;
        wholeColumns.insert(tile.number("x"));
        centreInView = centreInView || tile.flag("central");
    }
    EXPECT_TRUE(centreInView);
    EXPECT_GE(wholeColumns.size(), std::min<std::size_t>(6, columns.size()))
        << "the tree opens on the relatives, not on an empty half";
    // Where the family goes on beyond an edge, an arrow there says that the tree scrolls.
    const double first = *columns.begin() + 11.5, last = *columns.rbegin() + 11.5 + 140;
    EXPECT_EQ(tree["moreleft"].shown(), first < from);
    EXPECT_EQ(tree["moreright"].shown(), last > to);
    EXPECT_TRUE(first < from || last > to) << "a family wider than the screen";
    // A name in the tree closes the tree and puts that person on the sheet.
    robot::click(this1()[keyOf("infofami/content/bt", father, "/namebt")]);
    EXPECT_FALSE(this1().find("infofami"));
    EXPECT_EQ(this1()["info/line/text0"].text(), dns::af["infot00"]);
    EXPECT_EQ(this1()["info/text2/Text"].text(), dns::af["infolateruler"]) << "her father reigned before the boy";
    EXPECT_THAT(offered("starbt"), ElementsAre(2, 3));
    EXPECT_THAT(offered("actbt"), IsEmpty());
    shot("sheet-dead");

    // Back goes the way the names led, sheet by sheet: the father's was opened from her own, hers from her mother's,
    // and her mother's from her own at the top, where the way began.
    for (const int id : {Cast::player, thePlayer().mo, Cast::player}) {
        robot::click(this1()["info/backbt"]);
        ASSERT_TRUE(this1().find("info"));
        EXPECT_EQ(infoid, id);
        EXPECT_EQ(this1()["info/line/title"].text(), dns::rename(id));
    }
    robot::click(this1()["info/backbt"]);
    EXPECT_FALSE(this1().find("info"));
    // -1 means that no sheet is open.
    EXPECT_EQ(infoid, -1);
    robot::click(screen()["top/face"]);
    robot::click(this1()["info/backbt"]);
    EXPECT_FALSE(this1().find("info")) << "a sheet opened anew leads back to nothing before it";
}

TEST_P(Sheets, OpeningRepairsTheRecordAndFollowsAChangedIdentity) {
    person &lost = stranger(), &found = stranger(100);
    lost.pjob = lost.mjob = Office::royalPrincess;
    // Opening lost must end on found, the person its toid points to.
    lost.toid = found.id;
    found.live = false;
    found.cds.add(999'999);
    // Pregnancy, mourning and a jail term are laid on someone dead; in spite of them the sheet is
    // expected to show a single tag, and text1 must not give the age of 100.
    found.mark(Tag::pregnant);
    found.mourning = dns::time();
    found.setJailtime(dns::time() + 1);
    open(lost.id);
    EXPECT_EQ(lost.pjob, Office::none);
    EXPECT_EQ(infoid, found.id);
    EXPECT_THAT(this1()["info/text1"].text(), testing::Not(HasSubstr("100")));
    EXPECT_EQ(part("text8/text0").text(), "---");
    // Where they were born and where they live now, two blanks apart.
    EXPECT_THAT(this1()["info/text3"].text(),
                testing::AllOf(HasSubstr("  " + dns::af["infot9"]), testing::Not(HasSubstr("   "))));
    EXPECT_FALSE(part("group4").onScreen());
    EXPECT_THAT(listed("group0"), ElementsAre(98));
    // An id without a person leaves the open sheet as it is.
    open(999'999);
    EXPECT_EQ(infoid, found.id);
}

TEST_P(Sheets, OnlyKnownServantsAndTheWeightiestSupportersAreListed) {
    person &lord = stranger(), &servant = stranger();
    lord.employee.add(servant.id);
    servant.master = lord.id;
    Ints ids;
    // Each pair is a weight and a loyalty. 2/60, 2/40 and 1/80 are listed, in that order; 1/60 is
    // left out, and so is 9/30 for all its weight.
    for (const auto& [weight, loyalty] : {std::pair(2, 40), {9, 30}, {2, 60}, {1, 80}, {1, 60}}) {
        person& supporter = stranger();
        supporter._jobeff1 = weight;
        setLoyalty(supporter, lord, loyalty);
        ids.push_back(supporter.id);
    }
    open(lord.id);
    EXPECT_THAT(listed("group4"), ElementsAre(ids[2], ids[0], ids[3]));
    EXPECT_THAT(listed("group3"), IsEmpty());
    EXPECT_EQ(part("group3/Text").text(), dns::af["pblank0"]);
    // The servant's sheet does not name the master until serviceKnown is set. The same flag makes
    // the servant appear in group3 of the lord's sheet.
    open(servant.id);
    EXPECT_FALSE(part("text5").onScreen());

    servant.addflag(Flag::serviceKnown);
    // This death takes the first supporter off the list, but the one now at 1/49 does not move up
    // into the gap.
    who(ids[2]).live = false;
    setLoyalty(who(ids[4]), lord, 49);
    open(servant.id);
    robot::click(part("text5/namebt"));
    EXPECT_THAT(listed("group3"), ElementsAre(servant.id));
    EXPECT_THAT(listed("group4"), ElementsAre(ids[0], ids[3]));

    // The past life keeps no mirrors of feelings: its sheet finds the same supporters by a walk over everyone.
    for (const person& p : dns::persons) dns::persons_past.create(p.id) = p;
    // Empties the mirrors of the past life, so from here on only the feelings kept with each
    // supporter can give the list.
    dns::settlePastLife();
    EXPECT_TRUE(dns::persons_past[lord.id].reloyalty.empty());
    open(lord.id, /*ispast=*/true);
    EXPECT_THAT(listed("group4"), ElementsAre(ids[0], ids[3]));
}

TEST_P(Sheets, LoveAndTheBelovedsStarAreForAdultsOnly) {
    person &first = stranger(), &second = stranger(18), &boy = stranger(17);
    // Heart and star must come and go together, so each call checks that before it answers.
    const auto showsLove = [](int id) {
        open(id);
        EXPECT_EQ(part("heart").onScreen(), part("starbt0").onScreen());
        return part("heart").onScreen();
    };
    thePlayer().setAge(17);
    who(dns::kingid()).setAge(30);
    // Set from the start, so that the mark is not what keeps the ruler's heart hidden while the
    // player is 17. Further down she is 18 and he is 30, and the mark alone decides.
    dns::flags.set(StoryMark::rulersLoveAccepted, true);
    EXPECT_FALSE(showsLove(first.id) || showsLove(dns::kingid()));
    thePlayer().setAge(18);
    EXPECT_FALSE(showsLove(boy.id));
    EXPECT_TRUE(showsLove(dns::kingid()));
    dns::flags.set(StoryMark::rulersLoveAccepted, false);
    EXPECT_FALSE(showsLove(dns::kingid()));

    ASSERT_TRUE(showsLove(first.id));
    robot::click(part("starbt0"));
    // The second tap does not take the love back: on the next sheet the tip still names first,
    // whom second then replaces.
    robot::click(part("starbt0"));
    EXPECT_FALSE(this1().find("tip"));
    ASSERT_TRUE(showsLove(second.id));
    robot::click(part("starbt0"));
    EXPECT_THAT(takeTip(), HasSubstr(dns::rename(first.id)));
    EXPECT_EQ(dns::onlove(), second.id);

    while (dns::onstars2.size() < 10) dns::onstars2.add(stranger().id);
    // Ten ids fill this list. One more is refused with a tip and its star stays unselected, while
    // the star of the beloved is untouched.
    robot::click(part("starbt4"));
    EXPECT_EQ(takeTip(), dns::af["onstarf2"]);
    EXPECT_TRUE(part("starbt0").flag("selected"));
    EXPECT_FALSE(part("starbt4").flag("selected"));
}

TEST_P(Sheets, ActionsOnlyGoAwayWhileTheSheetIsOpen) {
    thePlayer().setAge(20);
    person& p = stranger();
    dns::persons_past.create(p.id) = p;
    p.mark(Tag::sick);
    // A betrothal is par set on both sides with a wedding time still ahead. It gives the last
    // action a label of its own, and tapping that action undoes par.
    p.setPar(Cast::player);
    thePlayer().setPar(p.id);
    p.waitm = thePlayer().waitm = 400;
    setLoyalty(p, thePlayer(), 70);
    open(p.id);
    EXPECT_THAT(offered("actbt"), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(part("actbt5").text(), dns::af["actbt5_1"]);
    EXPECT_THAT(part("text14/Text").text(), HasSubstr(dns::gettimes(400, false, true, false)));
    shot("sheet-betrothed");

    drugs = {3, 7};
    robot::click(part("actbt4"));
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), testing::EndsWith("7"));
    EXPECT_EQ(itemnum, 1);
    shot("sheet-cure");
    // Declined, so that the sickness stays and actbt4 is still offered after the refresh below.
    robot::click(this1()["yesorno/Image/nobt"]);
    drugs = {};

    robot::click(part("actbt1"));
    takeTip();
    EXPECT_EQ(dns::ints["actcha"], p.id);
    // A used action stays on the sheet but takes no more taps.
    EXPECT_FALSE(part("actbt1").flag("interactable"));
    robot::click(part("actbt5"));
    takeTip();
    EXPECT_EQ(p.par(), -1);
    EXPECT_FALSE(part("actbt5").flag("interactable"));

    // The loyalty and the place both change before the refresh, which leaves only actions 2 and 4.
    setLoyalty(p, thePlayer(), 69);
    p.pos = Place::lastProvince;
    refreshactbt();
    robot::frames();
    EXPECT_EQ(part("lo/text0").text(), "69");
    EXPECT_THAT(offered("actbt"), ElementsAre(2, 4));
    // Back in the capital, the actions taken away do not return: while the sheet is open, a
    // refresh may hide buttons but not bring them back.
    p.pos = Place::capital;
    refreshactbt();
    EXPECT_THAT(offered("actbt"), ElementsAre(2, 4));
    p.live = false;
    refreshactbt();
    EXPECT_THAT(offered("actbt"), IsEmpty());
}

TEST_P(Sheets, AVisitsOutcomeAndADismissalAreToldOverTheSheet) {
    thePlayer().setAge(20);
    person& p = stranger();
    p.setJob(Office::favourite);
    open(p.id);
    // For a favourite this button is the dismissal. It takes the office away, and the button goes
    // with it while the sheet stays open.
    robot::click(part("actbt5"));
    EXPECT_THAT(takeTip(), HasSubstr(dns::af["act5t2"]));
    EXPECT_FALSE(this1().find("tip"));
    EXPECT_EQ(p.job(), Office::none);
    EXPECT_FALSE(part("actbt5").onScreen());

    const Ints politeVisit{1, 0, 0, 0, p.id, 10, 0, 0};
    showact2tip(politeVisit);
    EXPECT_THAT(takeTip(), HasSubstr(dns::rename(p.id)));
    // The outcome is told only over an open sheet; once it is closed, the same call shows nothing.
    robot::click(this1()["info/backbt"]);
    showact2tip(politeVisit);
    EXPECT_FALSE(this1().find("tip"));
}

TEST_P(Sheets, ALetterStopsTimeAndNeedsASubject) {
    person& reader = stranger();
    setLoyalty(reader, thePlayer(), 80);
    open(reader.id);
    // Time must be running first, or the checks could not tell that the letter stops it and sets
    // it going again.
    setOnpause(false);
    robot::click(part("actbt0"));
    // Without a subject the letter is not sent: a tip says so and the letter stays open, to be
    // closed by its back button.
    robot::click(this1()["letter/Image/enterbt"]);
    EXPECT_EQ(takeTip(), dns::af["nolettercha"]);
    EXPECT_TRUE(onpause());
    shot("letter");
    robot::click(this1()["letter/Image/backbt"]);
    EXPECT_FALSE(onpause() || reader.has(Flag::letterSent));

    const int subject = thePlayer().mo;
    robot::click(part("actbt0"));
    robot::click(this1()["letter/Image/bg0/bt0"]);
    const Node categories = this1()["chooselist1/bg/content"];
    robot::click(categories["bt4"]);
    EXPECT_FALSE(categories.find(keyOf("bg4/face", thePlayer().fa))) << "he is dead";
    shot("letter-subjects");
    robot::click(categories[keyOf("bg4/face", subject, "/namebt")]);
    EXPECT_EQ(this1()["letter/Image/bg0/bt0"].text(), dns::rename(subject));
    robot::click(this1()["letter/Image/enterbt"]);
    EXPECT_THAT(takeTip(), HasSubstr(dns::af["sendletter2_1"]));
    // The letter acts on what its reader feels for the subject, here the player's mother.
    EXPECT_GT(reader.getloyalty(subject), 0);
    EXPECT_FALSE(onpause() || part("actbt0").flag("interactable"));
}

TEST_P(Sheets, AGiftIsConfirmedFirstAndAPromisedOneIsKeptForItsParty) {
    person& p = stranger();
    p.desire = 5;
    open(p.id);
    // Clears whatever the player may own, so that the first list is empty and the later ones hold
    // just what is set here.
    for (int item = 0; item < itemKinds; ++item) dns::ints.set(keyOf("item", item), 0);
    robot::click(part("actbt2"));
    EXPECT_EQ(this1()["chooselist1/noitem"].text(), dns::af["noitem"]);
    shot("gifts-none");
    robot::click(this1()["chooselist1/backbt"]);

    for (const int item : {0, 3, 13, 23, 27, 35}) dns::ints.set(keyOf("item", item), 1);
    // The invitation's record carries the party's number, 77, and both entries name p. That is how
    // the chooser gets from -77 to the party for which it reserves an item.
    constexpr int party = 77, invitation = -77;
    dns::preparties.set(party, {500, 0, 0, p.id});
    dns::prehis.set(invitation, {0, 500, 0, -1, Event::partyInvitation, party, 0, p.id});
    showPartyGifts(invitation);
    shot("gifts-party");
    robot::click(this1()["chooselist1/bg/content/item3"]);
    // One item 3 is owned and one is reserved, so none is free to give, and the ordinary list
    // below shows it grey.
    EXPECT_EQ(itemsReserved(3), 1);

    setOnpause(false);
    robot::click(part("actbt2"));
    shot("gifts");
    const Node list = this1()["chooselist1/bg/content"];
    EXPECT_FALSE(list["item3"].flag("interactable"));
    robot::click(list["item0"]);
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), testing::Not(HasSubstr(dns::af["askgiftfull"])));
    robot::click(this1()["yesorno/Image/nobt"]);
    // Declining costs nothing, and time stays stopped because the list of gifts is still open
    // beneath the question.
    EXPECT_TRUE(onpause() && itemCount(0) == 1);
    // To one whose loyalty is whole already, the question says that the gift adds nothing to it.
    const int loyalty = p.getloyalty(Cast::player);
    setloyalty0(p, Cast::player, 100);
    robot::click(list["item0"]);
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), HasSubstr(dns::af["askgiftfull"]));
    shot("gift-full-loyalty");
    robot::click(this1()["yesorno/Image/nobt"]);
    // Put back before the gift is made: with loyalty left at 100, the last check would hold even
    // if the gift did nothing.
    setloyalty0(p, Cast::player, loyalty);
    robot::click(list["item0"]);
    robot::click(this1()["yesorno/Image/yesbt"]);
    // Its answer is a tip, which holds time until it is read.
    EXPECT_TRUE(onpause());
    robot::click(this1()["tip"]);
    // The list turns false once its screen is gone. With the tip read, time runs again, and the
    // action is used up.
    EXPECT_FALSE(list || onpause() || part("actbt2").flag("interactable"));
    EXPECT_EQ(itemCount(0), 0);
    EXPECT_GT(p.getloyalty(Cast::player), 0);
}

// The Emperor on the throne is 皇上, His Majesty, in her dialogs and their answers, never his name: a gift is
// presented to him, and a visit is word sent into the palace that she will wait on him.
TEST_P(Sheets, TheEmperorIsHisMajestyInTheGiftAndVisitDialogs) {
    // The wording depends on who reigns, so the test stops here if the ruler is not on the throne.
    ASSERT_EQ(dns::kingid(), Cast::ruler);
    const std::string name = dns::rename(Cast::ruler), majesty = dns::af["majesty"];
    dns::ints.set(keyOf("item", 0), 1);
    open(Cast::ruler);
    robot::click(part("actbt2"));
    const std::string title = this1()["chooselist1/title"].text();
    EXPECT_EQ(title, typography::join(dns::af["sheet_gift_for_r"], majesty));
    robot::click(this1()["chooselist1/bg/content/item0"]);
    const std::string question = this1()["yesorno/Image/Text"].text();
    EXPECT_THAT(question, HasSubstr(majesty));
    shot("gift-emperor");
    robot::click(this1()["yesorno/Image/yesbt"]);
    const std::string answer = takeTip();
    robot::click(part("actbt1"));
    await("tip");
    shot("visit-emperor");
    const std::string visit = takeTip();
    EXPECT_THAT(visit, HasSubstr(dns::af["act2t0_r"]));
    for (const std::string& text : {title, question, answer, visit}) {
        EXPECT_THAT(text, HasSubstr(majesty));
        EXPECT_THAT(text, testing::Not(HasSubstr(name)));
    }
    // Anyone else keeps a name, the Emperor's own after his reign.
    who(Cast::ruler).live = false;
    EXPECT_EQ(dns::addressedName(Cast::ruler), name);
    who(Cast::ruler).live = true;
}

TEST_P(Sheets, SkillsFarAboveThePlayersAreNotTold) {
    person& p = stranger();
    for (int skill = 0; skill < person::skillCount; ++skill) {
        // The square gives each skill a value of its own: 0, 61, 244, 549 and so on. The player
        // matches p in everything but cooking, where she has 0, so cooking is the one skill that
        // can be withheld.
        p.sete(skill, skill * skill * 61);
        thePlayer().sete(skill, skill == Skill::cooking ? 0 : p.e(skill));
    }
    // hobby1 is the hobby that secondHobbyKnown reveals. Its mark, img2, shows beside cooking even
    // though the level there is not told.
    p.hobby1 = Skill::cooking;
    p.addflag(Flag::secondHobbyKnown);
    open(p.id);
    robot::click(this1()["info/skillbt"]);
    shot("skills");
    const Node mastered = this1()[keyOf("skill/bg/text", Skill::strategy)],
               untold = this1()[keyOf("skill/bg/text", Skill::cooking)];
    // The columns say what they show: the level, and how far it is to the next.
    EXPECT_EQ(this1()["skill/bg/levels"].text(), dns::af["skilllevels"]);
    EXPECT_EQ(this1()["skill/bg/progress"].text(), dns::af["skillprogress"]);
    EXPECT_THAT(mastered.text(), testing::EndsWith(" 10"));
    EXPECT_EQ(mastered["img1"].number("fill"), 1);
    EXPECT_FALSE(mastered["img2"].shown()) << "the first hobby is not known";
    EXPECT_THAT(untold.text(), testing::EndsWith(dns::af["？"]));
    EXPECT_TRUE(untold["img2"].shown() && !untold["img1"].shown());
    robot::click(untold);
    EXPECT_FALSE(this1().find("skill"));
    robot::click(this1()["info/skillbt"]);
    robot::back();
    EXPECT_FALSE(this1().find("skill")) << "Escape closes what a tap closes";
    EXPECT_FALSE(this1().find("yesorno"));
}

// Escape closes the screen opened last as its back button does, and leaves what lies beneath it open; only over the
// game itself does it ask whether to quit.
TEST_P(Sheets, EscapeClosesTheTopmostScreenAsItsBackButtonDoes) {
    person& p = stranger();
    // High enough for the sheet to offer the letter and the gift that are opened below.
    setLoyalty(p, thePlayer(), 80);
    open(p.id);
    // The path is kept as a view, not copied; the literals in the table outlive the calls.
    const auto click = [](std::string_view path) { return [path] { robot::click(this1()[path]); }; };
    // What lies beneath each, and whether time stands still once it has closed: the letter holds time still.
    const struct {
        // The entries run in order, each on what the one before has left. An empty open takes the
        // screen that was still beneath: the letter opened on the way to its list is closed by the
        // next entry, and the sheet by the last. Moving an entry would break those after it.
        std::function<void()> open;
        const char *name, *beneath;
        bool paused;
    } screens[] = {
        {click("info/historybt"), "infolog", "info", false},
        {click("info/famibt"), "infofami", "info", false},
        {click("info/bg/content/actbt2"), "chooselist1", "info", false},
        {click("info/bg/content/actbt0"), "letter", "info", false},
        {[] {
             robot::click(this1()["info/bg/content/actbt0"]);
             robot::click(this1()["letter/Image/bg0/bt0"]);
         },
         "chooselist1", "letter", true},
        {[] {}, "letter", "info", false},
        {[] {}, "info", "", false},
    };
    // Time has to run before the first screen opens, or onpause could not show which of them holds
    // it still.
    setOnpause(false);
    for (const auto& screen : screens) {
        screen.open();
        ASSERT_TRUE(this1().find(screen.name)) << screen.name;
        robot::back();
        if (std::string_view(screen.beneath) == "letter") shot("escape-leaves-the-letter");
        EXPECT_FALSE(this1().find(screen.name)) << screen.name;
        // An empty beneath means that only the game itself is left, so there is nothing to look
        // for.
        EXPECT_TRUE(*screen.beneath == '\0' || this1().find(screen.beneath)) << screen.name;
        EXPECT_FALSE(this1().find("yesorno")) << "over " << screen.name;
        EXPECT_EQ(onpause(), screen.paused) << screen.name;
    }
    EXPECT_EQ(infoid, -1);
    robot::back();
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), testing::StartsWith(dns::af["askquit"]));
}

TEST_P(Sheets, ThePastLifeIsReadBesideThisOneAndWhatLiesAheadIsFollowed) {
    rememberAPastLife();
    const int id = someoneWithAFuture();
    open(id);
    shot("sheet-living");
    // Switches the same person to the past life, which can be read but not acted on: it offers no
    // stars and no actions.
    robot::click(this1()["info/pastbt"]);
    EXPECT_EQ(this1()["info/line/text0"].text(), dns::af["infot02"]);
    EXPECT_THAT(offered("starbt"), IsEmpty());
    EXPECT_THAT(offered("actbt"), IsEmpty());
    shot("sheet-past");
    robot::click(this1()["info/famibt"]);
    shot("family-past");
    // The tree keeps to the life it was opened from, so a name in it leads to the past sheet
    // again, as the label of pastbt shows.
    robot::click(this1()[keyOf("infofami/content/bt", id, "/namebt")]);
    EXPECT_EQ(this1()["info/pastbt"].text(), dns::af["pastbt1"]);

    robot::click(this1()["info/historybt"]);
    const Node page = this1()["infolog"];
    // Gives the first row that has a mark for following it, or an empty node, which counts as
    // false.
    const auto firstFollowable = [](const Node& column) {
        for (const Node& row : column["content"].children())
            if (row.find("followmark")) return row;
        return Node();
    };
    // The right column holds this life and the left one the past. Only what the past life tells of
    // the time ahead can be followed.
    EXPECT_FALSE(firstFollowable(page["rrect"]));
    const std::string name = firstFollowable(page["lrect"]).name();
    // Looked up by name at each use, so that it does not depend on a row node outliving a turn of
    // the page.
    const auto row = [&] { return page["lrect/content"][name]; };
    robot::click(row()["followmark"]);
    // The row's name is two characters and then the number of its record, which is what the list
    // of followed events keeps.
    EXPECT_THAT(dns::fpasthistory, ElementsAre(parseInt(name.substr(2))));
    shot("chronicle");
    robot::click(page["prebt"]);
    EXPECT_THAT(page["pagetext"].text(), testing::EndsWith(dns::getmonthfromnum(1)));
    EXPECT_FALSE(firstFollowable(page["lrect"])) << "that month is over";
    robot::click(page["nextbt"]);
    // The mark is still set after turning away and back, since it goes by the record and not by
    // the row. A second tap takes it off.
    EXPECT_TRUE(row()["followmark"].flag("selected"));
    robot::click(row()["followmark"]);
    EXPECT_THAT(dns::fpasthistory, IsEmpty());
    robot::click(page["backbt"]);
    EXPECT_TRUE(!page && this1()["info"].onScreen());
}

TEST_P(Sheets, ALongMonthIsBuiltAsItIsScrolled) {
    person& p = stranger();
    const Ints record{1, 0, -1, Event::practiseTogether, 0, p.id, 0, Cast::informant, 0};
    // Enters the same record 75 times, two full batches of thirty rows and half of a third.
    for (int copy = 0; copy < 75; ++copy) p.history.push_back(dns::allhistory.Add(record, Readable::concealed));
    open(p.id);
    robot::click(this1()["info/historybt"]);
    const Node page = this1()["infolog"], column = page["rrect"];
    EXPECT_THAT(robot::texts(page["lrect"]), HasSubstr(dns::af["noevent2"]));
    // Rows are added thirty at a time as the column is scrolled: 30, then 60, then the 75 there
    // are. The second 75 shows that one more scroll adds none.
    for (const std::size_t rows : {30, 60, 75, 75}) {
        robot::frames(3);
        EXPECT_EQ(column["content"].children().size(), rows);
        robot::wheel(column, -100);
    }
    // All 75 are everyday events, so hiding these empties the column.
    robot::click(page["hidbt"]);
    EXPECT_THAT(column["content"].children(), IsEmpty());
    // Showing them again starts over with one batch, not with the 75 rows built before.
    robot::click(page["hidbt"]);
    EXPECT_EQ(column["content"].children().size(), 30U);
}

} // namespace

TEST_P(Sheets, AGiftToTheMotherIsAskedForWhateverLiesBelowAndAPromisedOneSaysWhy) {
    const int mother = thePlayer().mo;
    dns::ints.set("item0", 1);
    // What is on screen, or how time stands, when the sheet is opened. The loop does not put any
    // of it away itself, so a gift must be asked for on top of whatever is there.
    const std::pair<const char*, void (*)()> before[] = {
        {"nothing", [] {}},
        {"a tip", [] { showtip("a tip"); }},
        {"a question", [] { showask("a question", [] {}); }},
        {"time running", [] { setOnpause(false); }},
    };
    for (const auto& [what, setUp] : before) {
        setUp();
        open(mother);
        robot::click(part("actbt2"));
        robot::click(this1()["chooselist1/bg/content/item0"]);
        // Taken as the last child, the one on top, and not by its name: in the round with a
        // question another yesorno may already lie beneath.
        const Node question = this1().children().back();
        EXPECT_EQ(question.name(), "yesorno") << what;
        EXPECT_THAT(question["Image/Text"].text(), HasSubstr(dns::rename(mother))) << what;
        // Declined in each round, so that the one item 0 is still there for the next round and for
        // the party below.
        robot::click(question["Image/nobt"]);
        robot::click(this1()["chooselist1/backbt"]);
    }

    constexpr int party = 77, invitation = -77;
    dns::preparties.set(party, {500, 0, 0, mother});
    dns::prehis.set(invitation, {0, 500, 0, -1, Event::partyInvitation, party, 0, mother});
    showPartyGifts(invitation);
    // Promises the only item 0 to the party, so that the list opened next has to show it grey and
    // give the reason.
    robot::click(this1()["chooselist1/bg/content/item0"]);
    open(mother);
    robot::click(part("actbt2"));
    const Node promised = this1()["chooselist1/bg/content/item0"];
    EXPECT_FALSE(promised.flag("interactable"));
    EXPECT_EQ(this1()["chooselist1/hint"].text(), dns::af["itempromised"]) << "the list says why a row is grey";
    shot("gifts-promised");
}
