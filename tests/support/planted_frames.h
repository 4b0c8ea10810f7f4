// Packed files that someone planted in a set to take a load's memory: as much as a frame of their size may unpack to,
// in as many frames as a file can hold.
#pragma once

#include <string>

#include "base/compression.h"
#include "base/utf.h"
#include "persistence/save_sets.h"
#include "state/person.h"
#include "support/compressed_bomb.h"

/// A frame of faces that no person of any life has, as large as a small frame may unpack, in a few hundred bytes.
inline std::string tinyFrameOfFaces() {
    std::string face = "[0";
    for (int cell = 1; cell < 2 * Schedule::periods + person::faceCells; ++cell) face += ",0";
    face += "]";
    std::string faces = "[" + face;
    while (2 * (faces.size() + face.size() + 2) < frameBound(0)) faces += "," + face;
    return compress(utf::toUtf16(faces + "]"), 19);
}

/// Puts a file of faces of `frames` such frames, with its index, in the folder's place.
inline void plantFramesOfFaces(SaveFolder folder, int frames) {
    const std::string tiny = tinyFrameOfFaces();
    std::string chunks, index;
    for (int frame = 0; frame < frames; ++frame) {
        index += std::to_string(chunks.size()) + ",";
        chunks += tiny;
    }
    folder.write("persons_face_new", chunks);
    folder.write("persons_index", index);
}

/// Puts in place of the six files of persons that a late life has one frame each of 5.4 megabytes that unpacks to 32
/// times as much.
inline void plantLargeFramesOfPersons(SaveFolder folder) {
    static const std::string large = frameOfRatio(172'800'000, 32);
    folder.write("persons_value", large);
    for (int chunk = 0; chunk < 5; ++chunk) folder.write(personsChunk(chunk), large);
}
