#include "base/resources.h"

#include <filesystem>
#include <fstream>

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
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(path, std::ios::binary);
    if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        fail("cannot read " + fs::path(path).filename().string());
    }
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::absolute(path).parent_path(), error);
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) fs::rename(temporary, path, error);
    if (!out || error) {
        fs::remove(temporary, error);
        fail("cannot write " + fs::path(path).filename().string());
    }
}
