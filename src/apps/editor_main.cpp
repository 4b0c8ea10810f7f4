// annals-editor [--lang 0|1] [FOLDER]: the world editor, on the world in FOLDER (data/world).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "base/random.h"
#include "editor/screens/editor.h"

namespace {

/// The world to open when none is named: the one in the folder where the editor is started, else the world of the
/// project that it was built in (its program stands in the project's build/bin), so that it opens from anywhere.
std::string defaultWorld() {
    const auto isWorld = [](const std::filesystem::path& folder) {
        std::error_code error;
        return std::filesystem::is_directory(folder / "presave", error);
    };
    if (isWorld("data/world")) return "data/world";
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path project = program.parent_path().parent_path().parent_path() / "data/world";
    return !error && isWorld(project) ? project.string() : "data/world";
}

} // namespace

int main(int argc, char** argv) {
    const char* const locale = std::getenv("LANG");
    int language = locale && std::string_view(locale).starts_with("zh") ? 0 : 1;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i], next = i + 1 < argc ? argv[i + 1] : "";
        if (argument == "--lang" && (next == "0" || next == "1")) {
            language = next[0] - '0';
            ++i;
        } else if (argument.starts_with('-')) {
            std::cerr << "usage: annals-editor [--lang 0|1] [FOLDER]    0 is Chinese, 1 English\n";
            return 2;
        } else {
            folder = argument;
        }
    }
    if (folder.empty()) folder = defaultWorld();
    seedRandom(std::random_device()());
    return ui::run(argc, argv, addp::editorWindow(), [&] { addp::start(folder, language); });
}
