// annals-world-builder [--replace] [--populate N | --twice-populated] FOLDER: builds the preset world from the tables
// in FOLDER (data/world) and writes its working files there. The working files are the world's source, which the
// editor changes, so a folder that already holds a world keeps it unless --replace says to build it anew from the
// tables. A world populated N times over (--twice-populated is 2) is for measuring, never shipped.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "base/log.h"
#include "characters/names.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "world_builder/world_builder.h"

namespace {

/// The multiple of `--populate`, or 0 for a word that is not one from 1 to 16.
int multipleOf(std::string_view word) {
    int multiple = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), multiple);
    return error == std::errc{} && end == word.data() + word.size() && multiple >= 1 && multiple <= 16 ? multiple : 0;
}

} // namespace

int main(int argumentCount, char** arguments) try {
    bool replace = false;
    int multiple = 1, at = 1;
    for (; at < argumentCount - 1; ++at) {
        const std::string_view option = arguments[at];
        if (option == "--replace")
            replace = true;
        else if (option == "--twice-populated")
            multiple = 2;
        else if (option == "--populate" && at + 2 < argumentCount && multipleOf(arguments[at + 1]) > 0)
            multiple = multipleOf(arguments[++at]);
        else
            break;
    }
    if (at != argumentCount - 1) {
        std::cerr << "usage: annals-world-builder [--replace] [--populate N | --twice-populated] data/world\n"
                  << "N, from 1 to 16, is how many times the shipped world's population the court holds.\n";
        return 2;
    }
    const std::string folder = arguments[at];
    if (!replace && std::filesystem::exists(folder + "/presave/fperson.txt")) {
        std::cerr << folder << " already holds a world, perhaps with the editor's work in it. To build it anew from"
                  << " the tables and lose that work, give --replace.\n";
        return 1;
    }
    setLogSink([](std::string_view) {});
    buildWorld(folder, shippedWorldSeed, multiple);
    const std::vector<std::string> faults = addp::savef(folder);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    std::cout << dns::persons.size() << " characters, " << dns::liveperson.size()
              << " of them living. The mightiest:\n";
    for (const int id : dns::powerp) std::cout << "  " << id << ' ' << dns::rename(id) << ' ' << who(id).eff << '\n';
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
