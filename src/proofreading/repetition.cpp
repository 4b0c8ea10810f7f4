// The same sentence again where a reader has just read it. A page that tells one pastime in one set of words every
// other day reads as a ledger, and "again" or 又 before the same sentence does not make it another. So the proofreader
// counts the lines that repeat a sentence of their page or of the feed within ten or thirty days, about the same
// persons; the sentences that a year's feed meets more than a dozen times, whoever they name; two records of one act
// in one slot with the roles swapped; the same persons' same pastime told within ten days in other words, as if it were
// new; a line that names no one told again and again; and the stock tails that close more than one line in a hundred.
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/events/working_life.h"
#include "state/persons.h"
#include "state/stores.h"

namespace proofreading {
namespace {

/// The feed stands among the pages as a page of its own.
constexpr int feedPage = -1;

std::uint64_t hashOf(std::string_view text, int page) {
    std::uint64_t hash = 0xCBF29CE484222325ULL ^ static_cast<std::uint32_t>(page);
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ULL;
    return hash;
}

/// Where a sentence last came, page by page: answers how many days ago, or -1 the first time.
class LastSeen {
public:
    int daysSince(std::uint64_t sentenceOnPage, int day) {
        const auto [last, first] = lastDay_.try_emplace(sentenceOnPage, day);
        const int days = day - last->second;
        last->second = day;
        return first ? -1 : days;
    }

private:
    std::unordered_map<std::uint64_t, int> lastDay_;
};

/// How a line ends: its words after the last name, without numbers, which differ from gift to gift.
std::string endingOf(const Segments& segments) {
    std::string ending;
    for (const Segment& segment : segments) {
        if (segment.isName()) {
            ending.clear();
        } else {
            ending += segment.text;
        }
    }
    std::erase_if(ending, [](char c) { return c >= '0' && c <= '9'; });
    return ending;
}

/// The exact sentence again, names and all, on each page that lists it and in the feed; and a crowd of one kind in
/// one slot of the feed (a hundred guests' gifts in an afternoon) read by how it ends.
class SentencesOnPages : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        // Before the game there are no days to count.
        if (line.slot < 1) return;
        const int day = line.day();
        for (const int page : line.audience) see(tally, hashOf(line.afterDate, page), day, line.type, "pages");
        tally.add("measure: lines on pages", static_cast<int>(line.audience.size()));
        if (!line.fed) return;
        see(tally, hashOf(line.afterDate, feedPage), day, line.type, "feed");
        const int alike = ++endingsOfSlot_[hashOf(endingOf(line.segments), line.slot) ^ std::uint64_t(line.type)];
        tally.atLeast("measure: feed, most lines of one type in one slot that end alike", alike);
    }

private:
    void see(Tally& tally, std::uint64_t sentenceOnPage, int day, int type, std::string_view where) {
        const int days = lastSeen_.daysSince(sentenceOnPage, day);
        if (days < 0) return;
        for (const int window : {10, 30}) {
            if (days <= window) tally.countIn(where, keyOf("the same sentence within ", window, " days"), type);
        }
    }

    LastSeen lastSeen_;
    std::unordered_map<std::uint64_t, int> endingsOfSlot_; ///< By slot, type and how the line ends, how many fed lines
};

/// Whether a reader who read `earlier` takes `later` for the same sentence: the same words, or the one the start of the
/// other ("... and tapped the table" after "... and tapped the table, then begged a copy"), where that start is a
/// sentence's worth of words and not a name and a verb.
bool sameSentence(std::string_view earlier, std::string_view later, bool english) {
    if (earlier == later) return true;
    std::string_view shorter = earlier.size() < later.size() ? earlier : later;
    const std::string_view longer = earlier.size() < later.size() ? later : earlier;
    shorter = trimmedEnd(shorter);
    const auto characters = std::ranges::count_if(shorter, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return characters >= (english ? 40 : 12) && longer.starts_with(shorter);
}

/// The sentences about one set of persons told in the last ten days, in the order they came.
class Recent {
public:
    /// Whether a sentence about `persons` came within ten days of `day`, the same or as the start of this one or with
    /// this one as its start; then notes it.
    bool seen(const std::vector<int>& persons, int day, const std::string& sentence, bool english) {
        while (!order_.empty() && day - order_.front().first > 10) {
            const auto told = byPersons_.find(order_.front().second);
            told->second.pop_front();
            if (told->second.empty()) byPersons_.erase(told);
            order_.pop_front();
        }
        std::deque<std::string>& told = byPersons_[persons];
        const bool again = std::ranges::any_of(
            told, [&](const std::string& earlier) { return sameSentence(earlier, sentence, english); });
        told.push_back(sentence);
        order_.emplace_back(day, persons);
        return again;
    }

private:
    std::map<std::vector<int>, std::deque<std::string>> byPersons_;
    std::deque<std::pair<int, std::vector<int>>> order_; ///< Each sentence's day and persons, oldest first
};

/// The same sentence about the same persons within ten days, with "again" left out: a line that came back on any page
/// that lists it or in the feed, or that says what a line about the same persons said, with more or less at its end.
class SentencesWithoutAgain : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (line.slot < 1) return;
        const std::string sentence = withoutAgain(line.afterDate);
        const auto lately = [&](int page) {
            const int days = lastSeen_.daysSince(hashOf(sentence, page), line.day());
            return days >= 0 && days <= 10;
        };
        bool again = false;
        for (const int page : line.audience) again = lately(page) || again;
        bool fedAgain = line.fed && lately(feedPage);
        std::vector<int> persons = line.named();
        if (!persons.empty()) {
            std::ranges::sort(persons);
            again = all_.seen(persons, line.day(), sentence, line.english) || again;
            if (line.fed) fedAgain = feed_.seen(persons, line.day(), sentence, line.english) || fedAgain;
        }
        if (again || fedAgain) tally.countIn("all", name, line.type);
        if (fedAgain) tally.countIn("feed", name, line.type);
    }

private:
    static constexpr std::string_view name = "the same sentence about the same persons within ten days, again or not";
    LastSeen lastSeen_;
    Recent all_, feed_;
};

/// The same frame within ten days, on a page that lists the line or in the feed: the line with its names, the titles
/// before them and its numbers masked, "again" or not. "A shared a pavilion by the lake, and so came to know B" and,
/// four days on, "C shared a pavilion by the lake, and so came to know D" read as one form filled in twice, however
/// the persons differ.
class FramesWithinTenDays : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (line.slot < 1) return;
        const std::string frame = withoutAgain(line.frame());
        const auto lately = [&](int page) {
            const int days = lastSeen_.daysSince(hashOf(frame, page), line.day());
            return days >= 0 && days <= 10;
        };
        bool again = false;
        for (const int page : line.audience) {
            if (!lately(page)) continue;
            again = true;
            tally.countIn("pages", name, line.type);
        }
        const bool fedAgain = line.fed && lately(feedPage);
        if (again || fedAgain) tally.countIn("all", name, line.type);
        if (fedAgain) tally.countIn("feed", name, line.type);
    }

private:
    static constexpr std::string_view name = "the same frame within ten days, names, titles and numbers masked";
    LastSeen lastSeen_;
};

/// One telling that fills a year of the feed: a sentence met more than a dozen times in a year, whoever it names, and
/// one kind of event of the same persons met so often however it is told (the same two trading verses a dozen times
/// a year in ever new words). The lessons are measured apart.
class SentencesOfAYearsFeed : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (!line.fed || line.slot < 1) return;
        const int year = dns::getyearnum(line.slot);
        const std::string sentence = withoutAgain(line.frame());
        if (++told_[{year, sentence}] > 12)
            tally.countIn("feed", "a sentence met more than twelve times in a year, whoever it names", line.type);
        std::vector<int> persons = line.named();
        std::ranges::sort(persons);
        if (!isLesson(line.type) && !persons.empty() && ++met_[{year, line.type, std::move(persons)}] > 12)
            tally.countIn("feed", "one kind of event of the same persons met more than twelve times in a year",
                          line.type);
    }

private:
    std::map<std::pair<int, std::string>, int> told_;
    std::map<std::tuple<int, int, std::vector<int>>, int> met_;
};

/// A watch that holds each line of a slot against those before it in the slot, among all lines and in the feed apart,
/// and forgets them when the next slot begins.
template <class Seen>
class SlotWatch : public Watch {
protected:
    /// Forgets the slot before where `line` opens another.
    void enterSlotOf(const Line& line) {
        if (line.slot == slot_) return;
        slot_ = line.slot;
        all_.clear();
        feed_.clear();
    }

    Seen all_, feed_;

private:
    int slot_ = -1;
};

/// The persons of a slot's lines by type and sentence, in each order in which a line named them.
using Orders = std::map<std::tuple<int, std::string, std::vector<int>>, std::vector<std::vector<int>>>;

/// Two records of one act in one slot told in one sentence whose persons are the same with the roles swapped: "A
/// strolled … never far from the side of B" and then "B strolled … never far from the side of A" are one scene told
/// twice. The second told as the one scene it is ("the two strolled together") is not counted.
class RolesSwapped : public SlotWatch<Orders> {
public:
    void read(const Line& line, Tally& tally) override {
        enterSlotOf(line);
        std::vector<int> named = line.named();
        if (named.size() < 2) return;
        const std::string sentence = withoutAgain(line.shape());
        if (swapped(all_, line.type, sentence, named)) tally.countIn("all", name, line.type);
        if (line.fed && swapped(feed_, line.type, sentence, named)) tally.countIn("feed", name, line.type);
    }

private:
    /// Notes the persons in their order, and answers whether a line of the same type and sentence named them in another
    /// order.
    static bool swapped(Orders& seen, int type, const std::string& sentence, const std::vector<int>& named) {
        std::vector<int> set = named;
        std::ranges::sort(set);
        std::vector<std::vector<int>>& orders = seen[{type, sentence, set}];
        const bool mirrored =
            std::ranges::any_of(orders, [&](const std::vector<int>& order) { return order != named; });
        if (std::ranges::find(orders, named) == orders.end()) orders.push_back(named);
        return mirrored;
    }

    static constexpr std::string_view name = "one act told twice in one slot with the roles swapped";
};

/// The pastimes, lessons and duties that a person's days are full of, with the cells that say what was done: the
/// skill, and for a duty how it was gone about.
constexpr struct {
    int type;
    std::array<int, 2> cells;
} pastimes[] = {
    {Event::practisesHobby, {6, 6}},
    {Event::lessonFromElder, {8, 8}},
    {Event::lessonFromMentor, {8, 8}},
    {Event::trainsAtWork, {6, 8}},
};

/// The same persons at the same pastime within ten days, told in other words than the time before and not as going on
/// from it: "spent some idle hours at the zither" and three days later "had an hour to spare and spent it tuning the
/// zither" read as the one sentence come back in new clothes. "Again" alone does not make it a sequel; words that take
/// up from the time before do ("was soon back at", "where the last lesson had left off").
class PastimesRedressed : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (line.slot < 1) return;
        const auto* pastime = std::ranges::find(pastimes, line.type, &std::remove_cvref_t<decltype(pastimes[0])>::type);
        if (pastime == std::end(pastimes)) return;
        Act act{line.type, line.named(), line.cell(pastime->cells[0]), line.cell(pastime->cells[1])};
        std::string sentence = withoutAgain(line.afterDate);
        const auto [last, first] = last_.try_emplace(std::move(act), Told{line.day(), sentence});
        const Told before = last->second;
        last->second = {line.day(), std::move(sentence)};
        if (first || line.day() - before.day > 10 || before.sentence == last->second.sentence) return;
        static const auto& onward = phrases("repetition", "going on");
        if (holdsAny(lowered(line.text), onward)) return;
        tally.countIn("all", name, line.type);
        if (line.fed) tally.countIn("feed", name, line.type);
    }

private:
    using Act = std::tuple<int, std::vector<int>, int, int>;
    struct Told {
        int day;
        std::string sentence;
    };
    static constexpr std::string_view name = "the same pastime of the same persons within ten days, told anew";
    std::map<Act, Told> last_;
};

/// Two lines of one type in one slot, each with the other's subject as its subject, that cannot both be so: "A
/// quarrelled with B until it came to blows" and "B tried to pick a quarrel with A, but A did not so much as look up".
/// A later line that has its other ignore it denies what the first told, and so does one after a line where the
/// other ignored, unless it answers that (at last, in the end).
/// Its scenes are noted by the one who acts and the one it ends on (the one set upon, who ignores or answers), with
/// whether someone in it ignores another.
class ScenesToldAgainstEachOther : public SlotWatch<std::map<std::tuple<int, int, int>, bool>> {
public:
    void read(const Line& line, Tally& tally) override {
        enterSlotOf(line);
        // The host of the party where the scene falls is no part of it.
        std::vector<int> named;
        for (std::size_t at = 0; at < line.segments.size(); ++at) {
            const Segment& segment = line.segments[at];
            if (segment.isName() && !line.hosts().contains(at) && dns::persons.contains(*segment.person) &&
                std::ranges::find(named, *segment.person) == named.end())
                named.push_back(*segment.person);
        }
        if (named.size() < 2) return;
        static const auto& ignoring = phrases("repetition", "one who ignores the other");
        static const auto& answering = phrases("repetition", "one who answers at last");
        const bool ignores = holdsAny(line.words, ignoring), answers = holdsAny(line.words, answering);
        if (against(all_, line.type, named, ignores, answers)) tally.countIn("all", name, line.type);
        if (line.fed && against(feed_, line.type, named, ignores, answers)) tally.countIn("feed", name, line.type);
    }

private:
    /// Whether a line the other way round stood before this one, that this one denies or that denies it; then notes
    /// this one. Those named between, such as the one a feast is for, are no part of the scene.
    using Scenes = std::map<std::tuple<int, int, int>, bool>;
    static bool against(Scenes& seen, int type, const std::vector<int>& named, bool ignores, bool answers) {
        const int subject = named.front(), other = named.back();
        const auto before = seen.find({type, other, subject});
        const bool denied = before != seen.end() && (ignores || (before->second && !answers));
        seen[{type, subject, other}] |= ignores;
        return denied;
    }

    static constexpr std::string_view name = "one scene of two in one slot told against the other's line";
};

/// A line that names no one, told again in the same slot or within ten days: the reader cannot tell the two apart.
class NamelessLines : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        if (line.slot < 1 || std::ranges::any_of(line.segments, [](const Segment& s) { return s.isName(); })) return;
        std::string sentence = withoutAgain(line.afterDate);
        std::erase_if(sentence, [](char c) { return c >= '0' && c <= '9'; });
        const auto see = [&](std::string_view population, std::map<std::string, int>& last) {
            const auto [at, first] = last.try_emplace(sentence, line.slot);
            const int since = line.slot - at->second;
            at->second = line.slot;
            if (first) return;
            if (since == 0) tally.countIn(population, "a line that names no one, again in the same slot", line.type);
            if (since <= 10 * slotsPerDay)
                tally.countIn(population, "a line that names no one, again within ten days", line.type);
        };
        see("all", all_);
        if (line.fed) see("feed", feed_);
    }

private:
    std::map<std::string, int> all_, feed_; ///< By sentence, the slot it was last told in
};

/// The tails that close lines: each listed stock tail, counted where it closes more than one line in a hundred, and the
/// closing clause of every line, counted where it closes more than one line in 200 of all lines, or 3 in 200 of the
/// feed: a clause shared by so many lines reads as a form.
class StockTails : public Watch {
public:
    void read(const Line& line, Tally& /*tally*/) override {
        if (line.text.empty()) return;
        read(line, all_);
        if (line.fed) read(line, feed_);
    }

    void finish(Tally& tally) override {
        finish(tally, "all", all_);
        finish(tally, "feed", feed_);
    }

private:
    struct Population {
        int lines = 0;
        std::map<std::pair<std::string, int>, int> tails, clauses; ///< By tail and type
    };

    static void read(const Line& line, Population& population) {
        ++population.lines;
        const std::string_view text = trimmedEnd(line.text);
        static const auto& tails = phrases("repetition", "stock tails");
        for (const std::string& tail : tails) {
            if (text.ends_with(tail)) ++population.tails[{tail, line.type}];
        }
        const std::string clause = closingClause(line.shape(), line.english);
        if (!clause.empty()) ++population.clauses[{clause, line.type}];
    }

    static void finish(Tally& tally, std::string_view where, const Population& population) {
        const auto overShare = [&](const std::map<std::pair<std::string, int>, int>& byType, std::string_view name,
                                   int perThousand) {
            std::map<std::string_view, int> totals;
            for (const auto& [tail, count] : byType) totals[tail.first] += count;
            for (const auto& [tail, count] : byType) {
                const int lines = totals[tail.first];
                if (lines > 1 && 1000LL * lines > perThousand * std::int64_t{population.lines})
                    tally.countIn(where, name, tail.second, count);
            }
        };
        overShare(population.tails, "a stock tail that closes more than one line in a hundred", 10);
        if (where == "all") {
            overShare(population.clauses, "a closing clause shared by more than 0.5% of all lines", 5);
        } else {
            overShare(population.clauses, "a closing clause shared by more than 1.5% of the feed", 15);
        }
        for (const std::string& tail : phrases("repetition", "stock tails")) {
            int count = 0;
            for (const auto& [key, lines] : population.tails) count += key.first == tail ? lines : 0;
            if (count > 0 && population.lines > 0)
                tally.add(keyOf("measure: ", where, ", lines closed by \"", tail, "\", per mille"),
                          static_cast<int>(1000LL * count / population.lines));
        }
    }

    Population all_, feed_;
};

} // namespace

std::unique_ptr<Watch> sentencesOnPages() { return std::make_unique<SentencesOnPages>(); }
std::unique_ptr<Watch> sentencesWithoutAgain() { return std::make_unique<SentencesWithoutAgain>(); }
std::unique_ptr<Watch> framesWithinTenDays() { return std::make_unique<FramesWithinTenDays>(); }
std::unique_ptr<Watch> sentencesOfAYearsFeed() { return std::make_unique<SentencesOfAYearsFeed>(); }
std::unique_ptr<Watch> rolesSwapped() { return std::make_unique<RolesSwapped>(); }
std::unique_ptr<Watch> pastimesRedressed() { return std::make_unique<PastimesRedressed>(); }
std::unique_ptr<Watch> scenesToldAgainstEachOther() { return std::make_unique<ScenesToldAgainstEachOther>(); }
std::unique_ptr<Watch> namelessLines() { return std::make_unique<NamelessLines>(); }
std::unique_ptr<Watch> stockTails() { return std::make_unique<StockTails>(); }

} // namespace proofreading
