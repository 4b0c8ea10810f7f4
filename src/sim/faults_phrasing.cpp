#include "sim/faults_phrasing.h"

#include <cctype>
#include <string>
#include <vector>

#include "state/texts.h"

namespace sim {
namespace {

/// A part of the body with an article where English says whose it is: "pressed it into a hand", "combed out the long
/// hair". Our fragments cannot say "his" or "her", so they must be worded to need neither.
constexpr std::string_view bodyWithArticle[] = {"into a hand", "the long hair", "on the brow", "caught the wrist"};

/// A reciprocal that wants two subjects, after the fragments that follow "X went with Y to ...": a line with one
/// subject must say "the two" first.
constexpr std::string_view reciprocalEndings[] = {", and promised each other", ", and sat on together"};

/// The trades that lend a title to their kin, as an office's words would be capitalised: "Tavern Keeper's".
std::vector<std::string> capitalisedTrades() {
    std::vector<std::string> trades;
    for (const auto& [key, text] : dns::af) {
        if (!key.starts_with("jobtrade") || text.empty() || std::isupper(static_cast<unsigned char>(text[0]))) continue;
        std::string title = text;
        for (std::size_t at = 0; at < title.size(); ++at) {
            if (at == 0 || title[at - 1] == ' ') title[at] = static_cast<char>(std::toupper((unsigned char)title[at]));
        }
        trades.push_back(title + "'s ");
    }
    return trades;
}

} // namespace

void countPhrasingFaults(std::string_view text, Counts& faults) {
    for (const std::string_view phrase : bodyWithArticle) {
        if (text.find(phrase) != text.npos) ++faults["an article where English says whose body it is"];
    }
    for (const std::string_view ending : reciprocalEndings) {
        if (text.find(ending) != text.npos) ++faults["each other after one person"];
    }
    // Read again whenever the dictionary has changed language.
    static std::vector<std::string> trades;
    static std::string readFrom;
    if (readFrom != dns::af["fjobsnamed0"]) {
        readFrom = dns::af["fjobsnamed0"];
        trades = capitalisedTrades();
    }
    for (const std::string& trade : trades) {
        if (text.find(trade) != text.npos) ++faults["a trade capitalised as an office"];
    }
}

} // namespace sim
