#include "base/large_pages.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace memory {
namespace {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
constexpr std::uintptr_t smallPage = 4096;
/// The heap grows by at least this much at a time, so that most of it is marked before it is first touched.
constexpr int growthStep = 64 << 20;

/// The line of the heap in the map of this process's memory, or an empty one.
std::string heapLine() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.ends_with("[heap]")) return line;
    }
    return {};
}

/// Where the heap begins, or 0 when it cannot be found.
std::uintptr_t heapStart() {
    const std::string line = heapLine();
    return line.empty() ? 0 : std::stoull(line.substr(0, line.find('-')), nullptr, 16);
}
#endif

} // namespace

void preferLargePages() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    static const std::uintptr_t start = [] {
        mallopt(M_TOP_PAD, growthStep);
        return heapStart();
    }();
    static std::uintptr_t advisedTo = 0;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(smallPage - 1);
    if (start == 0 || end <= advisedTo || end <= start) return;
    // A refusal leaves the small pages, which work as well, only slower.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    advisedTo = end;
#endif
}

void preferLargePages(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t largePage = 2 << 20;
    // Only whole large pages within the block; the advice changes nothing of what the block holds.
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + largePage - 1) & ~(largePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(largePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

bool heapPrefersLargePages() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Each mapping's line is followed by its details; "hg" among its flags marks the advice. The heap can be several
    // mappings, one for each stretch that was advised apart, and every one must carry it.
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inHeap = false, sawHeap = false;
    while (std::getline(smaps, line)) {
        const bool startsMapping =
            !line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ');
        if (startsMapping) {
            inHeap = line.ends_with("[heap]");
            sawHeap = sawHeap || inHeap;
        } else if (inHeap && line.starts_with("VmFlags:") && line.find(" hg") == std::string::npos) {
            return false;
        }
    }
    return sawHeap;
#else
    return false;
#endif
}

} // namespace memory
