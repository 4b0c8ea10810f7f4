// annals-world-builder [--replace] [--twice-populated] FOLDER: builds the preset world from the tables in FOLDER
// (data/world) and writes its working files there. The working files are the world's source, which the editor
// changes, so a folder that already holds a world keeps it unless --replace says to build it anew from the tables.
// The twice-populated world is for measuring, never shipped.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "base/log.h"
#include "characters/names.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "world_builder/world_builder.h"

int main(int argumentCount, char** arguments) try {
    bool replace = false, twice = false;
    int at = 1;
    for (; at < argumentCount - 1; ++at) {
        const std::string_view option = arguments[at];
        if (option == "--replace")
            replace = true;
        else if (option == "--twice-populated")
            twice = true;
        else
            break;
    }
    if (at != argumentCount - 1) {
        std::cerr << "usage: annals-world-builder [--replace] [--twice-populated] data/world\n";
        return 2;
    }
    const std::string folder = arguments[at];
    if (!replace && std::filesystem::exists(folder + "/presave/fperson.txt")) {
        std::cerr << folder << " already holds a world, perhaps with the editor's work in it. To build it anew from"
                  << " the tables and lose that work, give --replace.\n";
        return 1;
    }
    setLogSink([](std::string_view) {});
    buildWorld(folder, shippedWorldSeed, twice ? Crowding::twice : Crowding::shipped);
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
