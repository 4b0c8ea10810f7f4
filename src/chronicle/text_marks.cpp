// The marks of the game's texts, as the text build wrote them out beside the dictionaries: every key, with the marks
// of those that carry some.
#include <algorithm>
#include <map>

#include "base/json.h"
#include "base/ordered.h"
#include "base/resources.h"
#include "chronicle/marks.h"

namespace chronicle {
namespace {

struct TextMarks {
    std::vector<std::string> keys;
    std::map<std::string, std::vector<Mark>, std::less<>> marks;
};

const TextMarks& textMarks() {
    static const TextMarks read = [] {
        TextMarks all;
        const auto written = json::read<OrderedMap<std::string, std::string>>(resources::read("preperson/marks"));
        for (const auto& [key, marks] : written) {
            all.keys.push_back(key);
            if (!marks.empty()) all.marks.emplace(key, parseMarks(marks));
        }
        std::ranges::sort(all.keys);
        return all;
    }();
    return read;
}

} // namespace

const std::vector<Mark>& marksOf(std::string_view key) {
    static const std::vector<Mark> none;
    const auto found = textMarks().marks.find(key);
    return found != textMarks().marks.end() ? found->second : none;
}

const std::vector<std::string>& allKeys() { return textMarks().keys; }

} // namespace chronicle
