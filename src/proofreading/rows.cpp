#include "proofreading/rows.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "base/failure.h"
#include "base/ints.h"
#include "base/json.h"
#include "base/ordered.h"
#include "base/resources.h"
#include "chronicle/composer.h"
#include "chronicle/marks.h"
#include "chronicle/row_keys.h"
#include "chronicle/sample_records.h"
#include "chronicle/samples.h"
#include "proofreading/checks.h"
#include "proofreading/words.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace chronicle {
extern const char compositionSource[];
extern const char compositionFiles[];
} // namespace chronicle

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

/// Where a row is written, "data/chronicle/events.txt:12", as the data's files hold it; a row that is not the data's
/// own (one a writer is trying out) is placed at the first of the data's rows that read alike.
std::string whereWritten(const chronicle::Row& row) {
    int place = 1, alike = 0;
    for (const chronicle::Row& other : chronicle::rowsOf(row.type)) {
        if (other.when != row.when) continue;
        ++alike;
        if (&other == &row) place = alike;
    }
    int number = 0, seen = 0;
    std::string_view rest = chronicle::compositionSource;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        ++number;
        const std::size_t bar = line.find(" | ");
        if (line.empty() || line.starts_with('#') || bar == std::string_view::npos) continue;
        const std::string_view rowPart = line.substr(bar + 3);
        const std::string_view when = trimmed(rowPart.substr(0, rowPart.find(" | ")));
        if (trimmed(line.substr(0, bar)) == std::to_string(row.type) && when == row.when && ++seen == place) break;
    }
    // The files follow one another in the source, each with the number of lines it takes there.
    for (std::string_view files = chronicle::compositionFiles; !files.empty();) {
        const std::string_view file = files.substr(0, files.find('\n'));
        files.remove_prefix(std::min(files.size(), file.size() + 1));
        const std::size_t blank = file.rfind(' ');
        const int lines = parseInt(file.substr(blank + 1));
        if (number <= lines) return keyOf(file.substr(0, blank), ":", number);
        number -= lines;
    }
    return "data/chronicle";
}

/// Where a text is written, "data/texts/daily/death.txt:4".
std::string whereWritten(std::string_view key) {
    static const auto sources = json::read<OrderedMap<std::string, std::string>>(resources::read("preperson/sources"));
    const std::string* found = sources.find(key);
    return found ? *found : std::string("data/texts");
}

/// A mark of a text that holds a role to an age, where the row's condition admits someone in the role whom the text
/// does not fit: a grown-up's words read by a row that lets a child of seven stand there. Answers what the row admits,
/// or nothing where it fits.
std::optional<std::string> ageMisfit(const chronicle::Row& row, const chronicle::Mark& mark) {
    using chronicle::MarkKind;
    if (mark.roles.empty()) return std::nullopt;
    const int role = mark.roles[0];
    const int youngest = chronicle::youngestAdmitted(row, role), oldest = chronicle::oldestAdmitted(row, role);
    const int youth = chronicle::namedAge("youth");
    const bool fits = mark.kind == MarkKind::grown   ? youngest >= youth
                      : mark.kind == MarkKind::child ? oldest < youth
                      : mark.kind == MarkKind::from  ? youngest >= chronicle::namedAge(mark.age)
                      : mark.kind == MarkKind::under ? oldest < chronicle::namedAge(mark.age)
                                                     : true;
    if (fits) return std::nullopt;
    return keyOf("admits ages ", youngest, " to ",
                 oldest >= chronicle::unknownAge ? std::string("any") : std::to_string(oldest));
}

constexpr std::string_view misfitAge = "a row that admits one of an age its text does not fit";
constexpr std::string_view misfitPersons = "a telling whose marks do not fit the persons of its record";

/// Whether a key is one of the row's own type's texts, whose marks name the roles of that type's records; a row of
/// another type that borrows the text (the player's own visit told in the words of a friend's) has other persons in
/// those cells.
bool ownText(const chronicle::Row& row, std::string_view key) { return key.starts_with(keyOf("eventt", row.type)); }

/// Counts, for every text of its own that the row can read, each mark of an age that the row's condition does not
/// keep to.
void readMarksOfAge(const chronicle::Row& row, const std::string& where, RowFindings& found) {
    for (const std::string& key : chronicle::keysOf(row)) {
        if (!ownText(row, key)) continue;
        for (const chronicle::Mark& mark : chronicle::marksOf(key)) {
            const auto misfit = ageMisfit(row, mark);
            if (!misfit) continue;
            const std::string entry = keyOf(where, " | ", key, " | ", misfitAge);
            if (found.counts[entry]++ > 0) continue;
            found.lines[entry] = keyOf(whereWritten(row), " ", *misfit, "; ", key, " (", whereWritten(key),
                                       ") is marked ", chronicle::marksText({mark}));
        }
    }
}

/// The texts of a made-up record's telling whose marks do not fit its persons (a call at the door of a palace
/// physician), each with where it is written.
std::string misfitTexts(const chronicle::Row& row, const chronicle::SampleRecord& sample, bool ispast,
                        const std::vector<std::string>& keys) {
    chronicle::Composer composer(sample.cells, ispast);
    composer.assume(sample.precedent);
    composer.assumePlayersAge(sample.playersAge);
    std::string misfits;
    for (const std::string& key : keys) {
        if (!ownText(row, key) || composer.fitsMarks(row, {key})) continue;
        misfits += keyOf(misfits.empty() ? "" : ", ", key, " [", chronicle::marksText(chronicle::marksOf(key)), "] (",
                         whereWritten(key), ")");
    }
    return misfits;
}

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
    std::map<std::string, std::string> misfitLines;
    for (const chronicle::Row* row : rows) {
        ++found.rows;
        const std::string heading = chronicle::headingOf(*row);
        const chronicle::RowSamples samples = chronicle::samplesOf(*row);
        readMarksOfAge(*row, language + " | " + heading, found);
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
            if (const std::string misfits = misfitTexts(*row, sample, samples.ispast, told.keys); !misfits.empty()) {
                if (std::ranges::find(tally.ofLine, misfitPersons) == tally.ofLine.end())
                    tally.ofLine.emplace_back(misfitPersons);
                misfitLines[where + " | " + std::string(misfitPersons)] =
                    keyOf(line.text, "\n    ", whereWritten(*row), " reads ", misfits);
            }
            for (const std::string& name : tally.ofLine) {
                if (leftToTheLives(name)) continue;
                const std::string key = where + " | " + name;
                if (found.counts[key]++ == 0)
                    found.lines[key] = misfitLines.contains(key) ? misfitLines.at(key) : line.text;
            }
        }
        tellings.finish(found, language + " | " + heading);
    }
    found.kinds = static_cast<int>(kinds.size());
    return found;
}

} // namespace proofreading
