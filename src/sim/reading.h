// The chronicle as a reader meets it. Each line that the rules write is read once, as it is put into words, and what
// a careful reader would stumble on is counted: a part of day that the words contradict, a child with a grown-up's
// title, a line that names someone three times or a funeral that names no one. For the player's feed it also counts
// how often the same sentence comes back, since a feed that repeats itself reads as a machine's.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ints.h"
#include "sim/simulation.h"
#include "state/segments.h"

namespace sim {

class Reader {
public:
    /// Reads one rendered line; `text` is its plain text, `fed` whether the player's feed showed it, `audience` those
    /// whose chronicle pages list it.
    void read(IntSpan record, const Segments& segments, const std::string& text, bool fed, const Ints& audience);
    /// What was found, by name, with the measures of the feed.
    Counts counts() const;

private:
    void readFeed(IntSpan record, const Segments& segments);
    void readPages(IntSpan record, const Segments& segments, const Ints& audience);
    std::vector<int> commonestOfPages() const;

    Counts faults_;
    int fedLines_ = 0;
    std::map<std::string, int> fedSentences_; ///< By the sentence with its names left out
    std::map<int, int> fedTypes_;
    /// By day and sentence as one skims it, without its names, the titles before them and its numbers
    std::map<std::pair<int, std::string>, int> sentencesOfDay_;
    std::map<std::pair<int, std::string>, int> openingsOfDay_; ///< By day and the words after the first name
    std::map<std::pair<int, int>, int> typesOfDay_; ///< By day and type
    std::map<std::string, int> lastTold_; ///< The slot in which the same sentence was last fed about the same person
    std::unordered_map<std::string, std::uint32_t> shapeIds_; ///< A number for each sentence with its names left out
    std::vector<std::uint64_t> pageLines_; ///< A line on a page: the person above, the sentence's number below
};

} // namespace sim
