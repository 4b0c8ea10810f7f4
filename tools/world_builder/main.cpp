// annals-world-builder FOLDER: builds the preset world from the tables in FOLDER (data/world) and writes it there.
#include <iostream>

#include "base/log.h"
#include "characters/names.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "world_builder/world_builder.h"

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 2) {
        std::cerr << "usage: annals-world-builder data/world\n";
        return 2;
    }
    setLogSink([](std::string_view) {});
    buildWorld(arguments[1]);
    const std::vector<std::string> faults = addp::savef(arguments[1]);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    std::cout << dns::persons.size() << " characters, " << dns::liveperson.size()
              << " of them living. The mightiest:\n";
    for (const int id : dns::powerp) std::cout << "  " << id << ' ' << dns::rename(id) << ' ' << who(id).eff << '\n';
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
