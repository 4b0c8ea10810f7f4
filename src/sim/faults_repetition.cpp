#include "sim/faults_repetition.h"

#include <algorithm>
#include <string_view>

#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"

namespace sim {
namespace {

/// The feed stands among the pages as a page of its own.
constexpr int feedPage = -1;

std::uint64_t hashOf(std::string_view text, int page) {
    std::uint64_t hash = 0xCBF29CE484222325ULL ^ static_cast<std::uint32_t>(page);
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ULL;
    return hash;
}

/// The line without the date that opens it, which is all that makes two tellings of one sentence differ.
std::string_view sentenceOf(IntSpan record, std::string_view text) {
    const std::string date = dns::gettimes(record[RecordCell::time], /*withtime=*/true, /*withblank=*/true,
                                           /*isnum=*/false);
    if (text.starts_with(date)) text.remove_prefix(date.size());
    return text;
}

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

} // namespace

void RepetitionWatch::see(std::uint64_t sentenceOnPage, int day, int type, const char* where) {
    const auto [last, first] = lastDay_.try_emplace(sentenceOnPage, day);
    const int days = day - last->second;
    last->second = day;
    ++faults_[std::string("repetition: ") + where + " lines"];
    if (first) return;
    for (const int window : {10, 30}) {
        if (days > window) continue;
        const std::string within =
            std::string(where) + ", the same sentence within " + std::to_string(window) + " days";
        ++faults_["repetition: " + within];
        ++byType_[within + ": type " + std::to_string(type)];
    }
}

void RepetitionWatch::read(IntSpan record, const Segments& segments, const std::string& text, bool fed,
                           const Ints& audience) {
    // Before the game there are no days to count.
    if (text.empty() || record[RecordCell::time] < 1) return;
    const std::string_view sentence = sentenceOf(record, text);
    const int day = (record[RecordCell::time] - 1) / slotsPerDay;
    const int type = withoutParty(record[RecordCell::type]);
    for (const int page : audience) see(hashOf(sentence, page), day, type, "page");
    if (!fed) return;
    see(hashOf(sentence, feedPage), day, type, "feed");
    const int alike = ++endingsOfSlot_[hashOf(endingOf(segments), record[RecordCell::time]) ^ std::uint64_t(type)];
    mostAlike_ = std::max(mostAlike_, alike);
}

void RepetitionWatch::report(Counts& faults, Counts& byType) const {
    for (const auto& [name, count] : faults_) faults[name] += count;
    faults["repetition: feed, most lines of one type in one slot that end alike"] =
        std::max(faults["repetition: feed, most lines of one type in one slot that end alike"], mostAlike_);
    for (const auto& [name, count] : byType_) byType[name] += count;
}

} // namespace sim
