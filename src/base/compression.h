// The compressor of the dictionaries, the preset world and the large save files. All of these fail loudly.
#pragma once

#include <string>
#include <string_view>

/// Compresses bytes, with a checksum.
std::string compress(std::string_view bytes);
/// The inverse; fails on damaged or truncated data.
std::string decompress(std::string_view bytes);

/// A text as the compressed files hold it: UTF-16LE, compressed.
std::string packText(std::string_view text);
/// The inverse.
std::string unpackText(std::string_view bytes);
