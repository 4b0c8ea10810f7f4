/*
 * Passes sentences on freshly made people with punish() and checks what they leave behind:
 * prestige, jail time, money, office, peerage, and the fate of heirs, wives and servants. A test
 * first ties its people together by birth, marriage or service, since the sentence reaches the
 * others through those links, and then reads their fields or the recorded event types. The fixture
 * calls neverByChance() before each test body.
 */
#include "daily/punishment.h"

#include "characters/kin.h"
#include "characters/office_changes.h"
#include "state/purse.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::Not;

class Sentence : public WorldFixture {
protected:
    Sentence() { neverByChance(); }
};

TEST_F(Sentence, LightOnesCostPrestigeAndFreedom) {
    const struct {
        int sentence;
        float prestige;
        int jail;
    } cases[] = {{Punishment::pardon, 0, 0},         {Punishment::reprimand, -1, 0},
                 {Punishment::shortJail, -7, 30},    {Punishment::longJail, -30, 1095},
                 {Punishment::confinement, -7, 270}, {Punishment::lossOfRoyalRank, 0, 0}};
    for (const auto& [sentence, prestige, jail] : cases) {
        // A new person for each row keeps the prestige loss of one sentence out of the next. Jail
        // is checked as a moment on the clock and not as a length: shortJail gives dns::time() +
        // 30, while no jail gives 0.
        person& p = add();
        punish(p, sentence, Blame::nobody, -1);
        EXPECT_NEAR(p.pre(), prestige, 0.02) << sentence;
        EXPECT_EQ(p.jailtime(), jail ? dns::time() + jail : 0) << sentence;
        EXPECT_TRUE(p.live) << sentence;
    }
}

TEST_F(Sentence, ThePlayerPaysWithMoneyWhereOthersLoseOffice) {
    root::setMoney(40000);
    punish(thePlayer(), Punishment::heavyFine, Blame::ruler, -1);
    // The heavy fine leaves a tenth, 4000 of 40000, and the confiscation takes that rest; in the
    // other order the fine would find nothing.
    EXPECT_EQ(root::money(), 4000);
    punish(thePlayer(), Punishment::confiscation, Blame::ruler, -1);
    EXPECT_EQ(root::money(), 0);
    EXPECT_EQ(thePlayer().blacknum, 0);

    person& official = add({.job = Office::warMinister});
    punish(official, Punishment::confiscation, Blame::ruler, -1);
    EXPECT_EQ(official.job(), Office::none);
    EXPECT_TRUE(official.has(Flag::barredFromOffice));
    EXPECT_LT(official.getloyalty(Cast::ruler), 0);
}

TEST_F(Sentence, AnExileTakesTheServantsAlongAndLeavesTheTitleToTheHeir) {
    person& duke = add({.age = 50});
    person& heir = add({.fa = duke.id});
    person& servant = add({.job = Office::servant});
    setmaster(servant, duke.id);
    duke.pjob = Office::duke;
    heir.pjob = Office::dukeHeir;
    // The last argument is the place of exile; the servant ends up there as well, but with no
    // master.
    punish(duke, Punishment::exile, Blame::ruler, -1, 4);
    EXPECT_EQ(duke.job(), Office::convict);
    EXPECT_EQ(servant.pos, 4);
    EXPECT_EQ(servant.master, -1);
    EXPECT_EQ(heir.pjob, Office::duke);
}

TEST_F(Sentence, AHeirAwayFromTheCapitalLosesTheSuccessionWithTheDeposedHead) {
    person& duke = add({.age = 50});
    person& heir = add({.pos = 4, .fa = duke.id});
    duke.pjob = Office::duke;
    heir.pjob = Office::dukeHeir;
    heir.setLeave(true);
    punish(duke, Punishment::lossOfPeerage, Blame::ruler, -1);
    // Only the loss of the heir's title is checked, not what pjob holds afterwards.
    EXPECT_NE(heir.pjob, Office::dukeHeir);
}

TEST_F(Sentence, AFamilyExiledToNoNamedPlaceStillEndsUpSomewhere) {
    person& traitor = add({.age = 50});
    person& son = add({.fa = traitor.id});
    person& servant = add({.job = Office::servant, .pos = 3});
    setmaster(servant, traitor.id);
    punish(traitor, Punishment::deathAndFamilyExile, Blame::ruler, -1);
    EXPECT_FALSE(traitor.live);
    EXPECT_EQ(son.pos, Place::lastProvince);
    EXPECT_EQ(servant.pos, Place::capital);
}

TEST_F(Sentence, TheCondemnedDiesOnlyOnce) {
    person& traitor = add();
    person& wife = add({.sex = Sex::female});
    wed(traitor, wife);
    // Charm 3 is the top of its range. The death is recorded as one of shame although the sentence
    // itself also kills, and the wife's dparn of 1 shows that she is widowed once.
    traitor.setCha(3);
    punish(traitor, Punishment::deathAndFamilyExile, Blame::nobody, -1, 2);
    EXPECT_THAT(recordedTypes(), Contains(Event::diesOfShame));
    EXPECT_EQ(wife.dparn, 1);
}

TEST_F(Sentence, AQuietDeathLeavesNoRecord) {
    person& victim = add();
    // The wife lives at 5, so the servant's move to 5 shows that servants go to where their new
    // mistress is.
    person& wife = add({.sex = Sex::female, .pos = 5});
    person& servant = add({.job = Office::servant});
    wed(victim, wife);
    setmaster(servant, victim.id);
    punish(victim, Punishment::quietDeath, Blame::nobody, -1);
    EXPECT_FALSE(victim.live);
    EXPECT_TRUE(recordedTypes().empty());
    EXPECT_EQ(servant.master, wife.id);
    EXPECT_EQ(servant.pos, 5);
}

TEST_F(Sentence, TheRulerDisownsASonMadeACommoner) {
    person& prince = add({.age = 17, .fa = Cast::ruler});
    prince.pjob = Office::prince;
    punish(prince, Punishment::lossOfRoyalRank, Blame::ruler, -1);
    EXPECT_EQ(prince.pjob, Office::disownedPrince);
    // The tie is cut on both sides, fa here and cds at the ruler, while fa0 still remembers the
    // birth father.
    EXPECT_EQ(prince.fa, -1);
    EXPECT_EQ(prince.fa0, Cast::ruler);
    EXPECT_FALSE(who(Cast::ruler).cds.contains(prince.id));
    EXPECT_THAT(recordedTypes(), Not(Contains(Event::diesOfShame)));
}

} // namespace
