// Checks the composition files and writes them into a source file, so that a malformed row fails the build.
//
//     embed-compositions OUTPUT.cpp FILE...
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "chronicle/notation.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: embed-compositions OUTPUT.cpp FILE...");
    std::vector<std::string> texts;
    chronicle::AgeNames ages;
    for (int i = 2; i < argc; ++i) {
        std::ostringstream text;
        if (!(text << std::ifstream(argv[i]).rdbuf())) throw std::runtime_error(std::string("cannot read ") + argv[i]);
        texts.push_back(text.str());
        // An age is named once for all the files.
        for (auto& [name, years] : chronicle::agesIn(texts.back(), argv[i])) {
            if (!ages.emplace(name, years).second)
                throw std::runtime_error(std::string(argv[i]) + ": the age '" + name + "' is named twice");
        }
    }
    // The files follow one another, each with a line of its own after it; which lines are whose is written beside
    // them, so that a reader of a row can name the file and line it stands on.
    std::string rows, files;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        chronicle::parseRows(texts[i], argv[i + 2], &ages);
        rows += texts[i] + "\n";
        const std::string path = argv[i + 2];
        files += "data/chronicle/" + path.substr(path.find_last_of('/') + 1) + " " +
                 std::to_string(std::ranges::count(texts[i], '\n') + 1) + "\n";
    }
    std::ofstream output(argv[1]);
    output << "// Made from data/chronicle/ by embed-compositions.\n"
           << "namespace chronicle {\nextern const char compositionSource[] = R\"rows(" << rows << ")rows\";\n"
           << "extern const char compositionFiles[] = R\"rows(" << files << ")rows\";\n}\n";
    if (!output.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
