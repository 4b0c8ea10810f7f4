/*
 * Shows composition rows by way of their made-up records: printed as lines, handed to a visitor,
 * or searched for dictionary keys without a text. The three ways share one walk, which puts the
 * made-up cast in place of both lives, skips rows without segments and fetches the samples of the
 * others. Each sample is then composed by itself, and a failure becomes a note in a set of missing
 * keys, so the walk goes on. Type lists come from a parsed string or from the table of rows, and a
 * row is named by its heading and its place in the source text.
 */
#include "chronicle/samples.h"

#include <algorithm>
#include <set>

#include "base/failure.h"
#include "base/ints.h"
#include "characters/names.h"
#include "chronicle/composer.h"
#include "chronicle/sample_records.h"
#include "events/participant_rows.h"
#include "state/event_bands.h"
#include "state/stores.h"

namespace chronicle {
// The text of the rows, and beside it one line per source file: its name, a blank and its number
// of lines.
extern const char compositionSource[];
extern const char compositionFiles[];

namespace {

/// A text without the blanks around it.
std::string_view trimmed(std::string_view text) {
    // Text of nothing but blanks must be caught here, as substr throws when it starts at npos.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// Panel entries and the stand-in lines of a chronicle page start here.
constexpr int firstPanelType = 9000;

/// The segments of a sample, or none where they cannot be composed; keys that are missing go to `missing`, and so
/// does what kept the sample from being composed.
Composition segmentsOf(const Row& row, const SampleRecord& sample, bool ispast, std::set<std::string>& missing,
                       std::string* failure = nullptr) {
    Composer composer(sample.cells, ispast);
    composer.assume(sample.precedent);
    composer.assumePlayersAge(sample.playersAge);
    composer.standIn = [&](const std::string& key) {
        missing.insert(key);
        return "‹" + key + "›";
    };
    try {
        return composer.compose(row);
    } catch (const Failure& error) {
        // For a note already in the set, insert returns the older element, so this holds the right
        // text either way.
        const std::string told = *missing.insert(std::string("(") + error.what() + ")").first;
        if (failure) *failure = told;
        return {};
    }
}

/// A sample as one line, or what kept it from being composed.
std::string lineOf(const Row& row, const SampleRecord& sample, bool ispast, std::set<std::string>& missing) {
    std::string failure;
    const Segments segments = segmentsOf(row, sample, ispast, missing, &failure).segments;
    if (segments.empty()) return failure;
    std::string line;
    for (const Segment& segment : segments) line += segment.isName() ? dns::shownName(segment, ispast) : segment.text;
    return line;
}

/// Calls `visit` with each row of the types that has a text.
template <class Visit>
void forEachRow(const std::vector<int>& types, Visit visit) {
    // Has to come before the first samplesOf, and overwrites the persons of both lives.
    makeSampleCast();
    for (const int type : types) {
        for (const Row& row : rowsOf(type)) {
            if (!row.segments.empty()) visit(row, samplesOf(row));
        }
    }
}

} // namespace

std::string whereWritten(const Row& row) {
    // Rows of one type can share a condition, so the row is found by its rank among them. It is
    // told by its address: a copy would match none and count as the first.
    int place = 1, alike = 0;
    for (const Row& other : rowsOf(row.type)) {
        if (other.when != row.when) continue;
        ++alike;
        if (&other == &row) place = alike;
    }
    int number = 0, seen = 0;
    std::string_view rest = compositionSource;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack a newline; without min the view would be shortened past its end.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        // Comments and blank lines count too, since this becomes a line number.
        ++number;
        const std::size_t bar = line.find(" | ");
        if (line.empty() || line.starts_with('#') || bar == std::string_view::npos) continue;
        const std::string_view rowPart = line.substr(bar + 3);
        const std::string_view when = trimmed(rowPart.substr(0, rowPart.find(" | ")));
        // The rank is raised only when type and condition both match, so with place 2 the first
        // match is passed over and the second ends the search.
        if (trimmed(line.substr(0, bar)) == std::to_string(row.type) && when == row.when && ++seen == place) break;
    }
    // The files follow one another in the source, each with the number of lines it takes there.
    for (std::string_view files = compositionFiles; !files.empty();) {
        const std::string_view file = files.substr(0, files.find('\n'));
        files.remove_prefix(std::min(files.size(), file.size() + 1));
        const std::size_t blank = file.rfind(' ');
        const int lines = parseInt(file.substr(blank + 1));
        if (number <= lines) return keyOf(file.substr(0, blank), ":", number);
        number -= lines;
    }
    return "data/chronicle";
}

std::string headingOf(const Row& row) {
    std::string heading = std::to_string(row.type) + (row.when == "always" ? "" : " [" + row.when + "]");
    int place = 0, alike = 0;
    for (const Row& other : rowsOf(row.type)) {
        if (other.when != row.when) continue;
        ++alike;
        if (&other == &row) place = alike;
    }
    // The rank is shown only where several rows would otherwise have the same heading.
    return alike > 1 ? keyOf(heading, " #", place) : heading;
}

void forEachSample(const std::vector<int>& types,
                   const std::function<void(const Row&, const SampleRecord&, bool, const Composition&)>& visit) {
    forEachRow(types, [&](const Row& row, const RowSamples& samples) {
        std::set<std::string> missing;
        for (const SampleRecord& sample : samples.records)
            visit(row, sample, samples.ispast, segmentsOf(row, sample, samples.ispast, missing));
    });
}

std::vector<int> parseTypeList(std::string_view list) {
    std::vector<int> types;
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        list.remove_prefix(std::min(item.size() + 1, list.size()));
        const std::size_t dash = item.find('-');
        const int first = parseInt(item.substr(0, dash));
        // A single number is a range of one. The upper end is cut below Band::atParty, so a number
        // from there on adds nothing: "5-7,12" gives 5, 6, 7 and 12, each with its variants.
        const int last = std::min(dash == item.npos ? first : parseInt(item.substr(dash + 1)), Band::atParty - 1);
        for (int type = first; type <= last; ++type) {
            for (const int variant : {type, withPlayer(type), awakened(type), awakenedOther(type)}) {
                // A variant counts only if it leads back to the type it was made from. The search
                // keeps the order of the list and drops repeats, as in "5,5-6".
                const bool wanted = variant == type || baseType(variant) == type;
                if (wanted && std::ranges::find(types, variant) == types.end()) types.push_back(variant);
            }
        }
    }
    return types;
}

std::vector<int> shownTypes() {
    std::vector<int> types;
    for (const Row& row : allRows()) {
        const bool shown = row.type >= firstPanelType || participants::rowOf(row.type);
        // Only neighbours are compared, so this relies on allRows keeping the rows of a type
        // together.
        if (shown && (types.empty() || types.back() != row.type)) types.push_back(row.type);
    }
    return types;
}

void printSamples(std::ostream& out, const std::vector<int>& types) {
    forEachRow(types, [&](const Row& row, const RowSamples& samples) {
        std::set<std::string> missing;
        for (const SampleRecord& sample : samples.records) {
            out << headingOf(row) << ' ' << sample.label << "| " << lineOf(row, sample, samples.ispast, missing)
                << '\n';
        }
    });
}

int printMissingTexts(std::ostream& out, const std::vector<int>& types) {
    int rows = 0;
    forEachRow(types, [&](const Row& row, const RowSamples& samples) {
        std::set<std::string> missing;
        // Called for what it adds to the set; the line itself is dropped.
        for (const SampleRecord& sample : samples.records) lineOf(row, sample, samples.ispast, missing);
        // An empty family speaks for its members.
        for (const std::string& family : samples.emptyFamilies) {
            // A family "a_[b]" has the stem "a_", which removes "a_1" and "a_2". A stem without
            // the closing underscore removes nothing, as it could also begin unrelated keys.
            const std::string stem = family.substr(0, family.find('['));
            if (stem.ends_with('_'))
                std::erase_if(missing, [&](const std::string& key) { return key.starts_with(stem); });
        }
        // Added after the removal, which would otherwise take out the family's own key as well.
        missing.insert(samples.emptyFamilies.begin(), samples.emptyFamilies.end());
        // A search cut short has not tried every record, so the row is reported even if no key was
        // found missing.
        if (samples.steps > searchBound)
            missing.insert(
                keyOf("(", whereWritten(row), ": the search for its records passed ", searchBound, " steps)"));
        if (missing.empty()) return;
        ++rows;
        out << headingOf(row) << " (" << whereWritten(row) << "):";
        for (const std::string& key : missing) out << ' ' << key;
        out << '\n';
    });
    // Counts rows with something to report, not keys; a key missing in two rows is told under
    // both.
    return rows;
}

} // namespace chronicle
