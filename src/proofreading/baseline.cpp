#include "proofreading/baseline.h"

#include <set>

#include "base/failure.h"
#include "base/ints.h"
#include "state/stores.h"

namespace proofreading {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

/// Each class of either, with its count in `baseline` and in `now`, where `differs` holds.
template <class Differs>
std::vector<std::string> changes(const Counts& baseline, const Counts& now, Differs differs) {
    std::set<std::string> keys;
    for (const auto& [key, count] : baseline) keys.insert(key);
    for (const auto& [key, count] : now) keys.insert(key);
    std::vector<std::string> lines;
    for (const std::string& key : keys) {
        if (!isClass(key)) continue;
        const auto was = baseline.find(key), is = now.find(key);
        const int before = was == baseline.end() ? 0 : was->second, after = is == now.end() ? 0 : is->second;
        if (differs(before, after))
            lines.push_back(
                keyOf(key, ": ", before, " -> ", after, " (", after > before ? "+" : "", after - before, ")"));
    }
    return lines;
}

} // namespace

bool isClass(std::string_view key) { return !key.starts_with("measure: "); }

Baseline parseBaseline(std::string_view text) {
    Baseline baseline;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("run:")) {
            baseline.run = trimmed(line.substr(4));
        } else if (line.starts_with("[life ") && line.ends_with(']')) {
            baseline.lives.emplace_back();
        } else if (const std::size_t bar = line.find(" | "); bar != std::string_view::npos && !baseline.lives.empty()) {
            baseline.lives.back()[std::string(trimmed(line.substr(bar + 3)))] = parseInt(trimmed(line.substr(0, bar)));
        } else {
            fail(keyOf("line ", number, " of a baseline is neither a run, a life nor a count: ", line));
        }
    }
    if (baseline.run.empty()) fail("a baseline names no run");
    return baseline;
}

std::string baselineText(const Baseline& baseline) {
    std::string text =
        "# What the proofreader counted in a reference run, one life after another. A test plays the run and fails\n"
        "# where a class counts more lines than here. When a mend lowers a count, write the file anew:\n"
        "#     build/bin/annals-sim --proofread-baseline tests/proofreading/baselines/*.txt\n";
    text += "run: " + baseline.run + '\n';
    for (std::size_t life = 0; life < baseline.lives.size(); ++life) {
        text += keyOf("[life ", static_cast<int>(life) + 1, "]\n");
        for (const auto& [key, count] : baseline.lives[life]) {
            if (isClass(key) && count > 0) text += keyOf(count, " | ", key, "\n");
        }
    }
    return text;
}

std::vector<std::string> rises(const Counts& baseline, const Counts& now) {
    return changes(baseline, now, [](int before, int after) { return after > before; });
}

std::vector<std::string> falls(const Counts& baseline, const Counts& now) {
    return changes(baseline, now, [](int before, int after) { return after < before; });
}

} // namespace proofreading
