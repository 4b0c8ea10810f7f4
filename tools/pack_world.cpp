// Makes the resources from which a new life starts out of the world's working files, and refuses a world with faults.
//
//     pack-world WORLD_FOLDER OUTPUT_FOLDER
//
// The files go by their bare names: "preperson/fperson.bytes" becomes OUTPUT_FOLDER/preperson/fperson.
#include <filesystem>
#include <iostream>

#include "base/log.h"
#include "base/resources.h"
#include "editor/model/opening.h"
#include "editor/model/validator.h"
#include "editor/model/working_files.h"

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 3) {
        std::cerr << "usage: pack-world data/world OUTPUT_FOLDER\n";
        return 2;
    }
    setLogSink([](std::string_view) {});
    const std::string world = arguments[1], output = arguments[2];
    addp::openWorld(world, /*language=*/1);
    if (const std::vector<std::string> faults = addp::validateWorld(); !faults.empty()) {
        std::cerr << "The world in " << world << " has faults; mend them in the editor:\n";
        for (const std::string& fault : faults) std::cerr << "  " << fault << '\n';
        return 1;
    }
    for (const auto& [name, bytes] : addp::presetResources()) {
        const std::filesystem::path file =
            std::filesystem::path(output) / std::filesystem::path(name).replace_extension();
        std::filesystem::create_directories(file.parent_path());
        writeFile(file, bytes);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
