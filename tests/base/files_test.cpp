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
    std::string bytes(200'003, 'c');
    bytes.replace(0, 3, std::string_view("a\0b", 3));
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

// A link planted under the name a file is first written to, to the file itself or to one elsewhere: the write makes
// the file anew, and nothing that the link points to changes.
TEST(Files, AWriteGoesThroughNoLinkPlantedBesideTheFile) {
    const ScratchFolder folder;
    const std::string file = folder.path() + "/file", outside = folder.path() + "/outside";
    for (const std::string& target : {file, outside, folder.path() + "/none"}) {
        SCOPED_TRACE(target);
        writeFile(file, "old");
        writeFile(outside, "outside");
        std::filesystem::create_symlink(target, file + ".new");
        writeFile(file, "new");
        EXPECT_EQ(readFile(file), "new");
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(readFile(outside), "outside");
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/none"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file + ".new")));
    }
}
