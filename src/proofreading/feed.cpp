// The feed as the player reads it, day after day: how much of it one sentence or one type fills, the same line about
// the same person within ten days, lines that open with her full name or open alike, how much of it is lessons; and
// the epilogue, where each mourner deserves a telling of their own and a small child a small child's.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "characters/names.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/events/epilogue_notices.h"
#include "state/events/lesson_notices.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace proofreading {
namespace {

int perMille(int part, int whole) { return whole == 0 ? 0 : static_cast<int>(1000LL * part / whole); }

template <class Map>
int largest(const Map& counts) {
    int most = 0;
    for (const auto& entry : counts) most = std::max(most, entry.second);
    return most;
}

/// How a line opens, as the eye takes it in after the name that leads it: the words of its frame between its first
/// name and the next. Lines that open alike read alike whatever their endings.
std::string openingOf(const std::string& frame) {
    const std::size_t from = frame.find('@');
    if (from == std::string::npos) return frame;
    return frame.substr(from + 1, frame.find('@', from + 1) - from - 1);
}

/// How a line opens as the eye meets it: its words up to the first name, that name as written, or where it names no
/// one its first words (three English words, four Chinese characters).
std::string firstWordsOf(const Line& line) {
    std::string opening;
    for (const Segment& segment : line.segments) {
        if (segment.isName()) return lowered(withoutDate(line.slot, opening + dns::shownName(segment)));
        opening += segment.text;
    }
    opening = lowered(line.afterDate);
    std::size_t at = 0;
    int words = 0;
    bool inWord = false;
    for (; at < opening.size(); ++at) {
        if (line.english) {
            const bool blank = opening[at] == ' ';
            if (!blank && !inWord && ++words > 3) break;
            inWord = !blank;
        } else if ((static_cast<unsigned char>(opening[at]) & 0xC0) != 0x80 && ++words > 4) {
            break;
        }
    }
    return opening.substr(0, at);
}

/// How much the feed repeats itself: the same sentence, the same type, the same opening in a day, and the same line of
/// the same person within ten days.
class FeedSentences : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (!line.fed) return;
        const std::string& shape = line.shape();
        ++lines_;
        ++sentences_[shape];
        ++types_[line.type];
        const std::string& frame = line.frame();
        const int day = line.day();
        ++sentencesOfDay_[{day, frame}];
        ++openingsOfDay_[{day, openingOf(frame)}];
        ++typesOfDay_[{day, line.type}];
        // A ceremony's crowd of like lines is told by its first and notable ones: past twenty lines of one kind in
        // one part of a day, the feed reads as a ledger.
        if (++typesOfSlot_[{line.slot, line.type}] > mostOfOneKindInSlot)
            tally.countIn("feed", "more than twenty lines of one kind in one part of a day", line.type);
        const auto firstName = std::ranges::find_if(line.segments, [](const Segment& s) { return s.isName(); });
        if (firstName == line.segments.end()) return;
        const std::string told = std::to_string(*firstName->person) + shape;
        const auto last = lastTold_.find(told);
        if (last != lastTold_.end() && line.slot - last->second <= 10 * slotsPerDay)
            tally.countIn("feed", "the same line of the same person within ten days", line.type);
        lastTold_[told] = line.slot;
    }

    void finish(Tally& tally) override {
        tally.add("measure: feed lines", lines_);
        tally.add("measure: feed, distinct sentences", static_cast<int>(sentences_.size()));
        tally.add("measure: feed, commonest sentence, per mille", perMille(largest(sentences_), lines_));
        tally.add("measure: feed, commonest type, per mille", perMille(largest(types_), lines_));
        tally.add("measure: feed, most lines of one sentence in a day", largest(sentencesOfDay_));
        tally.add("measure: feed, most lines of a day that open alike", largest(openingsOfDay_));
        tally.add("measure: feed, most lines of one type in a day", largest(typesOfDay_));
    }

private:
    int lines_ = 0;
    std::map<std::string, int> sentences_; ///< By the sentence with its names left out
    std::map<int, int> types_;
    /// By day and sentence as one skims it, without its names, the titles before them and its numbers
    std::map<std::pair<int, std::string>, int> sentencesOfDay_;
    std::map<std::pair<int, std::string>, int> openingsOfDay_; ///< By day and the words after the first name
    std::map<std::pair<int, int>, int> typesOfDay_; ///< By day and type
    std::map<std::pair<int, int>, int> typesOfSlot_; ///< By slot and type
    static constexpr int mostOfOneKindInSlot = 20;
    std::map<std::string, int> lastTold_; ///< The slot in which the same sentence was last fed about the same person
};

/// How often each page repeats its commonest sentence: an ordinary character's page is the middle one of all pages by
/// this measure.
class CommonestOfPages : public Watch {
public:
    void read(const Line& line, Tally& /*tally*/) override {
        if (line.audience.empty()) return;
        const auto [entry, added] = shapeIds_.try_emplace(line.shape(), static_cast<std::uint32_t>(shapeIds_.size()));
        for (const int id : line.audience) pageLines_.push_back(static_cast<std::uint64_t>(id) << 32 | entry->second);
    }

    void finish(Tally& tally) override {
        std::vector<std::uint64_t> lines = pageLines_;
        std::ranges::sort(lines);
        std::vector<int> commonest;
        for (std::size_t at = 0; at < lines.size();) {
            const std::uint64_t page = lines[at] >> 32;
            int most = 0;
            while (at < lines.size() && lines[at] >> 32 == page) {
                const std::size_t from = at;
                while (at < lines.size() && lines[at] == lines[from]) ++at;
                most = std::max(most, static_cast<int>(at - from));
            }
            commonest.push_back(most);
        }
        std::ranges::sort(commonest);
        if (commonest.empty()) return;
        tally.add("measure: page, commonest sentence, ordinary page", commonest[commonest.size() / 2]);
        tally.add("measure: page, commonest sentence, worst page", commonest.back());
    }

private:
    std::unordered_map<std::string, std::uint32_t> shapeIds_; ///< A number for each sentence with its names left out
    std::vector<std::uint64_t> pageLines_; ///< A line on a page: the person above, the sentence's number below
};

/// Feed lines that open with the player's full name, and the days whose feed has three or more lines that open alike.
class FeedOpenings : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (!line.fed || line.slot < 1) return;
        // A measure, not a fault: her name opens a share of the feed's lines, by design.
        if (opensWithThePlayer(line)) tally.add("measure: feed lines that open with the player's name");
        if (line.day() != day_) endDay(tally);
        day_ = line.day();
        ++openings_[firstWordsOf(line)];
    }

    void finish(Tally& tally) override { endDay(tally); }

private:
    static bool opensWithThePlayer(const Line& line) {
        const Segments& segments = line.segments;
        const auto first = std::ranges::find_if(segments, [](const Segment& s) { return s.isName(); });
        if (first == segments.end() || first->person != Cast::player) return false;
        // Nothing but the date and her title stands before her name.
        std::string before;
        for (auto at = segments.begin(); at != first; ++at) before += at->text;
        const std::string words(trimmed(withoutDate(line.slot, before)));
        const person& player = who(Cast::player);
        const int code = line.titleCodeOf(Cast::player);
        const std::string title(trimmed(code > 0 ? titleWords(code, player) : std::string()));
        return words.empty() || lowered(words) == lowered(title) || lowered(words) == lowered(textOf("job5000"));
    }

    void endDay(Tally& tally) {
        if (largest(openings_) >= 3) tally.add("feed: a day with three or more lines that open alike");
        openings_.clear();
    }

    int day_ = -2;
    std::map<std::string, int> openings_;
};

} // namespace

bool isLesson(int type) {
    using namespace Event;
    return oneOf(type, {schoolroomPastime, schoolroomPrank, tutorSurpassed, tutorEqualled, lessonWithLover,
                        tutorDistractedByLove, lessonHeld, chanceLesson, lessonsOffered});
}

namespace {

/// The lessons of the feed, and their share of it.
class Lessons : public Watch {
public:
    void read(const Line& line, Tally& /*tally*/) override {
        if (!line.fed) return;
        ++fed_;
        if (!isLesson(line.type)) return;
        ++lessons_;
    }

    /// How much of the feed is lessons is a measure, not a fault.
    void finish(Tally& tally) override {
        tally.add("measure: feed lessons", lessons_);
        tally.add("measure: feed, lessons, per mille", perMille(lessons_, fed_));
    }

private:
    int fed_ = 0, lessons_ = 0;
};

/// The lines that close a life, what became of those who mattered to the player.
class Epilogue : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (!isEpilogue(line.type)) return;
        ++lines_;
        if (!tellings_.insert(withoutAgain(line.frame())).second) {
            ++retold_;
            tally.count(line, "an epilogue line told as another's, with another name");
        }
        const bool infant = std::ranges::any_of(
            line.named(), [](int id) { return id != Cast::player && inRange(who(id).age(), 0, 2); });
        static const auto& infants = phrases("feed", "a small child's mourning");
        if (infant && !holdsAny(line.words, infants))
            tally.count(line, "an infant of two or under mourning in a grown-up's telling");
    }

    void finish(Tally& tally) override {
        tally.add("measure: epilogue lines", lines_);
        tally.add("measure: epilogue, told as another's, per mille", perMille(retold_, lines_));
    }

private:
    static bool isEpilogue(int type) {
        using namespace Event;
        return inRange(type, victoryRulerDevoted, victoryDowager) ||
               oneOf(type, {epilogueAttendantInLove, epilogueAttendantKeepsWatch});
    }

    std::set<std::string> tellings_;
    int lines_ = 0, retold_ = 0;
};

} // namespace

std::unique_ptr<Watch> feedSentences() { return std::make_unique<FeedSentences>(); }
std::unique_ptr<Watch> commonestOfPages() { return std::make_unique<CommonestOfPages>(); }
std::unique_ptr<Watch> feedOpenings() { return std::make_unique<FeedOpenings>(); }
std::unique_ptr<Watch> lessons() { return std::make_unique<Lessons>(); }
std::unique_ptr<Watch> epilogue() { return std::make_unique<Epilogue>(); }

} // namespace proofreading
