#include "screens/sheet/family_placement.h"

#include <algorithm>

namespace {

constexpr int grandparentsRow = 2, parentsRow = 1, ownRow = 0, childrenRow = -1, lastRow = -2;

bool hasParent(const person& p) { return p.fa != -1 || p.mo != -1; }

/// The legal children of one parent, then those that only the other has.
Ints childrenOf(const person* first, const person* second) {
    Ints children;
    for (const person* parent : {first, second}) {
        if (!parent) continue;
        for (const int child : parent->cds) children.addOnce(child);
    }
    return children;
}

class Placement {
public:
    Placement(const PersonTable& persons, int centre) : persons_(persons), centre_(persons[centre]) {}

    FamilyTree run() {
        placeHousehold();
        const person *mother = persons_.find(centre_.mo), *father = persons_.find(centre_.fa);
        if (mother) tiles_.set(mother->id, {-1, parentsRow, hasParent(*mother), /*down=*/true, 1, 0});
        if (father) tiles_.set(father->id, {+1, parentsRow, hasParent(*father), /*down=*/true, 0, 1});
        placeSiblings(mother, father);
        if (father) placeFathersFamily(*father);
        if (mother) placeMothersFamily(*mother);
        return {std::move(tiles_), 2 * std::max(right_.cursor, -left_.cursor) + 1};
    }

private:
    /// One half of the drawing.
    struct Side {
        int step; ///< The direction away from the centre.
        int cursor; ///< The next free column.
        int FamilyTile::*reach;
    };

    /// Places those of `ids` who have no tile yet, outward from the centre and each above their descendants, and hangs
    /// them from the bar of `parent`. Tells whether there were any.
    bool placeBranches(Ints ids, int row, Side& side, const person* parent) {
        if (side.step < 0) std::ranges::reverse(ids);
        bool placed = false;
        for (const int id : ids) {
            const person* relative = persons_.find(id);
            if (!relative || tiles_.contains(id)) continue;
            const int column = side.cursor;
            tiles_.set(id, {.column = column, .row = row, .up = true});
            const bool hasLine = row > lastRow && placeBranches(relative->cds.items(), row - 1, side, relative);
            tiles_.at(id).down = hasLine;
            if (!hasLine) side.cursor += side.step;
            if (parent) {
                FamilyTile& above = tiles_.at(parent->id);
                above.*side.reach = (column - above.column) * side.step;
            }
            placed = true;
        }
        return placed;
    }

    /// The same for a set of brothers and sisters, which keeps a column free when it is empty.
    void placeGroup(const Ints& ids, int row, Side& side, const person* parent) {
        if (!placeBranches(ids, row, side, parent)) side.cursor += side.step;
    }

    void placeHousehold() {
        // A partner who names nobody gets no tile, and so no line is drawn to one.
        const bool married = persons_.contains(centre_.par()) && centre_.waitm < 1;
        const bool hasChildren = !centre_.cds.empty();
        tiles_.set(centre_.id, {.up = hasParent(centre_), .down = hasChildren, .partnerLine = married});
        if (married) tiles_.set(centre_.par(), {.column = 1, .down = hasChildren, .leftReach = hasChildren ? 1 : 0});
        placeBranches(centre_.cds.items(), childrenRow, right_, &centre_);
        right_.cursor = std::max(right_.cursor, married ? 2 : 1);
    }

    void placeSiblings(const person* mother, const person* father) {
        const Ints siblings = childrenOf(mother, father);
        const auto own = std::ranges::find(siblings, centre_.id);
        // The centre character has a tile already and is passed over.
        placeGroup(Ints(own, siblings.end()), ownRow, right_, father ? father : mother);
        placeGroup(Ints(siblings.begin(), own), ownRow, left_, mother ? mother : father);
    }

    void placeFathersFamily(const person& father) {
        const person *inner = persons_.find(father.mo), *outer = persons_.find(father.fa);
        const int couple = father.mo != -1 ? 1 : 0;
        if (inner) tiles_.set(inner->id, {.column = 1, .row = grandparentsRow, .down = true});
        if (outer)
            tiles_.set(outer->id, {.column = 1 + couple, .row = grandparentsRow, .down = true, .leftReach = couple});
        placeGroup(childrenOf(inner, outer), parentsRow, right_, outer ? outer : inner);
    }

    void placeMothersFamily(const person& mother) {
        const person *inner = persons_.find(mother.fa), *outer = persons_.find(mother.mo);
        const int couple = mother.fa != -1 ? 1 : 0;
        if (inner) tiles_.set(inner->id, {.column = -1, .row = grandparentsRow, .down = true});
        if (outer)
            tiles_.set(outer->id, {.column = -1 - couple, .row = grandparentsRow, .down = true, .rightReach = couple});
        placeGroup(childrenOf(inner, outer), parentsRow, left_, inner ? inner : outer);
    }

    const PersonTable& persons_;
    const person& centre_;
    OrderedMap<int, FamilyTile> tiles_;
    Side right_{+1, 0, &FamilyTile::rightReach};
    Side left_{-1, -1, &FamilyTile::leftReach};
};

} // namespace

FamilyTree placeFamily(const PersonTable& persons, int centre) { return Placement(persons, centre).run(); }
