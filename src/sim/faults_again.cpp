#include "sim/faults_again.h"

#include <regex>
#include <string>

namespace sim {

void countAgainFaults(std::string_view text, Counts& faults) {
    // A form of "be" after the word, or "had" with a past participle: "had the servant keep watch" and "had no
    // patience" are "had" as the verb itself, and read well.
    static const std::regex misplaced(R"(\b(again|once more) ((was|were|is|are|been|being) [a-z]+|)"
                                      R"((has|have|had) (put|[a-z]+(ed|en|wn|ne|ught|pt|lt)))\b)");
    if (text.find("again ") == std::string_view::npos && text.find("once more ") == std::string_view::npos) return;
    if (std::regex_search(std::string(text), misplaced)) ++faults["again before an auxiliary"];
}

} // namespace sim
