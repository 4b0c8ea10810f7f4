// Turns a composition into pixels. The tinting is done here, on the processor, so that no renderer needs shaders.
#pragma once

#include <cstdint>
#include <vector>

#include "portraits/atlas.h"
#include "portraits/composition.h"

namespace portraits {

/// Red, green and blue, each from 0 to 255.
using Rgb = std::array<int, 3>;

/// A colour under a tint. The factors count up to 200 % (saturation) and 300 % (value), and the result is clamped.
Rgb tinted(Rgb colour, Tint tint);

/// The portrait as `side` rows of RGBA bytes, not premultiplied, on a clear ground. A layer whose sprite the atlas
/// lacks shows nothing.
std::vector<std::uint8_t> paint(const Composition& composition);

} // namespace portraits
