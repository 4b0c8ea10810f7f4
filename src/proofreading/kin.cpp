// Words of kinship as a reader ties them. English leaves a kin word bare ("daughter Gu Yaolu"), and a reader takes it
// as the relation to the subject of the line, or, right after "and", to the one just named; Chinese 其 points back to
// the one just named, and 自己 to the subject. A husband or wife is one wed on the record's date: a betrothed is not
// yet a wife, and a marriage made later must not turn an old line's lover into "her husband".
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "characters/kin.h"
#include "chronicle/history.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/family_notices.h"
#include "state/events/misfortunes.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/relations.h"

namespace proofreading {
namespace {

/// What a kin word says one is to another, as coarse as both languages: elder and younger go together, and so do
/// a spouse and a betrothed.
enum class Kin { none, father, mother, husband, wife, son, daughter, brother, sister };

Kin kinOf(int relation) {
    switch (relation) {
    case Relation::father: return Kin::father;
    case Relation::mother: return Kin::mother;
    case Relation::husband:
    case Relation::fiance: return Kin::husband;
    case Relation::wife:
    case Relation::fiancee: return Kin::wife;
    case Relation::son: return Kin::son;
    case Relation::daughter: return Kin::daughter;
    case Relation::elderBrother:
    case Relation::youngerBrother:
    case Relation::brother:
    case 57:
    case 59: return Kin::brother;
    case Relation::elderSister:
    case Relation::youngerSister:
    case Relation::sister:
    case 58:
    case 60: return Kin::sister;
    default: return Kin::none;
    }
}

/// Whom a reader ties a kin word to.
enum class Tie { subject, lastNamed };

struct KinWord {
    std::string text;
    Kin kin;
    Tie tie;
};

/// The words of close kinship in the dictionary's language, longest first, so that "elder brother" is found before
/// "brother".
std::vector<KinWord> kinWordsOfTheDictionary() {
    std::vector<KinWord> words;
    constexpr int closeKin[] = {1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 49, 50, 57, 58, 59, 60};
    for (const int relation : closeKin) {
        if (const std::string* text = dns::af.find("srela" + std::to_string(relation)))
            words.push_back({*text, kinOf(relation), Tie::subject});
        // 其妹 points back as 其妻 does; in English it is the bare word, after "his" or "her".
        const std::string* pointing = dns::af.find("srelaof" + std::to_string(relation));
        if (pointing && !typography::spaced()) words.push_back({*pointing, kinOf(relation), Tie::lastNamed});
    }
    constexpr Kin digitKin[] = {Kin::wife, Kin::father, Kin::mother, Kin::son, Kin::daughter, Kin::husband};
    for (int digit = 0; digit < 6; ++digit) {
        // In English both are the bare word, which a reader ties to the subject; 其妻 points to the one just named.
        const std::string* named = dns::af.find("fjobsnamed" + std::to_string(digit));
        const std::string* self = dns::af.find("fjobsself" + std::to_string(digit));
        const bool spaced = typography::spaced();
        if (named) words.push_back({*named, digitKin[digit], spaced ? Tie::subject : Tie::lastNamed});
        if (self) words.push_back({*self, digitKin[digit], Tie::subject});
    }
    std::ranges::stable_sort(words, std::greater<>(), [](const KinWord& word) { return word.text.size(); });
    return words;
}

const std::vector<KinWord>& kinWords() {
    static FromDictionary<std::vector<KinWord>> words(kinWordsOfTheDictionary);
    return words();
}

/// The words before a name without the comma that sets an English kin word apart from it: "her mother, Yuan Lingyi".
std::string_view withoutApposition(std::string_view before, bool english) {
    before = trimmed(before);
    if (english && before.ends_with(',')) before = trimmed(before.substr(0, before.size() - 1));
    return before;
}

/// Whether the words before a kin word already say whose relative it is: "Li Wei's daughter", "her daughter", 的女儿.
bool ownerSaid(std::string_view before, bool english) {
    before = trimmed(before);
    if (!english) return before.ends_with("的") || before.ends_with("其");
    if (before.ends_with("'s") || before.ends_with("s'")) return true;
    for (const std::string_view pronoun : {" her", " his", " their", " its", " own"}) {
        if (before.ends_with(pronoun) || before == pronoun.substr(1)) return true;
    }
    return false;
}

/// The kin word that the words before a name end in, if any, with the words before it in `rest`.
const KinWord* kinWordBefore(std::string_view before, bool english, std::string_view& rest) {
    before = withoutApposition(before, english);
    for (const KinWord& word : kinWords()) {
        if (word.text.empty() || !before.ends_with(word.text)) continue;
        rest = before.substr(0, before.size() - word.text.size());
        // A whole word: "grandmother" does not end in the word "mother".
        if (english && !rest.empty() && !rest.ends_with(' ')) continue;
        return &word;
    }
    return nullptr;
}

bool agrees(int owner, int bearer, Kin kin) {
    const person* p = dns::persons.find(owner);
    const person* relative = dns::persons.find(bearer);
    return p && relative && kinOf(closeKinRelation(*p, *relative)) == kin;
}

/// Whether the words before a name are a spouse's word standing for a title ("and wife", "其夫"), not the title itself,
/// which may end in the same word ("the Minister's wife").
bool isSpouseWord(IntSpan record, std::string_view words, int bearer) {
    words = withoutApposition(words, typography::spaced());
    // The bearer may stand in the record more than once, and only one of the numbers before them is their title.
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        if (record[position + 1] == bearer && endsWith(words, titleText(record[position]))) return false;
    }
    for (const std::string& word :
         {textOf("fjobsnamed", 0), textOf("fjobsnamed", 5), textOf("srela", 12), textOf("srela", 17)}) {
        if (endsWith(words, word)) return true;
    }
    return false;
}

/// Whether the line gives a spouse's word to someone whom `wed` finds wed to none of the persons named before.
bool callsSpouseWrongly(IntSpan record, const Segments& line, const std::function<bool(int, int)>& wed,
                        bool hersOpens = false) {
    // Her own feed may open with her title alone where her name stood: she is named there all the same.
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName() || !isSpouseWord(record, line[at - 1].text, *line[at].person))
            continue;
        bool any = hersOpens && *line[at].person != Cast::player && wed(Cast::player, *line[at].person);
        for (std::size_t before = 0; before < at && !any; ++before) {
            const auto named = line[before].person;
            any = named && *named != *line[at].person && wed(*named, *line[at].person);
        }
        if (!any) return true;
    }
    return false;
}

/// Wed now, not merely betrothed, the one to the other.
bool wedNow(int one, int other) {
    const person* a = dns::persons.find(one);
    const person* b = dns::persons.find(other);
    const auto wed = [](const person* p, const person* q) { return p && q && p->par() == q->id && p->waitm <= 0; };
    return wed(a, b) || wed(b, a);
}

/// Keeps when each marriage was first and last seen, so that the lines can be read again at the end of a life, as the
/// chronicle reads them long after, and their spouses' words be checked against the marriages of their dates. A couple
/// parted for a while and wed again were wed in the lines of their first years too.
class MarriagesReadAtTheEnd : public Watch {
public:
    void read(const Line& /*line*/, Tally& /*tally*/) override {}

    /// Notes the marriages made and ended since the last call; those of the first call stand from before the game.
    void observe() override {
        const int now = first_ ? 0 : dns::time();
        first_ = false;
        for (const person& p : dns::persons) {
            const int spouse = p.par() >= 0 && p.waitm <= 0 ? p.par() : -1;
            std::vector<Marriage>& marriages = marriages_[p.id];
            const bool open = !marriages.empty() && marriages.back().until == stillWed;
            if (open && marriages.back().spouse == spouse) continue;
            if (open) marriages.back().until = now;
            if (spouse >= 0) marriages.push_back({spouse, now, stillWed});
        }
    }

    /// Reads every record again that names two persons wed now, and counts the lines whose spouse's word names
    /// someone who was not wed to the one named before on the record's date.
    void finish(Tally& tally) override {
        const auto wedOn = [this](int slot) {
            return [this, slot](int one, int other) {
                const auto seen = [&](int p, int q) {
                    const auto found = marriages_.find(p);
                    return found != marriages_.end() && std::ranges::any_of(found->second, [&](const Marriage& each) {
                               return each.spouse == q && each.since <= slot && slot <= each.until;
                           });
                };
                return seen(one, other) || seen(other, one);
            };
        };
        for (int number = 0; number < dns::allhistory.Count(); ++number) {
            const IntSpan record = dns::allhistory.st(number);
            if (record.size() <= RecordCell::firstArgument) continue;
            // Only a record that names two persons wed now can be read differently now.
            bool pair = false;
            for (std::size_t one = RecordCell::firstArgument; one < record.size() && !pair; ++one) {
                const person* p = dns::persons.find(record[one]);
                if (!p || p->par() < 0) continue;
                for (std::size_t other = RecordCell::firstArgument; other < record.size() && !pair; ++other)
                    pair = record[other] == p->par() && other != one;
            }
            if (!pair) continue;
            if (callsSpouseWrongly(record, history::re(record), wedOn(record[RecordCell::time])))
                tally.count("a spouse's word, read at the end of the life, for one not wed on the record's date",
                            withoutParty(record[RecordCell::type]), /*fed=*/false);
        }
    }

private:
    /// Marks a marriage that has not ended.
    static constexpr int stillWed = std::numeric_limits<int>::max();
    struct Marriage {
        int spouse;
        int since, until; ///< The slots in which it was first and last seen
    };
    std::unordered_map<int, std::vector<Marriage>> marriages_; ///< By person, one after another
    bool first_ = true;
};

/// Whether the text of segment `at` joins the two names around it as one subject: "和", or "和" and the second's title.
bool joinsTwo(const Line& line, std::size_t at) {
    const Segments& segments = line.segments;
    if (at < 1 || at + 1 >= segments.size() || !segments[at - 1].isName() || !segments[at + 1].isName() ||
        segments[at - 1].person == segments[at + 1].person)
        return false;
    const person* second = dns::persons.find(*segments[at + 1].person);
    const int code = line.titleCodeOf(*segments[at + 1].person);
    const std::string title = second ? titleWords(code, *second) : std::string();
    static const auto& joining = phrases("chinese", "joining two persons");
    return std::ranges::any_of(joining, [&](const std::string& word) {
        if (!segments[at].text.starts_with(word)) return false;
        const std::string_view rest = trimmed(std::string_view(segments[at].text).substr(word.size()));
        return rest.empty() || rest == title || rest == titleText(code);
    });
}

} // namespace

bool aKinWordTiedToTheWrongPerson(const Line& line) {
    const Segments& segments = line.segments;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].person || segments[at - 1].isName()) continue;
        std::string_view rest;
        const KinWord* word = kinWordBefore(segments[at - 1].text, line.english, rest);
        if (!word || ownerSaid(rest, line.english)) continue;
        const int bearer = *segments[at].person;
        // A title that ends in a kin word ("the Minister's wife") is caught as a possessive.
        std::vector<int> named;
        for (std::size_t before = 0; before < at; ++before) {
            if (segments[before].person && *segments[before].person != bearer && !line.hosts().contains(before))
                named.push_back(*segments[before].person);
        }
        if (named.empty()) continue;
        // Right after "and" ("Minister Li Wei and wife Kong Ruorui") the word is the one just named's.
        const bool joined = at >= 2 && segments[at - 2].isName() && trimmed(rest) == trimmed(dns::af["he"]) &&
                            segments[at - 2].person != bearer && !line.hosts().contains(at - 2);
        const bool tiedRight = (word->tie == Tie::subject && agrees(named.front(), bearer, word->kin)) ||
                               ((word->tie == Tie::lastNamed || joined) && agrees(named.back(), bearer, word->kin));
        if (tiedRight) continue;
        const bool someoneElses = std::ranges::any_of(named, [&](int id) { return agrees(id, bearer, word->kin); });
        if (someoneElses) return true;
    }
    return false;
}

/// A kin word that points back with 其 after two persons have been named: "甲找到乙，为其引见了其妻丙" leaves the reader
/// to guess whose wife.
bool pointsBackAmbiguously(const Line& line) {
    const Segments& segments = line.segments;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].isName() || segments[at - 1].isName()) continue;
        const std::string_view before = segments[at - 1].text;
        bool pointsBack = false;
        for (int relation = 0; relation < 6; ++relation) {
            const std::string& word = textOf("fjobsnamed", relation);
            pointsBack = pointsBack || (word.starts_with("其") && before.ends_with(word));
        }
        if (!pointsBack) continue;
        std::vector<int> named;
        for (std::size_t earlier = 0; earlier < at; ++earlier) {
            const auto& person = segments[earlier].person;
            if (person && std::ranges::find(named, *person) == named.end()) named.push_back(*person);
        }
        if (named.size() >= 2) return true;
    }
    return false;
}

/// 自己 after two persons who act together ("甲和乙在自己的丈夫举办的洗尘宴上"), so that one person's relative reads as
/// both's.
bool selfAfterTwoPersons(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    static const std::string& self = phrases("chinese", "self").front();
    bool pair = false;
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].isName()) continue;
        if (pair && holds(segments[at].text, self)) return true;
        pair = pair || joinsTwo(line, at);
    }
    return false;
}

/// 自己的女儿 before a name that is not the subject's daughter ("教其子崔思度多向自己的女儿崔秋梅学着些", where she is his
/// sister): 自己 points to the subject.
bool ownKinWordForAnothersKin(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    static const std::string own = phrases("chinese", "self").front() + "的";
    const std::vector<int> named = line.named();
    if (named.empty()) return false;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].isName() || segments[at - 1].isName() || segments[at].person == named.front()) continue;
        std::string_view rest;
        const KinWord* word = kinWordBefore(segments[at - 1].text, false, rest);
        if (word && word->tie == Tie::subject && (word->text.starts_with(own) || rest.ends_with(own)) &&
            !agrees(named.front(), *segments[at].person, word->kin))
            return true;
    }
    return false;
}

// Read as it goes, the record's date is today.
bool callsOneNotWedASpouse(const Line& line) {
    return callsSpouseWrongly(line.record, line.segments, wedNow,
                              line.fed && opensWithHerTitleAlone(line.afterDate, line.segments));
}

bool meetsOwnFamilyForTheFirstTime(const Line& line) {
    const person* player = dns::persons.find(Cast::player);
    const person* met = line.personAt(6);
    return line.cell(RecordCell::type) == Event::firstMeeting && player && met && ofOneFamily(*player, *met);
}

bool anInfantToldOfAFriendsDeath(const Line& line) {
    const person* mourner = line.personAt(5);
    return line.cell(RecordCell::type) == Event::friendMourns && mourner && mourner->age() < 3;
}

bool aChildInTheWayOfEnemies(const Line& line) {
    const person* friendly = line.personAt(7);
    return line.cell(RecordCell::type) == Event::dangerousDuty && friendly && friendly->age() < 12;
}

/// An estate sold to one's own husband or wife: the seller at 5, the buyer at 8.
bool anEstateSoldToOnesSpouse(const Line& line) {
    return line.type == Event::sellsEstate && wedNow(line.cell(5), line.cell(8));
}

/// A birthday gift from one's husband or wife at home, the one whose birthday it is named without the kin word: "Zhu
/// Yuge rose early on the birthday of Dou Bobai" reads as a call on a stranger.
bool aSpousesBirthdayWithoutTheKinWord(const Line& line) {
    // The giver at 5, the one whose birthday it is at 7, and at 8 the manner, 3 for a gift at home from a spouse.
    constexpr int fromSpouse = 3;
    if (line.type != Event::birthdayPresent || line.cell(8) != fromSpouse) return false;
    const int receiver = line.cell(7);
    const Segments& segments = line.segments;
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].person != receiver) continue;
        return at == 0 || segments[at - 1].isName() || !isSpouseWord(line.record, segments[at - 1].text, receiver);
    }
    return false;
}

std::unique_ptr<Watch> marriagesReadAtTheEnd() { return std::make_unique<MarriagesReadAtTheEnd>(); }

} // namespace proofreading
