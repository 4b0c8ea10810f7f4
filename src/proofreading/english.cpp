// English phrasings that a reader stops at: a calling standing bare as a title, two possessives stacked on one name, a
// bare kin word opening a clause, two articles before one title, "again" before an auxiliary, an article where English
// says whose body it is, "each other" after one person, a trade capitalised as an office, a name repeated where "him"
// or "her" would do.
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <regex>
#include <string_view>
#include <vector>

#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"

namespace proofreading {
namespace {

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
    static FromDictionary<std::vector<std::string>> nouns([] {
        std::vector<std::string> nouns;
        const std::string article = dns::af["articlethe"] + ' ';
        for (const auto& [key, text] : dns::af) {
            if (!key.starts_with("jobcalling") && !key.starts_with("jobchild") && !key.starts_with("jobyoung"))
                continue;
            if (text.starts_with(article)) nouns.push_back(typography::capitalised(text.substr(article.size())));
        }
        return nouns;
    });
    return nouns();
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

/// Whether some text before a name, in an English line, shows what `test` looks for.
template <class Test>
bool beforeAnyName(const Line& line, Test test) {
    if (!line.english) return false;
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        if (!line.segments[at].isName() || line.segments[at - 1].isName()) continue;
        if (test(line.segments[at - 1].text, at)) return true;
    }
    return false;
}

/// Whether the words before a name open a clause with it as the subject: "…, but Li Wei answered back". No fragment
/// says "he" or "she", so there the name stands rightly.
bool opensAClause(std::string_view before) {
    before = trimmedEnd(before);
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

/// The trades that lend a title to their kin, as an office's words would be capitalised: "Tavern Keeper's".
const std::vector<std::string>& capitalisedTrades() {
    static FromDictionary<std::vector<std::string>> trades([] {
        std::vector<std::string> trades;
        for (const auto& [key, text] : dns::af) {
            if (!key.starts_with("jobtrade") || text.empty() || std::isupper(static_cast<unsigned char>(text[0])))
                continue;
            std::string title = text;
            for (std::size_t at = 0; at < title.size(); ++at) {
                if (at == 0 || title[at - 1] == ' ')
                    title[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[at])));
            }
            trades.push_back(title + "'s ");
        }
        return trades;
    });
    return trades();
}

} // namespace

bool aTitleStandingBare(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) { return standsBare(before); });
}

/// "the Governor's son Guo Xiujun's wine party"
bool twoPossessivesOnOneName(const Line& line) {
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        const std::vector<std::string_view> words = wordsOf(before);
        const bool titleHoldsPossessive =
            words.size() >= 2 && !isCapitalised(words.back()) && isPossessive(words[words.size() - 2]);
        return titleHoldsPossessive && at + 1 < line.segments.size() && !line.segments[at + 1].isName() &&
               (line.segments[at + 1].text.starts_with("'s") || line.segments[at + 1].text.starts_with("' "));
    });
}

/// "learned that wife Fan Qige loved someone else": a bare kin word cannot open a clause.
bool aBareKinWordAfterThat(const Line& line) {
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        const std::string_view kin = line.kinWordBefore(at), words = trimmedEnd(before);
        if (kin.empty() || !words.ends_with(kin)) return false;
        const std::vector<std::string_view> opening = wordsOf(words.substr(0, words.size() - kin.size()));
        return !opening.empty() && opening.back() == "that";
    });
}

/// "the ailing the page Li Wei": a title that brings its article into a phrase that one has opened already.
bool twoArticlesBeforeOneTitle(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) { return bringsASecondArticle(before); });
}

/// "again was caught in the rain" or "once more had put something by", where English says "was again caught", "had
/// once more put". A form of "be" after the word, or "had" with a past participle: "had the servant keep watch" and
/// "had no patience" are "had" as the verb itself, and read well, as does "had again been", where the auxiliary
/// stands first.
bool againBeforeAnAuxiliary(const Line& line) {
    static const std::regex misplaced(
        R"(\b(again|once more) ((was|were|is|are) [a-z]+|)"
        R"((has|have|had) (put|set|made|got|told|come|done|kept|lost|left|sat|won|read|run|said|sent|spent|held|)"
        R"(heard|found|paid|laid|led|met|sold|[a-z]+(ed|en|wn|ne|ught|pt|lt)))\b)");
    if (!line.says("again ") && !line.says("once more ")) return false;
    return std::regex_search(line.text, misplaced);
}

/// "either" closing a clause ("had eyes for no one but Li Wei either"): it answers a line that a page may not show
/// beside it, or one that said something else, and a line of the chronicle must stand on its own.
bool aDanglingEither(const Line& line) {
    static const std::regex dangling(R"(\beither([,;.]|$))");
    return line.english && line.says("either") && std::regex_search(line.text, dangling);
}

/// "again" twice in one line ("again wandered the streets, and agreed to go again"): a fragment that says the act
/// comes back beside another that says it will. "again and again" is one word of its own.
bool againTwice(const Line& line) {
    if (!line.english || (!line.says("again") && !line.says("once more"))) return false;
    static const std::regex again(R"(\b(again|once more)\b)");
    std::string text = line.text;
    eraseAll(text, "again and again");
    const auto words = std::sregex_iterator(text.begin(), text.end(), again);
    return std::distance(words, std::sregex_iterator()) >= 2;
}

/// "it" for a pair of things: "made Li Wei a pair of new shoes, and handed it over". A gift that may be a pair is
/// "the gift" in the fragments that close on it.
bool itForAPair(const Line& line) {
    static const std::regex it(R"(\bpair of\b.*\bit\b)");
    return line.english && line.says("pair of") && std::regex_search(line.words, it);
}

/// A word that a reader notices said twice in a line by two fragments that do not know of each other ("tuning the
/// zither and trying an old air, playing one air over and over"); the list gives a word and, after it, its other
/// forms ("bow | bows, bowed").
bool anEnglishWordTwice(const Line& line) {
    static const auto& marked = phraseList("english", "marked words");
    static const std::regex word(R"([A-Za-z']+)");
    const std::string text = lowered(line.words);
    std::map<std::string_view, int> count;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), word); at != std::sregex_iterator(); ++at) {
        const std::string found = at->str();
        for (const Phrase& each : marked) {
            bool form = found == each.words;
            for (std::size_t start = 0; !form && start < each.note.size();) {
                const std::size_t comma = std::min(each.note.find(',', start), each.note.size());
                form = trimmed(std::string_view(each.note).substr(start, comma - start)) == found;
                start = comma + 1;
            }
            if (form && ++count[each.words] >= 2) return true;
        }
    }
    return false;
}

/// A part of the body with an article where English says whose it is: "pressed it into a hand", "combed out the long
/// hair". Our fragments cannot say "his" or "her", so they must be worded to need neither.
bool anArticleForWhoseBody(const Line& line) {
    static const auto& body = phrases("english", "body with an article");
    return holdsAny(line.text, body);
}

/// A reciprocal that wants two subjects, after the fragments that follow "X went with Y to ...": a line with one
/// subject must say "the two" first.
bool eachOtherAfterOnePerson(const Line& line) {
    static const auto& endings = phrases("english", "reciprocal endings");
    return holdsAny(line.text, endings);
}

bool aTradeCapitalisedAsAnOffice(const Line& line) { return holdsAny(line.text, capitalisedTrades()); }

/// A person named a second time where English would say "him" or "her": "did not put a foot wrong, and the elders held
/// Ye Chumei up as a model". Chinese names a person again where English would not; the pronoun keys serve both, but
/// only English stops.
bool aNameWhereAPronounWouldDo(const Line& line) {
    if (!line.english) return false;
    const Segments& segments = line.segments;
    for (std::size_t again = 1; again < segments.size(); ++again) {
        const person* p = segments[again].person ? dns::persons.find(*segments[again].person) : nullptr;
        if (!p || segments[again - 1].isName() || opensAClause(segments[again - 1].text)) continue;
        // "him" or "her" would do only where no one else of that sex has been named before, she too where her own
        // page opens with her title in place of her name: "The Princess Royal wrote to X in praise of Y; from then on X
        // thought of Y more kindly" needs the name.
        const person* player = dns::persons.find(Cast::player);
        bool named = false, another = player && p != player && p->sex() == player->sex() && line.fed &&
                                      opensWithHerTitleAlone(line.afterDate, segments);
        for (std::size_t first = 0; first < again; ++first) {
            const person* before = segments[first].person ? dns::persons.find(*segments[first].person) : nullptr;
            if (!before) continue;
            named = named || before == p;
            another = another || (before != p && before->sex() == p->sex());
        }
        if (named && !another) return true;
    }
    return false;
}

/// "a mere Singer": a common noun after "a mere" keeps its lower case.
bool aCallingCapitalisedAfterMere(const Line& line) {
    const std::string_view text = line.text;
    for (std::size_t at = text.find("a mere "); at != text.npos; at = text.find("a mere ", at + 1)) {
        const std::size_t next = at + 7;
        if (next < text.size() && std::isupper(static_cast<unsigned char>(text[next]))) return true;
    }
    return false;
}

/// "the ailing the Censor's daughter X": a word for the person's state, then a title borrowed from someone else,
/// so that the word reads as the lender's.
bool aStateBeforeABorrowedTitle(const Line& line) {
    static const auto& states = phrases("titles", "states of a person");
    bool open = false;
    for (const Segment& segment : line.segments) {
        if (segment.isName()) {
            open = false;
            continue;
        }
        const std::string_view text = segment.text;
        std::size_t from = std::string_view::npos;
        for (const std::string& state : states) {
            if (const std::size_t at = text.rfind(state); at != text.npos) from = at + state.size();
        }
        const std::string_view after = from != text.npos ? text.substr(from) : open ? text : std::string_view();
        if (from != text.npos) open = true;
        if (open &&
            (after.find("'s ") != after.npos || after.find("' ") != after.npos || after.find("之") != after.npos))
            return true;
    }
    return false;
}

} // namespace proofreading
