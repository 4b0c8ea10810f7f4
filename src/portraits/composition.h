// What a portrait is made of. A composition names the sprite and the tint of each layer; it follows from the
// character alone, never from the portrait drawn before it.
#pragma once

#include <array>
#include <string>

#include "state/person.h"

namespace portraits {

/// The layers, back to front. "acch" is headwear; a name that ends in "_c" is the part that takes a dye.
enum class Layer {
    acch_b, ///< Headwear behind the head.
    acch_b_c,
    bhair, ///< Back hair.
    body,
    cloth, ///< The outfit.
    cloth_c,
    ear,
    bhairb, ///< Back hair that falls over the shoulders.
    mou, ///< Nose and mouth.
    om, ///< Age around the mouth.
    eye,
    eyeb, ///< The irises.
    oe, ///< Age around the eyes.
    brow,
    accf, ///< A scar.
    fhair_b0, ///< Loose locks beside the face.
    fhair_b, ///< Front hair of the few styles that lie beneath the rest.
    fhair, ///< Front hair.
    acch_u, ///< Headwear beneath its ornaments.
    acch_u_c,
    acch,
    acch_c,
    ico, ///< The mark of the sex.
    count
};

/// A change of colour. The default changes nothing.
struct Tint {
    int hue = 0; ///< A turn of the colour wheel, in degrees.
    int saturation = 100, value = 100; ///< Factors, in percent.
    bool operator==(const Tint&) const = default;
};

/// What one layer shows. It is hidden when it names no sprite.
struct Part {
    std::string sprite;
    Tint tint;
};

/// All the layers of one portrait.
struct Composition {
    std::array<Part, static_cast<int>(Layer::count)> parts;

    Part& operator[](Layer layer) { return parts[static_cast<int>(layer)]; }
    const Part& operator[](Layer layer) const { return parts[static_cast<int>(layer)]; }
};

/// The age at which a character is shown.
enum class Form { byAge, young, adult };

/// Composes a character's portrait. Fails on a face record whose parts are out of range.
Composition showface(person& p, Form isy = Form::byAge);

} // namespace portraits
