/*
 * Counts what the proofreader finds now, in a life's run or in the made-up records of the rows,
 * and holds the counts against those of baseline files. The run named in a baseline decides which
 * of the two is done, and both end in the same kind of result, so that comparing and printing work
 * alike for them. Writing anew forks a child for each file and reading the rows forks one for each
 * language; a child hands its result back as text through a pipe. No file is written until every
 * child has succeeded.
 */
#include "apps/sim_baselines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>

#include "base/failure.h"
#include "base/ints.h"
#include "base/resources.h"
#include "chronicle/samples.h"
#include "proofreading/baseline.h"
#include "proofreading/rows.h"
#include "state/stores.h"
#include "state/texts.h"

namespace baselines {
namespace {

/// Runs each job in a process of its own, side by side, and answers what each wrote; fails where one failed.
std::vector<std::string> inProcesses(const std::vector<std::function<std::string()>>& jobs) {
    // Each child is kept with the reading end of its pipe, in the order of the jobs, so that the
    // texts answered stand in that order too, whichever child ends first.
    std::vector<std::pair<pid_t, int>> children;
    for (const auto& job : jobs) {
        int ends[2];
        // What is still in the buffer would be copied into the child by the fork and printed
        // twice.
        std::cout.flush();
        if (pipe(ends) != 0) fail("cannot open a pipe");
        const pid_t child = fork();
        if (child < 0) fail("cannot start a process");
        if (child == 0) {
            close(ends[0]);
            try {
                const std::string text = job();
                // A write to a pipe may take only part of the text, so it is repeated from where
                // the last one stopped.
                for (std::size_t at = 0; at < text.size();) {
                    const ssize_t wrote = write(ends[1], text.data() + at, text.size() - at);
                    if (wrote <= 0) _exit(1);
                    at += static_cast<std::size_t>(wrote);
                }
                // _exit ends the child without flushing streams or running the parent's clean-up
                // in the copy, so what the job printed has to be flushed by hand.
                std::cout.flush();
                _exit(0);
            } catch (const std::exception& error) {
                std::cerr << "annals-sim: " << error.what() << std::endl;
                _exit(1);
            }
        }
        // The parent has to give up its writing end: while it stayed open, the reading below would
        // never come to an end of the text.
        close(ends[1]);
        children.emplace_back(child, ends[0]);
    }
    std::vector<std::string> texts;
    bool sound = true;
    // Each pipe is read to its end before its child is waited for. The other way round, a child
    // with more text than a pipe holds would wait for a reader while the parent waited for the
    // child.
    for (const auto& [child, from] : children) {
        std::string& text = texts.emplace_back();
        char buffer[65536];
        for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        close(from);
        int status = 0;
        // The earlier result stands last in the chain, so that waitpid is called even after a
        // failure and no child is left unreaped. The failure is raised only after the loop.
        sound = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && sound;
    }
    if (!sound) fail("a process failed");
    return texts;
}

/// What a baseline's run counts now, life by life, and for the rows a line that shows each class.
struct Counted {
    proofreading::Baseline baseline;
    // Has the same keys as the counts of the rows' single life; it stays empty for a life's run.
    std::map<std::string, std::string> lines;
    bool sound = true; ///< No invariant broke and every row was put into words
};

/// Reads every made-up record of every row, in both languages side by side.
Counted readRows() {
    std::vector<std::function<std::string()>> jobs;
    for (const int language : {0, 1}) {
        // The language and the texts loaded for it are state of the whole process, so each
        // language is read in a child and the parent's own stay as they were. The language is set
        // before init.
        jobs.emplace_back([language] {
            dns::sf.set("lan", std::to_string(language));
            dns::init();
            const proofreading::RowFindings found = proofreading::proofreadRows(chronicle::shownTypes());
            std::cout << "language " << language << ": " << found.kinds << " kinds, " << found.rows << " rows, "
                      << found.records << " made-up records read, " << found.counts.size() << " classes of a row\n";
            return proofreading::writtenFindings(found);
        });
    }
    // The rows have no lives of their own, so their counts go into one life, which starts empty
    // and is filled below as lives[0].
    Counted counted{{std::string(proofreading::rowsRun), {{}}}, {}, true};
    proofreading::RowFindings found;
    // Both languages are read into the same findings, so what follows judges them together.
    for (const std::string& text : inProcesses(jobs)) proofreading::readFindings(text, found);
    for (const std::string& where : found.uncomposed)
        std::cout << "a row that cannot be put into words: " << where << '\n';
    for (const std::string& where : found.unbounded)
        std::cout << "a row whose made-up records were not found within " << chronicle::searchBound
                  << " steps: " << where << '\n';
    for (const std::string& line : found.unread) std::cout << "a finding that could not be read: " << line << '\n';
    counted.sound = found.uncomposed.empty() && found.unbounded.empty() && found.unread.empty();
    for (const auto& [key, count] : found.counts) {
        counted.baseline.lives[0][key] = {count, 0};
        counted.lines[key] = found.lines.at(key);
    }
    return counted;
}

/// Plays the run of a baseline file, proofreading every line, or reads the rows.
Counted countsOf(const proofreading::Baseline& baseline, const Play& play) {
    // The rows are told from a life's run by the name of the run alone; a life's run is passed on
    // to play as a line of options.
    if (baseline.run == proofreading::rowsRun) return readRows();
    Counted counted{{baseline.run, {}}, {}, true};
    // play sets counted.sound through the reference while it answers the counts; each life is then
    // turned into the form in which a baseline keeps it.
    for (const proofreading::Counts& life : play(baseline.run, counted.sound))
        counted.baseline.lives.push_back(proofreading::barOf(life));
    return counted;
}

void printChanges(std::string_view heading, const std::vector<std::string>& changes, const Counted& counted) {
    for (const std::string& change : changes) {
        std::cout << heading << change << '\n';
        for (const auto& [key, line] : counted.lines) {
            // A change begins with its key and a colon. Matching the colon too keeps a key from
            // taking the changes of a longer one: "ab" does not match "abc: 3".
            if (change.starts_with(key + ": ")) std::cout << "    " << line << '\n';
        }
    }
}

} // namespace

bool proofreadAgainst(const std::string& path, const Play& play) {
    const proofreading::Baseline baseline = proofreading::parseBaseline(readFile(path));
    const Counted counted = countsOf(baseline, play);
    // With no acceptances given, a rise cannot be excused here.
    const proofreading::Rewrite changes = proofreading::rewrite(baseline, counted.baseline, {});
    printChanges("rose over the baseline: ", changes.rises, counted);
    printChanges("fell: ", changes.falls, counted);
    if (!changes.refused() && !changes.falls.empty())
        std::cout << "some counts fell: write the baseline anew with annals-sim --proofread-baseline " << path << '\n';
    // A run that was not sound fails even where no count rose.
    return counted.sound && !changes.refused();
}

bool rewrite(const std::vector<std::string>& paths, const std::vector<std::string>& accept, const Play& play) {
    std::vector<proofreading::Baseline> before;
    std::vector<std::function<std::string()>> jobs;
    for (const std::string& path : paths) {
        const proofreading::Baseline& baseline = before.emplace_back(proofreading::parseBaseline(readFile(path)));
        // The baseline is captured by copy, because before may move its elements as it grows and a
        // reference would then dangle. play may be captured by reference, since the jobs are run
        // before this function returns.
        jobs.emplace_back([baseline, &play] {
            const Counted counted = countsOf(baseline, play);
            // Failing here ends the child with an error, which makes inProcesses fail for all the
            // files, so an unsound run leaves each of them as it was.
            if (!counted.sound) fail("the run of " + baseline.run + " broke an invariant or left a row unwritten");
            return proofreading::baselineText(counted.baseline);
        });
    }
    const std::vector<std::string> texts = inProcesses(jobs);
    std::vector<proofreading::Acceptance> acceptances;
    for (const std::string& argument : accept) acceptances.push_back(proofreading::acceptanceOf(argument));
    std::vector<proofreading::Rewrite> files;
    for (std::size_t file = 0; file < paths.size(); ++file)
        files.push_back(proofreading::rewrite(before[file], proofreading::parseBaseline(texts[file]), acceptances));
    // This needs the comparisons of all the files at once, since a class is accepted with its
    // number of rises over all of them: with two rises in one file and one in another, the number
    // to name is 3.
    for (const std::string& held : proofreading::holdToTheirNumbers(files, acceptances))
        std::cout << "not accepted: " << held << '\n';
    bool written = true;
    for (std::size_t file = 0; file < paths.size(); ++file) {
        const proofreading::Rewrite& changes = files[file];
        std::cout << paths[file] << ":\n";
        for (const std::string& rise : changes.rises) std::cout << "  rose, refused: " << rise << '\n';
        for (const std::string& rise : changes.accepted) std::cout << "  rose, accepted: " << rise << '\n';
        for (const std::string& fall : changes.falls) std::cout << "  fell: " << fall << '\n';
        // A refused file is passed over and the rest are still written, so an answer of false does
        // not mean that nothing changed on the disk.
        if (changes.refused()) {
            std::cout << "  not written: name each rise with --accept KEY, or its class with --accept CLASS=RISES\n";
            written = false;
            continue;
        }
        writeFile(paths[file], texts[file]);
        std::cout << "  written\n";
    }
    return written;
}

bool printRows() {
    const Counted counted = readRows();
    for (const auto& [key, count] : counted.baseline.lives[0])
        std::cout << count.lines << " | " << key << "\n    " << counted.lines.at(key) << '\n';
    // Nothing is compared here, so classes found in the rows do not count as a failure; only
    // findings that make the reading unsound do.
    return counted.sound;
}

} // namespace baselines
