#include "base/large_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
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
