// Kin circles, barred kin, heads and wealth, on one family of four generations.
#include "families/barred_kin.h"
#include "families/heads.h"
#include "families/households.h"
#include "families/kin_circles.h"
#include "families/wealth.h"

#include "characters/loyalty.h"
#include "support/world_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two sides of the family meet in self and sister, and son alone forms the fourth generation.
// Cousin, the uncle's daughter, and mothersNiece, the mother's brother's daughter, are equally
// close to self, one on each side, so a test can tell the father's line from the mother's.
class Kin : public WorldFixture {
protected:
    // Gives back the id, which tests turn into a person with who(); a parent of -1 means none.
    int man(int age, int fa = -1, int mo = -1) { return add({.age = age, .fa = fa, .mo = mo}).id; }
    int woman(int age, int fa = -1, int mo = -1) {
        return add({.age = age, .sex = Sex::female, .fa = fa, .mo = mo}).id;
    }

    // Members are initialized in the order of their declaration, so a parent has to stand above
    // its children, or its id would be read before it is set.
    const int grandfather = man(80), grandmother = woman(78);
    const int mothersFather = man(75);
    const int father = man(55, grandfather, grandmother), uncle = man(52, grandfather, grandmother);
    const int mother = woman(50, mothersFather), mothersBrother = man(48, mothersFather);
    const int self = man(30, father, mother), sister = woman(25, father, mother);
    const int cousin = woman(24, uncle), mothersNiece = woman(22, mothersBrother);
    const int son = man(5, self);
};

TEST_F(Kin, TheCirclesListTheirMembersInWalkingOrder) {
    // The walk goes down from the father's father and finishes one child's line before the next
    // child, so son comes before sister. Grandmother stands alone because her descendants are
    // already listed, and nobody appears twice.
    EXPECT_THAT(dns::getfami(self, false, false, false),
                ElementsAre(grandfather, father, self, son, sister, uncle, cousin, grandmother, mothersFather, mother,
                            mothersBrother, mothersNiece));
    EXPECT_THAT(dns::getfami1(self, false, false), ElementsAre(father, self, son, sister, mother));
    // Elders come first here, starting with the parents, then self's own generation; son is left
    // out.
    EXPECT_THAT(dns::getfamiold(self, false, false),
                ElementsAre(father, mother, grandfather, uncle, grandmother, mothersFather, mothersBrother, self,
                            sister, cousin, mothersNiece));
    // A person's children come together before any grandchild: father and uncle, then father's
    // line, then uncle's. The starting person is not listed.
    EXPECT_THAT(dns::getchild(grandfather), ElementsAre(father, uncle, self, sister, son, cousin));
    EXPECT_THAT(dns::getfami(9999, false, true, true), IsEmpty());
}

TEST_F(Kin, AnEnemyIsLeftOutButNotHisChildren) {
    setloyalty0(who(uncle), self, -29);
    EXPECT_TRUE(dns::getfami(self, true, false, false).contains(uncle));
    // The limit lies in the relative's loyalty to self: -29 still counts as family, -30 does not.
    // Cousin is found all the same, so the walk passes through someone it leaves out.
    setloyalty0(who(uncle), self, -30);
    EXPECT_FALSE(dns::getfami(self, true, false, false).contains(uncle));
    EXPECT_TRUE(dns::getfami(self, true, false, false).contains(cousin));
}

TEST_F(Kin, ASistersBetrothedJoinsTheFamilyOnlyAtTheWedding) {
    const int suitor = man(26);
    wed(who(sister), who(suitor));
    // While waitm is above zero the wedding is still ahead. The relation is lopsided until then:
    // self is already in the suitor's circle, but the suitor is not in self's.
    who(sister).waitm = who(suitor).waitm = 600;
    EXPECT_FALSE(dns::getfami(self, false, true, false).contains(suitor));
    EXPECT_TRUE(dns::getfami(suitor, false, true, false).contains(self));
    who(sister).waitm = 0;
    EXPECT_TRUE(dns::getfami(self, false, true, false).contains(suitor));
}

TEST_F(Kin, PunishmentSparesTheDeadForeignersAndTheRulersHouse) {
    who(grandfather).live = false;
    who(uncle).setJob(Office::firstRealmOfficer);
    who(sister).setPar(Cast::ruler);
    // Only the ruler's child list changes; mothersBrother keeps his own fa. The result lacks
    // mothersNiece too, whereas cousin stays although her father is spared.
    who(Cast::ruler).cds.add(mothersBrother);
    EXPECT_THAT(dns::getfami3withpunish(self),
                ElementsAre(father, self, son, cousin, grandmother, mothersFather, mother));
}

TEST_F(Kin, TheFathersLineBarsAMatchAndTheMothersDoesNot) {
    for (const int barred : {sister, mother, grandmother, cousin})
        EXPECT_FALSE(dns::checkcanlovefami(self, barred)) << barred;
    EXPECT_FALSE(dns::checkcanlovefami(sister, mothersBrother));
    EXPECT_TRUE(dns::checkcanlovefami(self, mothersNiece));
    EXPECT_TRUE(dns::checkcanlovefami(self, Cast::player));
    // Of the twelve people in the fixture only mothersNiece is absent, and self stands in his own
    // list.
    EXPECT_THAT(dns::getfamicantlove(self, false, false),
                ElementsAre(father, uncle, grandmother, mother, mothersFather, mothersBrother, son, self, sister,
                            grandfather, cousin));
}

TEST_F(Kin, SecondCousinsAreBarredAndThirdCousinsFree) {
    int left = man(99), right = left;
    // Both lines start from one man: generation 1 makes brothers, 2 first cousins, 3 second
    // cousins and 4 third cousins, the first pair to be free. Both ends are men, so sex plays no
    // part in the answer.
    for (int generation = 1; generation <= 4; ++generation) {
        left = man(30, left);
        right = man(30, right);
        EXPECT_EQ(dns::checkcanlovefami(left, right), generation == 4) << generation;
    }
}

TEST_F(Kin, AnAdoptedChildIsJudgedByBirthAndAnImpostorByBothFamilies) {
    who(sister).mark(Tag::adopted);
    EXPECT_TRUE(dns::checkcanlovefami(self, sister));
    // Cousin is barred in her own right, so the link to her brings the bar back although the
    // adopted tag remains.
    who(sister).fakeid = cousin;
    EXPECT_FALSE(dns::checkcanlovefami(self, sister));
}

TEST_F(Kin, TheHouseholdFollowsInfluenceButOnlyATitledWoman) {
    for (person& p : dns::persons) p.eff = 10;
    EXPECT_EQ(dns::getboss(self), self);
    who(mother).eff = 900;
    who(father).eff = 500;
    who(uncle).eff = 700;
    // Mother's 900 is passed over while she holds no title, and uncle's 700 counts only in the
    // wider search of getbigboss.
    EXPECT_EQ(dns::getboss(self), father);
    EXPECT_EQ(dns::getbigboss(self), uncle);
    who(mother).hjob = Office::stateLady;
    EXPECT_EQ(dns::getboss(self), mother);

    who(grandfather).eff = 100;
    dns::powerp = {grandfather};
    EXPECT_EQ(dns::getboss(self), grandfather) << "an over-mighty elder heads the house whatever the others weigh";
}

TEST_F(Kin, AClanKeepsItsHeadUntilHeIsGone) {
    const int founder = add({.id = Cast::chancellorClanFounder}).id;
    person& elder = add({.age = 50, .job = Office::warMinister, .fa = founder});
    // This call settles the head, and later calls keep him while he lives, so it must come before
    // the stronger relatives are added.
    EXPECT_EQ(dns::wangboss(), elder.id);
    person& mightier = add({.age = 20, .job = Office::leftVicePremier, .fa = elder.id});
    // At 17 he is passed over despite his office, even once the elder is dead.
    add({.age = 17, .job = Office::regent, .fa = elder.id});
    EXPECT_EQ(dns::wangboss(), elder.id);
    elder.live = false;
    EXPECT_EQ(dns::wangboss(), mightier.id);
}

TEST_F(Kin, ALoopedFamilyTreeEnds) {
    // The link is made in both directions, so walks up through fa and down through cds both meet
    // the loop.
    who(grandfather).fa = self;
    who(self).cds.add(grandfather);
    EXPECT_THAT(dns::getpboss1(grandfather), ElementsAre(father, self, grandfather, uncle));
    // A loop has no topmost person, so any of its three members is accepted as the end of the
    // climb.
    EXPECT_TRUE(oneOf(dns::getancestor(son), {self, father, grandfather}));
}

TEST_F(Kin, WealthReachesGrandchildrenUnlessASpouseIsAnOutcast) {
    who(grandfather).setJob(Office::doctor);
    EXPECT_TRUE(dns::checkrich1(self));
    EXPECT_FALSE(dns::checkrich(self, 0));
    EXPECT_FALSE(dns::checkrich1(son));
    who(grandfather).setJob(Office::firstRealmKing);
    EXPECT_TRUE(dns::checkrich(self, 0));
    EXPECT_FALSE(dns::checkrich(self, 2));
    wed(who(self), add({.sex = Sex::female, .job = Office::convict}));
    EXPECT_FALSE(dns::checkrich1(self));
}

TEST_F(Kin, TheRulersBrideIsTheAdultNearestHisAgeUnlessAnotherIsABeauty) {
    // She is 17 and must be passed over. From grandfather both cousin, 24, and sister, 25, are in
    // reach.
    woman(17, uncle);
    EXPECT_EQ(dns::getfamidaughter(uncle), cousin);
    EXPECT_EQ(dns::getfamidaughter(grandfather), cousin);
    who(sister).mark(Tag::beautiful);
    EXPECT_EQ(dns::getfamidaughter(grandfather), sister);
}

TEST_F(Kin, APersonMovesOnceATickAndTheRulerNever) {
    who(self).love.set(mothersNiece, 80);
    dns::changefamipos(self, 3, -1);
    // The first move has entered self in didchangepos, so this one does nothing until that list is
    // cleared. Hence three calls for self leave two records.
    dns::changefamipos(self, 4, -1);
    dns::changefamipos(Cast::ruler, 4, -1);
    EXPECT_EQ(who(self).pos, 3);
    EXPECT_EQ(who(Cast::ruler).pos, Place::capital);
    dns::didchangepos.clear();
    dns::changefamipos(self, Place::capital, -1);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::movesAwayFromBeloved, Event::movesToBeloved));
}

} // namespace
