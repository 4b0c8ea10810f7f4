#include "sim/faults_english.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "characters/kin.h"
#include "characters/titles.h"
#include "offices/titles.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"

namespace sim {
namespace {

std::string_view trimmedEnd(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// The words of `text`, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        if (blank != 0) words.push_back(text.substr(0, blank));
        if (blank == text.npos) break;
        text.remove_prefix(blank + 1);
    }
    return words;
}

bool isCapitalised(std::string_view word) { return !word.empty() && std::isupper(static_cast<unsigned char>(word[0])); }

bool isArticle(std::string_view word) {
    for (const std::string_view article : {"the", "The", "a", "A", "an", "An"}) {
        if (word == article) return true;
    }
    return false;
}

/// Whether a word ends in the possessive: "Minister's", "Director of Accounts'".
bool isPossessive(std::string_view word) {
    word = trimmedEnd(word);
    return word.ends_with("'s") || (word.size() > 2 && word.ends_with("s'"));
}

/// The English nouns of the callings and of a trade's children as titles would read bare ("Servant", "Merchant's
/// daughter", "Page"), from the dictionary's forms with their article.
const std::vector<std::string>& callingNouns() {
    // Read again whenever the dictionary has changed language.
    static std::vector<std::string> nouns;
    static std::string readFrom;
    const std::string* language = dns::af.find("fjobsnamed0");
    if (language && readFrom == *language && !nouns.empty()) return nouns;
    readFrom = language ? *language : std::string();
    nouns.clear();
    const std::string article = dns::af["articlethe"] + ' ';
    for (const auto& [key, text] : dns::af) {
        if (!key.starts_with("jobcalling") && !key.starts_with("jobchild") && !key.starts_with("jobyoung")) continue;
        if (text.starts_with(article)) nouns.push_back(typography::capitalised(text.substr(article.size())));
    }
    return nouns;
}

/// Whether `word` is one of the words of kinship that stand bare before a name ("wife", "mother").
bool isKinWord(std::string_view word) {
    static std::vector<std::string> words;
    static std::string readFrom;
    if (readFrom != dns::af["fjobsnamed0"] || words.empty()) {
        readFrom = dns::af["fjobsnamed0"];
        words.clear();
        for (const auto& [key, text] : dns::af) {
            if (key.starts_with("fjobsnamed") || key.starts_with("srela")) words.push_back(text);
        }
    }
    return std::ranges::find(words, word) != words.end();
}

/// The text just before a name ends in a calling or a possessive title with no article to open it: "called on Servant's
/// daughter Jin Cailu", "Maid Yuan Jinghe spent".
bool standsBare(std::string_view before) {
    before = trimmedEnd(before);
    const std::vector<std::string_view> words = wordsOf(before);
    if (words.empty()) return false;
    // A calling, with nothing before it but a lower-case word or the line's start.
    for (const std::string& noun : callingNouns()) {
        if (!before.ends_with(noun)) continue;
        const std::string_view rest = trimmedEnd(before.substr(0, before.size() - noun.size()));
        if (!rest.empty() && !before.substr(rest.size()).starts_with(' ')) continue;
        const std::vector<std::string_view> earlier = wordsOf(rest);
        if (earlier.empty() || (!isCapitalised(earlier.back()) && !isArticle(earlier.back()))) return true;
    }
    // A possessive title ("Minister of War's wife"): the title's words before the possessive must be opened by an
    // article or by another possessive; "the" is one of its words in "Heir to the Duke of Shule's daughter".
    const std::string_view kin = words.back(), owner = words.size() >= 2 ? words[words.size() - 2] : "";
    if (isCapitalised(kin) || kin.find_first_of(",;:") != kin.npos || owner.size() <= 2 || !isPossessive(owner))
        return false;
    const auto joins = [](std::string_view word) {
        return word == "of" || word == "for" || word == "in" || word == "to" || word == "and";
    };
    for (std::size_t at = words.size() - 2; at-- > 0;) {
        const std::string_view word = words[at];
        if (isArticle(word)) {
            if (at >= 2 && words[at - 1] == "to" && words[at - 2] == "Heir") continue;
            return false;
        }
        if (isPossessive(word)) return false;
        // "the ailing Minister's wife": an article may open the phrase with one word of its own.
        if (!isCapitalised(word) && !joins(word)) return !(at >= 1 && isArticle(words[at - 1]));
    }
    return true;
}

/// Whether the words before a name end in a title with its own article ("the page", "the Minister's wife") inside a
/// phrase that an article has opened: "the ailing the page".
bool bringsASecondArticle(std::string_view before) {
    before = trimmedEnd(before);
    const std::size_t the = before.rfind(" the ");
    if (the == before.npos) return false;
    const std::string_view title = before.substr(the + 5);
    bool isTitle = isCapitalised(title);
    for (const std::string& noun : callingNouns()) {
        isTitle = isTitle || (title.size() == noun.size() && title.substr(1) == std::string_view(noun).substr(1) &&
                              std::tolower(static_cast<unsigned char>(noun[0])) == title[0]);
    }
    if (!isTitle) return false;
    const std::vector<std::string_view> words = wordsOf(before.substr(0, the));
    return !words.empty() && (isArticle(words.back()) || (words.size() >= 2 && isArticle(words[words.size() - 2]) &&
                                                          words.back().find_first_of(",;:") == std::string_view::npos));
}

/// The title code that the record gives the person `id`, who follows it; -1 when it gives none.
int titleCodeOf(IntSpan record, int id) {
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        if (record[position + 1] == id) return record[position];
    }
    return -1;
}

std::string wordsOfCode(int code) try {
    return code > 0 ? dns::rejobints(code) : std::string();
} catch (const Failure&) {
    return {};
}

/// The person whom segment `at` names, styled there by the borrowed title that the record gives them; null for anyone
/// else.
const person* styledByBorrowedTitle(IntSpan record, const Segments& line, std::size_t at, int& code) {
    if (at == 0 || !line[at].isName() || line[at - 1].isName()) return nullptr;
    code = titleCodeOf(record, *line[at].person);
    const std::string words = dns::borrowedRelation(code) >= 0 ? wordsOfCode(code) : std::string();
    if (words.empty() || !trimmedEnd(line[at - 1].text).ends_with(words)) return nullptr;
    return dns::persons.find(*line[at].person);
}

/// Who is who, in either language: a title borrowed from an office beside another holder of that office, who is not
/// the relative it comes from ("Investigating Censor Ning Binghan and the Investigating Censor's wife Feng Nianjun"),
/// and one borrowed title on two who are not kin.
void countStrangersOfOneTitle(IntSpan record, const Segments& line, Counts& faults) {
    bool besideHolder = false, onTwo = false;
    for (std::size_t at = 1; at < line.size(); ++at) {
        int code = 0;
        const person* bearer = styledByBorrowedTitle(record, line, at, code);
        if (!bearer) continue;
        const std::string lent = wordsOfCode(dns::lentTitle(code));
        for (std::size_t other = 1; other < line.size(); ++other) {
            if (other == at || !line[other].isName() || line[other - 1].isName()) continue;
            const person* named = dns::persons.find(*line[other].person);
            if (!named || named == bearer) continue;
            const std::string_view before = trimmedEnd(line[other - 1].text);
            const int relation = dns::borrowedRelation(code);
            // Styled by the very words: "Justice" is not "Chief Justice".
            if (!lent.empty() && before.ends_with(lent) && wordsOfCode(titleCodeOf(record, named->id)) == lent &&
                !lendsTitle(*named, *bearer, relation))
                besideHolder = true;
            int otherCode = 0;
            if (other > at && styledByBorrowedTitle(record, line, other, otherCode) &&
                dns::borrowFromOneTitle(code, otherCode) && closeKinRelation(*named, *bearer) < 0 &&
                !borrowFromOnePerson(*named, dns::borrowedRelation(otherCode), *bearer, relation))
                onTwo = true;
        }
    }
    if (besideHolder) ++faults["a borrowed title beside another holder of it"];
    if (onTwo) ++faults["one borrowed title on two who are not kin"];
}

/// A kin word that points back with 其 after two persons have been named: "甲找到乙，为其引见了其妻丙" leaves the reader
/// to guess whose wife.
bool pointsBackAmbiguously(const Segments& line) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].isName() || line[at - 1].isName()) continue;
        const std::string_view before = line[at - 1].text;
        bool pointsBack = false;
        for (int relation = 0; relation < 6; ++relation) {
            const std::string& word = textOf("fjobsnamed", relation);
            pointsBack = pointsBack || (word.starts_with("其") && before.ends_with(word));
        }
        if (!pointsBack) continue;
        std::vector<int> named;
        for (std::size_t earlier = 0; earlier < at; ++earlier) {
            const auto& person = line[earlier].person;
            if (person && std::ranges::find(named, *person) == named.end()) named.push_back(*person);
        }
        if (named.size() >= 2) return true;
    }
    return false;
}

} // namespace

void countCompositionFaults(IntSpan record, const Segments& line, Counts& faults) {
    countStrangersOfOneTitle(record, line, faults);
    if (pointsBackAmbiguously(line)) ++faults["其 for a relative after two persons are named"];
    if (!typography::spaced()) return;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].isName() || line[at - 1].isName()) continue;
        const std::string_view before = line[at - 1].text;
        if (standsBare(before)) ++faults["a title standing bare where English wants an article"];
        // "the Governor's son Guo Xiujun's wine party"
        const std::vector<std::string_view> words = wordsOf(before);
        const bool titleHoldsPossessive =
            words.size() >= 2 && !isCapitalised(words.back()) && isPossessive(words[words.size() - 2]);
        if (titleHoldsPossessive && at + 1 < line.size() && !line[at + 1].isName() &&
            (line[at + 1].text.starts_with("'s") || line[at + 1].text.starts_with("' ")))
            ++faults["two possessives stacked on one name"];
        // "learned that wife Fan Qige loved someone else": a bare kin word cannot open a clause.
        if (words.size() >= 2 && words[words.size() - 2] == "that" && isKinWord(words.back()))
            ++faults["a bare kin word after \"that\""];
        // "the ailing the page Li Wei": a title that brings its article into a phrase that one has opened already.
        if (bringsASecondArticle(before)) ++faults["two articles before one title"];
    }
}

} // namespace sim
