/*
 * Follows a match from betrothal to marriage: its date, the host of its feast, what the wedding
 * changes for the couple, and when another bride steps in. premarry writes the date into waitm of
 * both partners, remarry0 plans the feast in dns::preparties, and marry and cmarry carry the
 * wedding out. Plans and the running feast are shared state, which the tests clear or fill
 * themselves.
 */
#include "families/weddings.h"

#include "characters/loyalty.h"
#include "offices/holders.h"
#include "state/plans.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Weddings : public WorldFixture {
protected:
    Weddings() { neverByChance(); }

    /// The host of the wedding feast that arranging the couple's wedding plans.
    int hostOfFeast() {
        // A test may ask several times, so old plans must go for begin() to be the new one.
        dns::preparties.clear();
        dns::remarry0(bride.id, groom.id);
        const Ints& party = dns::preparties.begin() == dns::preparties.end() ? Ints{} : dns::preparties.begin()->second;
        // The host sits at index 3, after date, place and kind; the wildcard leaves it to the
        // caller to check.
        EXPECT_THAT(party,
                    ElementsAre(groom.waitm, Place::capital, PartyKind::wedding, testing::_, groom.id, bride.id));
        return party[3];
    }

    person& groom = add({.age = 30});
    person& bride = add({.age = 25, .sex = Sex::female});
};

TEST_F(Weddings, TheDateWaitsForTheYoungAndTheMourning) {
    // At time 1000 a bride of 25 gets 1542, and one of 18 waits 2160 longer. Mourning until 5000
    // outlasts 1542, so the later date wins.
    const struct { int age, mourning, wedding; } rows[] = {{25, 0, 1542}, {18, 0, 3702}, {25, 5000, 5000}};
    dns::setTime(1000);
    for (const auto& row : rows) {
        bride.setAge(row.age);
        groom.mourning = row.mourning;
        dns::premarry(groom.id, bride.id, -1, 0);
        EXPECT_EQ(groom.waitm, row.wedding);
        EXPECT_EQ(bride.waitm, row.wedding);
    }
    EXPECT_EQ(groom.par(), bride.id);
    EXPECT_EQ(groom.getlove(bride.id), 0);
    EXPECT_GT(groom.getloyalty(bride.id), 0);
}

TEST_F(Weddings, NoStepTakesASeventeenYearOld) {
    bride.setAge(17);
    // A marriage can clear or replace an office, so keeping this one shows that no step took hold.
    bride.setJob(Office::monk);
    for (const int suitor : {groom.id, Cast::ruler}) {
        dns::premarry(suitor, bride.id, -1, 2);
        dns::marry(suitor, bride.id);
        dns::remarry(bride.id, suitor);
        dns::cmarry(suitor, bride.id, 1, 0);
    }
    EXPECT_EQ(bride.par(), -1);
    EXPECT_EQ(bride.waitm, 0);
    EXPECT_EQ(bride.job(), Office::monk);
    EXPECT_TRUE(bride.loyalty.empty());
    EXPECT_TRUE(dns::preparties.empty());
    EXPECT_THAT(recordedTypes(), IsEmpty());
}

TEST_F(Weddings, EldersHostBeforeThePalaceAndThePalaceBeforeFriends) {
    person& mightyFriend = add({.job = Office::leftVicePremier});
    person& closeFriend = add({.job = Office::collator});
    person& elder = add({.age = 60});
    // A friend needs a loyalty of 50 to either partner, so 49 rules out the mightier one. Later
    // candidates are added without removing earlier ones, which is why the ruler hosts again once
    // the elder dislikes the bride.
    setloyalty0(mightyFriend, groom.id, 49);
    setloyalty0(closeFriend, bride.id, 50);
    EXPECT_EQ(hostOfFeast(), closeFriend.id);
    bride.fa = Cast::ruler;
    EXPECT_EQ(hostOfFeast(), Cast::ruler);
    groom.fa = elder.id;
    EXPECT_EQ(hostOfFeast(), elder.id);
    setloyalty0(elder, bride.id, -1);
    EXPECT_EQ(hostOfFeast(), Cast::ruler);
}

TEST_F(Weddings, WithoutAHostTheCoupleMarryAtOnceAndMoveInTogether) {
    groom.setJob(Office::warMinister);
    bride.setJob(Office::singer);
    bride.pos = 4;
    person& spiteful = add({.age = 12, .fa = groom.id});
    spiteful.blacknum = 71;
    dns::marry(groom.id, bride.id);
    EXPECT_THAT(recordedTypes(),
                ElementsAre(Event::quietWedding, Event::marriesBeneathStation, Event::resentsStepmother));
    EXPECT_EQ(bride.par(), groom.id);
    EXPECT_EQ(bride.waitm, 0);
    EXPECT_EQ(bride.job(), Office::none);
    EXPECT_EQ(bride.pos, Place::capital);
    EXPECT_NEAR(groom.pre(), -10, 0.02);
}

TEST_F(Weddings, TheRulersBridesRankInTheOrderOfTheirComing) {
    person& second = add({.sex = Sex::female});
    person& third = add({.sex = Sex::female, .pos = 5});
    person& maid = add({.sex = Sex::female, .job = Office::servant});
    // Her servant follows her into the palace and becomes a palace maid.
    third.employee.add(maid.id);
    for (const person* lady : {&bride, &second, &third}) dns::cmarry(lady->id, Cast::ruler, 1, 0);
    EXPECT_THAT(Ints({bride.job(), second.job(), third.job(), maid.job()}),
                ElementsAre(Office::empress, Office::nobleConsort, Office::consort, Office::palaceMaid));
    EXPECT_EQ(who(Cast::ruler).par(), bride.id);
    EXPECT_EQ(third.pos, Place::capital);
}

TEST_F(Weddings, AReluctantBrideSendsHerWeakerSister) {
    const int father = add({.age = 60}).id;
    bride.fa = father;
    who(father).cds.add(bride.id);
    person& sister = add({.age = 24, .sex = Sex::female, .fa = father});
    bride.love.set(add().id, 90);
    bride.blacknum = 30;
    sister.eff = 100;
    bride.eff = 300;
    // The sister replaces her only if the bride's influence is more than three times as great: 300
    // against 100 is not enough, 301 is.
    EXPECT_EQ(dns::changemarry(bride, groom, -1), -1);

    bride.eff = 301;
    // Unlike a planned party, this list starts with the kind, so index 3 is the bride, and the
    // swap must rewrite it.
    dns::partycontent = {PartyKind::wedding, father, groom.id, bride.id};
    dns::cmarry(groom.id, bride.id, 0, -1);
    EXPECT_THAT(recordedTypes(), Contains(Event::brideSubstituted));
    EXPECT_EQ(groom.par(), sister.id);
    EXPECT_TRUE(dns::marrychange2);
    EXPECT_EQ(dns::partycontent[3], sister.id);
}

} // namespace
