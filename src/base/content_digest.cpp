/*
 * Hashes bytes in stripes of 32, each of four lanes taking one 8-byte word per stripe. `add`
 * carries an unfinished stripe over in `pending_`, so how the input is cut into pieces doesn't
 * affect the digest. `value` folds lanes, length and leftover bytes into a local result, leaving
 * the state ready for more.
 */
#include "base/content_digest.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace {

constexpr std::uint64_t prime1 = 0x9e3779b185ebca87, prime2 = 0xc2b2ae3d27d4eb4f, prime3 = 0x165667b19e3779f9;

// Copies because `bytes` may be unaligned; the word follows the machine's byte order, and so does
// the digest.
std::uint64_t word(const char* bytes) {
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Each lane takes every fourth word; multiplying by an odd number loses no bit of it.
std::uint64_t round(std::uint64_t lane, std::uint64_t input) { return std::rotl(lane + input * prime2, 31) * prime1; }

/// Spreads every bit of the value over all of them.
std::uint64_t avalanche(std::uint64_t value) {
    value ^= value >> 33;
    value *= prime2;
    value ^= value >> 29;
    value *= prime3;
    return value ^ (value >> 32);
}

} // namespace

void ContentDigest::mix(const char* bytes) {
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) lanes_[lane] = round(lanes_[lane], word(bytes + 8 * lane));
}

void ContentDigest::add(std::string_view bytes) {
    length_ += bytes.size();
    if (pendingSize_ > 0) {
        // With 20 bytes pending and 50 added, 12 complete the stripe, 32 are mixed straight from
        // the input and 6 wait.
        const std::size_t taken = std::min(stripe - pendingSize_, bytes.size());
        std::memcpy(pending_.data() + pendingSize_, bytes.data(), taken);
        pendingSize_ += taken;
        bytes.remove_prefix(taken);
        // Going on would let the final copy overwrite the bytes still pending.
        if (pendingSize_ < stripe) return;
        mix(pending_.data());
        pendingSize_ = 0;
    }
    for (; bytes.size() >= stripe; bytes.remove_prefix(stripe)) mix(bytes.data());
    std::memcpy(pending_.data(), bytes.data(), bytes.size());
    pendingSize_ = bytes.size();
}

std::uint64_t ContentDigest::value() const {
    std::uint64_t result = length_ * prime3;
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane)
        result = std::rotl(result ^ avalanche(lanes_[lane]), 27) * prime1 + prime3;
    // The last bytes of an unfinished stripe, one at a time.
    for (std::size_t i = 0; i < pendingSize_; ++i)
        result = std::rotl(result ^ (static_cast<unsigned char>(pending_[i]) * prime3), 11) * prime1;
    return avalanche(result);
}

// Sixteen digits fit any value; leading zeros are not written, so 255 gives `ff`.
std::string hexOf(std::uint64_t digest) {
    char text[16];
    return {text, std::to_chars(text, text + sizeof text, digest, 16).ptr};
}

std::uint64_t digestOf(std::string_view bytes) {
    ContentDigest digest;
    digest.add(bytes);
    return digest.value();
}
