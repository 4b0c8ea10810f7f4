#include "proofreading/rows.h"

#include <algorithm>
#include <charconv>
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

/// Where a text is written, "data/texts/daily/death.txt:4".
std::string whereWritten(std::string_view key) {
    static const auto sources = json::read<OrderedMap<std::string, std::string>>(resources::read("preperson/sources"));
    const std::string* found = sources.find(key);
    return found ? *found : std::string("data/texts");
}

/// A finding's line as the gate shows it: the line that shows it, and under it where the row is written and each
/// text that the line read, with where it is written, so that a reader can go to whichever holds the fault.
std::string shownWithSources(const std::string& line, const chronicle::Row& row, const std::vector<std::string>& keys) {
    std::string texts;
    std::set<std::string_view> named;
    for (const std::string& key : keys) {
        if (named.insert(key).second) texts += keyOf(texts.empty() ? "" : ", ", key, " (", whereWritten(key), ")");
    }
    return keyOf(line, "\n    ", chronicle::whereWritten(row), " reads ", texts);
}

/// How a line closes, for the closings that a row's tellings share: the words that set a name (an apposition after
/// it, a title before it) are the person's, not the telling's, and the comma that groups a sum ("12,000 taels") parts
/// no clause.
std::string closingOf(const Line& line) {
    Segments segments = line.segments;
    for (Segment& segment : segments) {
        std::string& text = segment.text;
        for (std::size_t at = 1; at + 1 < text.size(); ++at) {
            const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
            if (text[at] == ',' && digit(at - 1) && digit(at + 1)) text.erase(at--, 1);
        }
    }
    return closingClause(frameOf(line.record, segments), line.english);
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
        tellings_.try_emplace(std::move(texts), Told{std::move(closing), line, keys});
    }

    /// Counts under `where` a closing that more than half of the row's tellings share: a reader who meets the act day
    /// after day meets it as a form, however each telling begins. Then forgets the row.
    void finish(RowFindings& found, const std::string& where, const chronicle::Row& row) {
        std::map<std::string, std::pair<int, const Told*>> byClosing;
        for (const auto& [texts, told] : tellings_) {
            if (told.closing.empty()) continue;
            auto& [count, first] = byClosing[told.closing];
            if (count++ == 0) first = &told;
        }
        for (const auto& [closing, shared] : byClosing) {
            if (shared.first < 2 || 2 * shared.first <= std::ssize(tellings_)) continue;
            const std::string key = where + " | every telling | " + std::string(sharedClosing);
            found.counts[key] = shared.first;
            found.lines[key] = shownWithSources(shared.second->line, row, shared.second->keys);
        }
        tellings_.clear();
    }

private:
    static constexpr std::string_view sharedClosing = "a closing shared by more than half of a row's tellings";
    /// A telling: how it closes, a line that shows it and every key that line read.
    struct Told {
        std::string closing, line;
        std::vector<std::string> keys;
    };
    std::map<std::vector<std::string>, Told> tellings_;
};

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
            found.lines[entry] = keyOf(chronicle::whereWritten(row), " ", *misfit, "; ", key, " (", whereWritten(key),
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
        if (samples.steps > chronicle::searchBound)
            found.unbounded.push_back(
                keyOf(chronicle::whereWritten(*row), " (", heading, "): ", samples.steps, " steps"));
        readMarksOfAge(*row, language + " | " + heading, found);
        for (const chronicle::SampleRecord& sample : samples.records) {
            const std::string where = language + " | " + heading + " | " + std::string(trimmed(sample.label));
            const chronicle::Composition told = composed(*row, sample, samples.ispast);
            const Segments& segments = told.segments;
            if (segments.empty()) {
                found.uncomposed.push_back(keyOf(where, " (", chronicle::whereWritten(*row), ")"));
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
            tellings.add(told.keys, closingOf(line), line.text);
            if (const std::string misfits = misfitTexts(*row, sample, samples.ispast, told.keys); !misfits.empty()) {
                if (std::ranges::find(tally.ofLine, misfitPersons) == tally.ofLine.end())
                    tally.ofLine.emplace_back(misfitPersons);
                misfitLines[where + " | " + std::string(misfitPersons)] =
                    keyOf(line.text, "\n    ", chronicle::whereWritten(*row), " reads ", misfits);
            }
            for (const std::string& name : tally.ofLine) {
                if (leftToTheLives(name)) continue;
                const std::string key = where + " | " + name;
                if (found.counts[key]++ == 0)
                    found.lines[key] =
                        misfitLines.contains(key) ? misfitLines.at(key) : shownWithSources(line.text, *row, told.keys);
            }
        }
        tellings.finish(found, language + " | " + heading, *row);
    }
    found.kinds = static_cast<int>(kinds.size());
    return found;
}

namespace {
/// What each line of the findings that a process hands over begins with, where it is not a count.
constexpr std::string_view uncomposedMark = "uncomposed", unboundedMark = "unbounded";
/// Stands for a line break inside a finding's line, so that each finding stays on one line of its own.
constexpr char lineBreak = '\x1f';
} // namespace

std::string writtenFindings(const RowFindings& found) {
    std::string text;
    for (const auto& [key, count] : found.counts) {
        std::string line = found.lines.contains(key) ? found.lines.at(key) : std::string();
        std::ranges::replace(line, '\n', lineBreak);
        text += keyOf(count, "\t", key, "\t", line, "\n");
    }
    for (const std::string& where : found.uncomposed) text += keyOf(uncomposedMark, "\t", where, "\n");
    for (const std::string& where : found.unbounded) text += keyOf(unboundedMark, "\t", where, "\n");
    return text;
}

void readFindings(std::string_view text, RowFindings& found) {
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
        const std::string_view head = line.substr(0, tab);
        if (tab != std::string_view::npos && head == uncomposedMark) {
            found.uncomposed.emplace_back(line.substr(tab + 1));
            continue;
        }
        if (tab != std::string_view::npos && head == unboundedMark) {
            found.unbounded.emplace_back(line.substr(tab + 1));
            continue;
        }
        int count = 0;
        const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), count);
        if (second == std::string_view::npos || error != std::errc() || end != head.data() + head.size()) {
            found.unread.emplace_back(line);
            continue;
        }
        const std::string key(line.substr(tab + 1, second - tab - 1));
        std::string shown(line.substr(second + 1));
        std::ranges::replace(shown, lineBreak, '\n');
        found.counts[key] = count;
        found.lines[key] = std::move(shown);
    }
}

} // namespace proofreading
