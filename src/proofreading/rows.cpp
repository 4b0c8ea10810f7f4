#include "proofreading/rows.h"

#include <set>

#include "chronicle/composer.h"
#include "chronicle/samples.h"
#include "proofreading/checks.h"
#include "proofreading/words.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace proofreading {
namespace {

/// The classes that a made-up record cannot show, left to the lives: the part of day, the month and the ages at which
/// the rules write a row are the rules' (a made-up record takes one date and a grown cast), and the made-up cast has
/// no marriages.
bool leftToTheLives(std::string_view name) {
    for (const std::string_view life :
         {"time of day contradicted by the words", "season contradicted by the words",
          "a spouse's word for one not wed on the record's date", "a debut long past youth"}) {
        if (name == life) return true;
    }
    return false;
}

} // namespace

RowFindings proofreadRows(const std::vector<int>& types) {
    RowFindings found;
    const std::string language = typography::spaced() ? "1" : "0";
    const std::unique_ptr<Watch> phrases = wrongPhrases();
    std::set<int> kinds;
    const chronicle::Row* last = nullptr;
    chronicle::forEachSample(types, [&](const chronicle::Row& row, const chronicle::SampleRecord& sample,
                                        bool /*ispast*/, const chronicle::Composition& told) {
        const Segments& segments = told.segments;
        if (&row != last) ++found.rows;
        last = &row;
        if (segments.empty()) return;
        ++found.records;
        kinds.insert(row.type);
        // The player is as old as the sample takes her to be, for the checks that read her age.
        person& player = who(Cast::player);
        const int age = player.age();
        if (sample.playersAge > 0) player.setAge(sample.playersAge);
        Ints named;
        for (const Segment& segment : segments) {
            if (segment.isName() && std::ranges::find(named, *segment.person) == named.end())
                named.push_back(*segment.person);
        }
        const Line line(sample.cells, segments, plainText(segments), /*fed=*/false, named, &told);
        Tally tally;
        for (const Check& check : checks()) {
            if (check.found(line)) tally.count(line, check.name);
        }
        phrases->read(line, tally);
        player.setAge(age);
        const std::string heading = chronicle::headingOf(row);
        for (const std::string& name : tally.ofLine) {
            if (leftToTheLives(name)) continue;
            const std::string key =
                language + " | " + heading + " | " + std::string(trimmed(sample.label)) + " | " + name;
            if (found.counts[key]++ == 0) found.lines[key] = line.text;
        }
    });
    found.kinds = static_cast<int>(kinds.size());
    return found;
}

} // namespace proofreading
