// Where relatives stand in the family tree, and what a page of a chronicle holds. Neither needs a window.
#include "screens/sheet/chronicle_pages.h"
#include "screens/sheet/family_placement.h"
#include "state/event_bands.h"
#include "support/world_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class FamilyPlacement : public WorldFixture {
protected:
    // -1 stands for an unknown parent. Those created first count as the elder, so the order of the
    // calls is the order of birth.
    static int child(int fa = -1, int mo = -1) { return add({.fa = fa, .mo = mo}).id; }
    static FamilyTree treeOf(int id) { return placeFamily(dns::persons, id); }
};

TEST_F(FamilyPlacement, FiveGenerationsFindTheirColumnsAndBars) {
    const int grandfather = child(), grandmother = child(), mother = child();
    const int father = child(grandfather, grandmother), uncle = child(grandfather, grandmother);
    const int elder = child(father, mother), centre = child(father, mother), younger = child(father, mother);
    const int nephew = child(elder), spouse = add({.sex = Sex::female}).id;
    const int first = child(centre), second = child(centre), grandson = child(second), granddaughter = child(second);
    child(grandson);
    wed(who(centre), who(spouse));

    const FamilyTree tree = treeOf(centre);
    using T = FamilyTile;
    // ElementsAre also fixes the order in which tiles are placed: the centre and spouse, the
    // descendants, the parents, the siblings with the younger first, and then the grandparents and
    // uncle. A tile starts with its column and its generation, both counted from the centre: the
    // grandson is {1, -2}. His own child, three generations down, has no tile.
    EXPECT_THAT(std::vector(tree.tiles.begin(), tree.tiles.end()),
                ElementsAre(Pair(centre, T{0, 0, true, true, 1, 0, true}), Pair(spouse, T{1, 0, false, true, 0, 1}),
                            Pair(first, T{0, -1, true}), Pair(second, T{1, -1, true, true, 1}),
                            Pair(grandson, T{1, -2, true}), Pair(granddaughter, T{2, -2, true}),
                            Pair(mother, T{-1, 1, false, true, 1}), Pair(father, T{1, 1, true, true, 2, 1}),
                            Pair(younger, T{3, 0, true}), Pair(elder, T{-1, 0, true, true}),
                            Pair(nephew, T{-1, -1, true}), Pair(grandmother, T{1, 2, false, true}),
                            Pair(grandfather, T{2, 2, false, true, 2, 1}), Pair(uncle, T{4, 1, true})));
    // The width agrees with the furthest tile on either side: the uncle in column 4 gives 2 * 4 +
    // 3 = 11, and the cousin in column -3 in the next test gives 9.
    EXPECT_EQ(tree.columns, 11);
}

TEST_F(FamilyPlacement, TheMothersSideGrowsLeftwardAndStillReadsInOrderOfBirth) {
    const int grandmother = child(), aunt = child(-1, grandmother), mother = child(-1, grandmother);
    // Only mothers are given, so the relatives lie left of the centre. Growing outward, the
    // younger cousin stands nearer at -2 and the elder at -3, which keeps the elder on the left.
    const int elderCousin = child(-1, aunt), youngerCousin = child(-1, aunt), centre = child(-1, mother);
    const FamilyTree tree = treeOf(centre);
    EXPECT_EQ(tree.tiles.at(youngerCousin).column, -2);
    EXPECT_EQ(tree.tiles.at(elderCousin).column, -3);
    EXPECT_EQ(tree.tiles.at(aunt), (FamilyTile{-2, 1, true, true, 0, 1}));
    EXPECT_EQ(tree.tiles.at(grandmother), (FamilyTile{-1, 2, false, true, 0, 1})) << "a lone grandmother holds the bar";
    EXPECT_EQ(tree.columns, 9);
}

TEST_F(FamilyPlacement, TheBetrothedIsLeftOutAndAMarriedCousinStandsOnce) {
    const int grandfather = child(), father = child(grandfather), uncle = child(grandfather);
    const int centre = child(father), cousin = add({.sex = Sex::female, .fa = uncle}).id;
    wed(who(centre), who(cousin));
    // Once married she is placed as the spouse, in column 1 of his generation, and not again under
    // her father, who therefore has no line down.
    EXPECT_EQ(treeOf(centre).tiles.at(cousin), (FamilyTile{1, 0}));
    EXPECT_FALSE(treeOf(centre).tiles.at(uncle).down);

    // A wedding time turns the marriage into a betrothal: the line between the two goes, and she
    // returns to her place under the uncle.
    who(centre).waitm = 500;
    EXPECT_FALSE(treeOf(centre).tiles.at(centre).partnerLine);
    EXPECT_TRUE(treeOf(centre).tiles.at(uncle).down);
    EXPECT_EQ(treeOf(child()).columns, 5);
}

class ChroniclePages : public WorldFixture {
protected:
    // The present is month 6 of year 3; what a page says of a month depends on which side of it
    // the month lies.
    ChroniclePages() { setDate(3, 6, 1); }

    /// Enters a record into the chronicle of `id`, by default an everyday one between two others.
    int write(bool ispast, Month month, int type = Event::practiseTogether, int readable = Readable::known,
              int companion = Cast::informant) const {
        if (!dns::personsOf(ispast).contains(id)) dns::personsOf(ispast).create(id);
        const int slot = dns::gettimestartandend(month.year, month.month)[1];
        const Ints record{slot, 0, -1, type, 0, id, 0, companion, 0};
        const int number = (ispast ? dns::allhistory_past : dns::allhistory).Add(record, readable);
        // A record is found through the person's history, which holds its number in the list of
        // the same life.
        who(id, ispast).history.push_back(number);
        return number;
    }
    Ints typesOn(bool ispast, Month month, bool hideEveryday = false) const {
        Ints types;
        for (const PageRow& row : pageRowsOf(id, ispast, month, hideEveryday))
            types.push_back(row.record[RecordCell::type]);
        return types;
    }

    int id = add().id;
};

TEST_F(ChroniclePages, TheRangeSpansBothLivesAndWraps) {
    EXPECT_EQ(pageRangeOf(id).after({1, 1}), (Month{1, 1}));
    write(false, {2, 3});
    write(false, {2, 12});
    EXPECT_EQ(pageRangeOf(id).opening(), (Month{2, 12}));

    // The earliest month still comes from this life, {2, 3}, and the latest now from the past one,
    // {9, 4}; stepping past either end leads to the other.
    write(true, {2, 8});
    write(true, {9, 4});
    const PageRange range = pageRangeOf(id);
    EXPECT_EQ(range.opening(), (Month{3, 6})) << "never ahead of the present";
    EXPECT_EQ(range.after({2, 12}), (Month{3, 1}));
    EXPECT_EQ(range.before({3, 1}), (Month{2, 12}));
    EXPECT_EQ(range.after({9, 4}), (Month{2, 3}));
    EXPECT_EQ(range.before({2, 3}), (Month{9, 4}));
}

TEST_F(ChroniclePages, AnEmptyPageSaysWhy) {
    EXPECT_THAT(typesOn(true, {2, 1}), ElementsAre(Event::notInThatLifeRow));
    EXPECT_THAT(typesOn(false, {2, 1}), ElementsAre(Event::noRecordsRow));
    for (const bool ispast : {false, true}) {
        write(ispast, {2, 1});
        write(ispast, {2, 3});
        EXPECT_THAT(typesOn(ispast, {2, 2}), ElementsAre(Event::quietMonthRow));
    }
    // The past life's records end in {2, 3}, so the person is gone from it by now, while in this
    // life they are alive and merely quiet.
    EXPECT_THAT(typesOn(true, {3, 6}), ElementsAre(Event::notInThatLifeRow));
    EXPECT_THAT(typesOn(false, {3, 6}), ElementsAre(Event::quietMonthRow));
    EXPECT_THAT(typesOn(false, {3, 7}), ElementsAre(Event::notInThatLifeRow));
    who(id).live = false;
    EXPECT_THAT(typesOn(false, {3, 6}), ElementsAre(Event::notInThatLifeRow));
}

TEST_F(ChroniclePages, SecretsAndEverydayEventsAreKeptBack) {
    const Month month{2, 1};
    // Such a record leaves no trace, not even the row for a quiet month; a concealed one shows its
    // time but not its type.
    write(false, month, Event::isKilled, Readable::informantOnly);
    EXPECT_THAT(typesOn(false, month), IsEmpty());
    const int secret = write(false, month, Event::isKilled, Readable::concealed);
    EXPECT_THAT(pageRowsOf(id, false, month, false),
                ElementsAre(PageRow{{dns::allhistory.gettime(secret), 0, 0, Event::concealedRow}, secret}));

    // The party's variant of an everyday event is hidden like the event itself, while the same
    // event shared with the player stays on the page.
    write(false, month, atParty(Event::practiseTogether));
    const int shared = write(false, month, Event::practiseTogether, Readable::known, Cast::player);
    EXPECT_EQ(typesOn(false, month).size(), 3U);
    EXPECT_THAT(typesOn(false, month, /*hideEveryday=*/true),
                ElementsAre(Event::concealedRow, Event::practiseTogether));

    // On the player's own page that shared record is everyday again, and hiding leaves nothing.
    id = Cast::player;
    thePlayer().history = {shared};
    EXPECT_THAT(typesOn(false, month, /*hideEveryday=*/true), IsEmpty());
}

} // namespace
