/*
 * Paints a composition into one square RGBA picture. It starts from full transparency and lays the
 * sprites over one another in layer order, each pixel tinted first and then blended by its alpha.
 * Layers without a sprite, or whose sprite the atlas lacks, are skipped.
 */
#include "portraits/painter.h"

#include <algorithm>
#include <cmath>

namespace portraits {
namespace {

/// Lays a colour over a pixel.
void blend(std::uint8_t* pixel, const Rgb& colour, int alpha) {
    if (alpha == 255 || pixel[3] == 0) {
        std::ranges::copy(colour, pixel);
        pixel[3] = alpha;
        return;
    }
    // Both weights are scaled by 255 to stay in whole numbers. Colour 200 at alpha 128 over an
    // opaque 100 gives weights 32640 and 32385, hence 150, still opaque. The total cannot be zero,
    // as the cases above have returned.
    const int over = alpha * 255, under = pixel[3] * (255 - alpha), total = over + under;
    for (int i = 0; i < 3; ++i) pixel[i] = (colour[i] * over + pixel[i] * under + total / 2) / total;
    pixel[3] = (total + 127) / 255;
}

void paintSprite(std::vector<std::uint8_t>& picture, const Sprite& sprite, Tint tint) {
    const bool plain = tint == Tint{};
    const auto* source = reinterpret_cast<const std::uint8_t*>(sprite.rgba.data());
    // No byte equals -1, so the first visible pixel is sure to be tinted.
    Rgb last{-1}, lastTinted{}; // flat art repeats its colours, and tinting is the dear part
    for (int row = 0; row < sprite.height; ++row) {
        // Nothing is clipped here, so the sprite must lie within the portrait.
        std::uint8_t* target = picture.data() + ((sprite.y + row) * side + sprite.x) * 4;
        for (int column = 0; column < sprite.width; ++column, source += 4, target += 4) {
            if (source[3] == 0) continue;
            if (source[0] != last[0] || source[1] != last[1] || source[2] != last[2]) {
                last = {source[0], source[1], source[2]};
                lastTinted = plain ? last : tinted(last, tint);
            }
            blend(target, lastTinted, source[3]);
        }
    }
}

} // namespace

Rgb tinted(Rgb colour, Tint tint) {
    const auto [red, green, blue] = colour;
    const int high = std::max({red, green, blue});
    const float range = high - std::min({red, green, blue});
    const float value = std::min(high * std::clamp(tint.value, 0, 300) * 0.01F, 255.0F);
    // A grey has no hue to turn, and returning here also keeps black from dividing by zero below.
    if (range == 0) return {int(value + 0.5F), int(value + 0.5F), int(value + 0.5F)};

    const float saturation = std::min(range / high * std::clamp(tint.saturation, 0, 200) * 0.01F, 1.0F);
    // The hue in sixths of the wheel, kept positive.
    float hue = high == red     ? (green - blue) / range
                : high == green ? 2 + (blue - red) / range
                                : 4 + (red - green) / range;
    // The 12 outweighs any negative turn, which matters because the cast below rounds towards
    // zero.
    hue += tint.hue % 360 / 60.0F + 12;
    // Pure red turned by 120 degrees has hue 14: the offsets 5, 3 and 1 give places 1, 5 and 3,
    // hence 0, 255 and 0, which is green.
    const auto channel = [&](int offset) {
        float place = hue + offset;
        place -= 6 * int(place / 6);
        return int(value * (1 - saturation * std::clamp(std::min(place, 4 - place), 0.0F, 1.0F)) + 0.5F);
    };
    return {channel(5), channel(3), channel(1)};
}

std::vector<std::uint8_t> paint(const Composition& composition) {
    std::vector<std::uint8_t> picture(side * side * 4);
    for (const Part& part : composition.parts) {
        if (part.sprite.empty()) continue;
        if (const Sprite* sprite = atlasOf(part.sprite).find(part.sprite)) paintSprite(picture, *sprite, part.tint);
    }
    return picture;
}

} // namespace portraits
