#include "sim/faults_pronouns.h"

#include <string_view>

#include "state/persons.h"
#include "state/texts.h"

namespace sim {
namespace {

/// Whether the words before a name open a clause with it as the subject: "…, but Li Wei answered back". No fragment
/// says "he" or "she", so there the name stands rightly.
bool opensAClause(std::string_view before) {
    while (before.ends_with(' ')) before.remove_suffix(1);
    if (before.empty() || before.ends_with(',') || before.ends_with(';') || before.ends_with(':')) return true;
    const std::size_t blank = before.rfind(' ');
    const std::string_view word = blank == std::string_view::npos ? before : before.substr(blank + 1);
    if (before.ends_with("then on")) return true;
    for (const std::string_view opener : {"but", "and", "while", "when", "until", "though", "so", "then", "yet", "that",
                                          "as", "who", "whom", "where", "what"}) {
        if (word == opener) return true;
    }
    return false;
}

} // namespace

void countPronounFaults(const Segments& line, Counts& faults) {
    // Chinese names a person again where English would not; the pronoun keys serve both, but only English stops.
    if (!typography::spaced()) return;
    for (std::size_t again = 1; again < line.size(); ++again) {
        const person* p = line[again].person ? dns::persons.find(*line[again].person) : nullptr;
        if (!p || line[again - 1].isName() || opensAClause(line[again - 1].text)) continue;
        for (std::size_t first = again; first-- > 0;) {
            const person* between = line[first].person ? dns::persons.find(*line[first].person) : nullptr;
            if (!between) continue;
            if (between == p) {
                ++faults["a name repeated where a pronoun would do"];
                return;
            }
            if (between->sex() == p->sex()) break;
        }
    }
}

} // namespace sim
