// A real compressed bomb: a frame of a few tens of kilobytes that truly unpacks to a gigabyte of zeros, made as a
// planted file would be, without ever holding the gigabyte.
#pragma once

#include <zstd.h>

#include <cstdint>
#include <string>

inline std::string compressedBomb(bool declaringItsSize = true) {
    constexpr unsigned long long unpacked = 1'000'000'000;
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    if (declaringItsSize) ZSTD_CCtx_setPledgedSrcSize(context, unpacked);
    const std::string zeros(1 << 20, '\0');
    std::string out(ZSTD_CStreamOutSize(), '\0'), packed;
    for (unsigned long long left = unpacked; left > 0;) {
        const std::size_t length = std::min<unsigned long long>(left, zeros.size());
        left -= length;
        const ZSTD_EndDirective mode = left == 0 ? ZSTD_e_end : ZSTD_e_continue;
        ZSTD_inBuffer in{zeros.data(), length, 0};
        for (std::size_t pending = 1; in.pos < in.size || (mode == ZSTD_e_end && pending != 0);) {
            ZSTD_outBuffer step{out.data(), out.size(), 0};
            pending = ZSTD_compressStream2(context, &step, &in, mode);
            packed.append(out.data(), step.pos);
        }
    }
    ZSTD_freeCCtx(context);
    return packed;
}

/// A frame that truly unpacks to `unpacked` bytes and packs about `ratio` times smaller, as the most a planted file can
/// hold within a bound on the ratio: bytes that do not pack, and then zeros.
inline std::string frameOfRatio(std::size_t unpacked, double ratio, bool declaringItsSize = true) {
    std::string content(unpacked, '\0');
    std::uint32_t draw = 7;
    for (std::size_t at = 0; at < static_cast<std::size_t>(unpacked / ratio); ++at)
        content[at] = static_cast<char>((draw = draw * 1'103'515'245 + 12'345) >> 24);
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    if (declaringItsSize) ZSTD_CCtx_setPledgedSrcSize(context, unpacked);
    std::string packed(ZSTD_compressBound(unpacked), '\0');
    ZSTD_inBuffer in{content.data(), content.size(), 0};
    ZSTD_outBuffer out{packed.data(), packed.size(), 0};
    while (ZSTD_compressStream2(context, &out, &in, ZSTD_e_end) != 0) {
    }
    ZSTD_freeCCtx(context);
    packed.resize(out.pos);
    return packed;
}
