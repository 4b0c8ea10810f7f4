#include "sim/reading_faults.h"

#include <algorithm>
#include <cctype>

#include "characters/kin.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"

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

/// A relative styled by a title borrowed from someone whom the line names too: "Minister Li Wei and the Minister's
/// wife Kong Ruorui" and "the Minister's wife Kong Ruorui and Minister Li Wei" both read as two strangers.
bool stylesKinAsStranger(IntSpan record, const Segments& line, int (*relationOf)(int code, const person& bearer)) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*line[at].person);
        const int code = titleCodeOf(record, *line[at].person);
        if (!bearer || code <= 0 || !endsWith(line[at - 1].text, titleText(code))) continue;
        const int relation = relationOf(code, *bearer);
        const auto kin = [&](const Segment& segment) {
            const person* named = segment.person ? dns::persons.find(*segment.person) : nullptr;
            if (!named || named == bearer) return false;
            const int borrowed = relationOf(titleCodeOf(record, named->id), *named);
            return (relation >= 0 && lendsTitle(*named, *bearer, relation)) ||
                   (borrowed >= 0 && lendsTitle(*bearer, *named, borrowed));
        };
        if (std::any_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), kin)) return true;
    }
    return false;
}

/// Two relatives styled by one borrowed title, the second not by what they are to the first: "the Minister's daughter
/// Yuan Ruolan spilled tea on the Minister's son Yuan Ziqian" reads as two strangers.
bool stylesKinAsStrangersOfOneTitle(IntSpan record, const Segments& line) {
    const auto borrows = [](int code, const person& bearer) {
        return dns::borrowedRelation(code) >= 0 || dns::houseRelation(code, bearer.sex()) >= 0;
    };
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*line[at].person);
        const int code = titleCodeOf(record, *line[at].person);
        if (!bearer || code <= 0 || !borrows(code, *bearer) || !endsWith(line[at - 1].text, titleText(code))) continue;
        const auto kin = [&](const Segment& segment) {
            const person* named = segment.person ? dns::persons.find(*segment.person) : nullptr;
            if (!named || named == bearer) return false;
            const int namedCode = titleCodeOf(record, named->id);
            return namedCode > 0 && borrows(namedCode, *named) && dns::borrowFromOneTitle(code, namedCode) &&
                   closeKinRelation(*named, *bearer) >= 0;
        };
        if (std::any_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), kin)) return true;
    }
    return false;
}

int borrowedRelation(int code, const person& /*bearer*/) { return dns::borrowedRelation(code); }
int houseRelation(int code, const person& bearer) { return dns::houseRelation(code, bearer.sex()); }

/// The player and a parent, child, sibling or spouse of hers, the second of them styled by a title after the first is
/// named, as a stranger would be.
bool meetsPlayersKinAsStranger(IntSpan record, const Segments& line) {
    const person* player = dns::persons.find(Cast::player);
    if (!player) return false;
    for (std::size_t at = 1; at < line.size(); ++at) {
        const person* named = line[at].person ? dns::persons.find(*line[at].person) : nullptr;
        if (!named || line[at - 1].isName() || named->id == dns::kingid()) continue;
        const auto kin = [&](const Segment& segment) {
            const person* before = segment.person ? dns::persons.find(*segment.person) : nullptr;
            if (!before || before == named) return false;
            if (before == player) return closeKinRelation(*player, *named) >= 0;
            return named == player && closeKinRelation(*before, *player) >= 0;
        };
        if (std::none_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), kin)) continue;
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

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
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
        if (sameIgnoringCase(word, again) && titleText(code).find(word + again) != std::string::npos) return true;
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
};

} // namespace

void countReadingFaults(IntSpan record, const Segments& line, Counts& faults) {
    if (line.empty()) return;
    if (stylesKinAsStranger(record, line, borrowedRelation)) ++faults["a borrowed title beside its owner"];
    if (stylesKinAsStranger(record, line, houseRelation)) ++faults["a house title beside the head it is named after"];
    if (stylesKinAsStrangersOfOneTitle(record, line)) ++faults["two relatives styled by one borrowed title"];
    if (meetsPlayersKinAsStranger(record, line)) ++faults["the player's kin met as a stranger"];
    if (namesTheRulerBare(record, line)) ++faults["the reigning ruler named bare"];
    if (datesTheBackstory(record, line)) ++faults["a line from before the game with a date"];
    if (breaksTheBackstorySentence(record, line)) ++faults["a backstory line that does not run on from its opening"];
    if (doublesATitleWord(record)) ++faults["a composed title of one word twice"];
    const std::string text = plainText(line);
    // A name that ends in 和 runs into the connective 和.
    if (text.find("和和") != std::string::npos) ++faults["和和"];
    for (const auto& [phrase, fault] : wrongPhrases) {
        if (text.find(phrase) != std::string::npos) ++faults[std::string(fault)];
    }
}

} // namespace sim
