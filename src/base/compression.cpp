#include "base/compression.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

#include "base/failure.h"
#include "base/large_pages.h"
#include "base/utf.h"

namespace {

/// Far above any file of the game; a damaged header must not exhaust the memory.
constexpr unsigned long long largestContent = 1ULL << 30;

std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result)) fail(std::string("compression: ") + ZSTD_getErrorName(result));
    return result;
}

} // namespace

std::string compress(std::string_view bytes, int level) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context) fail("compression: out of memory");
    checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level));
    checked(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1));
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(checked(ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size())));
    return packed;
}

/// How large a frame may unpack: to no more than `largestRatio` times its packed bytes, or `smallFloor`, whichever is
/// more. What the game writes stays well inside: the saves pack to between a fourth and a seventh, the dictionaries
/// and the preset world to at most a fourteenth, and of the sprites, which pack to up to a twenty-first, none unpacks
/// to a tenth of the floor. Only small files pack better, such as the persons of a life just begun, all alike and all
/// but empty, and the floor holds them. A frame of nothing but zeros packs to a thirty-thousandth: held to this bound,
/// a planted frame of a few kilobytes costs at most a megabyte, and a larger one some five times what a save file of
/// its size costs.
constexpr unsigned long long largestRatio = 32, smallFloor = 1ULL << 20;

std::size_t frameBound(std::size_t packedBytes) {
    return std::min(largestContent, std::max(smallFloor, packedBytes * largestRatio));
}

std::size_t unpackedBound(std::string_view bytes) {
    const unsigned long long declared = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    const bool told = declared != ZSTD_CONTENTSIZE_ERROR && declared != ZSTD_CONTENTSIZE_UNKNOWN;
    return told ? std::min<unsigned long long>(declared, largestContent + 1) : frameBound(bytes.size());
}

std::optional<std::size_t> declaredSize(std::string_view header) {
    const unsigned long long declared = ZSTD_getFrameContentSize(header.data(), header.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR || declared == ZSTD_CONTENTSIZE_UNKNOWN) return std::nullopt;
    return static_cast<std::size_t>(std::min<unsigned long long>(declared, largestContent + 1));
}

namespace {

/// Unpacks into `content`, from its start, enlarging it where it must; gives the length unpacked.
std::size_t decompressInto(std::string_view bytes, std::string& content) {
    const unsigned long long declared = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR) fail("compression: not compressed data");
    const bool told = declared != ZSTD_CONTENTSIZE_UNKNOWN;
    // Whether a header lies about the size or the bytes truly unpack to it, nothing gets past the bound; and since a
    // size within it costs no more than the bound, a frame that tells one is unpacked in one piece.
    const unsigned long long bound = frameBound(bytes.size());
    const auto tooLarge = [] { fail("compression: larger than any file of the game"); };
    if (told && declared > bound) tooLarge();
    if (told) {
        memory::enlargeOnLargePages(content, declared);
        return checked(ZSTD_decompress(content.data(), declared, bytes.data(), bytes.size()));
    }
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context) fail("compression: out of memory");
    std::size_t room = std::min<unsigned long long>(bound, bytes.size() * 4 + 1024);
    memory::enlargeOnLargePages(content, room);
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    ZSTD_outBuffer out{content.data(), room, 0};
    for (;;) {
        const std::size_t left = checked(ZSTD_decompressStream(context.get(), &out, &in));
        if (left == 0) break;
        if (in.pos == in.size && out.pos < out.size) fail("compression: the data ends too soon");
        if (out.pos == out.size) {
            if (room >= bound) tooLarge();
            room = std::min<unsigned long long>(bound, room * 2 + 1024);
            memory::enlargeOnLargePages(content, room);
            out = {content.data(), room, out.pos};
        }
    }
    if (in.pos != in.size) fail("compression: bytes after the end");
    return out.pos;
}

} // namespace

std::string decompress(std::string_view bytes) {
    std::string content;
    content.resize(decompressInto(bytes, content));
    return content;
}

std::string packText(std::string_view text, int level) { return compress(utf::toUtf16(text), level); }

std::string unpackText(std::string_view bytes) { return utf::fromUtf16(decompress(bytes)); }

std::string unpackUtf16(std::string_view bytes) {
    std::string utf16;
    utf16.resize(unpackUtf16Into(bytes, utf16).size());
    return utf16;
}

std::string_view unpackUtf16Into(std::string_view bytes, std::string& buffer) {
    const std::size_t length = decompressInto(bytes, buffer);
    if (length % 2 != 0) fail("UTF-16 text ends in the middle of a character");
    return {buffer.data(), length};
}
