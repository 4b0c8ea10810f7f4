// A fast digest of a file's bytes, to tell whether it is still as it was written: one changed bit changes it. It takes
// the bytes in pieces of any size, so a file that grows can be followed without being read again, and a large one can
// be read in slices. It guards against damage, not against someone who wants to forge a file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ContentDigest {
public:
    void add(std::string_view bytes);
    /// The digest of all the bytes added so far; more may follow.
    std::uint64_t value() const;
    std::uint64_t length() const { return length_; }

private:
    static constexpr std::size_t stripe = 32;

    void mix(const char* bytes);

    std::array<std::uint64_t, 4> lanes_ = {0x243f6a8885a308d3, 0x13198a2e03707344, 0xa4093822299f31d0,
                                           0x082efa98ec4e6c89};
    std::array<char, stripe> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t length_ = 0;
};

/// The digest of one whole text.
std::uint64_t digestOf(std::string_view bytes);
/// A digest as a file holds it: in hexadecimal.
std::string hexOf(std::uint64_t digest);
