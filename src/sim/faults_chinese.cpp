#include "sim/faults_chinese.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "offices/holders.h"
#include "state/persons.h"
#include "state/texts.h"

namespace sim {
namespace {

/// Words that a reader notices: adverbs of manner and feeling and stock phrases. One is colour; the same one twice in a
/// line, brought by two fragments that do not know of each other, reads as a slip of the brush.
constexpr std::string_view markedWords[] = {
    "难得", "低声", "轻声", "悄悄", "偷偷", "不觉", "不禁", "不由", "忽然", "果然", "竟然",     "居然",
    "颇为", "格外", "自在", "一番", "当即", "连忙", "终于", "暗暗", "默默", "索性", "好生",     "流连",
    "甚欢", "投机", "不已", "恰好", "正巧", "偏偏", "特意", "亲手", "连声", "满心", "半晌",     "久久",
    "细细", "难免", "只得", "只好", "从此", "再三", "顿时", "渐渐", "满座", "由衷", "一时兴起",
};

/// Endings that close an outing: one comes home late, or would not.
constexpr std::string_view outingEndings[] = {"流连忘返", "乐而忘返", "尽兴而归", "兴尽而归", "乐不思归", "忘了归家"};

/// Scenes that keep the persons indoors or at home, where there is nowhere to return from.
constexpr std::string_view scenesAtHome[] = {"秉烛夜谈", "灯下", "围炉", "闭门", "家中", "府中", "闺中",
                                             "书房",     "窗下", "枕边", "帐中", "榻前", "房中"};

/// Words that make a love new: a first sight, a first meeting, a pledge of the unwed.
constexpr std::string_view newLove[] = {"念念不忘", "再也忘不掉", "便已倾心", "一见倾心", "一见钟情", "私订终身"};

/// The kin words by which a line names someone's husband or wife.
constexpr std::string_view spouseWords[] = {"其夫", "其妻", "丈夫", "妻子"};

/// A private betrothal.
constexpr std::string_view betrothals[] = {"私订终身", "订了终身"};

/// Calling at someone's door, or being brought along by one's family: no way to meet the reigning Emperor.
constexpr std::string_view callsAtTheDoor[] = {"登门", "随家人前来"};

/// Phrases that read wrongly wherever they stand, with the fault each shows.
constexpr struct {
    std::string_view phrase, fault;
} wrongPhrases[] = {
    {"主人其", "主人 before a kin word"},
    {"伴侣", "伴侣, a modern word, for a spouse or betrothed"},
    {"没一处不挑剔", "没一处不挑剔 with its object after it"},
    {"寻觅多年", "寻觅多年 for a rescuer sought since lately"},
};

/// The line's own words, without its names, each fragment apart so that no word is found across two of them.
std::string wordsOf(const Segments& line) {
    std::string words;
    for (const Segment& segment : line) {
        if (!segment.isName()) words += segment.text;
        words += '|';
    }
    return words;
}

bool holds(std::string_view words, std::string_view word) { return words.find(word) != std::string_view::npos; }

bool saysAMarkedWordTwice(std::string_view words) {
    return std::ranges::any_of(markedWords, [&](std::string_view word) {
        const std::size_t first = words.find(word);
        return first != std::string_view::npos && words.find(word, first + word.size()) != std::string_view::npos;
    });
}

bool endsAHomeSceneAsAnOuting(std::string_view words) {
    return std::ranges::any_of(outingEndings, [&](std::string_view end) { return holds(words, end); }) &&
           std::ranges::any_of(scenesAtHome, [&](std::string_view scene) { return holds(words, scene); });
}

bool holdsAny(std::string_view words, std::span<const std::string_view> phrases) {
    return std::ranges::any_of(phrases, [&](std::string_view phrase) { return holds(words, phrase); });
}

/// One's own husband or wife met as a new love: "其夫某某在洗尘宴上技压群英，从此念念不忘".
bool spouseAsNewLove(std::string_view words) { return holdsAny(words, newLove) && holdsAny(words, spouseWords); }

/// A private betrothal of someone who is married.
bool betrothsTheMarried(const Segments& line, std::string_view words) {
    if (!holdsAny(words, betrothals)) return false;
    return std::ranges::any_of(line, [](const Segment& segment) {
        const person* p = segment.isName() ? dns::persons.find(*segment.person) : nullptr;
        return p && p->par() >= 0 && p->waitm <= 0 && dns::persons.contains(p->par()) && who(p->par()).live;
    });
}

/// The reigning Emperor called on at his door, or brought along by his family.
bool callsOnTheEmperor(const Segments& line) {
    const int ruler = dns::kingid();
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at].person != ruler) continue;
        const auto near = [&](std::size_t index) { return index < line.size() && !line[index].isName(); };
        if ((at >= 1 && near(at - 1) && holdsAny(line[at - 1].text, callsAtTheDoor)) ||
            (near(at + 1) && line[at + 1].text.starts_with(callsAtTheDoor[1])))
            return true;
    }
    return false;
}

} // namespace

void countChineseFaults(IntSpan /*record*/, const Segments& line, Counts& faults) {
    if (typography::spaced()) return;
    const std::string words = wordsOf(line);
    if (saysAMarkedWordTwice(words)) ++faults["a marked word said twice in one line"];
    if (endsAHomeSceneAsAnOuting(words)) ++faults["an outing's ending on a scene at home"];
    if (spouseAsNewLove(words)) ++faults["one's own spouse met as a new love"];
    if (betrothsTheMarried(line, words)) ++faults["a private betrothal of someone married"];
    if (callsOnTheEmperor(line)) ++faults["the Emperor called on at the door or brought by family"];
    for (const auto& [phrase, fault] : wrongPhrases) {
        if (holds(words, phrase)) ++faults[std::string(fault)];
    }
}

} // namespace sim
