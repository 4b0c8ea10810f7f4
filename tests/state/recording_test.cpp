/*
 * Records events and reads back what they leave behind: the cells in the chronicle, the history
 * and marks of the persons, the lines in the feed and the state of the plans. Further tests follow
 * the consequences of marks, such as lost prestige or feelings that return from a past life, and
 * what one life hands on to the next. The tests work on the global stores in dns, so a flag or
 * setting made in one step holds for the steps after it. Many of them use the same simple event,
 * an illness, so that only the circumstances differ.
 */
#include "characters/loyalty.h"
#include "families/heads.h"
#include "flow/life.h"
#include "offices/holders.h"
#include "state/calendar.h"
#include "state/feed_fold.h"
#include "state/matching.h"
#include "state/past_life.h"
#include "state/plans.h"
#include "state/reset.h"
#include "state/texts.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class Recording : public WorldFixture {
protected:
    Recording() { neverByChance(); }

    static Ints illness(person& p) { return eventList(Event::fallsIll, titled(p), 0, -1, 0); }

    /// Stores a plan for the event, due now.
    static Ints& plan(int key, int state, const Ints& event) {
        // Four cells of the plan's own come first, its state and due slot among them, and the
        // cells of the event follow.
        Ints cells = {state, dns::time(), 0, -1};
        cells.append(event);
        dns::prehis.set(key, cells);
        // The list of due plans is taken anew after the plan is stored, as a list taken earlier
        // would not have it.
        dns::prehisnow = dns::prehis.dueAt(dns::time());
        // A reference into the store, so that a test sees the state change when the event happens.
        return dns::prehis[key];
    }
};

} // namespace

TEST_F(Recording, AnEventIsStoredToldAndActedOn) {
    person& p = add({.pos = 4});
    const int number = dns::addhistory(illness(p), 77);
    // A record opens with its slot, the person's place, the number handed to addhistory and the
    // type of event; the arguments come after these four cells.
    EXPECT_THAT(Ints(dns::allhistory.st(number).first(4)), ElementsAre(dns::time(), 4, 77, Event::fallsIll));
    EXPECT_THAT(p.history, ElementsAre(number));
    EXPECT_TRUE(p.has(Flag::busy) && p.has(Flag::busyToday) && p.has(Tag::sick));
    EXPECT_TRUE(shown.feed.empty());

    p.setOnstar(Star::followed);
    dns::addhistory(illness(p));
    // Being followed is not enough: the same illness reaches the feed only once the setting ftext
    // is "1" as well.
    EXPECT_TRUE(shown.feed.empty());
    dns::sf.set("ftext", "1");
    dns::addhistory(illness(p));
    EXPECT_EQ(shown.feed.size(), 1U);
}

TEST_F(Recording, APartyWithoutThePlayerHasNoOutcomeWithHer) {
    Ints event = illness(add());
    // Turns the event into its variant with the player. At a party without her the record falls
    // back to the plain party type, and only with withhid set does it keep her variant.
    event[0] = withPlayer(Event::fallsIll);
    dns::onparty = true;
    EXPECT_EQ(dns::allhistory[dns::addhistory(event)][RecordCell::type], atParty(Event::fallsIll));
    dns::withhid = true;
    EXPECT_EQ(dns::allhistory[dns::addhistory(event)][RecordCell::type], atParty(withPlayer(Event::fallsIll)));
}

TEST_F(Recording, TheInformantKeepsHisRecordsUntilHeSharesThem) {
    person& informant = who(Cast::informant);
    const int number = dns::addhistory(illness(informant));
    EXPECT_EQ(dns::allhistory.readable[number], Readable::informantOnly);
    informant.addflag(Flag::secretsRevealed);
    // The flag reaches back to a record that is already stored; no new event is needed to make it
    // readable.
    EXPECT_EQ(dns::allhistory.readable[number], Readable::known);
}

TEST_F(Recording, ARomanceWithAChildIsRefused) {
    person& suitor = add({.age = 17});
    // A refused event returns -1 instead of a record number and leaves the chronicle empty.
    EXPECT_EQ(record(Event::playerAnswersProposal, titled(suitor), 0), -1);
    EXPECT_EQ(dns::allhistory.Count(), 0);
    suitor.setPar(Cast::player);
    suitor.setOnstar(Star::beloved);
    suitor.addflag(Flag::playersLover);
    // The three setters refuse as well, without an error: the suitor of 17 keeps no partner, no
    // star and no flag.
    EXPECT_TRUE(suitor.par() == -1 && suitor.onstar() == Star::none && !suitor.has(Flag::playersLover));
}

TEST_F(Recording, APlanDecidesHowItsEventTurnsOut) {
    const struct {
        // The state a plan starts with, the state it ends in, and the type under which the event
        // is recorded. Only a plan that is accepted and nothing else gives the variant with the
        // player. A blocked one happens without her, and a cancelled one keeps its state while the
        // event is still recorded in its plain form.
        int state, stateAfter, type;
    } cases[] = {
        {Pending::open, Pending::happened, Event::fallsIll},
        {Pending::accepted, Pending::happenedWithPlayer, withPlayer(Event::fallsIll)},
        {Pending::blocked + Pending::accepted, Pending::happened, Event::fallsIll},
        {Pending::cancelled + Pending::accepted, Pending::cancelled + Pending::accepted, Event::fallsIll},
    };
    for (const auto& c : cases) {
        // A new person for each case, so that the event of one case cannot match that of another,
        // although all the plans use key 5.
        const Ints event = illness(add());
        const Ints& planned = plan(5, c.state, event);
        // Records are numbered from 0, so the count before the event is the number the event will
        // get.
        const int number = dns::allhistory.Count();
        // True tells the caller that the event took its plain course, false that the plan turned
        // it into the variant with the player.
        EXPECT_EQ(dns::checkhistory(event), c.type == Event::fallsIll);
        EXPECT_EQ(planned[PendingCell::state], c.stateAfter);
        EXPECT_EQ(dns::allhistory[number][RecordCell::type], c.type);
    }
}

TEST_F(Recording, TheSearchesDifferInWhichPlanTheyFind) {
    const Ints event = illness(add());
    plan(5, Pending::open, event);
    Ints& later = plan(6, Pending::accepted, event);
    // The same kind of event for another person: the search by kind finds it, the searches by the
    // whole event do not.
    plan(7, Pending::open, illness(add()));
    EXPECT_EQ(dns::checkhistory3(event), 5);
    EXPECT_THAT(dns::checkhistorys0(event), ElementsAre(5, 6));
    EXPECT_THAT(dns::checkhistorys2(Event::fallsIll), ElementsAre(5, 6, 7));
    dns::didact = true;
    // Plans 5 and 6 both match. checkhistory3 above settles on 5, the first, while this search
    // gives 6, the accepted one.
    EXPECT_EQ(dns::checkhistory0(event), 6);
    EXPECT_EQ(dns::setprehiend(6), 0) << "the acceptance of a busy player lapses";
    EXPECT_EQ(later[PendingCell::state], Pending::happened);
    // With plan 6 over, this search has nothing to give and says so with -2, not with a key.
    EXPECT_EQ(dns::checkhistory4(event), -2);
}

TEST_F(Recording, TheOlderNamesPackAndReadAsTheNewOnes) {
    person& p = add();
    EXPECT_THAT(dns::readdhis(Event::fallsIll, titled(p), 7, -1),
                ElementsAre(Event::fallsIll, titled(p).title, p.id, 7, -1));
    // mark() sets a mark without its consequences, unlike addtag() and addflag().
    p.mark(Tag::scarred);
    p.mark(Flag::forgotOtherLife);
    EXPECT_TRUE(p.tagsContains(Tag::scarred) && p.flagsContains(Flag::forgotOtherLife) && p.flagsContains48());
    EXPECT_FALSE(p.tagsContains(Tag::sick) || p.flagsContains(Flag::metPlayer));
    p.removeflag(Flag::forgotOtherLife);
    EXPECT_FALSE(p.flagsContains48());

    // A copy of the marks has none of their consequences: no prestige lost, no meeting with the player.
    person& copy = add();
    copy.mark(Tag::sick);
    p.addflag(Flag::metPlayer, /*withoutact=*/true);
    copy.copytags(p);
    copy.copyflags(p);
    EXPECT_TRUE(copy.has(Tag::scarred) && !copy.has(Tag::sick) && copy.has(Flag::metPlayer));
    EXPECT_FLOAT_EQ(copy.pre(), 0);
    // Copying replaces the marks and does not add to them: the copy's own sickness is gone, and
    // the counts agree.
    EXPECT_EQ(copy.tagsCount(), p.tagsCount());
}

TEST_F(Recording, TagsCostPrestigeOnce) {
    person& p = add();
    p.addtag(Tag::illegitimate);
    p.addtag(Tag::illegitimate);
    p.removetag(Tag::illegitimate);
    p.removetag(Tag::scarred);
    // One loss of 30 in all. The second addtag finds the tag already there, its removal gives
    // nothing back, and removing a tag the person never had costs nothing.
    EXPECT_NEAR(p.pre(), -30, 0.05);
}

TEST_F(Recording, AnAwakeningBringsBackThePastSelfIfThereWasOne) {
    person &p = add(), &newcomer = add();
    person& past = dns::persons_past.create(p.id);
    past.sete(Skill::chess, 500);
    past.love = {{Cast::player, 80}};
    past.loyalty = {{Cast::player, -50}};
    // A feeling of the present life, there to show that it does not outlast the awakening.
    setloyalty0(p, newcomer.id, 20);
    p.addtag(Tag::awakened);
    EXPECT_EQ(p.e(Skill::chess), 500);
    // The past loyalty of -50 does not simply return: together with the past love of 80 it ends as
    // 100, and two flags keep the memory of love and wrong.
    EXPECT_EQ(p.getloyalty(Cast::player), 100);
    EXPECT_EQ(p.getloyalty(newcomer.id), 0);
    EXPECT_TRUE(p.has(Flag::wrongedLover) && p.has(Flag::lovedPlayerBefore));

    newcomer.addtag(Tag::awakened);
    // With no past self on record the awakening still takes place, and there is just nothing to
    // bring back.
    EXPECT_TRUE(newcomer.has(Tag::awakened));
}

TEST_F(Recording, ASettledPastLifeBringsBackTheSameFeelingsInTheSameOrder) {
    person &p = add({.age = 30}), &a = add(), &b = add({.age = 30, .sex = Sex::female}), &c = add(), &odd = add();
    person& past = dns::persons_past.create(p.id);
    past.loyalty = {{a.id, 10}, {b.id, -20}, {Cast::player, 40}};
    past.loyalty.remove(a.id);
    // The new entry takes the slot that the removed one left, so c comes first although it was
    // added last: c, b, player. This is the order that has to survive.
    past.loyalty.set(c.id, 30);
    past.love = {{b.id, 75}, {Cast::player, 20}};
    // A feeling that no word holds keeps its person's tables whole.
    dns::persons_past.create(odd.id).loyalty = {{a.id, 1 << 20}};
    dns::settlePastLife();

    using Feelings = std::vector<std::pair<int, int>>;
    // Collects the feelings in the order in which they are walked, so that the comparisons check
    // order as well as amounts.
    const auto walked = [](const person& someone, dns::PastFeeling which) {
        Feelings feelings;
        dns::forEachPastFeeling(someone, which, [&](int other, int amount) { feelings.emplace_back(other, amount); });
        return feelings;
    };
    EXPECT_EQ(walked(past, dns::PastFeeling::loyalty), (Feelings{{c.id, 30}, {b.id, -20}, {Cast::player, 40}}));
    EXPECT_EQ(walked(past, dns::PastFeeling::love), (Feelings{{b.id, 75}, {Cast::player, 20}}));
    // After settling, the person's own tables hold only the feeling toward the player; the others
    // are reached through forEachPastFeeling.
    EXPECT_THAT(past.loyalty.keys(), ElementsAre(Cast::player));
    EXPECT_EQ(past.getlove(Cast::player), 20);
    EXPECT_TRUE(past.reloyalty.empty() && past.relove.empty());
    EXPECT_EQ(walked(dns::persons_past[odd.id], dns::PastFeeling::loyalty), (Feelings{{a.id, 1 << 20}}));
    // The reverse question, who felt something toward c, is answered without the reverse tables,
    // which are empty by now.
    EXPECT_EQ(dns::pastLoyaltyToward(c.id), (Feelings{{p.id, 30}}));

    p.addtag(Tag::awakened);
    EXPECT_THAT(p.loyalty.keys(), ElementsAre(c.id, b.id, Cast::player));
    EXPECT_EQ(p.getlove(b.id), 75);
}

TEST_F(Recording, AFullListOfStarsRefusesWithATip) {
    // Ten persons fill the list of close ones, so the eleventh below is refused.
    for (int i = 0; i < 10; ++i) add().setOnstar(Star::close);
    person& p = add();
    p.setOnstar(Star::beloved);
    p.setOnstar(Star::close);
    // The refusal keeps the star the person had, and only that one attempt gives a tip.
    EXPECT_EQ(p.onstar(), Star::beloved);
    EXPECT_THAT(shown.tips, ElementsAre(dns::af["onstarf1"]));
    p.setOnstar(Star::disliked);
    EXPECT_LT(dns::onlove(), 1);
}

TEST_F(Recording, TheIndexesHoldOneMightyOfficialToAFamily) {
    person& father = add({.age = 60, .job = Office::chancelleryHead});
    add({.job = Office::censorateClerk, .fa = father.id});
    // Starts in the far realm on purpose: holding this office brings the person to the capital
    // when the indexes are made.
    person& other = add({.job = Office::ritesMinister, .pos = Place::farRealm});
    person& demoted = add({.job = Office::civilHonour + 1});
    father.setPre(100);
    setloyalty0(who(Cast::ruler), father.id, 40);
    dns::cliveperson();
    // The son holds an office too, but the father alone stands for the family.
    EXPECT_THAT(dns::powerp, testing::UnorderedElementsAre(father.id, other.id));
    // A prestige of 100 outweighs the loyalty of 40, and the ruler's feeling toward him ends at
    // -1.
    EXPECT_EQ(who(Cast::ruler).getloyalty(father.id), -1);
    EXPECT_EQ(other.pos, Place::capital);
    EXPECT_TRUE(dns::liveperson.contains(demoted.id));
    EXPECT_FALSE(dns::posperson.at(Place::capital).contains(Cast::ruler));
}

TEST_F(Recording, ANewLifeKeepsTheClanHeadsOfTheLast) {
    // In the first life a son heads the clan; in the next one a man of his id is at hand, out of office, and
    // another son holds the first court office. The head found before is kept.
    const auto clan = [](int office, int otherOffice) {
        add({.id = Cast::chancellorClanFounder, .age = 60});
        add({.id = 3001, .age = 30, .job = office, .fa = Cast::chancellorClanFounder});
        add({.id = 3002, .age = 30, .job = otherOffice, .fa = Cast::chancellorClanFounder});
    };
    // The first son is premier, so the search finds 3001.
    clan(Office::premier, 0);
    ASSERT_EQ(dns::wangboss(), 3001);
    root::passToNextLife();
    add({.id = Cast::player, .age = 20, .sex = Sex::female});
    // The offices are swapped. A new search would find 3002, so the 3001 below can only come from
    // the head that was kept.
    clan(0, Office::premier);
    EXPECT_EQ(dns::wangboss(), 3001);

    dns::forgetClanHeads(); // as a load does
    EXPECT_EQ(dns::wangboss(), 3002);
}

// A ceremony's hundred gifts stay on the givers' pages, while the feed tells the first, the family's and the largest
// few; and no kind of event, however crowded the moment, gives the feed more than twenty lines of one slot.
TEST_F(Recording, ACrowdedMomentReachesTheFeedAsItsFirstAndNotableLines) {
    const auto gift = [](person& giver, int amount, int manner) {
        return record(Event::birthdayMoneyForPlayer, titled(giver), titled(Cast::player), amount, manner);
    };
    std::vector<person*> guests;
    for (int i = 0; i < 30; ++i) guests.push_back(&add());
    // Guests 5, 11, 17, 23 and 29 give 400 and the others 100, while guest 20 alone gives in
    // manner 2, that of the family. The feed then tells of guests 0, 5, 11, 17 and 20.
    for (int i = 0; i < 30; ++i) gift(*guests[i], i % 6 == 5 ? 400 : 100, i == 20 ? 2 : 0);
    ASSERT_EQ(shown.feed.size(), 5U); // the first, three of the five largest, and the family's
    // The giver is the first argument and fills two cells, the title and the id, hence the 1.
    EXPECT_EQ(shown.feed[0][RecordCell::firstArgument + 1], guests[0]->id);
    EXPECT_EQ(shown.feed[1][RecordCell::firstArgument + 1], guests[5]->id);
    EXPECT_EQ(shown.feed[4][RecordCell::firstArgument + 1], guests[20]->id);
    for (const person* guest : guests) EXPECT_EQ(guest->history.size(), 1U);

    shown.feed.clear();
    person& followed = add();
    followed.setOnstar(Star::followed);
    dns::sf.set("ftext", "1");
    for (int i = 0; i < 25; ++i) dns::addhistory(illness(followed));
    EXPECT_EQ(shown.feed.size(), static_cast<std::size_t>(dns::FeedFold::mostOfOneKind));
    // The limit concerns the feed alone; the person's history takes all 25.
    EXPECT_EQ(followed.history.size(), 25U);
    dns::setTime(dns::time() + 1);
    gift(*guests[1], 100, 0);
    dns::addhistory(illness(followed));
    // The limits count by slot. In the new one the small gift is a first again and the illness is
    // told again, which adds two lines to the full twenty.
    EXPECT_EQ(shown.feed.size(), dns::FeedFold::mostOfOneKind + 2U);
}
