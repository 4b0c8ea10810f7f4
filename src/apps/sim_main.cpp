// annals-sim: the game's rules and texts without a window.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "apps/sim_baselines.h"
#include "base/json.h"
#include "base/resources.h"
#include "chronicle/samples.h"
#include "sim/simulation.h"
#include "state/texts.h"

namespace {

constexpr const char* usage =
    R"(usage: annals-sim [--seed N] [--lives N] [--years N] [--player idle|random] [--lang 0|1]
                  [--report FILE] [--records FILE] [--tick-times FILE] [--proofread]
       annals-sim --proofread-against FILE
       annals-sim --proofread-baseline FILE... [--accept KEY|CLASS=RISES]...
       annals-sim --proofread-rows [FILE]
       annals-sim --sample TYPES [--lang 0|1]
       annals-sim --missing-texts [TYPES]
TYPES is a list such as 12,100-120. Language 0 is Chinese, 1 is English. --proofread renders and reads every line
and prints what a careful reader stops at; the ticks of such a run are not timed. A baseline FILE names a run and
what the proofreader counted in it: --proofread-against plays that run and fails where a count rose,
--proofread-baseline plays the runs of the files side by side and writes their counts anew, refusing a file where a
count rose unless --accept names the rise: its whole key, or its class with the number of rises over all the files
(CLASS=RISES). --proofread-rows reads every made-up record of every row in both languages and prints what it finds;
with FILE (the rows' baseline) it fails where a row shows a class that FILE lacks, or where a row cannot be composed.
--tick-times writes a line for each tick: life, slot, milliseconds, records made, persons.
)";

// Not derived from std::exception, so that main can tell a mistake in the command line, answered
// with the usage and status 2, from a failure of the work, answered with status 1.
struct UsageError {
    std::string message;
};

/// Each `--option` of the command line with the words after it.
class Arguments {
public:
    // Reads from left to right: a known option, then its values, which are words that do not begin
    // with "--". A word such as -5 is thus a value, and it is left to number to refuse it by its
    // range.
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
                                              "--proofread-baseline",
                                              "--proofread-rows",
                                              "--accept"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& option = words[i];
            if (std::find(std::begin(known), std::end(known), option) == std::end(known))
                throw UsageError{"unknown argument " + option};
            // Looking the option up creates its entry, so has answers true even for an option
            // without a value.
            std::vector<std::string>& values = values_[option];
            const auto isValue = [&](std::size_t at) { return at < words.size() && !words[at].starts_with("--"); };
            // Only the baseline takes several files; each --accept names one rise or one class.
            const std::size_t had = values.size();
            // Stops after one new value, except for the baseline files. "--proofread-baseline a b
            // --accept k" gives a and b to the first and k to the second, while in "--seed 1 2"
            // the 2 is left over and refused as an unknown argument.
            while (isValue(i + 1) && (values.size() == had || option == "--proofread-baseline"))
                values.push_back(words[++i]);
            const bool optional =
                option == "--missing-texts" || option == "--proofread" || option == "--proofread-rows";
            // Compared with the number held before, not with zero, so that a second --accept
            // without a value is refused although the first one had its own.
            if (values.size() == had && !optional) throw UsageError{option + " needs a value"};
        }
    }

    bool has(const std::string& option) const { return values_.contains(option); }
    // The first value wins when an option is repeated: "--seed 1 --seed 2" plays seed 1. An option
    // given without a value answers the same as one that is absent.
    std::string text(const std::string& option, const std::string& otherwise = "") const {
        return has(option) && !values_.at(option).empty() ? values_.at(option).front() : otherwise;
    }
    // Throws when the option was not given, so callers ask has first.
    const std::vector<std::string>& texts(const std::string& option) const { return values_.at(option); }

    // The default is not held to the range. --years relies on this: it is 0 when absent, though 0
    // cannot be asked for.
    int number(const std::string& option, int otherwise, int low, int high) const {
        if (!has(option)) return otherwise;
        try {
            // A word that is no number throws Failure and one out of range falls through, so both
            // end in the same message below.
            if (const int value = parseInt(text(option)); inRange(value, low, high)) return value;
        } catch (const Failure&) {
            // Told below, with the range.
        }
        throw UsageError{keyOf(option, " takes a whole number from ", low, " to ", high)};
    }

    // The try covers the whole body, so a list that cannot be parsed becomes a mistake of usage.
    // An option without a list means all the shown types.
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
    // Several blanks in a row make no empty words. In "--lives  2" the first word ends at 7, the
    // blank at 8 gives nothing, and 2 is taken from 9 to the end. Quotes have no meaning here, so
    // a value in a baseline's run cannot hold a blank.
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
    // Only broken invariants go into the answer. Swallowed failures and what the proofreader found
    // are printed but do not make a run fail.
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
    // Checked before the options are built, since below any word but random would count as idle.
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

/// Plays the run of a baseline, proofreading every line: the counts of each life, and whether it broke no invariant.
std::vector<proofreading::Counts> playRun(const std::string& line, bool& sound) {
    // The line goes through the same parser as the command line, so an unknown option or a number
    // out of range in a baseline file is refused in the same way.
    const Arguments run(wordsOf(line));
    // These options write files of their own or ask for other work than playing, so a baseline
    // that names one is refused before anything is played.
    for (const char* option :
         {"--report", "--records", "--tick-times", "--sample", "--missing-texts", "--proofread-rows"}) {
        if (run.has(option)) throw UsageError{keyOf("a baseline's run cannot take ", option)};
    }
    sim::Options options = optionsOf(run);
    // Set whatever the line says, so a baseline need not name --proofread to have its lines
    // counted.
    options.render = true;
    const sim::Report report = sim::run(options);
    // The summary is printed as well, and its number of violations is what decides whether the run
    // was sound.
    sound = summarise(report) == 0;
    std::vector<proofreading::Counts> lives;
    for (const sim::LifeReport& life : report.lives) lives.push_back(life.proofreading);
    return lives;
}

int simulate(const Arguments& arguments) {
    sim::Options options = optionsOf(arguments);
    // The streams are declared here and not in the branches, because options holds pointers to
    // them and they have to live until the run is over.
    std::ofstream records;
    if (arguments.has("--records")) {
        records.open(arguments.text("--records"));
        // Opened before the run, so that a path that cannot be written is told at once and not
        // after many lives have been played.
        if (!records) throw UsageError{"cannot write " + arguments.text("--records")};
        options.records = &records;
    }
    std::ofstream tickTimes;
    if (arguments.has("--tick-times")) {
        // Writing the records or proofreading adds work to the ticks, so their times would not be
        // those of the game.
        if (arguments.has("--records") || options.render) throw UsageError{"a run that reads its lines is not timed"};
        tickTimes.open(arguments.text("--tick-times"));
        if (!tickTimes) throw UsageError{"cannot write " + arguments.text("--tick-times")};
        options.tickTimes = &tickTimes;
    }
    // Only for a terminal, so that a redirected error stream is not filled with progress. The
    // carriage return makes each month write over the last, and the blanks before it cover what a
    // longer line left behind.
    if (isatty(STDERR_FILENO)) {
        options.progress = [](int life, int year, int month) {
            std::cerr << "life " << life << ", year " << year << ", month " << month << "  \r";
        };
    }
    const sim::Report report = sim::run(options);
    // Output is buffered, so a full disk may show only at this flush; without it the run could end
    // well with a file cut short.
    if (options.records && !records.flush()) fail("cannot write " + arguments.text("--records"));
    if (options.tickTimes && !tickTimes.flush()) fail("cannot write " + arguments.text("--tick-times"));
    if (arguments.has("--report")) writeFile(arguments.text("--report"), json::write(report) + '\n');
    // The report has been written by now even when an invariant broke, so a failed run can still
    // be studied from it.
    return summarise(report) == 0 ? 0 : 1;
}

int inspectTexts(const Arguments& arguments) {
    // The language has to be set before init, as the texts are loaded for it.
    dns::sf.set("lan", std::to_string(arguments.number("--lang", 1, 0, 1)));
    dns::init();
    // --sample goes first when both options are given. Missing texts answer status 1, so a script
    // can test for them; samples answer 0 once printed.
    if (!arguments.has("--sample"))
        return chronicle::printMissingTexts(std::cout, arguments.types("--missing-texts")) == 0 ? 0 : 1;
    chronicle::printSamples(std::cout, arguments.types("--sample"));
    return 0;
}

} // namespace

// The modes are tried in a fixed order and the first one given is carried out, so a command line
// that names two does not do both. Playing lives is what remains when none is named.
int main(int argc, char** argv) try {
    const Arguments arguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.has("--proofread-against"))
        return baselines::proofreadAgainst(arguments.text("--proofread-against"), playRun) ? 0 : 1;
    if (arguments.has("--proofread-baseline")) {
        // Stands in for the absent list, so that accept can refer to a vector that lives as long
        // as the call.
        const std::vector<std::string> none;
        const auto& accept = arguments.has("--accept") ? arguments.texts("--accept") : none;
        return baselines::rewrite(arguments.texts("--proofread-baseline"), accept, playRun) ? 0 : 1;
    }
    if (arguments.has("--proofread-rows")) {
        // An empty text means that no file was named: the findings are then printed and compared
        // with nothing.
        const std::string against = arguments.text("--proofread-rows");
        return (against.empty() ? baselines::printRows() : baselines::proofreadAgainst(against, playRun)) ? 0 : 1;
    }
    return arguments.has("--sample") || arguments.has("--missing-texts") ? inspectTexts(arguments)
                                                                         : simulate(arguments);
} catch (const UsageError& error) {
    std::cerr << "annals-sim: " << error.message << '\n' << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "annals-sim: " << error.what() << '\n';
    return 1;
}
