#include "sim/faults_chinese.h"

#include <algorithm>
#include <string>
#include <string_view>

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

} // namespace

void countChineseFaults(IntSpan /*record*/, const Segments& line, Counts& faults) {
    if (typography::spaced()) return;
    const std::string words = wordsOf(line);
    if (saysAMarkedWordTwice(words)) ++faults["a marked word said twice in one line"];
    if (endsAHomeSceneAsAnOuting(words)) ++faults["an outing's ending on a scene at home"];
}

} // namespace sim
