// A line names a part of day or a season only where its record agrees: "at first light" is a morning's, a supper an
// evening's, the spring fields are green in the first three months, and one who played kickball until dusk in the
// morning did nothing else that afternoon.
#include <map>
#include <string>

#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/texts.h"

namespace proofreading {
namespace {

/// The words of a line after its date, lowered, without the dates it names inside and the phrases that only seem to
/// tell the time.
std::string wordsAfterDate(const Line& line) {
    std::string words = line.afterDate;
    for (int part = 0; part < slotsPerDay; ++part) {
        // A date named inside a sentence keeps its part of day: ", evening" or 日夜晚.
        eraseAll(words, dns::af.get("typography.beforetime") + (line.english ? " " : "日") + textOf("time", part));
    }
    words = lowered(words);
    static const auto& timeless = phrases("times", "timeless");
    for (const std::string& phrase : timeless) eraseAll(words, phrase);
    return words;
}

/// One who spent the whole day at something, as the morning's line tells it ("played kickball until dusk"), and then
/// has a line of the afternoon or the evening of that day.
class WholeDaysBeforeAfternoons : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        const std::vector<int> named = line.named();
        if (named.empty() || line.slot < 1) return;
        if (line.part() == DayPart::morning) {
            static const auto& wholeDay = phrases("times", "the whole day");
            if (holdsAny(lowered(line.afterDate), wholeDay))
                mornings_[named.front()] = {line.day(), line.type, line.fed};
            return;
        }
        const auto found = mornings_.find(named.front());
        if (found == mornings_.end() || found->second.day != line.day()) return;
        tally.count("a whole day told in the morning, with more to tell of that afternoon", found->second.type,
                    found->second.fed);
        mornings_.erase(found);
    }

private:
    struct Morning {
        int day, type;
        bool fed;
    };
    std::map<int, Morning> mornings_; ///< By the person who spent it
};

} // namespace

bool contradictsTheTimeOfDay(const Line& line) {
    if (line.slot < 1) return false;
    const int part = 1 << line.part();
    const std::string words = wordsAfterDate(line);
    static const std::vector<std::pair<std::string, int>> fits = [] {
        std::vector<std::pair<std::string, int>> each;
        for (const Phrase& phrase : phraseList("times", "parts of day"))
            each.emplace_back(phrase.words, partsOfDay(phrase.note));
        return each;
    }();
    return std::ranges::any_of(fits, [&](const auto& phrase) {
        return (phrase.second & part) == 0 && words.find(phrase.first) != std::string::npos;
    });
}

bool contradictsTheSeason(const Line& line) {
    if (line.slot < 1) return false;
    const int month = 1 << line.month();
    static const std::vector<std::pair<std::string, int>> outOfSeason = [] {
        std::vector<std::pair<std::string, int>> each;
        for (const Phrase& phrase : phraseList("times", "seasons"))
            each.emplace_back(phrase.words, months(phrase.note));
        return each;
    }();
    const std::string words = lowered(line.text);
    return std::ranges::any_of(outOfSeason, [&](const auto& phrase) {
        return (phrase.second & month) != 0 && words.find(phrase.first) != std::string::npos;
    });
}

std::unique_ptr<Watch> wholeDaysBeforeAfternoons() { return std::make_unique<WholeDaysBeforeAfternoons>(); }

} // namespace proofreading
