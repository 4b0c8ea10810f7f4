/*
 * Parses atlas files into named sprites, writes them back, and shares loaded atlases through one
 * map. Reading checks the header lines but leaves the pixels packed; a lookup unpacks them into
 * their entry, where later lookups find them. Sprite pointers from a shared atlas point into that
 * map, so unloading ends their life.
 */
#include "portraits/atlas.h"

#include <sstream>

#include "base/compression.h"
#include "base/resources.h"

namespace portraits {
namespace {

std::map<std::string, Atlas, std::less<>> loaded;

// Subtracting from the side avoids a sum of two file numbers that could overflow. From 100, a
// length of 92 fits and 93 does not.
bool liesWithin(int start, int length) { return start >= 0 && length >= 0 && length <= side - start; }

} // namespace

Atlas::Atlas(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        std::istringstream line{std::string(bytes.substr(0, lineEnd))};
        std::string name;
        Sprite sprite;
        std::size_t size = 0;
        line >> name >> sprite.x >> sprite.y >> sprite.width >> sprite.height >> size;
        // Only bytes.size() - lineEnd - 1 bytes follow the newline, so a size equal to the
        // difference is already one too many.
        if (!line || lineEnd == bytes.npos || size >= bytes.size() - lineEnd || !liesWithin(sprite.x, sprite.width) ||
            !liesWithin(sprite.y, sprite.height)) {
            fail("a damaged atlas");
        }
        entries_[name] = {sprite, std::string(bytes.substr(lineEnd + 1, size))};
        bytes.remove_prefix(lineEnd + 1 + size);
    }
}

const Sprite* Atlas::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    auto& [sprite, packed] = found->second;
    if (sprite.rgba.empty()) sprite.rgba = decompress(packed);
    // The painter reads four bytes a pixel on the strength of this check.
    if (std::ssize(sprite.rgba) != sprite.width * sprite.height * 4) fail("a damaged sprite");
    return &sprite;
}

void Atlas::add(const std::string& name, const Sprite& sprite) { entries_[name] = {sprite, compress(sprite.rgba)}; }

std::string Atlas::bytes() const {
    std::ostringstream file;
    for (const auto& [name, entry] : entries_) {
        const Sprite& sprite = entry.sprite;
        file << name << ' ' << sprite.x << ' ' << sprite.y << ' ' << sprite.width << ' ' << sprite.height << ' '
             << entry.packed.size() << '\n'
             << entry.packed;
    }
    return file.str();
}

Atlas& atlasOf(std::string_view sprite) {
    const std::string name(sprite.starts_with("faceico") ? "faceico" : sprite.substr(0, sprite.find('_')));
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    // The resource is read before the map changes, so a failed read leaves no entry behind.
    return loaded.emplace(name, Atlas(resources::read("body/" + name))).first->second;
}

void unloadAtlases() { loaded.clear(); }

} // namespace portraits
