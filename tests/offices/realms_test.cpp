// Victories, and the thrones of the foreign realms.
#include "offices/armies.h"
#include "offices/foreign_realms.h"

#include "characters/loyalty.h"
#include "state/plans.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using Realms = WorldFixture;

// One officer is placed in each of four consecutive posts. After a single call the two middle ones
// share post 2101, so two officers may hold the same post afterwards.
TEST_F(Realms, AVictoryPromotesEachJuniorOfficerOnce) {
    Ints officers;
    for (int post = Office::secondArmyCommander; post <= Office::secondArmyCaptain; ++post) {
        officers.push_back(add({.job = post}).id);
    }
    dns::allarmyjobup(1, -1);
    // The loop variable is a reference, so each id is overwritten by its owner's present post.
    // From here on the vector holds posts, no longer ids.
    for (int& officer : officers) officer = who(officer).job();
    EXPECT_THAT(officers, ElementsAre(2100, 2101, 2101, 2102));
}

TEST_F(Realms, ATriumphHonoursTheMotherThenTheWifeAndBringsAFeast) {
    person& mother = add({.age = 60, .sex = Sex::female});
    person& victor = add({.job = Office::firstArmyCommander, .pos = Place::firstFront, .mo = mother.id});
    person& wife = add({.sex = Sex::female});
    person& host = add({.job = Office::warMinister});
    wed(victor, wife);
    setloyalty0(host, victor.id, 50);
    // With chance kept out, the honours and the feast below must come from the fixed rules alone.
    neverByChance();
    dns::reportsuc(victor.id, victor.id, 0, -1);
    EXPECT_EQ(mother.hjob, Office::stateLady);
    EXPECT_EQ(wife.hjob, Office::none);
    // This has to be an assertion that stops the test, because the next check dereferences
    // begin(), which is undefined on an empty container.
    ASSERT_EQ(dns::preparties.size(), 1);
    EXPECT_THAT(dns::preparties.begin()->second,
                ElementsAre(31, Place::capital, PartyKind::victory, host.id, victor.id));
    // The same report is made again. The mother already holds her title by now, so this time the
    // honour passes to the wife.
    dns::reportsuc(victor.id, victor.id, 0, -1);
    EXPECT_EQ(wife.hjob, Office::stateLady);
}

// Every chance is made to succeed, so age alone separates the two: 18 is smitten, 17 is not. The
// girl's loyalty must stay empty too, so not even an entry with a value of zero may be created.
TEST_F(Realms, OnlyAdultsAreSmittenByAVictor) {
    person& victor = add({.age = 22});
    person& woman = add({.age = 18, .sex = Sex::female});
    person& girl = add({.age = 17, .sex = Sex::female});
    alwaysByChance();
    dns::reportsuc(victor.id, victor.id, 0, -1);
    EXPECT_GE(woman.getlove(victor.id), 60);
    EXPECT_EQ(girl.getlove(victor.id), 0);
    EXPECT_TRUE(girl.loyalty.empty());
}

TEST_F(Realms, TheFirstSonAtHomeInheritsAndLosesAWifeWhoCannotFollow) {
    person& khan = add({.age = 70});
    // This son is created before the heir but lives as a hostage, so he is passed over and the
    // next son inherits.
    add({.fa = khan.id}).pjob = Office::firstRealmHostage;
    person& heir = add({.fa = khan.id});
    person& daughter = add({.age = 5, .sex = Sex::female, .fa = heir.id});
    add({.job = Office::firstRealmGeneral});
    wed(heir, thePlayer());
    khan.live = false;
    dns::changeforiking(Office::firstRealmKing, &khan, -1);

    EXPECT_EQ(dns::kingdom0id(), heir.id);
    EXPECT_EQ(heir.pos, Place::firstRealm);
    EXPECT_EQ(thePlayer().par(), -1);
    EXPECT_THAT(recordedTypes(), Contains(Event::foreignRulerLeavesSpouse));
    EXPECT_EQ(daughter.pjob, Office::firstRealmPrincess);
    EXPECT_THAT(argumentsOf(Event::receivesNewTitle), ElementsAre(daughter.id, testing::_, daughter.pjob));
}

// Index 1 reads the second army and index 0 the first. Zero is returned when there is no living
// head, so it cannot be told apart from a head whose loyalty is zero. A negative loyalty such as
// -30 comes through unchanged.
TEST_F(Realms, AnArmyOrARealmIsAsLoyalAsItsFirstLivingHead) {
    EXPECT_EQ(dns::getarmylo(1), 0);
    person& commander = add({.job = Office::secondArmyCommander});
    setloyalty0(commander, Cast::ruler, 40);
    EXPECT_EQ(dns::getarmylo(1), 40);
    EXPECT_EQ(dns::getarmylo(0), 0);
    person& king = add({.job = Office::firstRealmKing});
    setloyalty0(king, Cast::ruler, -30);
    EXPECT_EQ(dns::getkingdomlo(0), -30);
    king.live = false;
    EXPECT_EQ(dns::getkingdomlo(0), 0);
}

TEST_F(Realms, ARealmWithoutARoyalHouseGetsStrangers) {
    dns::changeforiking(Office::secondRealmKing, nullptr, -1);
    EXPECT_EQ(dns::kingdom1armyid(), dns::kingdom1id()) << "the general is listed only from the next tick on";
    // Until this call the general's id still answers with the king's id, so the three checks that
    // follow depend on it coming first.
    dns::cliveperson();
    EXPECT_EQ(who(dns::kingdom1id()).pjob, Office::secondRealmHostage);
    EXPECT_EQ(who(dns::kingdom1armyid()).job(), Office::secondRealmGeneral);
    EXPECT_EQ(who(dns::kingdom1armyid()).pos, Place::secondRealm);
}

} // namespace
