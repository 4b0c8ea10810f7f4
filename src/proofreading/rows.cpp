#include "proofreading/rows.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "chronicle/sample_records.h"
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

/// The tellings of one row: its made-up records, each by the texts of the event it read (not the words for a person,
/// which differ from one person to the next), with how it closes and a line that shows it. Records that read the same
/// texts are one telling, told of other persons.
class Tellings {
public:
    void add(const std::vector<std::string>& keys, std::string closing, const std::string& line) {
        std::vector<std::string> texts;
        std::ranges::copy_if(keys, std::back_inserter(texts),
                             [](const std::string& key) { return key.starts_with("event"); });
        tellings_.try_emplace(std::move(texts), std::move(closing), line);
    }

    /// Counts under `where` a closing that more than half of the row's tellings share: a reader who meets the act day
    /// after day meets it as a form, however each telling begins. Then forgets the row.
    void finish(RowFindings& found, const std::string& where) {
        std::map<std::string, std::pair<int, std::string>> byClosing;
        for (const auto& [keys, told] : tellings_) {
            if (told.first.empty()) continue;
            auto& [count, line] = byClosing[told.first];
            if (count++ == 0) line = told.second;
        }
        for (const auto& [closing, shared] : byClosing) {
            if (shared.first < 2 || 2 * shared.first <= std::ssize(tellings_)) continue;
            const std::string key = where + " | every telling | " + std::string(sharedClosing);
            found.counts[key] = shared.first;
            found.lines[key] = shared.second;
        }
        tellings_.clear();
    }

private:
    static constexpr std::string_view sharedClosing = "a closing shared by more than half of a row's tellings";
    std::map<std::vector<std::string>, std::pair<std::string, std::string>> tellings_;
};

/// A made-up record put into words as a life would put it, with the precedent and the player's age that it takes; no
/// segments where it cannot be, a text or a character missing.
chronicle::Composition composed(const chronicle::Row& row, const chronicle::SampleRecord& sample, bool ispast) {
    chronicle::Composer composer(sample.cells, ispast);
    composer.assume(sample.precedent);
    composer.assumePlayersAge(sample.playersAge);
    try {
        return composer.compose(row);
    } catch (const Failure&) {
        return {};
    }
}

} // namespace

RowFindings proofreadRows(const std::vector<int>& types) {
    std::vector<const chronicle::Row*> rows;
    for (const int type : types) {
        for (const chronicle::Row& row : chronicle::rowsOf(type)) {
            if (!row.segments.empty()) rows.push_back(&row);
        }
    }
    return proofreadRows(rows);
}

RowFindings proofreadRows(std::span<const chronicle::Row* const> rows) {
    chronicle::makeSampleCast();
    RowFindings found;
    const std::string language = typography::spaced() ? "1" : "0";
    const std::unique_ptr<Watch> phrases = wrongPhrases();
    std::set<int> kinds;
    Tellings tellings;
    for (const chronicle::Row* row : rows) {
        ++found.rows;
        const std::string heading = chronicle::headingOf(*row);
        const chronicle::RowSamples samples = chronicle::samplesOf(*row);
        for (const chronicle::SampleRecord& sample : samples.records) {
            const std::string where = language + " | " + heading + " | " + std::string(trimmed(sample.label));
            const chronicle::Composition told = composed(*row, sample, samples.ispast);
            const Segments& segments = told.segments;
            if (segments.empty()) {
                found.uncomposed.push_back(where);
                continue;
            }
            ++found.records;
            kinds.insert(row->type);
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
            tellings.add(told.keys, closingClause(line.shape(), line.english), line.text);
            for (const std::string& name : tally.ofLine) {
                if (leftToTheLives(name)) continue;
                const std::string key = where + " | " + name;
                if (found.counts[key]++ == 0) found.lines[key] = line.text;
            }
        }
        tellings.finish(found, language + " | " + heading);
    }
    found.kinds = static_cast<int>(kinds.size());
    return found;
}

} // namespace proofreading
