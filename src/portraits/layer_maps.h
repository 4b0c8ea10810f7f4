// Which layers each piece of headwear and each outfit has. Maps 1 to 4 serve boys, girls, men and women.
#pragma once

#include <map>
#include <vector>

#include "portraits/composition.h"

namespace dns {

/// From the number of a piece to its layers. A piece that a map lacks is not made for that age and sex.
using LayerMap = std::map<int, std::vector<portraits::Layer>>;

/// The layers of each headwear of a child; `hair3h` and `hair4h` are those of men and women.
extern const LayerMap hair1h, hair3h, hair4h;
/// The layers of each outfit of a boy or a girl; `cloth2h` to `cloth4h` are those of the other ages and sexes.
extern const LayerMap cloth1h, cloth2h, cloth3h, cloth4h;

} // namespace dns
