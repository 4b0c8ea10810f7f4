#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/resources.h"
#include "support/scratch_folder.h"

// A file, or a link to one, is read whole; a pipe that nothing writes to, a folder or nothing at all fails at once,
// rather than holding the game until something writes.
TEST(Files, OnlyAFileIsReadAndNothingElseIsWaitedFor) {
    const ScratchFolder folder;
    const std::string file = folder.path() + "/file", link = folder.path() + "/link", pipe = folder.path() + "/pipe";
    const std::string bytes = std::string("a\0b", 3) + std::string(200'000, 'c');
    writeFile(file, bytes);
    std::filesystem::create_symlink(file, link);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(readFile(link), bytes);
    writeFile(file, "");
    EXPECT_EQ(readFile(file), "");
    for (const std::string& other : {pipe, folder.path(), folder.path() + "/none"})
        EXPECT_THAT([&] { readFile(other); }, testing::ThrowsMessage<Failure>(testing::HasSubstr("cannot read")))
            << other;
}
