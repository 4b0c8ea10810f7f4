// The world is a few hundred megabytes of small blocks, and the rules hop between them at random: a party touches
// the feelings of a thousand guests and their kin. With ordinary 4 KB pages the processor's cache of page addresses
// misses on most of those hops, so the heap asks to be backed by 2 MB pages where the system allows it.
#pragma once

namespace memory {

/// Advises the system that the heap, as far as it reaches now, may use large pages. Cheap when the heap has not
/// grown since the last call; does nothing where large pages are not to be had. Changes nothing the game computes.
void preferLargePages();

/// Whether the heap's start, as it reaches now, is marked for large pages (false where the system has none).
bool heapPrefersLargePages();

} // namespace memory
