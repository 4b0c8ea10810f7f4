#include "sim/faults_occasions.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "characters/names.h"
#include "offices/titles.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/parties.h"

namespace sim {
namespace {

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    return text;
}

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

/// The words of the line after its own date.
std::string afterDate(IntSpan record, const std::string& text) {
    const std::string date = dns::gettimes(record[RecordCell::time], true, true, false);
    return record[RecordCell::time] >= 1 && text.starts_with(date) ? text.substr(date.size()) : text;
}

/// A funeral told with what belongs at a feast: jokes and laughter, bickering and blows, courting and love at first
/// sight, or the mourners "invited" to it.
bool funeralAsParty(const std::string& text) {
    if (text.find(textOf("apply2", PartyKind::funeral, "0")) == text.npos) return false;
    const std::string words = lowered(text);
    return holdsAny(words, {"joke",           "laugh",         "bicker",         "blows", "table went over",
                            "sneer",          "making sport",  "barb",           "slap",  "beaten",
                            "never the same", "hand and foot", "private letter", "love",  "courted",
                            "apology",        "invitation",    "drank",          "取笑",  "挖苦",
                            "奚落",           "讥讽",          "拌嘴",           "寻衅",  "拌起嘴",
                            "动起手",         "掀翻",          "耳光",           "责打",  "折辱",
                            "私信",           "倾心",          "殷勤",           "笑",    "应邀"});
}

/// A second date written out inside the sentence: "announced a feast for Yongan 2, 3/23, morning".
bool dateInsideSentence(IntSpan record, const std::string& text) {
    const std::string words = afterDate(record, text);
    if (typography::spaced()) {
        for (std::size_t at = words.find('/'); at != words.npos; at = words.find('/', at + 1)) {
            if (at > 0 && at + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[at - 1])) &&
                std::isdigit(static_cast<unsigned char>(words[at + 1])))
                return true;
        }
        return false;
    }
    const std::string year = dns::af["date1"], month = dns::af["date2"];
    const auto atYear = words.find(year);
    return !year.empty() && atYear != words.npos && words.find(month, atYear) != words.npos &&
           words.find(month, atYear) < atYear + 4 * 3 + year.size();
}

/// Western digits in a Chinese line: sums and counts are written in Chinese numerals.
bool digitsInChinese(IntSpan record, const std::string& text) {
    if (typography::spaced()) return false;
    const std::string words = afterDate(record, text);
    return std::ranges::any_of(words, [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::string_view trimmedEnd(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// 上官 ("a superior") right before a name, where it reads as the name's own family name.
bool superiorReadsAsSurname(const Segments& line) {
    if (typography::spaced()) return false;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at].isName() && !line[at - 1].isName() && trimmedEnd(line[at - 1].text).ends_with("上官")) return true;
    }
    return false;
}

/// 等 both before and after a name ("等妻子某某等了大半日"): the verb said twice around its object.
bool waitsTwice(const Segments& line) {
    if (typography::spaced()) return false;
    for (std::size_t at = 1; at + 1 < line.size(); ++at) {
        if (!line[at].isName() || line[at - 1].isName() || line[at + 1].isName()) continue;
        const std::string_view before = trimmedEnd(line[at - 1].text);
        const std::string_view tail = before.substr(before.size() > 9 ? before.size() - 9 : 0);
        if (tail.find("等") != tail.npos && line[at + 1].text.starts_with("等")) return true;
    }
    return false;
}

/// A cousin on the father's side (从兄, 从姐…) who bears another family name than the one whose cousin they are
/// said to be: a cousin of another name is a 表 cousin.
bool fathersCousinOfAnotherName(const Segments& line) {
    if (typography::spaced()) return false;
    const auto first = std::ranges::find_if(line, [](const Segment& s) { return s.isName(); });
    if (first == line.end()) return false;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].isName() || line[at - 1].isName() || line[at].person == first->person) continue;
        const std::string_view before = trimmedEnd(line[at - 1].text);
        const bool cousin = std::ranges::any_of(std::initializer_list<std::string_view>{"从兄", "从弟", "从姐", "从妹"},
                                                [&](std::string_view word) { return before.ends_with(word); });
        if (cousin && dns::renamel(*line[at].person) != dns::renamel(*first->person)) return true;
    }
    return false;
}

/// A composed title of two different words that shows only one of them: 清庆 is "of Qingqing", never "of Qing".
bool dropsATitleWord(IntSpan record) {
    constexpr int firstNamed = 50110000;
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        const int code = record[position], first = code % 10000 / 100, second = code % 100;
        if (code < firstNamed || code >= 10 * firstNamed || dns::oneTitleWord(first, second) ||
            first >= std::ssize(dns::aname0) || second >= std::ssize(dns::aname1))
            continue;
        const std::string words = dns::aname0[first] + dns::aname1[second];
        try {
            const std::string title = dns::rejobints(code);
            // A state lady is named after her first word alone.
            if (title.find(dns::aname0[first]) != title.npos && title.find(words) == title.npos &&
                code / 10000 != Office::stateLady)
                return true;
        } catch (const Failure&) {
            // A number that only looks like a title.
        }
    }
    return false;
}

} // namespace

void countOccasionFaults(IntSpan record, const Segments& line, const std::string& text, Counts& faults) {
    const auto count = [&](const char* fault, bool found) {
        if (found) ++faults[fault];
    };
    count("a funeral told as a party", funeralAsParty(text));
    count("a date written inside the sentence", dateInsideSentence(record, text));
    count("Western digits in a Chinese line", digitsInChinese(record, text));
    count("上官 before a name, read as its surname", superiorReadsAsSurname(line));
    count("等 said on both sides of a name", waitsTwice(line));
    count("a father's-side cousin of another family name", fathersCousinOfAnotherName(line));
    count("a composed title that drops one of its two words", dropsATitleWord(record));
}

} // namespace sim
