#include "sim/reading_faults.h"

#include "sim/faults_again.h"
#include "sim/faults_childhood.h"
#include "sim/faults_chinese.h"
#include "sim/faults_court_phrases.h"
#include "sim/faults_english.h"
#include "sim/faults_tellings.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <vector>

#include "chronicle/composer.h"

#include "characters/kin.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "sim/faults_kin.h"
#include "sim/faults_kinword.h"
#include "sim/faults_minors.h"
#include "sim/faults_occasions.h"
#include "sim/faults_phrasing.h"
#include "sim/faults_pronouns.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/turning_points.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/parties.h"

namespace sim {
namespace {

/// From this code on, a title is an office with the two words of its name.
constexpr int firstNamedTitle = 50110000;

/// The words of a title code; empty where the number before a name in the record is not one.
std::string titleText(int code) try { return code > 0 ? dns::rejobints(code) : std::string(); } catch (const Failure&) {
    return {};
}

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool endsWith(std::string_view text, std::string_view end) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return !end.empty() && text.ends_with(end);
}

/// The title code that the record gives the person `id`, who follows it; -1 when it gives none.
int titleCodeOf(IntSpan record, int id) {
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        if (record[position + 1] == id) return record[position];
    }
    return -1;
}

/// The words of a title code as the bearer wears it: a merchant's son of five is "Merchant's son".
std::string titleWords(int code, const person& bearer) try {
    return code > 0 ? chronicle::titleFor(code, &bearer, bearer.age()) : std::string();
} catch (const Failure&) {
    return {};
}

/// The segments of the line that name a party's host inside the party's phrase ("at Li Wei's banquet"), found by the
/// composition that wrote the line.
std::set<std::size_t> hostsInOccasions(IntSpan record, const Segments& line) {
    std::set<std::size_t> hosts;
    if (record.size() < 4) return hosts;
    const chronicle::Composer composer(record, /*ispast=*/false);
    const auto rows = chronicle::rowsOf(withoutParty(record[RecordCell::type]));
    const auto row = std::ranges::find_if(rows, [&](const chronicle::Row& each) { return composer.applies(each); });
    if (row == rows.end()) return hosts;
    for (const auto& pieces : row->segments) {
        for (const chronicle::Term& piece : pieces) {
            if (piece.op != chronicle::Op::reapply2s) continue;
            const int kind = composer.number(piece.args[1]);
            const int slot = record[RecordCell::time];
            // An evening at a hunt is the supper after it.
            const bool supper = kind == PartyKind::hunt && slot >= 1 && dns::gettimenum(slot) == DayPart::evening;
            const std::string& party = textOf("apply2", kind, supper ? "0_1" : "0");
            const int host = composer.number(piece.args[3]);
            // English names the party first where the host's title holds a possessive: "the wine party of the
            // Governor's son Guo Xiujun".
            const std::string* of = dns::af.find("partyof");
            const std::string partyFirst = !of || of->empty() ? std::string() : typography::join(party, *of);
            for (std::size_t at = 1; at < line.size() && !partyFirst.empty(); ++at) {
                if (line[at].person == host && !line[at - 1].isName() &&
                    line[at - 1].text.find(partyFirst) != std::string::npos)
                    hosts.insert(at);
            }
            for (std::size_t at = 0; at + 1 < line.size(); ++at) {
                if (line[at].person != host || line[at + 1].isName()) continue;
                std::string_view after = line[at + 1].text;
                for (const char* word : {"de", "reapply3s", "reapply3s1", "reapply3s2"}) {
                    if (!after.starts_with(textOf(word))) continue;
                    std::string_view rest = after.substr(textOf(word).size());
                    while (rest.starts_with(' ')) rest.remove_prefix(1);
                    if (rest.starts_with(party)) hosts.insert(at);
                }
            }
        }
    }
    return hosts;
}

/// A party's host named in the party's phrase and again elsewhere in the line: "at wife Qiao Bizhen's welcome banquet
/// … waited on wife Qiao Bizhen".
bool namesAHostTwice(const Segments& line, const std::set<std::size_t>& hosts) {
    for (const std::size_t host : hosts) {
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (at != host && line[at].person == line[host].person) return true;
        }
    }
    return false;
}

/// Whether `bearer` may be named by a word of kinship after `named`: one borrows the other's title, or one of them is
/// the player and the other her close kin.
bool kinToNamed(IntSpan record, const person& named, const person& bearer,
                int (*relationOf)(int code, const person& bearer)) {
    const int code = titleCodeOf(record, bearer.id), namedCode = titleCodeOf(record, named.id);
    const int relation = relationOf(code, bearer);
    const int borrowed = relationOf(namedCode, named);
    // A spouse's title is lent only by one wed to the bearer then, which the two frozen titles may deny.
    const auto lent = [](const person& lender, const person& bearer, int relation, int code, int lenderCode) {
        if (!lendsTitle(lender, bearer, relation)) return false;
        return (relation != 0 && relation != 5) ||
               (bearer.waitm <= 0 && (lenderCode <= 0 || dns::lentBySpouse(code, lenderCode).value_or(true)));
    };
    return (relation >= 0 && lent(named, bearer, relation, code, namedCode)) ||
           (borrowed >= 0 && lent(bearer, named, borrowed, namedCode, code));
}

/// Whether a reader ties a word of kinship before the name of segment `at` to the person of segment `owner`: the
/// subject of the line, or the one named just before, right after "and" in English and anywhere in Chinese, where 其
/// points back. A relative of anyone else is rightly styled by the title ("vouched to Grand Marshal Cui Wendu for
/// the Grand Marshal's wife Bai Hanying"), since a bare kin word would make her the subject's.
bool tiesKinWordTo(const Segments& line, const std::set<std::size_t>& hosts, std::size_t owner, std::size_t at) {
    std::vector<std::size_t> named;
    for (std::size_t before = 0; before < at; ++before) {
        if (line[before].person && line[before].person != line[at].person && !hosts.contains(before))
            named.push_back(before);
    }
    if (named.empty()) return false;
    if (owner == named.front()) return true;
    if (!typography::spaced()) return owner == named.back();
    std::string_view words = line[at - 1].text;
    while (words.starts_with(' ')) words.remove_prefix(1);
    const std::string& conjunction = dns::af["he"];
    return owner + 2 == at && !conjunction.empty() && words.starts_with(conjunction + ' ');
}

/// Two relatives styled by one borrowed title, the second not by what they are to the first: "the Minister's daughter
/// Yuan Ruolan spilled tea on the Minister's son Yuan Ziqian" reads as two strangers.
bool stylesKinAsStrangersOfOneTitle(IntSpan record, const Segments& line, const std::set<std::size_t>& hosts) {
    const auto borrows = [](int code, const person& bearer) {
        return dns::borrowedRelation(code) >= 0 || dns::houseRelation(code, bearer.sex()) >= 0;
    };
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*line[at].person);
        const int code = titleCodeOf(record, *line[at].person);
        if (!bearer || code <= 0 || !borrows(code, *bearer) || !endsWith(line[at - 1].text, titleText(code))) continue;
        // A relative named only inside the party's phrase lends no kin word, so the title rightly stands there.
        for (std::size_t before = 0; before < at; ++before) {
            const person* named = line[before].person ? dns::persons.find(*line[before].person) : nullptr;
            if (!named || named == bearer || hosts.contains(before) || !tiesKinWordTo(line, hosts, before, at))
                continue;
            const int namedCode = titleCodeOf(record, named->id);
            if (namedCode > 0 && borrows(namedCode, *named) && dns::borrowFromOneTitle(code, namedCode) &&
                closeKinRelation(*named, *bearer) >= 0)
                return true;
        }
    }
    return false;
}

int borrowedRelation(int code, const person& /*bearer*/) { return dns::borrowedRelation(code); }
int houseRelation(int code, const person& bearer) { return dns::houseRelation(code, bearer.sex()); }
/// A child still under age when counted was one on the record's date too, so this misses only a few who have grown up.
int tradesChildRelation(int code, const person& bearer) {
    return chronicle::isTradesChild(code, bearer.age()) ? bearer.sex() : -1;
}

bool endsWithKinWord(std::string_view text) {
    for (int relation = 0; relation < 6; ++relation) {
        if (endsWith(text, textOf("fjobsnamed", relation))) return true;
    }
    for (int kin = 0; kin < 60; ++kin) {
        const std::string key = "srela" + std::to_string(kin);
        if (dns::af.contains(key) && endsWith(text, dns::af[key])) return true;
    }
    return false;
}

/// A word of kinship that the reader takes as relative to the subject, where the relative is named only inside the
/// phrase of the party: "X, at the Princess's hairpin rite, met mother Y", Y being the Princess's mother.
bool kinWordOfAHostAside(IntSpan record, const Segments& line, const std::set<std::size_t>& hosts) {
    if (hosts.empty()) return false;
    const person* player = dns::persons.find(Cast::player);
    for (std::size_t at = 1; at < line.size(); ++at) {
        const person* bearer = line[at].person ? dns::persons.find(*line[at].person) : nullptr;
        // "the Minister's wife" ends in a kin word, and is the title itself.
        const std::string_view words = line[at - 1].text;
        if (!bearer || line[at - 1].isName() || !endsWithKinWord(words) ||
            endsWith(words, titleWords(titleCodeOf(record, bearer->id), *bearer)))
            continue;
        const auto kin = [&](std::size_t before) {
            const person* named = line[before].person ? dns::persons.find(*line[before].person) : nullptr;
            if (!named || named == bearer) return false;
            if (kinToNamed(record, *named, *bearer, borrowedRelation) ||
                kinToNamed(record, *named, *bearer, houseRelation) ||
                kinToNamed(record, *named, *bearer, tradesChildRelation))
                return true;
            return (named == player || bearer == player) && bearer->id != dns::kingid() &&
                   closeKinRelation(*named, *bearer) >= 0;
        };
        bool aside = false, outside = false;
        for (std::size_t before = 0; before < at; ++before) {
            if (kin(before)) (hosts.contains(before) ? aside : outside) = true;
        }
        if (aside && !outside) return true;
    }
    return false;
}

/// A relative styled by a title borrowed from someone whom the line names too: "Minister Li Wei and the Minister's
/// wife Kong Ruorui" and "the Minister's wife Kong Ruorui and Minister Li Wei" both read as two strangers.
bool stylesKinAsStranger(IntSpan record, const Segments& line, const std::set<std::size_t>& hosts,
                         int (*relationOf)(int code, const person& bearer)) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*line[at].person);
        const int code = titleCodeOf(record, *line[at].person);
        if (!bearer || code <= 0 || !endsWith(line[at - 1].text, titleWords(code, *bearer))) continue;
        // A host named only inside the party's phrase cannot be the one a kin word is taken for.
        for (std::size_t before = 0; before < at; ++before) {
            const person* named = line[before].person ? dns::persons.find(*line[before].person) : nullptr;
            if (named && named != bearer && !hosts.contains(before) && tiesKinWordTo(line, hosts, before, at) &&
                kinToNamed(record, *named, *bearer, relationOf))
                return true;
        }
    }
    return false;
}

/// The player and a parent, child, sibling or spouse of hers, the second of them styled by a title after the first is
/// named, as a stranger would be.
bool meetsPlayersKinAsStranger(IntSpan record, const Segments& line, const std::set<std::size_t>& hosts) {
    const person* player = dns::persons.find(Cast::player);
    // A memorial against her is a matter of state, which her mother shelves or sentences by her office as anyone else
    // would.
    const int type = record[RecordCell::type];
    if (!player || type == Event::chargeAgainstPlayerShelved || type == Event::playerPunishedOnCharge) return false;
    for (std::size_t at = 1; at < line.size(); ++at) {
        const person* named = line[at].person ? dns::persons.find(*line[at].person) : nullptr;
        if (!named || line[at - 1].isName() || named->id == dns::kingid()) continue;
        const auto kin = [&](std::size_t index) {
            const person* before = line[index].person ? dns::persons.find(*line[index].person) : nullptr;
            if (!before || before == named || hosts.contains(index) || !tiesKinWordTo(line, hosts, index, at))
                return false;
            if (before == player) return closeKinRelation(*player, *named) >= 0;
            return named == player && closeKinRelation(*before, *player) >= 0;
        };
        bool anyKin = false;
        for (std::size_t index = 0; index < at; ++index) anyKin = anyKin || kin(index);
        if (!anyKin) continue;
        const int code = titleCodeOf(record, named->id);
        const std::string title = code > 0 ? titleText(code) : rejobints(*const_cast<person*>(named));
        if (endsWith(line[at - 1].text, title)) return true;
    }
    return false;
}

/// The reigning ruler named by his bare personal name where the line first names him.
bool namesTheRulerBare(IntSpan record, const Segments& line) {
    const person* ruler = dns::persons.find(dns::kingid());
    if (!ruler || record[RecordCell::time] < 1) return false;
    const std::string title = titleText(dns::jobtoi(*const_cast<person*>(ruler)));
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at].person != ruler->id) continue;
        return at == 0 || line[at - 1].isName() || !endsWith(lowered(line[at - 1].text), lowered(title));
    }
    return false;
}

/// A line about the world before the game that bears the date of the game's first day.
bool datesTheBackstory(IntSpan record, const Segments& line) {
    const int slot = record[RecordCell::time];
    return slot < 1 && !line.front().isName() &&
           line.front().text.starts_with(dns::gettimes(slot, /*withtime=*/false, false, false));
}

/// A line about the world before the game whose opening words do not run on into its sentence: "Before these annals
/// With no one to host…" or "Before these annals The Minister's wife…", which read as a heading and a new sentence.
bool breaksTheBackstorySentence(IntSpan record, const Segments& line) {
    if (record[RecordCell::time] >= 1 || line.front().isName()) return false;
    const std::string& opening = dns::af["beforethegame"];
    const std::string_view text = line.front().text;
    if (opening.empty() || !text.starts_with(opening)) return false;
    if (!opening.ends_with(",") && !opening.ends_with("，")) return true;
    // Words that begin a sentence but never a title or a name.
    std::string_view rest = text.substr(opening.size());
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    const std::string_view word = rest.substr(0, rest.find_first_of(" ,"));
    for (const std::string_view capital : {"The", "With", "A", "An", "At", "In", "On", "When", "After"}) {
        if (word == capital) return true;
    }
    return false;
}

/// A composed title whose two words are one and the same ("庆庆县君", "Qingqing County Dame").
bool doublesATitleWord(IntSpan record) {
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        const int code = record[position];
        if (code < firstNamedTitle || code >= 10 * firstNamedTitle) continue;
        const int first = code % 10000 / 100, second = code % 100;
        if (first >= std::ssize(dns::aname0) || second >= std::ssize(dns::aname1)) continue;
        const std::string& word = dns::aname0[first];
        const std::string& again = dns::aname1[second];
        if (dns::oneTitleWord(first, second) && titleText(code).find(word + again) != std::string::npos) return true;
    }
    return false;
}

std::string plainText(const Segments& line) {
    std::string text;
    for (const Segment& segment : line) text += segment.isName() ? dns::rename(*segment.person) : segment.text;
    return text;
}

/// Phrases that read wrongly wherever they stand, with the fault each shows.
constexpr struct {
    std::string_view phrase, fault;
} wrongPhrases[] = {
    {"who at court wants what", "a present tense in the past"},
    {"evening, only to hear", "only to hear for just to hear"},
    {"had a lesson from", "a lesson from someone in an art"},
    {"其妻子", "其妻子 for a kin word"},
    {"那人", "那人 for a name or pronoun"},
    {"养子女", "养子女 where the sex is known"},
    // A scholar's pupil is 学子 before his name; 门生 would make him the pupil of whoever the line names first.
    {"门生", "门生 as a standing title"},
    {"修习品酒", "品酒 studied as an art"},
    {"红包", "a modern word in a chronicle"},
    {"糗事", "a modern word in a chronicle"},
    // Distances at court are told in li.
    {" mile ", "a mile where the chronicle measures in li"},
    {" miles ", "a mile where the chronicle measures in li"},
};

} // namespace

void countReadingFaults(IntSpan record, const Segments& line, Counts& faults) {
    if (line.empty()) return;
    const std::set<std::size_t> hosts = hostsInOccasions(record, line);
    if (stylesKinAsStranger(record, line, hosts, borrowedRelation)) ++faults["a borrowed title beside its owner"];
    if (stylesKinAsStranger(record, line, hosts, houseRelation))
        ++faults["a house title beside the head it is named after"];
    if (stylesKinAsStrangersOfOneTitle(record, line, hosts)) ++faults["two relatives styled by one borrowed title"];
    if (stylesKinAsStranger(record, line, hosts, tradesChildRelation)) ++faults["a trade's child beside the parent"];
    if (meetsPlayersKinAsStranger(record, line, hosts)) ++faults["the player's kin met as a stranger"];
    if (kinWordOfAHostAside(record, line, hosts)) ++faults["a kin word relative to a host named only at the party"];
    if (namesAHostTwice(line, hosts)) ++faults["a party's host named twice"];
    if (namesTheRulerBare(record, line)) ++faults["the reigning ruler named bare"];
    if (datesTheBackstory(record, line)) ++faults["a line from before the game with a date"];
    if (breaksTheBackstorySentence(record, line)) ++faults["a backstory line that does not run on from its opening"];
    if (doublesATitleWord(record)) ++faults["a composed title of one word twice"];
    countCompositionFaults(record, line, faults);
    const std::string text = plainText(line);
    countOccasionFaults(record, line, text, faults);
    // A name that ends in 和 runs into the connective 和.
    if (text.find("和和") != std::string::npos) ++faults["和和"];
    for (const auto& [phrase, fault] : wrongPhrases) {
        if (text.find(phrase) != std::string::npos) ++faults[std::string(fault)];
    }
    countMinorsFaults(record, line, text, faults);
    countChildhoodFaults(record, text, faults);
    countKinFaults(record, line, faults);
    countKinWordFaults(line, hosts, faults);
    countPronounFaults(line, faults);
    countPhrasingFaults(text, faults);
    countTellingFaults(record, line, text, faults);
    countChineseFaults(record, line, faults);
    countAgainFaults(text, faults);
    countCourtPhraseFaults(text, faults);
}

} // namespace sim
