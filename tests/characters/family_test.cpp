/*
 * Checks how persons are tied by blood and what follows from it: kin queries, pregnancy and birth,
 * names, faces, birthdays and skills. The tests start from one small household and add relatives
 * as needed. Births run through birth0 or creatson, and their outcome is read back from the
 * persons, from the links between parent and child, and from the arguments of the recorded event.
 * Chance is switched fully off or on where a result could hang on a draw.
 */
#include "characters/birthdays.h"
#include "characters/creation.h"
#include "characters/face_parts.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/names.h"
#include "characters/pregnancy.h"
#include "state/plans.h"
#include "state/texts.h"
#include "support/world_fixture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Family : public WorldFixture {
protected:
    // The members declared below are initialised before this body runs, so father and mother
    // already exist here. Their order matters: grandfather must stay ahead of father, whose
    // initialiser reads his id.
    Family() { wed(father, mother); }

    /// The kind of birth, the man named as its father, and the real one.
    static Ints paternity() {
        // Tests call this after every birth they stage, also several in one test, so it relies on
        // argumentsOf giving the latest event of the type.
        const Ints arguments = argumentsOf(Event::givesBirth);
        return {arguments[4], arguments[8], arguments[9]};
    }

    person& grandfather = add({.age = 75});
    person& father = add({.age = 45, .fa = grandfather.id});
    person& mother = add({.age = 40, .sex = Sex::female});
};

TEST_F(Family, KinQueriesFindSiblingsCousinsAndCaringElders) {
    const int uncle = add({.age = 44, .fa = grandfather.id}).id;
    person& girl = add({.age = 15, .sex = Sex::female, .fa = father.id, .mo = mother.id});
    person& halfBrother = add({.age = 20, .mo = mother.id});
    const int cousin = add({.age = 20, .sex = Sex::female, .fa = uncle}).id;
    const int farCousin = add({.age = 16, .pos = 3, .fa = uncle}).id;
    // The answer includes the girl herself. Sharing one parent is enough: the half brother has
    // only the mother in common with her.
    EXPECT_THAT(getbros(girl), ElementsAre(girl.id, halfBrother.id));
    EXPECT_THAT(getbroswithfami(girl, /*withpos=*/true, false, false), ElementsAre(girl.id, cousin, halfBrother.id));
    EXPECT_THAT(getsisterswithage(girl), ElementsAre(girl.id, cousin));
    // This list follows the father's side: the half brother, tied to her through the mother alone,
    // is missing, while the uncle's son is in it.
    EXPECT_THAT(getsfamisex3(girl), UnorderedElementsAre(father.id, grandfather.id, uncle, farCousin));
    EXPECT_THAT(getsfami(girl, /*withapps=*/false), ElementsAre(girl.id, father.id, grandfather.id, mother.id));
    EXPECT_EQ(resisterrela(girl, halfBrother.id), Relation::elderBrother);
    EXPECT_TRUE(checkeldership(girl, grandfather.id));
    EXPECT_FALSE(checkeldership(girl, mother.id));

    setloyalty0(father, girl.id, 9);
    setloyalty0(halfBrother, girl.id, 10);
    // The father's feeling of 9 leaves him out and the half brother's 10 lets him in. The relation
    // is seen from the elder's side, so it names what the girl is to him.
    const auto elders = getfamiolder(girl);
    ASSERT_EQ(elders.size(), 1U);
    EXPECT_EQ(elders[0].id, halfBrother.id);
    EXPECT_EQ(elders[0].relation, Relation::youngerSister);
}

TEST_F(Family, SiblingsAreElderAndYoungerByBirthNotByAgeInYears) {
    // The calendar is written directly here and put back in the last two lines. A failed EXPECT
    // does not leave the test, so the restore is still reached; an ASSERT in between could skip
    // it.
    const int month = dns::emon, day = dns::eday;
    dns::emon = 5;
    dns::eday = 1;
    // In the fifth month a boy born in the ninth, eleven months before his sister's birthday in the third, is ten as
    // she is.
    person& brother = add({.age = 10, .fa = father.id, .mo = mother.id});
    person& sister = add({.age = 10, .sex = Sex::female, .fa = father.id, .mo = mother.id});
    brother.birthm = 9;
    sister.birthm = 3;
    EXPECT_EQ(closeKinRelation(sister, brother), Relation::elderBrother);
    EXPECT_EQ(closeKinRelation(brother, sister), Relation::youngerSister);
    // Twins of one day are elder and younger the same way round whichever is asked.
    person& twin = add({.age = 10, .sex = Sex::female, .fa = father.id, .mo = mother.id});
    twin.birthm = 3;
    // Exactly one of the two answers must be true. Both true or both false would make the order of
    // twins depend on who is asked.
    EXPECT_NE(closeKinRelation(sister, twin) == Relation::elderSister,
              closeKinRelation(twin, sister) == Relation::elderSister);
    dns::emon = month;
    dns::eday = day;
}

TEST_F(Family, APregnancyShowsComesToTermAndIsFollowedByRest) {
    // pregnum is a moment in time, and the stage follows from the slots left until then. At 811
    // she has conceived but nothing shows, at 810 it shows, at 269 birth is near, at 180 it no
    // longer is, and at 90 she counts as not pregnant.
    const struct {
        int slotsLeft;
        bool shows, conceived, near;
    } stages[] = {{811, false, true, false},
                  {810, true, true, false},
                  {269, true, true, true},
                  {180, true, true, false},
                  {90, false, false, false}};
    for (const auto& stage : stages) {
        mother.pregnum = dns::time() + stage.slotsLeft;
        EXPECT_EQ(checkpreg(mother, false, false), stage.shows);
        EXPECT_EQ(checkpreg(mother, false, true), stage.conceived);
        EXPECT_EQ(canbirth(mother), stage.near);
    }
    // The loop leaves pregnum 90 slots ahead, so this chance is read while she rests. It is the
    // same distance that a birth sets.
    EXPECT_FLOAT_EQ(pregran(mother), 0.06F);
    EXPECT_LT(pregran(add({.age = 17})), 0);
}

TEST_F(Family, ANewbornTakesAfterItsMother) {
    setDate(2, 3, 14);
    neverByChance();
    // The mother's dislike is set before the birth because the child takes its first feelings from
    // her: it starts below zero toward the grandfather too.
    setloyalty0(mother, grandfather.id, -41);
    const person& child = who(birth0(mother));
    EXPECT_THAT(paternity(), ElementsAre(12, father.id, father.id));
    EXPECT_TRUE(child.live && child.age() == 0 && child.birthm == 3 && child.birthd == 14);
    EXPECT_TRUE(mother.cds.contains(child.id) && father.cds0.contains(child.id));
    EXPECT_LT(child.getloyalty(grandfather.id), 0);
    EXPECT_EQ(mother.pregnum, dns::time() + 90);
}

TEST_F(Family, ANewbornIsNeverNamedLikeALivingBrotherOrSister) {
    setDate(2, 3, 14);
    neverByChance();
    mother.namef = 7; // clear of the names drawn below, which would otherwise be hers too
    for (const int drawn : {0, 1}) {
        // Each newborn would draw the given name of the sister before it, and of a sister long dead.
        person &sister = add({.age = 6, .sex = Sex::female}), &lost = add({.age = 3, .sex = Sex::female});
        for (person* elder : {&sister, &lost}) {
            elder->namel = mother.namel;
            elder->namef = drawn;
            elder->mo = mother.id;
            mother.cds.add(elder->id);
        }
        lost.live = false;
        person& child = who(dns::creatperson(Sex::female, Nation::home, 0));
        child.namef = drawn;
        // The given name is forced before this call, since creatson is where a clash is resolved:
        // 0 becomes 1 in the first round, and 1 becomes 2 in the second.
        dns::creatson(father.id, mother.id, child.id);
        EXPECT_EQ(child.namel, sister.namel);
        EXPECT_NE(dns::rename(child.id), dns::rename(sister.id));
        EXPECT_EQ(child.namef, drawn + 1) << "the next name of the list, which the dead sister's does not hold back";
    }
}

TEST_F(Family, ANewbornIsNeverNamedLikeItsFatherOrMother) {
    setDate(2, 3, 14);
    neverByChance();
    // The daughter takes her mother's family name at birth, the son his father's when the father owns him.
    person& daughter = who(dns::creatperson(Sex::female, Nation::home, 0));
    daughter.namef = mother.namef;
    dns::creatson(father.id, mother.id, daughter.id);
    EXPECT_EQ(daughter.namel, mother.namel);
    EXPECT_NE(dns::rename(daughter.id), dns::rename(mother.id));
    person& son = who(dns::creatperson(Sex::male, Nation::home, 0));
    son.namef = father.namef;
    dns::creatson(father.id, mother.id, son.id);
    // The son has carried his father's given name from the start, but the full names can only meet
    // once setfalo hands him the family name. The search for a clash must therefore cover this
    // step as well as the birth.
    setfalo(son, father.id, 0, /*checkapply=*/false, /*addlo=*/false);
    EXPECT_EQ(son.namel, father.namel);
    EXPECT_NE(dns::rename(son.id), dns::rename(father.id));
}

TEST_F(Family, TheChildOfAnAffairIsPassedOffOrLeftUnnamed) {
    const int lover = add().id;
    // A mother with charm 1 has the child passed off as her husband's, kind 10; with charm 0 it is
    // kind 6 and the named father is -1, for none. The lover is recorded as the real father both
    // times. Husband, lover and flag are set anew each round, so the first birth cannot colour the
    // second.
    for (const int charm : {1, 0}) {
        neverByChance();
        mother.setPar(father.id);
        mother.setCha(charm);
        mother.par0 = lover;
        mother.mark(Flag::illicitPregnancy);
        birth0(mother);
        EXPECT_EQ(paternity(), (charm == 1 ? Ints{10, father.id, lover} : Ints{6, -1, lover}));
    }
}

TEST_F(Family, WithoutAFatherTheChildIsLost) {
    neverByChance();
    mother.setPar(-1);
    // Without a partner birth0 creates nobody and returns -1, so callers must test the result
    // before looking up a child.
    EXPECT_EQ(birth0(mother), -1);
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::pregnancyLost));
    EXPECT_TRUE(dns::pregpersons.contains(mother.id));
    EXPECT_TRUE(dispreg(mother, -1, /*withlog=*/false, /*pasthappend=*/false, /*isdead=*/1));
}

TEST_F(Family, AForeseenBirthBringsBackTheSameChild) {
    constexpr int id = 3000;
    person& past = dns::persons_past.create(id);
    past.setSex(Sex::female);
    past.face[FaceCell::eye] = 7;
    past.namef = 42;
    // After the event type come the arguments 0, mother, child, -1, 12, 0, 0, 0, father, father.
    // Places 4, 8 and 9 of these are the ones that paternity() reads.
    dns::prehis.set(
        5, {0, dns::time(), 0, -1, Event::givesBirth, 0, mother.id, id, -1, 12, 0, 0, 0, father.id, father.id});
    // The due events are looked up only after the birth has been entered; an earlier lookup would
    // miss it.
    dns::prehisnow = dns::prehis.dueAt(dns::time());
    EXPECT_EQ(birth0(mother), id);
    EXPECT_EQ(who(id).sex(), Sex::female);
    EXPECT_EQ(who(id).face[FaceCell::eye], 7);
    EXPECT_EQ(who(id).namef, 42);
}

TEST_F(Family, NewIdsAvoidBothLivesAndThoseReserved) {
    const int next = dns::getapersonid();
    dns::persons_past.create(next);
    // The id is taken although no person is made with it: the next call already moves on to next +
    // 2.
    EXPECT_EQ(dns::getapersonid(/*save=*/true), next + 1);
    EXPECT_EQ(dns::getapersonid(), next + 2);
}

TEST_F(Family, AForeignersChildHasHisColoursAndItsMothersFeatures) {
    person& khan = who(dns::creatperson(Sex::male, Nation::firstRealm, 40));
    EXPECT_EQ(khan.prov, Place::firstRealm);
    EXPECT_EQ(khan.namel, std::ssize(dns::namel) - 3);
    khan.setJob(Office::firstRealmKing);
    // The mother needs a finished face before creatsonface runs, since brow, eye and mouth are
    // copied from hers. The nine cells from skinHue on come from the foreign table instead.
    dns::creatface(mother.id, Sex::female, Nation::home);
    person& girl = add({.age = 0, .sex = Sex::female, .fa = khan.id, .mo = mother.id});
    alwaysByChance();
    dns::creatsonface(girl.id);
    EXPECT_THAT(IntSpan(girl.face).subspan(FaceCell::skinHue, 9), testing::ElementsAreArray(dns::foriface0));
    for (const int cell : {FaceCell::brow, FaceCell::eye, FaceCell::mouth})
        EXPECT_EQ(girl.face[cell], mother.face[cell]);
}

TEST_F(Family, ABirthdayIsAnnouncedTenDaysAhead) {
    // The notice crosses the turn of the year and of the month: ten days before 10 January is 31
    // December, and 5 March gives 23 February, counting 28 days: 28 + 5 - 10 = 23.
    for (const auto& [month, day, noticeMonth, noticeDay] : {std::array{1, 10, 12, 31}, {3, 5, 2, 23}, {6, 11, 6, 1}}) {
        father.birthm = month, father.birthd = day;
        setDate(1, noticeMonth, noticeDay);
        EXPECT_TRUE(prebirth(father));
        setDate(1, month, day);
        EXPECT_FALSE(prebirth(father));
    }
}

TEST_F(Family, AFondSpouseAndADistantAdmirerBringGifts) {
    person& admirer = add({.sex = Sex::female, .pos = 4});
    setlove(admirer, father.id, 70);
    setlove(mother, father.id, 90);
    setloyalty0(mother, father.id, 50);
    birthgift(father);
    // Only one present is recorded: a wife's love of 90 does not count while her loyalty is 50. At
    // 51, below, she gives.
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::birthdayPresent));
    EXPECT_THAT(argumentsOf(Event::birthdayPresent), ElementsAre(0, admirer.id, 0, father.id, 2, 4));
    setloyalty0(mother, father.id, 51);
    admirer.live = false;
    birthgift(father);
    EXPECT_THAT(argumentsOf(Event::birthdayPresent), ElementsAre(0, mother.id, 0, father.id, 3, 0));
}

TEST_F(Family, NamesComeFromTheLifeTheyBelongTo) {
    person& past = dns::persons_past.create(father.id);
    past.namels = past.namefs = true;
    dns::helps_past.set("hnamel0", "Gu");
    dns::helps_past.set("hnamef0", "Yun");
    // An index of 9999 falls back to the first family name of the list. The past name, read before
    // from its own record, is untouched by it.
    father.namel = 9999;
    EXPECT_EQ(dns::rename(father.id, /*ispast=*/true), "Gu Yun");
    EXPECT_EQ(dns::renamel(father.id), dns::namel[0]);
    // The mother has no past record, so her past name is empty and her present one is not put in
    // its place.
    EXPECT_EQ(dns::rename(mother.id, /*ispast=*/true), "");
}

TEST_F(Family, SkillLevelsAndTalents) {
    // The rows fit levels that begin at 10 * (2^n - 1) points. From level 1 at 10 to level 2 at
    // 30, 11 is one twentieth of the way, 1.05, and 25 is fifteen, 1.75. Level 10 begins at 10230,
    // and more points add nothing.
    for (const auto& [experience, level] :
         {std::pair(0, 0.0F), {11, 1.05F}, {25, 1.75F}, {10230, 10.0F}, {10300, 10.0F}}) {
        EXPECT_FLOAT_EQ(dns::skill0(experience), level);
    }
    father.mark(Tag::robust), father.mark(Tag::clever), mother.mark(Tag::dull);
    EXPECT_EQ(dns::relearnadd(father.id, Skill::martialArts, 10), 22);
    EXPECT_EQ(dns::relearnadd(mother.id, Skill::music, 1), 1);
}

} // namespace
