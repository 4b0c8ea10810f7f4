#include "persistence/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/failure.h"

namespace {

int held = -1;

} // namespace

bool holdDataFolder(const std::string& folder) {
    releaseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/in_use.lock";
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) fail("in_use.lock: " + std::generic_category().message(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK) return false;
        fail("in_use.lock: " + std::generic_category().message(reason));
    }
    held = descriptor;
    return true;
}

void releaseDataFolder() {
    if (held >= 0) ::close(held);
    held = -1;
}
