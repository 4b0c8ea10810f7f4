// The ten-day update, the ruler's day, and a family taking sides.
#include "characters/loyalty.h"
#include "daily/family_favour.h"
#include "daily/occupations.h"
#include "daily/ruler_day.h"
#include "support/world_fixture.h"

namespace {

using testing::ElementsAre;

using Occupation = WorldFixture;

TEST_F(Occupation, AMentorTeachesByDayAndAParentInTheEvening) {
    person& father = add({.age = 50});
    person& mentor = add({.age = 50});
    person& pupil = add({.age = 22, .fa = father.id});
    pupil.ma = mentor.id;
    // A lesson brings a hundredth of the teacher's skill: 1000 in chess gives 10 and 300 in riding
    // gives 3. The part of the day picks the teacher, so the date is set before each call.
    mentor.sete(Skill::chess, 1000);
    father.sete(Skill::riding, 300);
    alwaysByChance();

    setDate(1, 1, 1, DayPart::morning);
    addday0(pupil);
    EXPECT_EQ(pupil.e(Skill::chess), 10);
    setDate(1, 1, 1, DayPart::evening);
    addday0(pupil);
    EXPECT_EQ(pupil.e(Skill::riding), 3);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::lessonFromMentor, Event::lessonFromElder));
}

TEST_F(Occupation, AGeneralsDayFollowsTheDraw) {
    for (const auto& [roll, skill] :
         {std::pair{0.1f, Skill::strategy}, {0.2f, Skill::riding}, {0.4f, Skill::martialArts}}) {
        person& general = add({.age = 40, .job = Office::leftGuardGeneral});
        // The fourth draw picks the exercise; the three before it stay at 0.9 in each round, and
        // so does any draw after the list runs out. A draw added or dropped ahead of it in addday0
        // would hand the roll to another decision.
        scriptDraws({0.9f, 0.9f, 0.9f, roll}, 0.9f);
        addday0(general);
        EXPECT_EQ(argumentsOf(Event::trainsAtWork)[2], skill);
    }
}

TEST_F(Occupation, AChildWhoseHobbyIsWineIdles) {
    person& youth = add({.age = 17});
    youth.sete(Skill::wine, 100);
    neverByChance();
    setDate(1, 1, 1, DayPart::evening);
    addday0(youth);
    // Skill and time of day stay the same, so only the birthday turns the idle day into the hobby.
    youth.setAge(18);
    addday0(youth);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::idleDay, Event::practisesHobby));
}

class RulersDay : public WorldFixture {
protected:
    RulersDay() {
        setDate(1, 1, 1, DayPart::evening);
        // The lowest infamy at which the ruler acts, as the first test shows by trying 79 as well.
        ruler.blacknum = 80;
        neverByChance();
    }

    // Bound before the constructor body runs, which already writes through it, so the base fixture
    // must have made the ruler by then.
    person& ruler = who(Cast::ruler);
};

TEST_F(RulersDay, ARulerActsOnlyOnceHardened) {
    person& grandee = add({.job = Office::premier});
    setloyalty0(ruler, grandee.id, 40);
    dns::powerp = {grandee.id};
    grandee.eff = ruler.eff;

    ruler.blacknum = 79;
    kingaddday(ruler);
    EXPECT_EQ(ruler.getloyalty(grandee.id), 40);
    ruler.blacknum = 80;
    kingaddday(ruler);
    EXPECT_EQ(ruler.getloyalty(grandee.id), 0);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::idleDay));
}

TEST_F(RulersDay, OnlyAGrownDaughterIsMadeEmpress) {
    person& grandee = add({.age = 50, .job = Office::premier});
    person& daughter = add({.age = 17, .sex = Sex::female, .fa = grandee.id});
    ruler.setAge(19);
    dns::powerp = {grandee.id};
    grandee.eff = ruler.eff;
    kingaddday(ruler);
    EXPECT_EQ(ruler.par(), -1);
    // The same call at 17 left par() at -1; 18 is the first age at which she counts.
    daughter.setAge(18);
    kingaddday(ruler);
    EXPECT_EQ(ruler.par(), daughter.id);
}

TEST_F(RulersDay, AHighVacancyGoesToWhereTrustIsMutual) {
    person& fawner = add({.job = Office::palaceCensor});
    person& friendOfRuler = add({.job = Office::revenueMinister});
    person& enemy = add({.job = Office::ritesMinister});
    fawner.addflag(Flag::calledToAudience);
    // Loyalty has to run both ways. The fawner gives 100 but is given none here in return, the
    // enemy is given 100 but answers with -30, and the friend with a modest 20 each way is chosen.
    setloyalty0(fawner, ruler.id, 100);
    setloyalty0(friendOfRuler, ruler.id, 20);
    setloyalty0(ruler, friendOfRuler.id, 20);
    setloyalty0(enemy, ruler.id, -30);
    setloyalty0(ruler, enemy.id, 100);
    dns::powerp.clear();
    kingaddday(ruler);
    EXPECT_THAT(argumentsOf(Event::rulerAppoints),
                ElementsAre(Office::revenueMinister, friendOfRuler.id, Office::leftVicePremier, 0));
}

using FamilyFavour = WorldFixture;

TEST_F(FamilyFavour, OnlyASharedParentWhoLikesBothAsWellTakesSides) {
    person& father = add({.age = 50});
    person& mother = add({.age = 50, .sex = Sex::female});
    person& child = add({.age = 12, .fa = father.id, .mo = mother.id});
    person& rival = add({.age = 12, .fa = father.id});
    setloyalty0(father, rival.id, 1);
    // The father favours the rival by 1 and so stays out of it; once both children stand at 1 he
    // takes the rival's side. The mother is a parent of the child alone, so she is not a shared
    // one.
    EXPECT_FALSE(event659(child, rival.id));
    setloyalty0(father, child.id, 1);
    EXPECT_TRUE(event659(child, rival.id));
    EXPECT_THAT(argumentsOf(Event::relativeTakesRivalsSide),
                ElementsAre(rival.id, Relation::father, father.id, child.id));
}

} // namespace
