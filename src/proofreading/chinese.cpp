// What a Chinese reader stops at in a line put together from several fragments: a conspicuous word that two of them
// both bring (难得清静…难得这般自在), an ending that belongs to another kind of scene than the one it closes (a talk by
// candlelight at home that ends 流连忘返, as an outing would), one's own spouse met as a new love, the married pledging
// themselves as the unwed do, the reigning Emperor called on at his door, a word out of the chronicle's register, and
// the small slips where a name meets the words around it.
#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <string_view>

#include "characters/names.h"
#include "offices/holders.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/persons.h"
#include "state/texts.h"

namespace proofreading {
namespace {

/// A list of chinese.txt. Each check asks for its lists on every line, so they are kept at hand by name.
const std::vector<std::string>& chinese(std::string_view list) {
    static std::map<std::string, const std::vector<std::string>*, std::less<>> lists;
    const auto found = lists.find(list);
    if (found != lists.end()) return *found->second;
    return *lists.emplace(std::string(list), &phrases("chinese", list)).first->second;
}

/// Whether the text of some segment just before a name, in a Chinese line, shows what `test` looks for.
template <class Test>
bool beforeAnyName(const Line& line, Test test) {
    if (line.english) return false;
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        if (line.segments[at].isName() && !line.segments[at - 1].isName() &&
            test(trimmedEnd(line.segments[at - 1].text), at))
            return true;
    }
    return false;
}

} // namespace

/// Words that a reader notices: adverbs of manner and feeling and stock phrases. One is colour; the same one twice in
/// a line, brought by two fragments that do not know of each other, reads as a slip of the brush.
bool aMarkedWordTwice(const Line& line) {
    if (line.english) return false;
    // An entry of several words, blanks between, is one mark in any of its forms: 方歇 and 方休 close alike.
    return std::ranges::any_of(chinese("marked words"), [&](std::string_view entry) {
        int times = 0;
        for (const auto form : std::views::split(entry, ' ')) {
            const std::string_view word(form.begin(), form.end());
            for (std::size_t at = word.empty() ? line.words.npos : line.words.find(word); at != line.words.npos;
                 at = line.words.find(word, at + word.size()))
                ++times;
        }
        return times >= 2;
    });
}

bool anOutingsEndingAtHome(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("endings of an outing")) &&
           holdsAny(line.words, chinese("scenes at home"));
}

/// 散场 closes a party or a show, never a temple visit, a stroll or a market: there is nothing there to break up.
bool aShowsEndingOnAQuietOuting(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("endings of a show")) &&
           holdsAny(line.words, chinese("outings without a show"));
}

/// One's own husband or wife met as a new love: "其夫某某在洗尘宴上技压群英，从此念念不忘".
bool ownSpouseAsANewLove(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("new love")) && holdsAny(line.words, chinese("spouse words"));
}

/// A private betrothal of someone who is married.
bool aBetrothalOfTheMarried(const Line& line) {
    if (line.english || !holdsAny(line.words, chinese("betrothals"))) return false;
    return std::ranges::any_of(line.segments, [](const Segment& segment) {
        const person* p = segment.isName() ? dns::persons.find(*segment.person) : nullptr;
        return p && p->par() >= 0 && p->waitm <= 0 && dns::persons.contains(p->par()) && who(p->par()).live;
    });
}

/// The reigning Emperor called on at his door, or brought along by his family.
bool theEmperorCalledOnAtTheDoor(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    const std::vector<std::string>& calls = chinese("calls at the door");
    const std::vector<std::string>& broughtBy = chinese("brought along by family");
    const int ruler = dns::kingid();
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].person != ruler) continue;
        const auto near = [&](std::size_t index) { return index < segments.size() && !segments[index].isName(); };
        if ((at >= 1 && near(at - 1) && holdsAny(segments[at - 1].text, calls)) ||
            (near(at + 1) && std::ranges::any_of(broughtBy, [&](const std::string& words) {
                 return segments[at + 1].text.starts_with(words);
             })))
            return true;
    }
    return false;
}

/// A name that ends in 和 runs into the connective 和.
bool aNameRunningIntoAnd(const Line& line) { return !line.english && line.says("和和"); }

/// 上官 ("a superior") right before a name, where it reads as the name's own family name.
bool aSuperiorReadAsASurname(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) { return before.ends_with("上官"); });
}

/// 等 both before and after a name ("等妻子某某等了大半日"): the verb said twice around its object.
bool waitsOnBothSides(const Line& line) {
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        if (at + 1 >= line.segments.size() || line.segments[at + 1].isName()) return false;
        const std::string_view tail = before.substr(before.size() > 9 ? before.size() - 9 : 0);
        return tail.find("等") != tail.npos && line.segments[at + 1].text.starts_with("等");
    });
}

/// A cousin on the father's side (从兄, 从姐…) who bears another family name than the one whose cousin they are
/// said to be: a cousin of another name is a 表 cousin.
bool aFathersCousinOfAnotherName(const Line& line) {
    const auto first = std::ranges::find_if(line.segments, [](const Segment& s) { return s.isName(); });
    if (first == line.segments.end()) return false;
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        if (line.segments[at].person == first->person) return false;
        return std::ranges::any_of(chinese("cousins on the father's side"),
                                   [&](const std::string& word) { return before.ends_with(word); }) &&
               dns::renamel(*line.segments[at].person) != dns::renamel(*first->person);
    });
}

/// Western digits in a Chinese line: sums and counts are written in Chinese numerals.
bool westernDigitsInChinese(const Line& line) {
    if (line.english) return false;
    const std::string words = line.slot >= 1 ? line.afterDate : line.text;
    return std::ranges::any_of(words, [](unsigned char c) { return c >= '0' && c <= '9'; });
}

/// 练 is for what the body drills: dance, swordplay, riding, archery. Letters, strategy, painting and the like are
/// studied, read or gone over.
bool drillForBookLearning(const Line& line) {
    return !line.english && std::ranges::any_of(chinese("book arts"),
                                                [&](const std::string& art) { return line.says("练了一堂" + art); });
}

/// The onlookers can hardly hold their tongues where they have just laughed, or been told the tale themselves.
bool onlookersSilentAfterASharedScene(const Line& line) {
    return !line.english && line.says("不敢作声") && holdsAny(line.text, chinese("scenes the onlookers shared"));
}

/// 妃 standing alone before a name, where a consort is named by her rank or her title ("贵妃", "景平王妃").
bool aConsortsWordBare(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) {
        if (!before.ends_with("妃")) return false;
        before.remove_suffix(std::string_view("妃").size());
        return before.empty() || holdsAny(before.substr(before.size() >= 3 ? before.size() - 3 : 0),
                                          {"，", "、", "。", "了", "和", "与", "的", "为", "向", "对", "将", "把"});
    });
}

/// A wish for a long old age (福寿绵长) in a line about someone young: the gifts at a girl's coming of age.
bool aWishForTheOldToTheYoung(const Line& line) {
    if (line.english || !holdsAny(line.words, chinese("wishes for the old"))) return false;
    return std::ranges::any_of(line.named(), [](int id) { return who(id).age() < 20; });
}

} // namespace proofreading
