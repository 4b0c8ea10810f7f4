// The compressor of the dictionaries, the preset world and the large save files. All of these fail loudly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How hard `compress` works. The game's own files are packed once, at the slow level that makes them smallest; what
/// a save writes while the player waits is packed at a fast one. Any level reads the same.
namespace packing {
constexpr int smallest = 9, fast = 3;
}

/// Compresses bytes, with a checksum.
std::string compress(std::string_view bytes, int level = packing::smallest);
/// The inverse; fails on damaged or truncated data, and on data that would unpack to more than the bound that
/// `unpackedBound` tells.
std::string decompress(std::string_view bytes);
/// The most that a frame of this many packed bytes may unpack to; and so the most that a file of them may, all its
/// frames together.
std::size_t frameBound(std::size_t packedBytes);
/// The most that `decompress` makes of these bytes, told from the frame's header alone: the size that it declares, or
/// where it declares none, the bound on a frame of its size.
std::size_t unpackedBound(std::string_view bytes);
/// The size that a frame's header declares, from its first bytes; none where they declare none or are no frame.
std::optional<std::size_t> declaredSize(std::string_view header);

/// A text as the compressed files hold it: UTF-16LE, compressed.
std::string packText(std::string_view text, int level = packing::smallest);
/// The inverse.
std::string unpackText(std::string_view bytes);
/// The UTF-16LE bytes of a packed text; fails on an odd number of them.
std::string unpackUtf16(std::string_view bytes);
/// The same into `buffer`, which it enlarges where it must and never shrinks, so that one buffer serves many files
/// in turn; gives the bytes unpacked, at its start.
std::string_view unpackUtf16Into(std::string_view bytes, std::string& buffer);
