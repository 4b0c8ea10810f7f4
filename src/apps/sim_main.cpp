// annals-sim: the game's rules and texts without a window.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include "base/json.h"
#include "base/resources.h"
#include "chronicle/samples.h"
#include "sim/simulation.h"
#include "state/texts.h"

namespace {

constexpr const char* usage =
    R"(usage: annals-sim [--seed N] [--lives N] [--years N] [--player idle|random] [--lang 0|1]
                  [--report FILE] [--records FILE]
       annals-sim --sample TYPES [--lang 0|1]
       annals-sim --missing-texts [TYPES]
TYPES is a list such as 12,100-120. Language 0 is Chinese, 1 is English.
)";

struct UsageError {
    std::string message;
};

/// Each `--option` of the command line with the word after it.
class Arguments {
public:
    Arguments(int argc, char** argv) {
        constexpr std::string_view known[] = {"--seed",   "--lives",   "--years",  "--player",       "--lang",
                                              "--report", "--records", "--sample", "--missing-texts"};
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (std::find(std::begin(known), std::end(known), option) == std::end(known))
                throw UsageError{"unknown argument " + option};
            const bool hasValue = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
            if (!hasValue && option != "--missing-texts") throw UsageError{option + " needs a value"};
            values_[option] = hasValue ? argv[++i] : "";
        }
    }

    bool has(const std::string& option) const { return values_.contains(option); }
    std::string text(const std::string& option, const std::string& otherwise = "") const {
        return has(option) ? values_.at(option) : otherwise;
    }

    int number(const std::string& option, int otherwise, int low, int high) const {
        if (!has(option)) return otherwise;
        try {
            if (const int value = parseInt(text(option)); inRange(value, low, high)) return value;
        } catch (const Failure&) {
            // Told below, with the range.
        }
        throw UsageError{keyOf(option, " takes a whole number from ", low, " to ", high)};
    }

    std::vector<int> types(const std::string& option) const try {
        return text(option).empty() ? chronicle::shownTypes() : chronicle::parseTypeList(text(option));
    } catch (const Failure&) {
        throw UsageError{option + " takes a list of event types"};
    }

private:
    std::map<std::string, std::string> values_;
};

int total(const sim::Counts& counts) {
    int sum = 0;
    for (const auto& entry : counts) sum += entry.second;
    return sum;
}

/// Prints the summary and answers the number of violations.
int summarise(const sim::Report& report) {
    int number = 0, violations = 0;
    for (const sim::LifeReport& life : report.lives) {
        std::cout << "life " << ++number << ": " << life.ticks << " ticks in " << life.seconds << " s, " << life.persons
                  << " persons, " << life.records << " records, " << total(life.swallowed) << " swallowed failures, "
                  << total(life.violations) << " violations\n";
        for (const auto& [fault, count] : life.readingFaults) std::cout << "  " << count << " lines: " << fault << '\n';
        for (const auto& [invariant, count] : life.violations) std::cout << "  " << count << " x " << invariant << '\n';
        for (const auto& [measure, count] : life.reading)
            std::cout << "  reading: " << measure << ": " << count << '\n';
        violations += total(life.violations);
    }
    std::cout << "digest " << report.digest << ", peak " << report.peakMb << " MB\n";
    return violations;
}

int simulate(const Arguments& arguments) {
    const std::string player = arguments.text("--player", "idle");
    if (player != "idle" && player != "random") throw UsageError{"--player is idle or random"};
    sim::Options options = {
        .seed = arguments.number("--seed", 1, 0, std::numeric_limits<int>::max()),
        .lives = arguments.number("--lives", 1, 1, 100),
        .years = arguments.number("--years", 0, 1, 17),
        .language = arguments.number("--lang", 1, 0, 1),
        .randomPlayer = player == "random",
        .render = arguments.has("--report"),
    };
    std::ofstream records;
    if (arguments.has("--records")) {
        records.open(arguments.text("--records"));
        if (!records) throw UsageError{"cannot write " + arguments.text("--records")};
        options.records = &records;
    }
    if (isatty(STDERR_FILENO)) {
        options.progress = [](int life, int year, int month) {
            std::cerr << "life " << life << ", year " << year << ", month " << month << "  \r";
        };
    }
    const sim::Report report = sim::run(options);
    if (options.records && !records.flush()) fail("cannot write " + arguments.text("--records"));
    if (arguments.has("--report")) writeFile(arguments.text("--report"), json::write(report) + '\n');
    return summarise(report) == 0 ? 0 : 1;
}

int inspectTexts(const Arguments& arguments) {
    dns::sf.set("lan", std::to_string(arguments.number("--lang", 1, 0, 1)));
    dns::init();
    if (!arguments.has("--sample"))
        return chronicle::printMissingTexts(std::cout, arguments.types("--missing-texts")) == 0 ? 0 : 1;
    chronicle::printSamples(std::cout, arguments.types("--sample"));
    return 0;
}

} // namespace

int main(int argc, char** argv) try {
    const Arguments arguments(argc, argv);
    return arguments.has("--sample") || arguments.has("--missing-texts") ? inspectTexts(arguments)
                                                                         : simulate(arguments);
} catch (const UsageError& error) {
    std::cerr << "annals-sim: " << error.message << '\n' << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "annals-sim: " << error.what() << '\n';
    return 1;
}
