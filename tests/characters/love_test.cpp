/*
 * Checks how love grows, who may feel it and how it ends, from first fondness to divorce or
 * elopement. Love runs from 0 to 100, and 70 divides fondness from having a beloved: feelings that
 * must give way stop at 69. The feeling is stored with the one who loves and mirrored in the
 * other's relove, so several tests read both sides. Affairs and partings are judged by the
 * recorded events and the feelings left behind.
 */
#include "characters/love.h"

#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "families/homecoming.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class Love : public WorldFixture {
protected:
    person& man = add();
    person& first = add({.sex = Sex::female});
    person& second = add({.sex = Sex::female});
};

TEST_F(Love, AHeartHoldsOneBeloved) {
    setlove(man, first.id, 75);
    // With lovecover off a newcomer cannot displace the beloved, so 80 is cut to 69. The next gain
    // has no such limit: 69 + 11 = 80 passes the 75 of the first, who drops to 69.
    addlove(man, second.id, +80, {.lovecover = false});
    EXPECT_EQ(man.getlove(second.id), 69);
    addlove(man, second.id, +11);
    EXPECT_EQ(man.getlove(first.id), 69);
    EXPECT_EQ(findlove(man), second.id);

    addlove(man, Cast::player, +100, {.lovecover = false});
    EXPECT_EQ(findlove(man), Cast::player);
    addlove(man, first.id, +10);
    EXPECT_EQ(first.relove.get(man.id), 69) << "utter love for the player shuts out all others";
}

TEST_F(Love, TheFickleLoveSeveralAndTheMarriedHoldBackFromThePlayer) {
    wed(man, first);
    addlove(man, Cast::player, +80);
    // Marriage alone holds the love for the player at 69, although nobody else is loved yet. Once
    // fickle, the man can hold two above 70, and the 55 for the beautiful second arrives as 77.
    EXPECT_EQ(man.getlove(Cast::player), 69);
    man.mark(Tag::fickle);
    second.mark(Tag::beautiful);
    addlove(man, first.id, +80);
    addlove(man, second.id, +55);
    EXPECT_EQ(man.getlove(first.id), 80);
    EXPECT_EQ(man.getlove(second.id), 77);
}

TEST_F(Love, FallingTakesAgeGoodwillAndLuck) {
    // Each checkfallin below uses up one draw, so their order must match this list. The chance for
    // the first lies between 0.69 and 0.71, that for a player of 30 between 0.13 and 0.15.
    scriptDraws({0.69F, 0.71F, 0.13F, 0.15F});
    EXPECT_TRUE(checkfallin(man, first.id));
    EXPECT_FALSE(checkfallin(man, first.id));
    thePlayer().setAge(30);
    EXPECT_TRUE(checkfallin(man, Cast::player));
    EXPECT_FALSE(checkfallin(man, Cast::player));

    first.setAge(41);
    EXPECT_FALSE(checkfallin0(man, first.id));
    setloyalty0(man, second.id, -1);
    EXPECT_FALSE(checkfallin0(man, second.id));
    EXPECT_TRUE(checkcanlove(man, second.id, /*withlowlo=*/true));
}

TEST_F(Love, NoGateLetsASeventeenYearOldThrough) {
    // With chance always favourable, a refusal below can only come from a rule.
    alwaysByChance();
    person& girl = add({.age = 17, .sex = Sex::female});
    man.setAge(18);
    // The pair is tried both ways round, because the bar must hold whether the younger one loves
    // or is loved. Even setlove, which writes a feeling directly, leaves the heart empty.
    for (const auto& [lover, beloved] : {std::pair(&man, &girl), {&girl, &man}}) {
        setlove(*lover, beloved->id, 90);
        addlove(*lover, beloved->id, +90);
        EXPECT_TRUE(lover->love.empty());
        EXPECT_FALSE(checkcanlove(*lover, beloved->id));
        EXPECT_FALSE(checkcanlovewithage(*lover, beloved->id));
        EXPECT_FALSE(checkfallin(*lover, beloved->id));
        EXPECT_FALSE(checkfallin0(*lover, beloved->id));
    }
    EXPECT_FALSE(canmarry(girl, /*withage=*/false));
    for (const int rank :
         {Office::dowagerConsort, Office::empress, Office::nobleConsort, Office::consort, Office::favourite}) {
        changejob(girl, rank, -1);
        EXPECT_EQ(girl.job(), Office::none) << rank;
    }
    man.setPar(girl.id);
    // The partner is refused inside the setter itself, so code that skips canmarry still cannot
    // make the match.
    EXPECT_EQ(man.par(), -1);
    changejob(girl, Office::dancer, -1);
    EXPECT_EQ(girl.job(), Office::dancePupil);

    thePlayer().setAge(17);
    dns::flags.set(StoryMark::playerSavedRuler, true);
    checkflag47(who(Cast::ruler), Cast::player, +5);
    EXPECT_FALSE(who(Cast::ruler).has(Flag::attachment1));
    man.addflag(Flag::playersLover);
    man.setOnstar(Star::beloved);
    // Asking for the star at 17 does more than fail: it also clears the lover flag set just
    // before.
    EXPECT_FALSE(man.has(Flag::playersLover));
    EXPECT_EQ(man.onstar(), Star::none);

    girl.setAge(18);
    // One year more and the same pair passes, which shows that age alone was in the way.
    EXPECT_TRUE(checkfallin(man, girl.id));
}

TEST_F(Love, NeitherAnAwakeningNorAHomecomingBringsLoveToASeventeenYearOld) {
    for (const int age : {17, 18}) {
        const int expected = age == 18 ? 80 : 0;
        person& sleeper = add({.age = age});
        person& past = dns::persons_past.create(sleeper.id);
        past.setAge(40);
        past.love = {{first.id, 80}};
        // Adding the tag is what carries the past life's love over, so the past record must be
        // filled before it. The age that counts is the sleeper's own, not the 40 of the past life.
        sleeper.addtag(Tag::awakened);
        EXPECT_EQ(sleeper.getlove(first.id), expected) << age;
        EXPECT_EQ(first.relove.get(sleeper.id), expected) << age;

        person& lost = add({.age = age});
        person& interim = add({.age = age});
        // The list is assigned directly and bypasses the checks of setlove, so even an interim
        // person of 17 holds a love that setreturn must then refuse to pass on.
        interim.love = {{second.id, 80}};
        setreturn(lost, interim.id, -1, Memory::interimWhole);
        EXPECT_EQ(lost.getlove(second.id), expected) << age;
        EXPECT_EQ(second.relove.get(lost.id), expected) << age;
    }
}

TEST_F(Love, LoversWhoProveToBeKinFallOutOfLove) {
    setlove(man, first.id, 90);
    setlove(first, man.id, 70);
    person& father = add({.age = 60});
    for (person* child : {&man, &first}) setfalo(*child, father.id, -1);
    // Giving both the same father does not settle the matter in this test; checkilove is run on
    // the man, and his 90 falls to 69, just under the bar.
    checkilove(man, -1);
    EXPECT_EQ(man.getlove(first.id), 69);
    EXPECT_THAT(argumentsOf(Event::loveEndedByKinship), ElementsAre(first.id, man.id));
}

TEST_F(Love, ADeceivedWifeClingsOrIsCowedOrScornful) {
    wed(man, first);
    setlove(first, man.id, 60);
    first.blacknum = 40;
    cheat(man, 0, second.id, -1);
    EXPECT_THAT(argumentsOf(Event::partnerTakesAffairBadly), ElementsAre(man.id, first.id, second.id, 3, 1));
    EXPECT_EQ(first.getloyalty(second.id), -40);
    EXPECT_EQ(first.getlove(man.id), 50);
    // The lead in influence decides: 401 above hers changes the recorded outcome to 4, while 400,
    // tried next, does not.
    man.eff = first.eff + 401;
    cheat(man, 1, -1, -1);
    EXPECT_THAT(argumentsOf(Event::partnerTakesAffairBadly), ElementsAre(man.id, first.id, -1, 4, 4));
    man.eff = first.eff + 400;
    cheat(man, 0, second.id, -1);
    EXPECT_THAT(argumentsOf(Event::partnerLearnsOfAffair), ElementsAre(man.id, first.id, second.id, 3, 1));
}

TEST_F(Love, AnUnscrupulousAdmirerOfTheWifeTellsOnTheHusband) {
    person& admirer = add();
    wed(man, first);
    setlove(admirer, first.id, 70);
    neverByChance();
    // Chance is off, so only blacknum decides: at 19 the admirer keeps silent, at 20 he tells and
    // his loyalty to the husband falls by 5.
    admirer.blacknum = 19;
    loveevend(man, second.id, -1);
    EXPECT_TRUE(recordedTypes().empty());
    admirer.blacknum = 20;
    loveevend(man, second.id, -1);
    EXPECT_EQ(argumentsOf(Event::informerTellsOfAffair)[1], admirer.id);
    EXPECT_EQ(admirer.getloyalty(man.id), -5);
}

TEST_F(Love, OneRegretsABrokenBetrothalAndBothADivorce) {
    for (const bool married : {false, true}) {
        // Each round takes a fresh pair, so feelings and didwife entries from the betrothal cannot
        // carry over into the divorce.
        person &he = add(), &she = add({.sex = Sex::female});
        he.setCha(1), she.setCha(1);
        wed(he, she);
        EXPECT_TRUE(married ? breakmarry(he, -1, /*canregret=*/true)
                            : breakpremarry(he, -1, /*canregret=*/true, /*showhis=*/true));
        EXPECT_EQ(she.par(), -1);
        EXPECT_TRUE(she.didwife.contains(he.id));
        EXPECT_EQ(he.getlove(she.id), married ? 70 : 50);
        EXPECT_EQ(she.getlove(he.id), married ? 70 : 0);
    }
}

TEST_F(Love, ADivorceLeavesTheUnbornChildItsFather) {
    first.pregnum = dns::time() + 1000;
    wed(man, first);
    breakmarry(man, -1, /*canregret=*/false);
    EXPECT_EQ(first.par0, man.id);
    person& secondHusband = add();
    wed(secondHusband, first);
    // The second divorce comes while the same pregnancy still runs, and par0 must keep the first
    // husband instead of being overwritten with the latest.
    breakmarry(first, -1, /*canregret=*/false);
    EXPECT_EQ(first.par0, man.id);
}

TEST_F(Love, ElopingTakesUtterLoveAndNoRank) {
    setlove(man, first.id, 100);
    setlove(first, man.id, 99);
    EXPECT_FALSE(checkcanelop(man, first.id));
    setlove(first, man.id, 100);
    EXPECT_TRUE(checkcanelop(man, first.id));
    man.setJob(22);
    // The man's rank bars the way even when the question is asked from the woman's side.
    EXPECT_FALSE(checkcanelop(first, man.id));
}

} // namespace
