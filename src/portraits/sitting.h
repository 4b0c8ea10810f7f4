// One composition in the making, as the face and the wardrobe share it.
#pragma once

#include <initializer_list>

#include "portraits/composition.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/relations.h"

namespace portraits {

/// A character who sits for a portrait, and the layers so far.
struct Sitting {
    const person& p;
    int top; ///< The highest office or title.
    bool young; ///< Drawn from the children's atlases.
    Composition layers;

    bool male() const { return p.sex() == Sex::male; }
    /// Monks and nuns have shaven heads.
    bool ordained() const { return top == Office::monk || top == Office::abbot; }
    /// A cell of the face record.
    int cell(int index) const { return p.face[index]; }
    /// The full name of a sprite in the atlas of this age and sex.
    std::string spriteName(const std::string& part) const {
        return 'c' + std::to_string(young ? p.sex() - 2 : p.sex()) + '_' + part;
    }
    /// Puts a sprite on a layer.
    void show(Layer layer, const std::string& part, Tint tint = {}) { layers[layer] = {spriteName(part), tint}; }
    /// Empties some layers.
    void hide(std::initializer_list<Layer> hidden) {
        for (const Layer layer : hidden) layers[layer] = {};
    }
};

/// A part's word with its variant and suffix, such as "acch14_u_c".
inline std::string variant(const char* word, int number, const char* suffix = "") {
    return word + std::to_string(number) + suffix;
}

/// Gives a child the outfit of its station.
void dressChild(Sitting& s);
/// Gives an adult the outfit and headwear of their station.
void dressAdult(Sitting& s);

} // namespace portraits
