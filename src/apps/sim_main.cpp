// annals-sim: the game's rules and texts without a window.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/resources.h"
#include "chronicle/samples.h"
#include "proofreading/baseline.h"
#include "sim/simulation.h"
#include "state/texts.h"

namespace {

constexpr const char* usage =
    R"(usage: annals-sim [--seed N] [--lives N] [--years N] [--player idle|random] [--lang 0|1]
                  [--report FILE] [--records FILE] [--tick-times FILE] [--proofread]
       annals-sim --proofread-against FILE
       annals-sim --proofread-baseline FILE...
       annals-sim --sample TYPES [--lang 0|1]
       annals-sim --missing-texts [TYPES]
TYPES is a list such as 12,100-120. Language 0 is Chinese, 1 is English. --proofread renders and reads every line
and prints what a careful reader stops at; the ticks of such a run are not timed. A baseline FILE names a run and
what the proofreader counted in it: --proofread-against plays that run and fails where a count rose,
--proofread-baseline plays the runs of the files side by side and writes their counts anew. --tick-times writes a
line for each tick: life, slot, milliseconds, records made, persons.
)";

struct UsageError {
    std::string message;
};

/// Each `--option` of the command line with the words after it.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& words) {
        constexpr std::string_view known[] = {"--seed",
                                              "--lives",
                                              "--years",
                                              "--player",
                                              "--lang",
                                              "--report",
                                              "--records",
                                              "--tick-times",
                                              "--sample",
                                              "--missing-texts",
                                              "--proofread",
                                              "--proofread-against",
                                              "--proofread-baseline"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& option = words[i];
            if (std::find(std::begin(known), std::end(known), option) == std::end(known))
                throw UsageError{"unknown argument " + option};
            std::vector<std::string>& values = values_[option];
            const auto isValue = [&](std::size_t at) { return at < words.size() && !words[at].starts_with("--"); };
            // Only the baseline takes several files.
            while (isValue(i + 1) && (values.empty() || option == "--proofread-baseline")) values.push_back(words[++i]);
            if (values.empty() && option != "--missing-texts" && option != "--proofread")
                throw UsageError{option + " needs a value"};
        }
    }

    bool has(const std::string& option) const { return values_.contains(option); }
    std::string text(const std::string& option, const std::string& otherwise = "") const {
        return has(option) && !values_.at(option).empty() ? values_.at(option).front() : otherwise;
    }
    const std::vector<std::string>& texts(const std::string& option) const { return values_.at(option); }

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
    std::map<std::string, std::vector<std::string>> values_;
};

/// The words of a command line, split at blanks.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

int total(const sim::Counts& counts) {
    int sum = 0;
    for (const auto& entry : counts) sum += entry.second;
    return sum;
}

/// Prints the summary and answers the number of violations.
int summarise(const sim::Report& report) {
    int number = 0, violations = 0;
    for (const sim::LifeReport& life : report.lives) {
        std::cout << "life " << ++number << ": " << life.ticks << " ticks";
        if (life.timed) {
            std::cout << " in " << life.seconds << " s";
        } else {
            std::cout << " (not timed while the lines are read)";
        }
        std::cout << ", " << life.persons << " persons, " << life.records << " records, " << total(life.swallowed)
                  << " swallowed failures, " << total(life.violations) << " violations\n";
        for (const auto& [invariant, count] : life.violations) std::cout << "  " << count << " x " << invariant << '\n';
        for (const auto& [name, count] : life.proofreading) std::cout << "  " << count << " | " << name << '\n';
        violations += total(life.violations);
    }
    std::cout << "digest " << report.digest << ", peak " << report.peakMb << " MB\n";
    return violations;
}

sim::Options optionsOf(const Arguments& arguments) {
    const std::string player = arguments.text("--player", "idle");
    if (player != "idle" && player != "random") throw UsageError{"--player is idle or random"};
    return {
        .seed = arguments.number("--seed", 1, 0, std::numeric_limits<int>::max()),
        .lives = arguments.number("--lives", 1, 1, 100),
        .years = arguments.number("--years", 0, 1, 17),
        .language = arguments.number("--lang", 1, 0, 1),
        .randomPlayer = player == "random",
        .render = arguments.has("--proofread"),
    };
}

/// Plays the run of a baseline file, proofreading every line.
sim::Report playRunOf(const proofreading::Baseline& baseline) {
    const Arguments run(wordsOf(baseline.run));
    for (const char* option : {"--report", "--records", "--tick-times", "--sample", "--missing-texts"}) {
        if (run.has(option)) throw UsageError{keyOf("a baseline's run cannot take ", option)};
    }
    sim::Options options = optionsOf(run);
    options.render = true;
    return sim::run(options);
}

/// Plays the run of a baseline file and compares what the proofreader counts with it; answers whether no count rose.
bool proofreadAgainst(const std::string& path) {
    const proofreading::Baseline baseline = proofreading::parseBaseline(readFile(path));
    const sim::Report report = playRunOf(baseline);
    const bool sound = summarise(report) == 0;
    bool held = true, fell = false;
    for (std::size_t life = 0; life < report.lives.size(); ++life) {
        const proofreading::Counts none;
        const proofreading::Counts& before = life < baseline.lives.size() ? baseline.lives[life] : none;
        for (const std::string& rise : proofreading::rises(before, report.lives[life].proofreading)) {
            std::cout << "life " << life + 1 << " rose over the baseline: " << rise << '\n';
            held = false;
        }
        fell = fell || !proofreading::falls(before, report.lives[life].proofreading).empty();
    }
    if (held && fell)
        std::cout << "some counts fell: write the baseline anew with annals-sim --proofread-baseline " << path << '\n';
    return sound && held;
}

/// Plays the runs of the baseline files side by side, each in a process of its own, and writes each file anew.
bool rewriteBaselines(const std::vector<std::string>& paths) {
    std::vector<pid_t> children;
    for (const std::string& path : paths) {
        const proofreading::Baseline baseline = proofreading::parseBaseline(readFile(path));
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0) fail("cannot start a process for " + path);
        if (child == 0) {
            try {
                const sim::Report report = playRunOf(baseline);
                proofreading::Baseline counted{baseline.run, {}};
                for (const sim::LifeReport& life : report.lives) counted.lives.push_back(life.proofreading);
                writeFile(path, proofreading::baselineText(counted));
                std::cout << "wrote " << path << " (digest " << report.digest << ")" << std::endl;
                _exit(0);
            } catch (const std::exception& error) {
                std::cerr << "annals-sim: " << path << ": " << error.what() << std::endl;
                _exit(1);
            }
        }
        children.push_back(child);
    }
    bool written = true;
    for (const pid_t child : children) {
        int status = 0;
        written = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && written;
    }
    return written;
}

int simulate(const Arguments& arguments) {
    sim::Options options = optionsOf(arguments);
    std::ofstream records;
    if (arguments.has("--records")) {
        records.open(arguments.text("--records"));
        if (!records) throw UsageError{"cannot write " + arguments.text("--records")};
        options.records = &records;
    }
    std::ofstream tickTimes;
    if (arguments.has("--tick-times")) {
        if (arguments.has("--records") || options.render) throw UsageError{"a run that reads its lines is not timed"};
        tickTimes.open(arguments.text("--tick-times"));
        if (!tickTimes) throw UsageError{"cannot write " + arguments.text("--tick-times")};
        options.tickTimes = &tickTimes;
    }
    if (isatty(STDERR_FILENO)) {
        options.progress = [](int life, int year, int month) {
            std::cerr << "life " << life << ", year " << year << ", month " << month << "  \r";
        };
    }
    const sim::Report report = sim::run(options);
    if (options.records && !records.flush()) fail("cannot write " + arguments.text("--records"));
    if (options.tickTimes && !tickTimes.flush()) fail("cannot write " + arguments.text("--tick-times"));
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
    const Arguments arguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.has("--proofread-against")) return proofreadAgainst(arguments.text("--proofread-against")) ? 0 : 1;
    if (arguments.has("--proofread-baseline")) return rewriteBaselines(arguments.texts("--proofread-baseline")) ? 0 : 1;
    return arguments.has("--sample") || arguments.has("--missing-texts") ? inspectTexts(arguments)
                                                                         : simulate(arguments);
} catch (const UsageError& error) {
    std::cerr << "annals-sim: " << error.message << '\n' << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "annals-sim: " << error.what() << '\n';
    return 1;
}
