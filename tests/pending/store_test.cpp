// The store, the cursor, and what the panel's rows show and do.
#include "characters/love.h"
#include "characters/loyalty.h"
#include "flow/tick.h"
#include "pending/notices.h"
#include "pending/offers.h"
#include "pending/panel.h"
#include "pending/pending_fixture.h"
#include "player/gifts.h"
#include "player/lessons.h"
#include "state/purse.h"
#include "state/texts.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

// Follows pending events from the store to the rows of the panel and back through their buttons.
// Offers made to the player get negative keys counting down from -1, while events of the past life
// keep their chronicle number as key. Being stored and having a row are separate things: a stored
// event shows only if the player may know it and follows it. Tests either write entries directly
// with `store` or go through the offers and `foresee`, then read state, row, money and notices.
class PendingPanel : public PendingFixture {
protected:
    static Ints hobbyOf(person& p) { return eventList(Event::practisesHobby, titled(p), Skill::chess); }
    static void store(int key, int state, int type, int slot = soon) {
        // The fixed argument 77 stands in the cell where an invitation keeps its party's key, so
        // the gift of such an entry is looked up as `partygift77`.
        dns::prehis.set(key, {state, slot, 0, -1, type, 77});
    }
};

// The three offers take -1, -2 and -3. After -2 is removed the estate fills that gap instead of
// taking -4.
TEST_F(PendingPanel, OffersTakeTheFirstFreeKeyAndAPastRecordIsStoredOnce) {
    for (int offer = 0; offer < 3; ++offer) root::addshopitem(offer, 100, soon);
    root::removeprehis(-2, /*withdic=*/true);
    root::sendestate(Cast::informant, 500, soon);
    EXPECT_THAT(dns::prehis[-2], ElementsAre(0, soon, 0, -1, Event::estateOffer, Cast::informant, 500));

    const int key = foresee(hobbyOf(add()));
    root::setprehis(key, Pending::accepted);
    // `foresee` has already stored the record, so this second pass must leave it alone; storing it
    // afresh would wipe her answer.
    root::checkprehis();
    EXPECT_EQ(stateOf(key), Pending::accepted);
}

TEST_F(PendingPanel, OneCommitmentASlot) {
    constexpr int plain = Event::beggarSuffers, incident = atParty(Event::tauntsGuest),
                  invitation = Event::partyInvitation;
    // `before` and `after` are the states of the other event. Its last digit holds the answer and
    // the tens its standing, so withdrawing an acceptance turns 11 into 10 and 21 into 20, while
    // 31 is left as it is. An invitation and a party incident do not exclude each other.
    const struct {
        int accepted, other, before, after;
    } cases[] = {
        {plain, plain, 1, 0},
        {plain, plain, 11, 10},
        {plain, plain, 21, 20},
        {plain, plain, 31, 31},
        {plain, invitation, 1, 0},
        {plain, incident, 1, 0},
        {invitation, Event::dateInvitation, 1, 0},
        {invitation, invitation, 1, 0},
        {invitation, incident, 1, 1},
        {incident, invitation, 1, 1},
        {incident, incident, 1, 0},
        {plain, Event::estateOffer, 1, 1},
        {plain, Event::caseOpened, 1, 1},
        {Event::caseOpened, plain, 1, 1},
        {Event::keptAsFosterChild, plain, 1, 1},
    };
    for (const auto& [accepted, other, before, after] : cases) {
        SCOPED_TRACE(keyOf(accepted, " against ", other));
        store(1, Pending::open, accepted);
        store(2, before, other);
        // The same kind of event one slot later, which must keep its acceptance because
        // commitments clash only within a slot.
        store(3, Pending::accepted, other, soon + 1);
        dns::ints.set("partygift77", 4);
        root::setprehis(1, Pending::accepted);
        EXPECT_EQ(stateOf(2), after);
        EXPECT_EQ(stateOf(3), Pending::accepted);
        // The gift set aside is given up only when an accepted invitation is withdrawn; in all
        // other cases the 4 stays.
        EXPECT_EQ(dns::ints["partygift77"], other == invitation && after == 0 ? 0 : 4);
    }
}

// At slot 40 the window covers 40 to 49: the event of 39 is past, and the cursor stops at the one
// of 50. After that nothing is due until 400, and at slot 391 the window just reaches it, since
// 391 + 9 = 400.
TEST_F(PendingPanel, TheCursorOffersNineSlotsAheadAndLosesNothingAfterAQuietStretch) {
    const Ints event = hobbyOf(add());
    const int gone = remember(event, 39), due = remember(event, 40), last = remember(event, 49),
              beyond = remember(event, 50);
    const int late = remember(event, 400);
    const auto stepAt = [](int slot) {
        dns::setTime(slot);
        // The pass returns the number where the next one has to begin. Without storing it the
        // cursor would not move on.
        root::setScriptnum(root::checkprehis());
    };
    stepAt(40);
    EXPECT_THAT(dns::prehis.keys(), ElementsAre(due, last)) << "not " << gone;
    EXPECT_EQ(root::scriptnum(), beyond);
    for (int slot = 41; slot <= 391; ++slot) stepAt(slot);
    EXPECT_TRUE(dns::prehis.contains(late));
}

// Following a person gives her events rows only under setting 2. A concealed event gets none even
// when it is followed itself. `toggleFollow` answers whether the event is now followed, and its
// row appears without another pass.
TEST_F(PendingPanel, OnlyWhatSheKnewAndCaresAboutGetsARow) {
    person &stranger = add(), &favourite = add();
    favourite.setOnstar(Star::followed);
    const int unmarked = remember(hobbyOf(stranger)), marked = remember(hobbyOf(favourite));
    const int concealed = remember(hobbyOf(favourite), soon, -1, Readable::concealed);
    toggleFollow(concealed);
    root::checkprehis();
    EXPECT_FALSE(root::hasPendingRow(marked));

    dns::sf.set("ftext1", "2");
    root::checkprehis();
    EXPECT_TRUE(root::hasPendingRow(marked));
    EXPECT_FALSE(root::hasPendingRow(unmarked) || root::hasPendingRow(concealed));

    EXPECT_TRUE(toggleFollow(unmarked));
    EXPECT_TRUE(root::hasPendingRow(unmarked));
    EXPECT_FALSE(toggleFollow(unmarked));
}

TEST_F(PendingPanel, ANewRowStopsARunningClockAsTheSettingSays) {
    const auto stops = [](const char* setting, auto addRow) {
        dns::sf.set("ftext1", setting);
        // Sets the clock running again before each case, so a pause from the case before cannot
        // pass for a new one.
        root::setOnpause(false);
        addRow();
        return root::onpause();
    };
    const auto offer = [] { root::addshopitem(0, 100, soon); };
    EXPECT_FALSE(stops("1", offer));
    root::contrlpause = true;
    EXPECT_TRUE(stops("1", offer));
    EXPECT_FALSE(stops("0", offer));
    // Even under setting 0, where an offer does not stop the clock, an event she follows does.
    EXPECT_TRUE(stops("0", [] { foresee(hobbyOf(add())); }));
}

TEST_F(PendingPanel, ACourtCaseStartsAtTheThirdAnswerAndKeepsHersThroughALoad) {
    person &accuser = add({.job = Office::premier}), &accused = add();
    dns::powerp = {accuser.id};
    // Set after both people are added, because adding anyone recomputes influence.
    thePlayer().eff = 100'000;
    const int key =
        foresee(eventList(Event::petitionIgnored, Offence::bribery, titled(accuser), titled(accused), 0, 0));
    ASSERT_TRUE(root::hasPendingRow(key));
    EXPECT_EQ(stateOf(key), Pending::refused);
    EXPECT_EQ(rowFace(key).choices.size(), 3U);

    pressRowButton(key, RowButton::first);
    // Drops the rows but not the stored states, as happens around a load. Rebuilding the row must
    // not put back the refusal with which such a case starts.
    root::forgetPendingRows();
    root::addprehis0(key);
    EXPECT_TRUE(root::hasPendingRow(key));
    EXPECT_EQ(stateOf(key) % 10, Pending::accepted);
}

TEST_F(PendingPanel, AStatusTakesThePlaceOfTheButtons) {
    const std::pair<int, const char*> statuses[] = {{11, "mainrcbt5"}, {20, "mainrcbt6"}, {30, "mainrcbt6"}};
    for (const auto& [state, text] : statuses) {
        store(1, state, Event::beggarSuffers);
        EXPECT_EQ(rowFace(1).status, textOf(text));
        EXPECT_TRUE(rowFace(1).choices.empty());
    }
    store(1, Pending::open, Event::beggarSuffers);
    // An unanswered event shows its second choice as marked, so doing nothing counts as that
    // answer.
    EXPECT_EQ(rowFace(1).choices.at(1).marked, true);
    thePlayer().setJailtime(soon + 1);
    EXPECT_EQ(rowFace(1).status, textOf("mainrcbt11"));
}

TEST_F(PendingPanel, DecliningAPartyTakesTheGiftBack) {
    dns::preparties.set(3, {soon, 0, PartyKind::jubilee, add().id, add({.age = 60}).id});
    root::sendparty(3);
    ASSERT_TRUE(opensGiftChooser(-1, RowButton::accept));
    // The choice is one higher than the item it stands for: 8 reserves item 7.
    root::choosegift(-1, 8);
    EXPECT_EQ(rowFace(-1).gift, textOf("item7"));
    pressRowButton(-1, RowButton::decline);
    EXPECT_EQ(stateOf(-1), Pending::open);
    EXPECT_EQ(itemsReserved(7), 0);
}

// With 150 the price of 151 is one too high and the offer stays open, so the same row can be
// pressed again with 301. That leaves 150 for the next purchases.
TEST_F(PendingPanel, BuyingNeedsTheMoneyAndARivalMayGetThereFirst) {
    root::setMoney(150);
    root::sendestate(Cast::informant, 151, soon);
    pressRowButton(-1, RowButton::accept);
    EXPECT_THAT(shown.tips, ElementsAre(textOf("buyitem1")));
    root::setMoney(301);
    pressRowButton(-1, RowButton::accept);
    EXPECT_EQ(dns::ints[Holding::estates], 1);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::buysEstateFrom));
    // The purse shows only millions at the top, so the tip tells what the purchase cost.
    EXPECT_THAT(shown.tips.back(), testing::EndsWith("It cost you 151 taels."));

    person& rival = woman();
    rival.eff = thePlayer().eff + 1;
    setloyalty0(rival, Cast::player, -1);
    root::addshopitem(4, 100, soon);
    // The first draw of 0.0 lets the rival get there first: the money stays at 150, no item
    // arrives and the offer is gone. The repeated offer below meets the high draws and is bought,
    // leaving 50.
    scriptDraws({0.0F}, 0.999F);
    pressRowButton(-1, RowButton::accept);
    EXPECT_EQ(std::pair(root::money(), itemCount(4)), std::pair(150, 0));
    EXPECT_TRUE(dns::prehis.empty());

    root::addshopitem(4, 100, soon);
    pressRowButton(-1, RowButton::accept);
    EXPECT_EQ(std::pair(root::money(), itemCount(4)), std::pair(50, 1));
    EXPECT_THAT(shown.tips.back(), EndsWith(".\nIt cost you 100 taels.")) << "each line is a sentence";
    EXPECT_FALSE(root::hasPendingRow(-1));
}

TEST_F(PendingPanel, NoticesCarryTheirSign) {
    EXPECT_EQ(root::relotext({ChangeNotice::skill, Skill::chess, 2}), "Chess +2");
    EXPECT_THAT(root::relotext({ChangeNotice::loyalty, Cast::informant, -3}), EndsWith(textOf("lotexta0") + " -3"));
    EXPECT_THAT(root::relotext({ChangeNotice::love, Cast::informant, 5}), EndsWith(textOf("lotexta1") + " +5"));
    EXPECT_EQ(root::relotext({ChangeNotice::loyalty, 9000, 1}), "");
}

TEST_F(PendingPanel, NoticesSayTheChangeThatHappened) {
    // A feeling or a skill at its bound moves less than was asked, or not at all: a mother at 100 is not "+31".
    const auto told = [] {
        std::vector<int> deltas;
        // Takes the notices out of the shared list, so each call sees only those added since the
        // last one.
        for (const ChangeNotice& notice : std::exchange(root::lotexts, {})) deltas.push_back(notice.delta);
        return deltas;
    };
    person& mother = add();
    // Loyalty ends at 100 and -100: from 90 a gain of 31 tells +10, from -95 a loss of 20 tells
    // -5, and from 100 nothing is told. Both ways of adding are tried from the same start.
    for (const auto& [from, gain, change] : {std::array{100, 31, 0}, {90, 31, 10}, {-95, -20, -5}, {10, 5, 5}}) {
        SCOPED_TRACE(keyOf(from, " ", gain));
        setloyalty0(mother, Cast::player, from);
        addlo(mother, Cast::player, gain);
        EXPECT_THAT(told(), change == 0 ? std::vector<int>{} : std::vector{change});
        setloyalty0(mother, Cast::player, from);
        addlo0(mother, Cast::player, gain);
        EXPECT_THAT(told(), change == 0 ? std::vector<int>{} : std::vector{change});
    }

    thePlayer().setAge(20);
    person& admirer = add({.age = 22});
    for (const auto& [from, gain, change] : {std::array{100, 10, 0}, {95, 10, 5}, {40, 10, 10}}) {
        setlove(admirer, Cast::player, from);
        addlove(admirer, Cast::player, gain);
        EXPECT_THAT(told(), change == 0 ? std::vector<int>{} : std::vector{change}) << from;
    }

    // Only 2 of the first 5 points fit below the bound of 10300. The second gain changes nothing,
    // so a single notice remains.
    thePlayer().sete(Skill::chess, 10'298);
    dns::addhidskill(Skill::chess, 5);
    dns::addhidskill(Skill::chess, 5);
    EXPECT_THAT(told(), ElementsAre(2));
}

} // namespace
