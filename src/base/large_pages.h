// The world is a few hundred megabytes of small blocks, and the rules hop between them at random: a party touches
// the feelings of a thousand guests and their kin. With ordinary 4 KB pages the processor's cache of page addresses
// misses on most of those hops, so the heap asks to be backed by 2 MB pages where the system allows it.
#pragma once

#include <cstddef>

namespace memory {

/// Advises the system that the heap, as far as it reaches now, may use large pages. Cheap when the heap has not
/// grown since the last call; does nothing where large pages are not to be had. Changes nothing the game computes.
void preferLargePages();

/// The same for a large block that is about to be filled, such as a list of millions of cells: far fewer pages to
/// map as it is first written. Does nothing for a small block or where large pages are not to be had.
void preferLargePages(void* start, std::size_t bytes);

/// Makes `buffer` (a string or vector) at least `size` long; where it grows, the new block is marked before it is
/// first written.
template <class Buffer>
void enlargeOnLargePages(Buffer& buffer, std::size_t size) {
    if (buffer.size() >= size) return;
    buffer.reserve(size);
    preferLargePages(buffer.data(), size * sizeof(*buffer.data()));
    buffer.resize(size);
}

/// Whether the heap's start, as it reaches now, is marked for large pages (false where the system has none).
bool heapPrefersLargePages();

} // namespace memory
