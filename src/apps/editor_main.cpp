// annals-editor [--lang 0|1] [FOLDER]: the world editor, on the world in FOLDER (data/world).
#include <cstdlib>
#include <iostream>
#include <random>

#include "base/random.h"
#include "editor/screens/editor.h"

int main(int argc, char** argv) {
    const char* const locale = std::getenv("LANG");
    int language = locale && std::string_view(locale).starts_with("zh") ? 0 : 1;
    std::string folder = "data/world";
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
    seedRandom(std::random_device()());
    return ui::run(argc, argv, addp::editorWindow(), [&] { addp::start(folder, language); });
}
