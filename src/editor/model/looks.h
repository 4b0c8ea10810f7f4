// Editing a face record: which of its outfit cells matter for a character, stepping through the variants of a part,
// and faces that are drawn or inherited.
#pragma once

#include "characters/face_parts.h"

class person;

namespace addp {

/// One row of the face panel's clothes.
struct ClothRow {
    int style = 0; ///< The style cell; 0 when this character's dress leaves no choice.
    int highest = 0; ///< Its highest variant.
    int hue = 0; ///< The hue cell.
    bool operator==(const ClothRow&) const = default;
};

/// The three rows of clothes.
struct Clothes {
    ClothRow outfit{.hue = FaceCell::hueOf(FaceCell::nobleOutfit)};
    ClothRow headwear{.hue = FaceCell::hueOf(FaceCell::nobleHeadwear)};
    ClothRow youngOutfit{.hue = FaceCell::hueOf(FaceCell::youngRichOutfit)};
};

/// The outfit cells that are offered for a character, by top title, marriage and wealth.
Clothes getclothnum(person& p);
/// Moves a cell one variant back (-1) or forward (+1), round the ring 0 to `highest`. The id's cell is left alone.
void stepFace(person& p, int cell, int highest, int direction);
/// Draws a new face, which takes after the parents when both are known.
void randomface(person& p, int nation);
/// Gives a daughter her father's colours and a son his mother's; false when there is no such parent.
bool getfacecolor(person& p);

} // namespace addp
