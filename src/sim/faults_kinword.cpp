#include "sim/faults_kinword.h"

#include <string>
#include <string_view>
#include <vector>

#include "characters/kin.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/relations.h"

namespace sim {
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
enum class Tie { subject, lastNamed, explicitly };

struct KinWord {
    std::string text;
    Kin kin;
    Tie tie;
};

/// The words of close kinship in the dictionary's language, longest first, so that "elder brother" is found before
/// "brother".
const std::vector<KinWord>& kinWords() {
    static std::vector<KinWord> words;
    static std::string readFrom;
    if (!words.empty() && readFrom == dns::af["fjobsnamed0"]) return words;
    readFrom = dns::af["fjobsnamed0"];
    words.clear();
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

std::string_view trimmed(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

/// Whether the words before a kin word already say whose relative it is: "Li Wei's daughter", "her daughter", 的女儿.
bool ownerSaid(std::string_view before) {
    before = trimmed(before);
    if (!typography::spaced()) return before.ends_with("的") || before.ends_with("其");
    if (before.ends_with("'s") || before.ends_with("s'")) return true;
    for (const std::string_view pronoun : {" her", " his", " their", " its", " own"}) {
        if (before.ends_with(pronoun) || before == pronoun.substr(1)) return true;
    }
    return false;
}

/// The kin word that the words before a name end in, if any.
const KinWord* kinWordBefore(std::string_view before, std::string_view& rest) {
    before = trimmed(before);
    for (const KinWord& word : kinWords()) {
        if (word.text.empty() || !before.ends_with(word.text)) continue;
        rest = before.substr(0, before.size() - word.text.size());
        // A whole word: "grandmother" does not end in the word "mother".
        if (typography::spaced() && !rest.empty() && !rest.ends_with(' ')) continue;
        return &word;
    }
    return nullptr;
}

bool agrees(int owner, int bearer, Kin kin) {
    const person* p = dns::persons.find(owner);
    const person* relative = dns::persons.find(bearer);
    return p && relative && kinOf(closeKinRelation(*p, *relative)) == kin;
}

} // namespace

void countKinWordFaults(const Segments& line, const std::set<std::size_t>& hosts, Counts& faults) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName()) continue;
        std::string_view rest;
        const KinWord* word = kinWordBefore(line[at - 1].text, rest);
        if (!word || ownerSaid(rest)) continue;
        const int bearer = *line[at].person;
        // A title that ends in a kin word ("the Minister's wife") is caught above as a possessive.
        std::vector<int> named;
        for (std::size_t before = 0; before < at; ++before) {
            if (line[before].person && *line[before].person != bearer && !hosts.contains(before))
                named.push_back(*line[before].person);
        }
        if (named.empty()) continue;
        // Right after "and" ("Minister Li Wei and wife Kong Ruorui") the word is the one just named's.
        const bool joined = at >= 2 && line[at - 2].isName() && trimmed(rest) == trimmed(dns::af["he"]) &&
                            line[at - 2].person != bearer && !hosts.contains(at - 2);
        const bool tiedRight = (word->tie == Tie::subject && agrees(named.front(), bearer, word->kin)) ||
                               ((word->tie == Tie::lastNamed || joined) && agrees(named.back(), bearer, word->kin));
        if (tiedRight) continue;
        const bool someoneElses = std::ranges::any_of(named, [&](int id) { return agrees(id, bearer, word->kin); });
        if (!someoneElses) continue;
        ++faults["a kin word that belongs to someone other than the one a reader ties it to"];
        return;
    }
}

} // namespace sim
