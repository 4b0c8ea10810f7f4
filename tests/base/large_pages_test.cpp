#include "base/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Whether this system hands out large pages to those who ask.
bool systemOffersLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

/// Whether the memory at `address` is marked for large pages.
bool prefersLargePages(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line.find(" hg") != std::string::npos;
        }
    }
    return false;
}

} // namespace

TEST(LargePages, TheWholeHeapIsMarkedAlsoAfterItGrows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    if (!systemOffersLargePages()) GTEST_SKIP() << "this system has no large pages";
    memory::preferLargePages();
    EXPECT_TRUE(memory::heapPrefersLargePages());
    // Many small blocks, as the world's maps are, push the heap past what was marked.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 100'000; ++block) blocks.push_back(std::make_unique<char[]>(1000));
    memory::preferLargePages();
    EXPECT_TRUE(memory::heapPrefersLargePages());
}

TEST(LargePages, ALargeBlockIsMarkedBeforeItIsFilled) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    if (!systemOffersLargePages()) GTEST_SKIP() << "this system has no large pages";
    std::vector<int> cells = {1, 2, 3};
    memory::enlargeOnLargePages(cells, 4 << 20);
    ASSERT_EQ(cells.size(), 4U << 20);
    EXPECT_EQ(cells[2], 3);
    // Its middle lies in a whole large page.
    EXPECT_TRUE(prefersLargePages(cells.data() + cells.size() / 2));
}
