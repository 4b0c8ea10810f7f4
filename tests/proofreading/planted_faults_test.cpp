// Faults planted at random into the shipped rows and texts, one at a time, where no list of the proofreader names
// them: the rows gate must fail on each, whatever row it lands in. A gate that knows only the faults already met
// passes a new one of a known kind; these cases are drawn afresh from a fixed seed, so that they fall where no one
// chose to put them.
#include <random>
#include <ranges>
#include <regex>
#include <set>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "chronicle/marks.h"
#include "chronicle/notation.h"
#include "chronicle/row_keys.h"
#include "chronicle/sample_records.h"
#include "proofreading/phrases.h"
#include "proofreading/rows.h"
#include "proofreading/words.h"
#include "state/texts.h"
#include "support/world_fixture.h"

namespace {

using chronicle::Row;

class PlantedFaults : public WorldFixture {
protected:
    /// How many faults of each kind are planted in each language.
    static constexpr int plantsOfAKind = 6;

    std::mt19937 draw{20261230};

    static proofreading::RowFindings read(const Row& row) {
        const Row* rows[] = {&row};
        return proofreading::proofreadRows(rows);
    }

    /// Whether a finding's line names where its row is written and where a text of it is, each by file and line.
    static bool namesWhere(const std::string& line) {
        static const std::regex row(R"(data/chronicle/[\w/]+\.txt:\d+)"), text(R"(data/texts/[\w/]+\.txt:\d+)");
        return std::regex_search(line, row) && std::regex_search(line, text);
    }

    /// Whether the gate reads the row worse after the fault than before, under the class `named`: it shows the class
    /// where it did not, or more often, and names the row and a text by file and line.
    static bool fails(const proofreading::RowFindings& before, const proofreading::RowFindings& after,
                      std::string_view named) {
        return std::ranges::any_of(after.counts, [&](const auto& entry) {
            const auto was = before.counts.find(entry.first);
            const auto line = after.lines.find(entry.first);
            return entry.first.ends_with(named) && (was == before.counts.end() || was->second < entry.second) &&
                   line != after.lines.end() && namesWhere(line->second);
        });
    }

    /// The tellings of a row as its made-up records give them: for each, the keys of the texts it read and its
    /// plain text.
    static std::vector<std::pair<std::vector<std::string>, std::string>> tellingsOf(const Row& row) {
        chronicle::makeSampleCast();
        const chronicle::RowSamples samples = chronicle::samplesOf(row);
        std::vector<std::pair<std::vector<std::string>, std::string>> tellings;
        for (const chronicle::SampleRecord& sample : samples.records) {
            chronicle::Composer composer(sample.cells, samples.ispast);
            composer.assume(sample.precedent);
            composer.assumePlayersAge(sample.playersAge);
            try {
                const chronicle::Composition told = composer.compose(row);
                std::string text;
                for (const Segment& segment : told.segments) text += segment.isName() ? "@" : segment.text;
                tellings.emplace_back(told.keys, text);
            } catch (const Failure&) {
            }
        }
        return tellings;
    }

    /// A row of the data drawn at random among those that `fits`.
    template <class Fits>
    const Row& drawRow(Fits fits) {
        std::vector<const Row*> rows;
        for (const Row& row : chronicle::allRows()) {
            if (!row.segments.empty() && fits(row)) rows.push_back(&row);
        }
        if (rows.empty()) throw std::logic_error("no row fits");
        return *rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(draw)];
    }

    /// Sets texts for a while, and puts the old ones back.
    class Planted {
    public:
        void set(const std::string& key, std::string text) {
            if (!old_.contains(key)) old_[key] = dns::af[key];
            dns::af.set(key, std::move(text));
        }
        ~Planted() {
            for (const auto& [key, text] : old_) dns::af.set(key, text);
        }

    private:
        std::map<std::string, std::string> old_;
    };
};

/// Where in `text` a word may be said twice as a slip: in English a word of letters, in Chinese an ideograph whose
/// doubling the language does not make on purpose and that does not stand beside itself already. Answers the byte
/// ranges.
std::vector<std::pair<std::size_t, std::size_t>> doublable(const std::string& text, bool english) {
    std::vector<std::pair<std::size_t, std::size_t>> at;
    if (english) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            if (end - i >= 2 && (i == 0 || text[i - 1] == ' ')) at.emplace_back(i, end);
            i = end + 1;
        }
        return at;
    }
    static const auto& meant = proofreading::phrases("chinese", "doublings on purpose");
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xE4 || lead > 0xE9) continue;
        const std::string one = text.substr(i, 3);
        const bool besideItself = (i >= 3 && text.compare(i - 3, 3, one) == 0) || text.compare(i + 3, 3, one) == 0;
        if (!besideItself && std::ranges::find(meant, one + one) == meant.end()) at.emplace_back(i, i + 3);
    }
    return at;
}

TEST_F(PlantedFaults, AWordSaidTwiceInAnyTextOfAnyRowFailsTheGate) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const bool english = language == 1;
        int passedOver = 0;
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            const Row& row = drawRow([](const Row&) { return true; });
            const auto tellings = tellingsOf(row);
            if (tellings.empty()) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            // A text of the row that a telling reads, and a word in it.
            std::vector<std::string> keys;
            for (const auto& [read, text] : tellings) {
                for (const std::string& key : read) {
                    if (key.starts_with("event") && !doublable(dns::af[key], english).empty()) keys.push_back(key);
                }
            }
            if (keys.empty()) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            const std::string key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(draw)];
            std::string text = dns::af[key];
            const auto places = doublable(text, english);
            const auto [from, to] = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(draw)];
            const std::string word = text.substr(from, to - from);
            text.insert(to, english ? " " + word : word);
            const proofreading::RowFindings before = read(row);
            Planted planted;
            planted.set(key, text);
            EXPECT_TRUE(fails(before, read(row), "a word said twice in a row"))
                << row.type << " " << row.when << ": " << key << " = " << text;
        }
    }
}

TEST_F(PlantedFaults, OneClosingAddedToEveryTellingOfARowFailsTheGate) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const bool english = language == 1;
        const std::string closing = english ? ", and neither spoke of it afterwards" : "，事后谁也没有再提起";
        int passedOver = 0;
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            // A row whose tellings take turns, each closing in a text of its own.
            const Row& row = drawRow([](const Row& row) {
                return std::ranges::any_of(row.segments | std::views::join, [](const chronicle::Term& piece) {
                    return std::ranges::any_of(
                        piece.args, [](const chronicle::Term& arg) { return arg.op == chronicle::Op::turn; });
                });
            });
            std::set<std::string> lastKeys;
            bool endsInAText = true;
            for (const auto& [read, text] : tellingsOf(row)) {
                endsInAText = endsInAText && !read.empty() && !text.ends_with('@') &&
                              text.ends_with(std::string(proofreading::trimmedEnd(dns::af[read.back()])));
                if (!read.empty()) lastKeys.insert(read.back());
            }
            if (!endsInAText || lastKeys.size() < 2) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            const proofreading::RowFindings before = read(row);
            Planted planted;
            for (const std::string& key : lastKeys)
                planted.set(key, std::string(proofreading::trimmedEnd(dns::af[key])) + closing);
            EXPECT_TRUE(fails(before, read(row), "a closing shared by more than half of a row's tellings"))
                << row.type << " " << row.when << ": " << *lastKeys.begin();
        }
    }
}

/// Whether the key is one of the texts of the row's own type, whose marks name the roles of that type's records.
bool ownText(const Row& row, const std::string& key) { return key.starts_with("eventt" + std::to_string(row.type)); }

/// Whether some own text that `told` can read carries a mark that `wants` picks.
template <class Wants>
bool readsAMarked(const Row& told, Wants wants) {
    return std::ranges::any_of(chronicle::keysOf(told), [&](const std::string& key) {
        return ownText(told, key) && std::ranges::any_of(chronicle::marksOf(key), wants);
    });
}

/// A row of one type told with another row's pieces: the first row's condition, whoever it admits, and the
/// second's tellings, whomever they fit. Draws such pairs where `fits` says the fault would show.
template <class Fits>
std::vector<Row> borrowedTellings(Fits fits) {
    std::vector<Row> pairs;
    for (const Row& row : chronicle::allRows()) {
        if (row.segments.empty()) continue;
        for (const Row& other : chronicle::rowsOf(row.type)) {
            if (&other == &row || other.segments.empty() || !fits(row, other)) continue;
            Row planted = row;
            planted.segments = other.segments;
            pairs.push_back(std::move(planted));
        }
    }
    return pairs;
}

TEST_F(PlantedFaults, AChildGivenAGrownUpsTellingFailsTheGate) {
    const int youth = chronicle::namedAge("youth");
    // A row that admits a child in a role, told with the pieces of a row of its type whose text is a grown-up's there.
    const std::vector<Row> planted = borrowedTellings([&](const Row& row, const Row& other) {
        return readsAMarked(other, [&](const chronicle::Mark& mark) {
            return mark.kind == chronicle::MarkKind::grown && chronicle::youngestAdmitted(row, mark.roles[0]) < youth;
        });
    });
    ASSERT_GE(planted.size(), std::size_t{plantsOfAKind});
    for (const int language : {0, 1}) {
        useLanguage(language);
        int passedOver = 0;
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            const Row& row = planted[std::uniform_int_distribution<std::size_t>(0, planted.size() - 1)(draw)];
            const Row clean = *std::ranges::find(chronicle::rowsOf(row.type), row.when, &Row::when);
            // Only a telling that the row's records can put into words shows whom it fits.
            const proofreading::RowFindings after = read(row);
            if (after.records == 0 || !after.uncomposed.empty()) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            EXPECT_TRUE(fails(read(clean), after, "a row that admits one of an age its text does not fit"))
                << row.type << " " << row.when;
        }
    }
}

TEST_F(PlantedFaults, ACallAtTheDoorOfOneBelowHerFailsTheGate) {
    // A row for the serving sort, told with the pieces of a row of its type that calls at someone's door.
    const std::vector<Row> planted = borrowedTellings([&](const Row& row, const Row& other) {
        return readsAMarked(other, [&](const chronicle::Mark& mark) {
            if (mark.kind != chronicle::MarkKind::call || mark.roles.size() < 2 || mark.roles[1] < 1) return false;
            const std::string title = "p" + std::to_string(mark.roles[1] - 1);
            return row.when.find(title + " in servants") != std::string::npos ||
                   row.when.find(title + " in {servants") != std::string::npos;
        });
    });
    ASSERT_FALSE(planted.empty());
    for (const int language : {0, 1}) {
        useLanguage(language);
        int passedOver = 0;
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            const Row& row = planted[std::uniform_int_distribution<std::size_t>(0, planted.size() - 1)(draw)];
            const Row clean = *std::ranges::find(chronicle::rowsOf(row.type), row.when, &Row::when);
            // Only a telling that the row's records can put into words shows whom it fits.
            const proofreading::RowFindings after = read(row);
            if (after.records == 0 || !after.uncomposed.empty()) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            EXPECT_TRUE(fails(read(clean), after, "a telling whose marks do not fit the persons of its record"))
                << row.type << " " << row.when;
        }
    }
}

/// The places in a row where a title stands just before a name: the segment whose last piece is the title, for each
/// name that a title of another cell styles.
std::vector<std::size_t> titledNames(const Row& row) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i + 1 < row.segments.size(); ++i) {
        const auto& pieces = row.segments[i];
        const auto& next = row.segments[i + 1];
        if (pieces.empty() || next.empty() || pieces.back().op != chronicle::Op::title ||
            pieces.back().args[0].op != chronicle::Op::position || next.front().op != chronicle::Op::name)
            continue;
        at.push_back(i);
    }
    return at;
}

TEST_F(PlantedFaults, TwoPersonsTitlesSwappedFailTheGate) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        int passedOver = 0;
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            const Row& row = drawRow([](const Row& row) {
                const auto at = titledNames(row);
                return at.size() >= 2 &&
                       row.segments[at[0]].back().args[0].number != row.segments[at[1]].back().args[0].number;
            });
            if (tellingsOf(row).empty()) {
                ASSERT_LT(++passedOver, 1000) << "too few rows fit";
                --plant;
                continue;
            }
            const auto at = titledNames(row);
            Row swapped = row;
            std::swap(swapped.segments[at[0]].back(), swapped.segments[at[1]].back());
            const Row clean = row;
            EXPECT_TRUE(fails(read(clean), read(swapped), "a name styled by the title the record gives another"))
                << row.type << " " << row.when;
        }
    }
}

/// A row that names a text the dictionary lacks cannot be put into words: the gate says so, whatever its baseline.
TEST_F(PlantedFaults, ARowThatCannotBeComposedFailsTheGate) {
    useLanguage(1);
    const std::vector<Row> rows = chronicle::parseRows("1 | always | N5 · T\"no_such_text\"", "rows.txt");
    const proofreading::RowFindings found = read(rows.at(0));
    EXPECT_EQ(found.records, 0);
    ASSERT_EQ(found.uncomposed.size(), 1U);
    EXPECT_TRUE(found.uncomposed[0].starts_with("1 | 1 | ")) << found.uncomposed[0];
    EXPECT_THAT(found.uncomposed[0], testing::HasSubstr("(data/chronicle"));
}

} // namespace
