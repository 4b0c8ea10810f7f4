// Swapped children, true fathers, surnames and feuds.
#include "characters/love.h"
#include "characters/loyalty.h"
#include "families/paternity.h"
#include "families/relation_circles.h"
#include "families/standing.h"
#include "families/swapped_children.h"
#include "support/world_fixture.h"

namespace {

// The girls differ in surname, 5 against 7, and in place, 0 against 4, so a test can read from
// these values which home a girl belongs to. The widow's daughter has no father, which makes -1 a
// value that has to be carried across too.
class Swap : public WorldFixture {
protected:
    Swap() {
        // The constructor body runs after the members below have been created, so the surnames set
        // here replace whatever add() gave.
        neverByChance();
        lord.namel = raisedHigh.namel = 5;
        widow.namel = raisedLow.namel = 7;
    }

    // The tests hold references while adding more people, so they rely on add() leaving earlier
    // persons where they are. The parents come first because the girls' initializers read their
    // ids.
    person& lord = add({.age = 40});
    person& lady = add({.age = 40, .sex = Sex::female});
    person& widow = add({.age = 40, .sex = Sex::female, .pos = 4});
    person& raisedHigh = add({.age = 12, .sex = Sex::female, .fa = lord.id, .mo = lady.id});
    person& raisedLow = add({.age = 12, .sex = Sex::female, .pos = 4, .mo = widow.id});
};

TEST_F(Swap, TheBabiesExchangeBodiesAndBirthParentsAndLaterFamilies) {
    raisedHigh.mark(Tag::clever);
    dns::dochangechilds(raisedHigh.id, raisedLow.id, 0);
    EXPECT_TRUE(raisedLow.has(Tag::clever) && !raisedHigh.has(Tag::clever));
    // face[0] holds the bearer's own id, so it must not travel with the rest when the bodies are
    // exchanged.
    EXPECT_EQ(raisedHigh.face[0], raisedHigh.id);
    EXPECT_EQ(raisedHigh.mo0, widow.id);
    EXPECT_TRUE(lady.cds0.contains(raisedLow.id));

    // The exchange set the birth links mo0 and cds0; this step brings the families into line with
    // them. raisedHigh goes to the widow with surname 7 and place 4, raisedLow to the lord with 5
    // and 0, and the lord's child list drops the girl who left.
    dns::setchangechildreturnhome(raisedHigh.id, -1, false, false);
    EXPECT_EQ(std::tuple(raisedHigh.fa, raisedHigh.mo, raisedHigh.namel, raisedHigh.pos),
              std::tuple(-1, widow.id, 7, 4));
    EXPECT_EQ(std::tuple(raisedLow.fa, raisedLow.mo, raisedLow.namel, raisedLow.pos),
              std::tuple(lord.id, lady.id, 5, 0));
    EXPECT_FALSE(lord.cds.contains(raisedHigh.id));
}

TEST_F(Swap, KindParentsKeepAChangelingAndHarshOnesDoNot) {
    dns::dochangechilds(raisedHigh.id, raisedLow.id, 1);
    // Either girl of the pair can be named here. With 1 passed to the exchange, the lord ends up
    // with both: his true child comes home and the one he raised stays as adopted.
    dns::setchangechildreturnhome(raisedLow.id, -1, false, false);
    EXPECT_EQ(raisedHigh.fa, lord.id);
    EXPECT_TRUE(raisedHigh.has(Tag::adopted));
    EXPECT_EQ(raisedLow.fa, lord.id);

    person& changeling = add({.age = 8, .fa = lord.id, .mo = lady.id});
    person& stolen = add({.age = 8, .mo = widow.id});
    // This is the harsh case: with blacknum at 50 for the lady, the changeling is sent to the
    // widow instead of being kept.
    lady.blacknum = 50;
    dns::dochangechilds(changeling.id, stolen.id, 1);
    dns::setchangechildreturnhome(changeling.id, -1, true, false);
    EXPECT_EQ(changeling.mo, widow.id);
}

TEST_F(Swap, ADeadChildAndAMissingParentDoNotStopTheChange) {
    dns::dochangechilds(raisedHigh.id, raisedLow.id, 0);
    // After the exchange raisedHigh is the widow's true child, so her death in the lord's home
    // turns the widow against him. The widow has no husband, and raisedLow must still receive the
    // lord's surname.
    raisedHigh.live = false;
    dns::setchangechildreturnhome(raisedLow.id, -1, false, false);
    EXPECT_LT(widow.getloyalty(lord.id), 0);
    EXPECT_EQ(raisedLow.namel, 5);
}

TEST_F(Swap, SomeoneWhoHasLeftTheCapitalIsStillAliveToTheChange) {
    dns::dochangechilds(raisedHigh.id, raisedLow.id, 0);
    raisedHigh.setLeave(true);
    // A known starting value shows that the return leaves her loyalty untouched, where a death
    // would have pushed it below zero.
    setloyalty0(widow, lord.id, 20);
    dns::setchangechildreturnhome(raisedLow.id, -1, false, false);
    EXPECT_EQ(widow.getloyalty(lord.id), 20) << "nobody is blamed for a death that did not happen";
    EXPECT_FALSE(dns::savedead.contains(raisedHigh.id));

    person& changeling = add({.age = 8, .fa = lord.id, .mo = lady.id});
    person& stolen = add({.age = 8, .mo = widow.id});
    lord.setLeave(true);
    dns::dochangechilds(changeling.id, stolen.id, 1);
    dns::setchangechildreturnhome(stolen.id, -1, false, false);
    EXPECT_EQ(std::ranges::count(recordedTypes(), Event::parentPitiesTrueChild), 2)
        << "a father away from the capital still learns whose child he raised";
}

using Lineage = WorldFixture;

TEST_F(Lineage, ALoverOwnsAChildOnlyIfHeLovesEnough) {
    neverByChance();
    const struct {
        int love;
        bool supposed, owns;
    } cases[] = {{90, false, true}, {75, true, true}, {75, false, false}};
    // A man taken for the father, with his id in fa0, accepts the child at a love of 75; without
    // that belief 75 is too little and 90 is enough. New people in each row keep love and children
    // from carrying over.
    for (const auto& [love, supposed, owns] : cases) {
        person &lover = add(), &other = add();
        person& mother = add({.sex = Sex::female});
        person& child = add({.age = 0, .mo = mother.id});
        child.fa0 = supposed ? lover.id : other.id;
        setlove(lover, mother.id, love);
        dns::setfa(child.id, mother.id, lover.id, 0, -1, false, false);
        // The first two rows record the same event for different children, so argumentsOf has to
        // give the latest record.
        EXPECT_EQ(argumentsOf(owns ? Event::trueFatherAcknowledges : Event::trueFatherDenies)[1], child.id);
        EXPECT_EQ(child.fa == lover.id, owns);
    }
}

TEST_F(Lineage, ADeadFathersParentsTakeTheChildWhenTheyHaveNoOtherHeir) {
    neverByChance();
    for (const bool hasHeir : {false, true}) {
        // The lover's own father, aged 60 and alive, is there to decide in place of his dead son.
        person& lover = add({.fa = add({.age = 60}).id});
        // A living child of the lover makes the family refuse the newcomer, who is then marked
        // illegitimate.
        if (hasHeir) add({.age = 3, .fa = lover.id});
        lover.live = false;
        person& mother = add({.sex = Sex::female});
        person& child = add({.age = 0, .mo = mother.id});
        dns::setfa(child.id, mother.id, lover.id, 0, -1, false, false);
        EXPECT_EQ(child.fa == lover.id, !hasHeir);
        EXPECT_EQ(child.has(Tag::illegitimate), hasHeir);
    }
}

TEST_F(Lineage, ANewSurnamePassesOnlyToChildrenWhoBoreTheOldOne) {
    person& widow = add({.sex = Sex::female});
    person& namesake = add({.age = 5, .mo = widow.id});
    person& other = add({.age = 5, .mo = widow.id});
    // The surname must match before the call, since the change compares each child with the
    // mother's old one.
    namesake.namel = widow.namel;
    other.namel = 3;
    changelastname0(widow, 9, false, 2, 2);
    EXPECT_EQ(std::tuple(namesake.namel, namesake.pos, other.namel), std::tuple(9, 2, 3));
}

TEST_F(Lineage, StandingReachesBackToTheGreatGrandparents) {
    Ints line = {add({.job = Office::premier}).id};
    // line[0] is the premier, so line[3] is his great-grandchild and still covered, while line[4]
    // is one generation too far.
    for (int generation = 1; generation <= 4; ++generation) line.push_back(add({.fa = line.back()}).id);
    EXPECT_FALSE(dns::checkcanjian(line[3]));
    EXPECT_TRUE(dns::checkcanjian(line[4]));
}

TEST_F(Lineage, AFeudSpreadsByClosenessAndSparesThoseBothSidesShare) {
    person &firstFather = add({.age = 60}), &secondFather = add({.age = 60}), &mentor = add({.age = 60});
    person &first = add({.fa = firstFather.id}), &second = add({.fa = secondFather.id});
    first.ma = second.ma = mentor.id;
    // Enmity loses a tenth with each step away from the pair: -100 between the two, -90 from a
    // father to the other side's child, -81 between the fathers. The mentor is tied to both and
    // takes no side.
    dns::allsublo(first.id, second.id, /*sub=*/true);
    EXPECT_EQ(first.getloyalty(second.id), -100);
    EXPECT_EQ(secondFather.getloyalty(first.id), -90);
    EXPECT_EQ(firstFather.getloyalty(secondFather.id), -81);
    EXPECT_TRUE(mentor.loyalty.empty());
}

} // namespace
