// The sprites that portraits are stacked from. There is an atlas each for boys, girls, men and women; the build draws
// them (tools/art). An atlas is read when it is first asked for, and a sprite is unpacked when it is first painted.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace portraits {

/// The width and height of a portrait in pixels.
inline constexpr int side = 192;

/// The painted part of one layer, and where it lies in the portrait.
struct Sprite {
    int x = 0, y = 0, width = 0, height = 0;
    std::string rgba; ///< Four bytes a pixel, not premultiplied, top row first.
};

/// Sprites by name.
class Atlas {
public:
    Atlas() = default;
    /// Reads what `bytes` wrote; fails on damaged data.
    explicit Atlas(std::string_view bytes);

    /// Whether it holds a sprite.
    bool has(std::string_view name) const { return entries_.contains(name); }
    /// The sprite, or null.
    const Sprite* find(std::string_view name);
    /// Puts a sprite in.
    void add(const std::string& name, const Sprite& sprite);
    /// The atlas as a file: for each sprite a line "name x y width height size", then its compressed pixels.
    std::string bytes() const;

private:
    struct Entry {
        Sprite sprite;
        std::string packed;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

/// The atlas that holds a sprite of this name: "c3_ear0" lies in the resource "body/c3", and "faceico4" in
/// "body/faceico". Fails when there is no such atlas.
Atlas& atlasOf(std::string_view sprite);
/// Frees every atlas that has been read.
void unloadAtlases();

} // namespace portraits
