#include "persistence/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/failure.h"

namespace {

/// The folder itself, and the lock file in it.
int heldFolder = -1, heldFile = -1;

enum class Lock { held, takenByAnother, impossible };

/// Locks what `descriptor` stands for, keeping the descriptor when it holds the lock. A descriptor open only for
/// reading takes the lock as well as any.
Lock lockOn(int descriptor, int& held) {
    if (descriptor < 0) return Lock::impossible;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        held = descriptor;
        return Lock::held;
    }
    const int reason = errno;
    ::close(descriptor);
    return reason == EWOULDBLOCK ? Lock::takenByAnother : Lock::impossible;
}

/// The lock file, when it is a file of its own in the folder: never through a link, never a device or a pipe, and
/// only for reading when it belongs to another user.
int openLockFile(const std::string& path) {
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat facts {};
    if (descriptor >= 0 && (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

bool holdDataFolder(const std::string& folder) {
    releaseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder is locked itself, so that nothing put in the lock file's place, a link or a file of another user,
    // lets two games in. The lock file is still held where it can be, since an earlier version of the game looks at
    // it alone.
    const Lock onFolder = lockOn(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), heldFolder);
    const Lock onFile = lockOn(openLockFile(folder + "/in_use.lock"), heldFile);
    if (onFolder == Lock::takenByAnother || onFile == Lock::takenByAnother) {
        releaseDataFolder();
        return false;
    }
    if (onFolder == Lock::held || onFile == Lock::held) return true;
    // Without a lock the game goes on only where it could not save anyway.
    if (::access(folder.c_str(), W_OK) != 0) return true;
    fail("the data folder cannot be locked");
}

void releaseDataFolder() {
    for (int* held : {&heldFolder, &heldFile}) {
        if (*held >= 0) ::close(*held);
        *held = -1;
    }
}
