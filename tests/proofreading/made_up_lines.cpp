#include "proofreading/made_up_lines.h"

#include <gtest/gtest.h>

#include "proofreading/words.h"
#include "state/calendar.h"

proofreading::Counts proofread(const std::vector<Reading>& lines) {
    proofreading::Proofreader proofreader;
    proofreader.observe();
    for (const Reading& line : lines)
        proofreader.read({line.record, line.segments, proofreading::plainText(line.segments), line.fed, line.audience});
    return proofreader.finish().counts;
}

int counted(const std::vector<Reading>& lines, const std::string& key) {
    const proofreading::Counts counts = proofread(lines);
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

void expectCounts(std::span<const Case> cases, const Ints& record) {
    for (const Case& each : cases) {
        EXPECT_EQ(counted({{each.record.empty() ? record : each.record, each.line}}, "all: " + each.fault), each.count)
            << proofreading::plainText(each.line);
    }
}

std::string dated(int slot) { return dns::gettimes(slot, /*withtime=*/true, /*withblank=*/true, /*isnum=*/false); }
