#include "base/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace resources {
namespace {
std::string chosenFolder;
}

const std::string& folder() {
    if (chosenFolder.empty())
        chosenFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/annals";
    return chosenFolder;
}

void setFolder(std::string path) { chosenFolder = std::move(path); }

std::string path(std::string_view name) { return folder() + '/' + std::string(name); }

std::string read(std::string_view name) {
    if (!fs::is_regular_file(path(name))) fail("the game's resource \"" + std::string(name) + "\" is missing");
    return readFile(path(name));
}

} // namespace resources

std::string readFile(const std::string& path) {
    const auto cannot = [&] { fail("cannot read " + fs::path(path).filename().string()); };
    // Only a file is read: a pipe or a device in its place would hold the game for as long as nothing writes to it,
    // so the opening does not wait, and what it opened is looked at before a byte is read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) cannot();
    struct stat facts {};
    std::string bytes;
    bool read = ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    if (read) bytes.resize(static_cast<std::size_t>(facts.st_size));
    for (std::size_t done = 0; read && done < bytes.size();) {
        const ssize_t step = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR) continue;
        read = step > 0;
        if (read) done += static_cast<std::size_t>(step);
    }
    ::close(descriptor);
    if (!read) cannot();
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::absolute(path).parent_path(), error);
    const std::string temporary = path + ".new";
    // Whatever stands under the temporary name is removed and the file made anew, never opened: a link planted there,
    // to the file itself or to one elsewhere, would otherwise be written through.
    fs::remove(temporary, error);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool written = descriptor >= 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t step = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR) continue;
        written = step > 0;
        if (written) done += static_cast<std::size_t>(step);
    }
    if (descriptor >= 0 && ::close(descriptor) != 0) written = false;
    if (written) fs::rename(temporary, path, error);
    if (!written || error) {
        // Only what this call made is removed; where it could not make the file, what stands there is not its own.
        if (descriptor >= 0) fs::remove(temporary, error);
        fail("cannot write " + fs::path(path).filename().string());
    }
}
