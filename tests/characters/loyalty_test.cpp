/*
 * Checks how one person's loyalty to another is set, scaled and passed on. Every feeling is kept
 * twice, in the holder's loyalty and in the target's reloyalty, and both sides must agree.
 * setloyalty0 writes a value as given, setloyalty applies traits and limits, and addlo adds a
 * change and spreads shares of it through family, mentor and fellow pupils. The later tests cover
 * inheritance by a recognised child and the stages of attachment to the player.
 */
#include "characters/loyalty.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "support/world_fixture.h"

namespace {

class Loyalty : public WorldFixture {
protected:
    person& target = add();
};

TEST_F(Loyalty, WithoutHeatALossStopsShortOfEnmity) {
    person& p = add();
    // Without heat a fall past -30 ends at -29 unless the feeling already stood below -30.
    // Starting at exactly -30 it even rises by one, whereas -31 falls freely to -80. A move to -30
    // itself is allowed, and 150 is cut to 100.
    for (const auto& [from, to, result] :
         {std::array{10, -80, -29}, {-30, -80, -29}, {-31, -80, -80}, {10, -30, -30}, {10, 150, 100}}) {
        setloyalty0(p, target.id, from);
        setloyalty(p, target.id, to, /*oncreat=*/false, /*canheat=*/false);
        EXPECT_EQ(p.getloyalty(target.id), result);
        EXPECT_EQ(target.reloyalty.get(p.id), result);
    }
    setloyalty0(p, target.id, 0);
    // Setting 0 removes the mirror entry. Absent and indifferent therefore read alike through
    // getloyalty, but contains tells them apart.
    EXPECT_FALSE(target.reloyalty.contains(p.id));
}

TEST_F(Loyalty, AMoveThatLeavesBothSidesAsTheyStandWritesNothing) {
    person& p = add();
    setloyalty0(p, target.id, 100);
    // The revisions show writes that the values cannot: 100 + 5 is cut back to 100, and storing
    // that again would still count as a change.
    const std::uint64_t own = p.loyalty.revision(), regard = target.reloyalty.revision();
    shiftLoyalty(p, target.id, 5, /*canheat=*/true);
    EXPECT_EQ(p.loyalty.revision(), own);
    EXPECT_EQ(target.reloyalty.revision(), regard);
    EXPECT_EQ(target.reloyalty.get(p.id), 100);

    // A mirror out of step is set right even by a move that leaves the feeling itself where it was.
    target.reloyalty.set(p.id, 40);
    shiftLoyalty(p, target.id, 5, /*canheat=*/true);
    EXPECT_EQ(target.reloyalty.get(p.id), 100);

    // A move of nothing toward someone not yet felt for still enters an indifferent feeling on both sides.
    person& stranger = add();
    shiftLoyalty(p, stranger.id, 0, /*canheat=*/true);
    EXPECT_TRUE(p.loyalty.contains(stranger.id));
    EXPECT_TRUE(stranger.reloyalty.contains(p.id));
}

TEST_F(Loyalty, TraitsScaleAChangeAndZeroBecomesOne) {
    person& p = add();
    target.mark(Tag::likeable);
    // The target's likeable tag softens the loss from 10 to 8.
    addlo(p, target.id, -10);
    EXPECT_EQ(p.getloyalty(target.id), -8);
    target.mark(Tag::aloof);
    addlo(p, target.id, +9);
    EXPECT_EQ(p.getloyalty(target.id), 1);
    p.mark(Tag::aloof);
    // The trait scales the distance and not the goal: from 1 to 21 is a gain of 20, of which the
    // aloof person takes 14, ending at 15.
    setloyalty(p, target.id, 21);
    EXPECT_EQ(p.getloyalty(target.id), 15);
}

TEST_F(Loyalty, TheMightyWarmToThePlayerSlowly) {
    // Against the player's influence of 100, a person of 20 takes a gain of 10 in full, one of 40
    // takes 6 of it, or 3 if the feeling was negative. Small gains shrink too: at 150 a gain of 2
    // is lost, and even at 20 a gain of 3 adds just 1.
    for (const auto& [influence, before, gain, after] : {std::array{20, 10, 10, 20},
                                                         {40, 10, 10, 16},
                                                         {40, -10, 10, -7},
                                                         {90, 10, 2, 11},
                                                         {150, 10, 2, 10},
                                                         {20, 10, 3, 11}}) {
        person& p = add();
        thePlayer().eff = 100;
        p.eff = influence;
        setloyalty0(p, Cast::player, before);
        addlo(p, Cast::player, gain);
        EXPECT_EQ(p.getloyalty(Cast::player), after) << influence;
    }
}

TEST_F(Loyalty, AChangeSpreadsThroughTheFamily) {
    person& grandfather = add({.age = 80});
    person& father = add({.age = 55, .fa = grandfather.id});
    person& uncle = add({.age = 50, .fa = grandfather.id});
    person& mother = add({.age = 52, .sex = Sex::female});
    person& p = add({.fa = father.id, .mo = mother.id});
    person& brother = add({.fa = father.id, .mo = mother.id});
    person& halfBrother = add({.fa = father.id});
    person& estranged = add({.fa = father.id, .mo = mother.id});
    person& nephew = add({.age = 5, .fa = brother.id});
    person& wife = add({.sex = Sex::female});
    person& son = add({.age = 5, .fa = p.id});
    person& mentor = add({.age = 60});
    person& fellow = add();
    wed(p, wife);
    setma(p, mentor.id, /*isaddlo0=*/true);
    setma(fellow, mentor.id, /*isaddlo0=*/true);
    // A dislike of one point toward the person who changes is enough to keep this brother out of
    // the spread; his expected value below stays 0.
    setloyalty0(estranged, p.id, -1);

    // Of the 40 the wife takes 32, parents and son 28, the mentor 20, a full brother 16 and a half
    // brother 8. The grandfather's 19 fits seven tenths of the father's 28, which is 19.6 with the
    // fraction dropped.
    addlo(p, target.id, -40);
    // The father takes a second share, as one of his own father's children.
    const std::pair<const person*, int> expected[] = {
        {&p, -40},      {&father, -28 - 12}, {&grandfather, -19}, {&uncle, -12}, {&mother, -28},
        {&mentor, -20}, {&fellow, -12},      {&wife, -32},        {&son, -28},   {&brother, -16},
        {&nephew, -1},  {&halfBrother, -8},  {&estranged, 0}};
    for (const auto& [relative, loyalty] : expected)
        EXPECT_EQ(relative->getloyalty(target.id), loyalty) << relative->id;

    father.live = false;
    addlo(p, target.id, +40);
    EXPECT_EQ(father.getloyalty(target.id), -40);
    EXPECT_EQ(grandfather.getloyalty(target.id), -19 + 9) << "the dead pass on half";
    // addlo0 moves the person alone. The mother went to -28 and back to 0 with the two spreads
    // before, and she stays there now.
    addlo0(p, target.id, +40);
    EXPECT_EQ(mother.getloyalty(target.id), 0);
}

TEST_F(Loyalty, AShareOfNothingEntersAnIndifferentFeelingAndBringsAStrayOneWithinBounds) {
    person& grandfather = add({.age = 80});
    person& father = add({.age = 55, .fa = grandfather.id});
    person& uncle = add({.age = 50, .fa = grandfather.id});
    person& strayUncle = add({.age = 48, .fa = grandfather.id});
    person& p = add({.fa = father.id});
    setloyalty0(uncle, target.id, 15);
    // setloyalty0 does not limit its value, which is how a feeling of 150 can exist at all.
    setloyalty0(strayUncle, target.id, 150);

    addlo(p, target.id, +2); // the father takes 1; his father and brothers a share of nothing
    EXPECT_EQ(father.getloyalty(target.id), 1);
    for (const auto& [relative, loyalty] : {std::pair{&grandfather, 0}, {&uncle, 15}, {&strayUncle, 100}}) {
        ASSERT_TRUE(relative->loyalty.contains(target.id)) << relative->id;
        EXPECT_EQ(relative->getloyalty(target.id), loyalty) << relative->id;
        ASSERT_TRUE(target.reloyalty.contains(relative->id)) << relative->id;
        EXPECT_EQ(target.reloyalty.get(relative->id), loyalty) << relative->id;
    }

    // What a share of nothing found before is looked at again once the feelings have changed since.
    uncle.loyalty.set(target.id, 150);
    setloyalty0(grandfather, target.id, 0);
    // This call has the same arguments as the one before, so a remembered result must not be
    // reused on those alone: the uncle would stay at 150 and the grandfather's entry would stay
    // missing.
    addlo(p, target.id, +2);
    EXPECT_EQ(uncle.getloyalty(target.id), 100);
    EXPECT_TRUE(grandfather.loyalty.contains(target.id));
    EXPECT_TRUE(target.reloyalty.contains(grandfather.id));
}

TEST_F(Loyalty, ASpreadCutShortByABrokenLinkHasGivenTheSharesBeforeIt) {
    person& father = add({.age = 55});
    person& p = add({.fa = father.id});
    p.cds.add(PersonTable::idLimit - 1); // a child whom no record holds
    EXPECT_ANY_THROW(addlo(p, target.id, -40));
    // The father's share, seven tenths of 40, is given before the children are reached. The
    // exception does not take it back, so a caller who catches it finds the spread half done.
    EXPECT_EQ(father.getloyalty(target.id), -28);
}

TEST_F(Loyalty, TheRulerNeitherSpreadsNorFollows) {
    // The link to the ruler is an ordinary father link, yet no share passes along it in either
    // direction: each ends with exactly his own change.
    person& prince = add({.fa = Cast::ruler});
    addlo(who(Cast::ruler), target.id, -20);
    addlo(prince, target.id, +20);
    EXPECT_EQ(who(Cast::ruler).getloyalty(target.id), -20);
    EXPECT_EQ(prince.getloyalty(target.id), 20);
}

TEST_F(Loyalty, ARecognisedChildTakesHalfTheFathersFeelings) {
    person &father = add({.age = 50}), &foe = add(), &child = add({.age = 5});
    setloyalty0(father, target.id, 60);
    setloyalty0(foe, father.id, -40);
    setloyalty0(child, target.id, 10);
    EXPECT_EQ(getfalo(child, target.id), noFamilyStance);
    setfalo(child, father.id, -1);
    // The child meets the father halfway: 10 and 60 give 35. Others do the same toward the child:
    // the foe's -40 for the father and 0 for the child give -20.
    EXPECT_EQ(child.getloyalty(target.id), 35);
    EXPECT_EQ(foe.getloyalty(child.id), -20);
    EXPECT_GE(father.getloyalty(child.id), 80);
    // getfalo reports the father's own 60 and not the child's new 35. Before there was a father it
    // gave noFamilyStance.
    EXPECT_EQ(getfalo(child, target.id), 60);
}

TEST_F(Loyalty, FavoursAndSlightsBindAnAdmirerStageByStage) {
    neverByChance();
    person& p = add();
    setloyalty0(p, Cast::player, 50);
    setlove(p, Cast::player, 60);
    // One run is two calls of one sign, a wait, and a call of the opposite sign. It moves the
    // world's clock, so the waits of successive runs add up.
    const auto run = [&](int sign, int slots) {
        checkflag47(p, Cast::player, sign);
        checkflag47(p, Cast::player, sign);
        dns::setTime(dns::time() + slots);
        checkflag47(p, Cast::player, -sign);
    };
    checkflag47(p, Cast::player, +1);
    run(+1, 270);
    EXPECT_FALSE(p.has(Flag::attachment1)) << "too soon";

    checkflag47(p, Cast::player, +1);
    // The first wait must be longer than 270 slots: 270 failed above and 271 succeeds. After that,
    // turns of sign with waits of 91 carry the attachment through to its end.
    for (const auto& [sign, slots] : {std::pair(+1, 271), {-1, 0}, {+1, 91}, {-1, 0}, {+1, 91}}) run(sign, slots);
    EXPECT_THAT(recordedTypes(), testing::IsSupersetOf({Event::attachmentStirs, Event::attachmentMissesPlayer,
                                                        Event::attachmentRekindled, Event::attachmentComplete}));
    EXPECT_EQ(p.getlove(Cast::player), 90);
    const int loyalty = p.getloyalty(Cast::player);
    addlo(p, Cast::player, -50);
    // Once the attachment is complete, a loss of 50 leaves the loyalty exactly where it was.
    EXPECT_EQ(p.getloyalty(Cast::player), loyalty);
}

} // namespace
