// Checks the composition files and writes them into a source file, so that a malformed row fails the build.
//
//     embed-compositions OUTPUT.cpp FILE...
#include <fstream>
#include <iostream>
#include <sstream>

#include "chronicle/notation.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: embed-compositions OUTPUT.cpp FILE...");
    std::string rows;
    for (int i = 2; i < argc; ++i) {
        std::ostringstream text;
        if (!(text << std::ifstream(argv[i]).rdbuf())) throw std::runtime_error(std::string("cannot read ") + argv[i]);
        chronicle::parseRows(text.str(), argv[i]);
        rows += text.str() + "\n";
    }
    std::ofstream output(argv[1]);
    output << "// Made from data/chronicle/ by embed-compositions.\n"
           << "namespace chronicle {\nextern const char compositionSource[] = R\"rows(" << rows << ")rows\";\n}\n";
    if (!output.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
