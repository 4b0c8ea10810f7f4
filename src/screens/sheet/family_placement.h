// Where the relatives of one character stand in the family tree: a grid of five generations that grows sideways, with
// the pieces of line that join the tiles. Only legal ties count. It reads the records and needs no window.
#pragma once

#include "state/persons.h"

/// One relative's place in the grid, and the lines that start from it.
struct FamilyTile {
    int column = 0; ///< 0 is the centre character's; negative is to the left.
    int row = 0; ///< From 2, the grandparents, down to -2, the grandchildren.
    bool up = false; ///< A line runs up to the bar of the generation above.
    bool down = false; ///< A line runs down to the children's bar.
    int rightReach = 0; ///< How many columns that bar runs to the right,
    int leftReach = 0; ///< and to the left.
    bool partnerLine = false; ///< A line runs to the spouse in the next column.

    bool operator==(const FamilyTile&) const = default;
};

struct FamilyTree {
    OrderedMap<int, FamilyTile> tiles; ///< By id, in the order of their placing.
    int columns = 0; ///< Odd, with the centre character's in the middle.
};

/// Places the family of `centre` among the persons of one life.
FamilyTree placeFamily(const PersonTable& persons, int centre);
