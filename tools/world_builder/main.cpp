// annals-world-builder [--twice-populated] FOLDER: builds the preset world from the tables in FOLDER (data/world) and
// writes it there. The twice-populated world is for measuring, never shipped.
#include <iostream>
#include <string_view>

#include "base/log.h"
#include "characters/names.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "world_builder/world_builder.h"

int main(int argumentCount, char** arguments) try {
    const bool twice = argumentCount == 3 && std::string_view(arguments[1]) == "--twice-populated";
    if (argumentCount != 2 && !twice) {
        std::cerr << "usage: annals-world-builder [--twice-populated] data/world\n";
        return 2;
    }
    const std::string folder = arguments[argumentCount - 1];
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
