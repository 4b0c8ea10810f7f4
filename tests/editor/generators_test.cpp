/*
 * Runs the editor's generators, which fill a world in from its family links: generations,
 * children, offices, loyalty, friendships, love and prestige. The fixture supplies a grandfather,
 * a father and the father's wife, and the tests hang further people on them. Where exact numbers
 * are expected from a generator that draws, the draws are scripted to the middle of their range
 * first. The office test calls setjobs(), which fills the lists, before setjob(), which hands the
 * offices out.
 */
#include "base/log.h"
#include "characters/kin.h"
#include "characters/loyalty.h"
#include "editor/model/adders.h"
#include "editor/model/generations.h"
#include "editor/model/office_lists.h"
#include "editor/model/relations.h"
#include "offices/office_table.h"
#include "support/world_fixture.h"

namespace {

class Generators : public WorldFixture {
protected:
    // The members are made before this body runs, so both partners already exist here.
    Generators() { wed(father, mother); }
    // The sink's lambda holds a pointer to this fixture and has to be taken out before the fixture
    // is gone.
    ~Generators() override { setLogSink(formerSink); }

    /// Every draw takes the middle of its range.
    static void drawTheMiddle() { scriptDraws({}, 0.5F); }

    // Declared ahead of formerSink, because the sink set there writes into it from that moment on.
    std::vector<std::string> logged;
    LogSink formerSink = setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    person& grandfather = add({.age = 75});
    person& father = add({.age = 50, .fa = grandfather.id});
    person& mother = add({.age = 48, .sex = Sex::female});
};

TEST_F(Generators, GenerationsCountParentsMentorsAndMarriage) {
    const int child = add({.age = 31, .mo = mother.id}).id;
    // The grandfather is 0 and the father 1. The mother has no parents here and gets her 1 from
    // her husband; regen0 leaves the marriage out and gives 0.
    EXPECT_EQ(addp::regen(mother.id), 1);
    EXPECT_EQ(addp::regen0(mother.id), 0) << "she married into the family";
    EXPECT_EQ(addp::regen0(child), 2) << "one below the mother, who takes her husband's generation";
    EXPECT_EQ(addp::regen(addp::creatapp(child)), 3);
    addp::testc();
    EXPECT_THAT(logged, testing::ElementsAre("testc", keyOf(mother.id, "_", child)));
    // Closes a ring: child, mother, her husband, his father, and back to the child as his mentor.
    // The count must stop with a Failure instead of running round for ever.
    grandfather.ma = child;
    EXPECT_THROW(addp::regen(child), Failure);
}

TEST_F(Generators, ChildrenFollowOneAnotherAndInherit) {
    drawTheMiddle();
    father.setPre(40), mother.setPre(20);
    father.namel = 7;
    father.sete(Skill::chess, 1000);
    const person& first = who(addp::creatson(mother.id, Sex::female));
    // The first child is born when the mother is 20, as 48 - 28 shows, and the second comes three
    // years later, whichever parent is passed in.
    EXPECT_EQ(first.age(), 28);
    EXPECT_EQ(first.fa, father.id);
    EXPECT_EQ(first.namel, 7);
    EXPECT_FLOAT_EQ(first.pre(), 16);
    EXPECT_NEAR(first.e(Skill::chess), 360, 1);
    EXPECT_EQ(who(addp::creatson(father.id, Sex::male)).age(), 25);
    // The grandfather has no partner, so no child is made and -1 comes back.
    EXPECT_EQ(addp::creatson(grandfather.id, Sex::male), -1);
    // The id asked for already belongs to the mother, and a record in use must not be overwritten.
    EXPECT_THROW(addp::createmploy(father.id, /*id=*/mother.id), Failure);
}

TEST_F(Generators, TheOfficeListsRunFromHighestToLowest) {
    addp::setjobs();
    EXPECT_EQ(addp::jobs.size(), 348U);
    EXPECT_EQ(addp::pjobs.size(), 32U);
    EXPECT_EQ(addp::hjobs.size(), 18U);
    // Compares neighbours by getjobl in rising order, so a lower value stands for a higher office;
    // equal values may stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(addp::jobs, {}, dns::getjobl));
}

TEST_F(Generators, OfficesGoByInfluenceAndAreNotOverfilled) {
    addp::setjobs();
    person& lesser = add({.id = 500, .job = 22, .fa = father.id});
    person& greater = add({.id = 501, .fa = father.id});
    person& youth = add({.id = 502, .age = 19, .fa = father.id});
    greater.pjob = Office::duke;
    father.setJob(25);
    // The list of the living is emptied, so setjob() cannot rely on it having been filled
    // beforehand.
    dns::liveperson.clear();
    addp::setjob();
    // The duke's title outweighs the lesser man's present office 22, so the last seat of office 25
    // goes to the duke. The youth of 19 gets nothing.
    EXPECT_EQ(greater.job(), 25);
    EXPECT_EQ(lesser.job(), 38) << "office 25 has two seats, and the father holds one";
    EXPECT_EQ(youth.job(), 0);
}

TEST_F(Generators, LoyaltyIsRebuiltFromTies) {
    person& son = add({.fa = father.id, .mo = mother.id});
    person& brother = add({.fa = father.id, .mo = mother.id});
    person& uncle = add({.fa = grandfather.id});
    person& wife = add({.sex = Sex::female});
    wed(son, wife);
    // This loyalty rests on no tie and must be gone afterwards: the table expects 0 for the ruler.
    setloyalty0(son, Cast::ruler, 50);
    drawTheMiddle();
    addp::setlo();
    const std::pair<int, int> sons[] = {{father.id, 100}, {mother.id, 80},       {wife.id, 70},   {grandfather.id, 64},
                                        {uncle.id, 48},   {brother.id, 33 + 60}, {Cast::ruler, 0}};
    for (const auto& [id, loyalty] : sons) EXPECT_EQ(son.getloyalty(id), loyalty) << id;
    EXPECT_EQ(mother.getloyalty(wife.id), 64);
    // Loyalty between two people need not be equal: the grandson gives his grandfather 64 and gets
    // 40 back.
    EXPECT_EQ(grandfather.getloyalty(son.id), 40);
}

TEST_F(Generators, AFriendshipReachesTheFriendsFamily) {
    person& befriended = add({.fa = father.id, .mo = mother.id});
    const int brother = add({.fa = father.id}).id, uncle = add({.fa = grandfather.id}).id,
              child = add({.age = 3, .fa = befriended.id}).id;
    person& p = add();
    // The friendship of 90 spreads out and weakens with the distance of the kinship: 62 for the
    // friend's parents and child, 44 for the grandfather, 27 for the brother and 13 for the uncle.
    addp::addfr(p.id, befriended.id, 90);
    for (const auto& [id, loyalty] : {std::pair(befriended.id, 90),
                                      {father.id, 62},
                                      {mother.id, 62},
                                      {grandfather.id, 44},
                                      {uncle, 13},
                                      {brother, 27},
                                      {child, 62}}) {
        EXPECT_EQ(p.getloyalty(id), loyalty) << id;
    }
}

TEST_F(Generators, SinglesFallForSomeoneTheyKnow) {
    person &man = add({.fa = father.id}), &sister = add({.sex = Sex::female, .fa = father.id});
    person &older = add({.age = 36, .sex = Sex::female}), &match = add({.age = 35, .sex = Sex::female});
    // The man of 30 knows all three equally well. The sister drops out as kin and the woman of 36
    // by her age, while the one of 35 is still accepted.
    for (const person* known : {&sister, &older, &match}) setloyalty0(man, known->id, 5);
    alwaysByChance();
    addp::setfriends();
    EXPECT_EQ(father.getlove(mother.id), 50);
    EXPECT_THAT(man.love.keys(), testing::ElementsAre(match.id));
    EXPECT_EQ(match.getlove(man.id), 70);
}

TEST_F(Generators, PrestigeComesFromAgeAndOffice) {
    drawTheMiddle();
    person &physician = add({.age = 40, .job = Office::courtPhysician}),
           &colonel = add({.age = 40, .job = Office::firstArmyColonel});
    father.setPre(80);
    addp::setpre();
    // Both are 40 and the draws are fixed, so the gap between 78 and 58 comes from the offices
    // alone.
    EXPECT_FLOAT_EQ(physician.pre(), 78);
    EXPECT_FLOAT_EQ(colonel.pre(), 58);
    EXPECT_FLOAT_EQ(father.pre(), 80);
}

} // namespace
