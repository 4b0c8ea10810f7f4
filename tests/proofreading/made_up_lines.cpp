/*
 * Runs made-up lines through a proofreader and gives back its counts. Each line goes in with a
 * composition built from the same reading, so the checks are handed titles, hosts and kin words as
 * well as text. One call of proofread is one life with a proofreader of its own, and expectCounts
 * relies on this to keep its cases apart.
 */
#include "proofreading/made_up_lines.h"

#include <gtest/gtest.h>

#include "chronicle/composer.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/history_list.h"

namespace {

/// What the composer would hand over with a made-up line: each name's title code, the record's title just before the
/// person, and its hosts and keys as the line says.
chronicle::Composition composed(const Reading& line) {
    chronicle::Composition told{line.segments, nullptr, line.keys, {}};
    for (const Segment& segment : line.segments) {
        chronicle::SegmentNote& note = told.notes.emplace_back();
        // The cell before a person is taken as the title: with a title, a pupil, 22 and another
        // person in cells 4 to 7, the other's note gets 22. The first match wins, and a person
        // missing from the record keeps the note's default title.
        for (std::size_t at = RecordCell::firstArgument; segment.person && at + 1 < line.record.size(); ++at) {
            if (line.record[at + 1] != *segment.person) continue;
            note.title = line.record[at];
            break;
        }
        note.host = line.hosts.contains(told.notes.size() - 1);
        if (const auto kin = line.kinWords.find(told.notes.size() - 1); kin != line.kinWords.end())
            note.kinWord = kin->second;
    }
    return told;
}

} // namespace

proofreading::Counts proofread(const std::vector<Reading>& lines) {
    proofreading::Proofreader proofreader;
    // The state is observed once, before the first line, so a test has to set up its persons and
    // marriages beforehand.
    proofreader.observe();
    for (const Reading& line : lines) {
        const chronicle::Composition told = composed(line);
        proofreader.read(
            {line.record, line.segments, proofreading::plainText(line.segments), line.fed, line.audience, &told});
    }
    return proofreader.finish().counts;
}

int counted(const std::vector<Reading>& lines, const std::string& key) {
    const proofreading::Counts counts = proofread(lines);
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

void expectCounts(std::span<const Case> cases, const Ints& record) {
    for (const Case& each : cases) {
        EXPECT_EQ(
            counted({{each.record.empty() ? record : each.record, each.line, false, {}, each.hosts, {}, each.kinWords}},
                    "all: " + each.fault),
            each.count)
            << proofreading::plainText(each.line);
    }
}

std::string dated(int slot) { return dns::gettimes(slot, /*withtime=*/true, /*withblank=*/true, /*isnum=*/false); }
