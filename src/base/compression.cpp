#include "base/compression.h"

#include <zstd.h>

#include <memory>

#include "base/failure.h"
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

std::string decompress(std::string_view bytes) {
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size > largestContent) fail("compression: not compressed data");
    std::string content(size, '\0');
    content.resize(checked(ZSTD_decompress(content.data(), content.size(), bytes.data(), bytes.size())));
    return content;
}

std::string packText(std::string_view text, int level) { return compress(utf::toUtf16(text), level); }

std::string unpackText(std::string_view bytes) { return utf::fromUtf16(decompress(bytes)); }

std::string unpackUtf16(std::string_view bytes) {
    std::string utf16 = decompress(bytes);
    if (utf16.size() % 2 != 0) fail("UTF-16 text ends in the middle of a character");
    return utf16;
}
