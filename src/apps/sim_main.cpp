// annals-sim: the game's rules and texts without a window.
#include <iostream>
#include <map>
#include <string>

#include "chronicle/samples.h"
#include "state/texts.h"

namespace {

constexpr const char* usage = R"(usage: annals-sim --sample TYPES [--lang L]
       annals-sim --missing-texts [TYPES]
TYPES is a list such as 12,100-120; L is 0 for Chinese or 1 for English.
)";

/// Each `--option` of the command line with the word after it, or with an empty one.
std::map<std::string, std::string> readOptions(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        std::string& value = options[argv[i]];
        if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) value = argv[++i];
    }
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    auto options = readOptions(argc, argv);
    dns::sf.set("lan", options.contains("--lang") ? options["--lang"] : "1");
    dns::init();
    if (options.contains("--sample")) {
        chronicle::printSamples(std::cout, chronicle::parseTypeList(options["--sample"]));
        return 0;
    }
    if (options.contains("--missing-texts")) {
        const std::string& list = options["--missing-texts"];
        const auto types = list.empty() ? chronicle::shownTypes() : chronicle::parseTypeList(list);
        return chronicle::printMissingTexts(std::cout, types) == 0 ? 0 : 1;
    }
    std::cerr << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "annals-sim: " << error.what() << '\n';
    return 1;
}
