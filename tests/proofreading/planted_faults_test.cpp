// Faults planted at random into the shipped rows and texts, one at a time, where no list of the proofreader names
// them: the rows gate must fail on each, whatever row it lands in. A gate that knows only the faults already met
// passes a new one of a known kind; these cases are drawn afresh from a fixed seed, so that they fall where no one
// chose to put them.
#include <random>
#include <ranges>
#include <set>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "chronicle/notation.h"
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

    /// Whether the gate reads the row worse after the fault than before: a class it did not show, or shows more
    /// often, or a made-up record that it cannot put into words.
    static bool fails(const proofreading::RowFindings& before, const proofreading::RowFindings& after) {
        if (after.uncomposed.size() > before.uncomposed.size()) return true;
        return std::ranges::any_of(after.counts, [&](const auto& entry) {
            const auto was = before.counts.find(entry.first);
            return was == before.counts.end() || was->second < entry.second;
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
        for (int plant = 0; plant < plantsOfAKind; ++plant) {
            const Row& row = drawRow([](const Row&) { return true; });
            const auto tellings = tellingsOf(row);
            if (tellings.empty()) {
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
            EXPECT_TRUE(fails(before, read(row))) << row.type << " " << row.when << ": " << key << " = " << text;
        }
    }
}

TEST_F(PlantedFaults, OneClosingAddedToEveryTellingOfARowFailsTheGate) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        const bool english = language == 1;
        const std::string closing = english ? ", and neither spoke of it afterwards" : "，事后谁也没有再提起";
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
                --plant;
                continue;
            }
            const proofreading::RowFindings before = read(row);
            Planted planted;
            for (const std::string& key : lastKeys)
                planted.set(key, std::string(proofreading::trimmedEnd(dns::af[key])) + closing);
            EXPECT_TRUE(fails(before, read(row))) << row.type << " " << row.when << ": " << *lastKeys.begin();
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
}

} // namespace
