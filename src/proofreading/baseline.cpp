/*
 * Compares the proofreader's counts with a stored baseline and decides which rises may be written
 * into a new one. Findings become a `Bar` for each life, which is either written as text and read
 * back or set against an older bar by `changes`, the common ground of `rises` and `falls`.
 * `rewrite` then sorts the rises into accepted and refused ones, file by file.
 * `holdToTheirNumbers` must come after it for all files, with the same list of acceptances,
 * because the accepted rises point into that list by index.
 */
#include "proofreading/baseline.h"

#include <cstdint>
#include <set>

#include "base/failure.h"
#include "base/ints.h"
#include "proofreading/words.h"
#include "state/stores.h"

namespace proofreading {
namespace {

/// The measure that counts the lines among which a class of `key` is counted: all lines, the feed's, or the lines on
/// pages, where a line counts once on each page that lists it.
std::string_view populationOf(std::string_view key) {
    // A key with none of these prefixes has no population, so its count is compared as it is.
    if (key.starts_with("all: ")) return "measure: lines";
    if (key.starts_with("feed: ")) return "measure: feed lines";
    if (key.starts_with("pages: ")) return "measure: lines on pages";
    return {};
}

/// Whether `after` is more than `before`: as rates where both know their populations, as counts otherwise.
int compare(Count before, Count after) {
    // A count of zero has no useful rate, so a class that is new or gone is judged by its lines
    // alone.
    if (before.of > 0 && after.of > 0 && before.lines > 0 && after.lines > 0) {
        // Cross-multiplying compares the rates without rounding, and the factors are widened first
        // so that the product does not overflow an int. From 12 of 200 to 15 of 300 it sets 15 *
        // 200 = 3000 against 12 * 300 = 3600: a fall, though the count rose.
        const std::int64_t is = std::int64_t{after.lines} * before.of, was = std::int64_t{before.lines} * after.of;
        return is > was ? 1 : is < was ? -1 : 0;
    }
    return after.lines > before.lines ? 1 : after.lines < before.lines ? -1 : 0;
}

std::string spelled(Count count) {
    if (count.of <= 0 || count.lines <= 0) return std::to_string(count.lines);
    // Multiplying before dividing keeps small rates from becoming zero; the rest is cut off. 12 of
    // 277690 is shown as 43 per million.
    const std::int64_t perMillion = std::int64_t{count.lines} * 1'000'000 / count.of;
    return keyOf(count.lines, " of ", count.of, " (", static_cast<int>(perMillion), " per million)");
}

/// Each class of either, with its count in `baseline` and in `now`, where the comparison is `sign`.
std::vector<std::string> changes(const Bar& baseline, const Bar& now, int sign) {
    // The set joins the keys of both sides, sorted and without doubles, so a class known to one
    // side only is compared with a zero count.
    std::set<std::string> keys;
    for (const auto& [key, count] : baseline) keys.insert(key);
    for (const auto& [key, count] : now) keys.insert(key);
    std::vector<std::string> lines;
    for (const std::string& key : keys) {
        if (!isClass(key)) continue;
        const auto was = baseline.find(key), is = now.find(key);
        const Count before = was == baseline.end() ? Count{} : was->second;
        const Count after = is == now.end() ? Count{} : is->second;
        if (compare(before, after) != sign) continue;
        // This is the difference in lines, not in rates. From 12 of 200 to 10 of 100 is a rise
        // that shows (-2).
        const int by = after.lines - before.lines;
        // `keyOfChange` cuts at the last ": ", so nothing after the key may contain one. The key
        // itself may, as in "feed: a lesson".
        lines.push_back(keyOf(key, ": ", spelled(before), " -> ", spelled(after), " (", by > 0 ? "+" : "", by, ")"));
    }
    return lines;
}

/// The key of a line that `changes` wrote: what comes before its counts.
std::string_view keyOfChange(std::string_view change) { return change.substr(0, change.rfind(": ")); }

} // namespace

bool isClass(std::string_view key) { return !key.starts_with("measure: "); }

Baseline parseBaseline(std::string_view text) {
    Baseline baseline;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a line break leaves `end` at npos; the whole rest is then consumed,
        // which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines and remarks are counted too, so that the number in a failure matches the
        // file.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("run:")) {
            baseline.run = trimmed(line.substr(4));
        } else if ((line.starts_with("[life ") || line == "[rows]") && line.ends_with(']')) {
            // The number in the heading is not read: lives are told apart by their order alone.
            baseline.lives.emplace_back();
        } else if (const std::size_t bar = line.find(" | "); bar != std::string_view::npos && !baseline.lives.empty()) {
            // The first bar ends the count, and any later ones stay in the key: "1 | 1 | 99 [p6=3]
            // | ..." is a count of 1 under "1 | 99 [p6=3] | ...". A count before the first heading
            // belongs to no life and fails.
            const std::string_view count = trimmed(line.substr(0, bar));
            const std::size_t of = count.find(" of ");
            baseline.lives.back()[std::string(trimmed(line.substr(bar + 3)))] = {
                parseInt(count.substr(0, of)), of == std::string_view::npos ? 0 : parseInt(count.substr(of + 4))};
        } else {
            fail(keyOf("line ", number, " of a baseline is neither a run, a life nor a count: ", line));
        }
    }
    if (baseline.run.empty()) fail("a baseline names no run");
    return baseline;
}

std::string baselineText(const Baseline& baseline) {
    const bool rows = baseline.run == rowsRun;
    std::string text =
        rows
            ? "# What the proofreader found in the made-up records of every row and variant, in both languages: the\n"
              "# language, the row, the variant and the class. A test reads the rows again and fails on a class that\n"
              "# a row shows and this file lacks, or shows more often.\n"
            : "# What the proofreader counted in a reference run, one life after another, as lines of a class among\n"
              "# the lines of its kind. A test plays the run and fails where a class holds a larger share than here.\n";
    text +=
        "# When a mend lowers a count, write the file anew; a count that rose is refused unless it is named:\n"
        "#     build/bin/annals-sim --proofread-baseline FILE... [--accept CLASS]...\n";
    text += "run: " + baseline.run + '\n';
    for (std::size_t life = 0; life < baseline.lives.size(); ++life) {
        // A life without faults still gets its heading, or the lives after it would move up a
        // place when read back.
        text += rows ? std::string("[rows]\n") : keyOf("[life ", static_cast<int>(life) + 1, "]\n");
        for (const auto& [key, count] : baseline.lives[life]) {
            // A zero count can be left out, since `changes` takes a missing class for zero.
            if (!isClass(key) || count.lines <= 0) continue;
            text += count.of > 0 ? keyOf(count.lines, " of ", count.of, " | ", key, "\n")
                                 : keyOf(count.lines, " | ", key, "\n");
        }
    }
    return text;
}

Bar barOf(const Counts& findings) {
    Bar bar;
    for (const auto& [key, lines] : findings) {
        if (!isClass(key)) continue;
        // The population is looked up among the same findings. Where it is missing, 0 marks the
        // count as plain.
        const auto population = findings.find(std::string(populationOf(key)));
        bar[key] = {lines, population == findings.end() ? 0 : population->second};
    }
    return bar;
}

Bar plainBar(const Counts& counts) {
    Bar bar;
    // Measures are not sifted out here; `changes` and `baselineText` pass over them later.
    for (const auto& [key, lines] : counts) bar[key] = {lines, 0};
    return bar;
}

std::vector<std::string> rises(const Bar& baseline, const Bar& now) { return changes(baseline, now, 1); }

std::vector<std::string> falls(const Bar& baseline, const Bar& now) { return changes(baseline, now, -1); }

bool counts(std::string_view key, std::string_view name) {
    if (name.empty()) return false;
    if (key == name) return true;
    for (const std::string_view where : {"all: ", "feed: ", "pages: "}) {
        if (key.starts_with(where) && key.substr(where.size()) == name) return true;
    }
    const std::size_t bar = key.rfind(" | ");
    // The last part of a row's key is its class, so "a marked word said twice in one line" matches
    // in whichever row, variant and language it was counted.
    return bar != std::string_view::npos && key.substr(bar + 3) == name;
}

Acceptance acceptanceOf(std::string_view argument) {
    // "a lesson=2" splits into the class and 2 expected rises. In a row's key, text follows the
    // last equals sign, so the argument stays whole and gets -1.
    const std::size_t equals = argument.rfind('=');
    if (equals == std::string_view::npos) return {std::string(argument), -1};
    const std::string_view number = argument.substr(equals + 1);
    // A whole key of a row holds "p6=3" and the like before its class; only a number at the very end counts rises.
    if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return {std::string(argument.substr(0, equals)), parseInt(number)};
    if (number.empty()) fail(keyOf("--accept ", argument, " names no number of rises"));
    return {std::string(argument), -1};
}

Rewrite rewrite(const Baseline& before, const Baseline& now, std::span<const Acceptance> accept) {
    Rewrite result;
    const Bar none;
    for (std::size_t life = 0; life < now.lives.size(); ++life) {
        // A life that the old baseline lacks is held against an empty bar, so each class it shows
        // is a rise.
        const Bar& was = life < before.lives.size() ? before.lives[life] : none;
        const std::string which = now.lives.size() > 1 ? keyOf("life ", static_cast<int>(life) + 1, ": ") : "";
        for (const std::string& rise : rises(was, now.lives[life])) {
            // The key is taken before the life's prefix is added, since acceptances name keys
            // without it. It is a view into `rise`, valid for this round of the loop.
            const std::string_view key = keyOfChange(rise);
            // The first acceptance that fits takes the rise, so the order of `accept` decides
            // which one's number it counts towards.
            const auto named = std::ranges::find_if(accept, [&](const Acceptance& each) {
                return each.rises < 0 ? key == each.name : counts(key, each.name);
            });
            if (named == accept.end()) {
                result.rises.push_back(which + rise);
                continue;
            }
            result.accepted.push_back(which + rise);
            result.acceptedBy.push_back(static_cast<int>(named - accept.begin()));
        }
        for (const std::string& fall : falls(was, now.lives[life])) result.falls.push_back(which + fall);
    }
    return result;
}

std::vector<std::string> holdToTheirNumbers(std::span<Rewrite> files, std::span<const Acceptance> accept) {
    // The totals over all files must be complete before any class is judged. With "CLASS=3", two
    // rises in each of two files make 4, and all four are held back.
    std::vector<int> named(accept.size());
    for (const Rewrite& file : files) {
        for (const int by : file.acceptedBy) ++named[static_cast<std::size_t>(by)];
    }
    std::vector<std::string> held;
    for (std::size_t at = 0; at < accept.size(); ++at) {
        if (accept[at].rises < 0 || named[at] == accept[at].rises) continue;
        held.push_back(keyOf(accept[at].name, " was to rise in ", accept[at].rises, " places and rose in ", named[at]));
        for (Rewrite& file : files) {
            // Going backwards keeps the places still to be visited valid while entries are erased.
            // Both lists lose the same place, so they stay in step, and the rise moved to `rises`
            // makes its file refused.
            for (std::size_t rise = file.accepted.size(); rise-- > 0;) {
                if (file.acceptedBy[rise] != static_cast<int>(at)) continue;
                file.rises.push_back(file.accepted[rise]);
                file.accepted.erase(file.accepted.begin() + static_cast<std::ptrdiff_t>(rise));
                file.acceptedBy.erase(file.acceptedBy.begin() + static_cast<std::ptrdiff_t>(rise));
            }
        }
    }
    return held;
}

} // namespace proofreading
