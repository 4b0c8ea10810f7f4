// Names as a court writes them. English sets a kin word apart from the name it stands before ("her mother, Yuan
// Lingyi"), and a relation borrowed from someone's title or a long title of a place after it ("Mu Yunlian, wife of the
// Director of State Farms", "Huangfu Baozhu, Commandery Princess of Qingguang"); only a title of office stands bare
// before a name. Chinese calls the reigning Emperor 皇上 in running text and the Empress Dowager 母后 in her children's
// lines, and neither language makes the Princess Royal or the Emperor someone's junior in the schoolroom.
#include "proofreading/names.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "proofreading/checks.h"
#include "proofreading/words.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"

namespace proofreading {
namespace {

/// Whether the text after a name opens with the possessive, before which a title may stay run into the name: "at her
/// husband Ji Changxin's banquet".
bool ownedAfter(const Line& line, std::size_t at) {
    if (at + 1 >= line.segments.size() || line.segments[at + 1].isName()) return false;
    const std::string_view next = line.segments[at + 1].text;
    const std::string& possessive = dns::af["de"];
    return (!possessive.empty() && next.starts_with(possessive)) || next.starts_with('\'');
}

/// The words just before the name of segment `at`, without the blanks after them; empty where a name stands there.
std::string_view wordsBefore(const Line& line, std::size_t at) {
    if (at == 0 || line.segments[at - 1].isName()) return {};
    return trimmedEnd(line.segments[at - 1].text);
}

/// Whether the words before a kin word say whose relative it is: "her", "Li Wei's".
bool saysWhose(std::string_view before) {
    before = trimmedEnd(before);
    if (before.ends_with("'s") || before.ends_with("s'")) return true;
    for (const std::string_view word : {"his", "her", "their", "its", "own"}) {
        if (before == word || (before.ends_with(word) && before[before.size() - word.size() - 1] == ' ')) return true;
    }
    return false;
}

/// Calls `found` with each segment that names someone by the name itself, with the title code of their first mention
/// (0 for none) and the words before the name; stops at the first that answers true.
template <class Found>
bool anyTitledName(const Line& line, Found found) {
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        const Segment& segment = line.segments[at];
        const person* bearer = segment.isName() ? dns::persons.find(*segment.person) : nullptr;
        if (!bearer || !segment.text.empty() || ownedAfter(line, at)) continue;
        const int code = line.titleCodeOf(bearer->id);
        if (found(at, std::max(code, 0), *bearer, wordsBefore(line, at))) return true;
    }
    return false;
}

/// Whether `code` is a title of a named house or rank ("Duke of Jianshan", "State Lady of Dan"), or a post at its seat
/// ("Prefect of Qingguang in Jiaozhou"), as `bearer` bears it.
bool isTitleOfAPlace(int code, const person& bearer) {
    const bool named = code >= Office::princess * 10000 || dns::hasSeats(code);
    return named && dns::officeOfTitle(code) > 0 &&
           titleWords(code, bearer).find(' ' + dns::af["typography.titleof"] + ' ') != std::string::npos;
}

} // namespace

std::size_t appositionAfter(IntSpan record, int id, std::string_view text) {
    const person* bearer = dns::persons.find(id);
    if (!bearer || !text.starts_with(", ")) return 0;
    for (std::size_t cell = RecordCell::firstArgument + 1; cell < record.size(); ++cell) {
        if (record[cell] != id) continue;
        const int code = record[cell - 1];
        std::string candidates[] = {titleWords(code, *bearer), {}, {}};
        if (const int relation = dns::borrowedRelation(code); relation >= 0) {
            candidates[1] = typography::join(textOf("fjobsof", relation), titleText(dns::lentTitle(code)));
            candidates[2] = dns::titleInLine(code);
        }
        for (const std::string& words : candidates) {
            if (words.empty() || !text.substr(2).starts_with(words)) continue;
            const std::size_t end = 2 + words.size();
            return end < text.size() && text[end] == ',' ? end + 1 : end;
        }
    }
    return 0;
}

bool aKinWordRunIntoAName(const Line& line) {
    if (!line.english) return false;
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        const std::string_view kin = line.kinWordBefore(at);
        const std::string_view before = wordsBefore(line, at);
        if (kin.empty() || ownedAfter(line, at) || !before.ends_with(kin)) continue;
        if (!saysWhose(before.substr(0, before.size() - kin.size())) && !saysWhose(kin.substr(0, kin.find(' '))))
            return true;
    }
    return false;
}

bool aBorrowedTitleRunIntoAName(const Line& line) {
    if (!line.english) return false;
    return anyTitledName(line, [](std::size_t, int code, const person& bearer, std::string_view before) {
        const bool borrowed = dns::borrowedRelation(code) >= 0 || chronicle::isTradesChild(code, bearer.age());
        return borrowed && endsWith(before, titleWords(code, bearer));
    });
}

bool aTitleOfAPlaceRunIntoAName(const Line& line) {
    if (!line.english) return false;
    return anyTitledName(line, [](std::size_t, int code, const person& bearer, std::string_view before) {
        return isTitleOfAPlace(code, bearer) && endsWith(before, titleWords(code, bearer));
    });
}

bool aSchoolroomWordForTheThrone(const Line& line) {
    constexpr int schoolroom[] = {3, 4, 10, 11};
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        const std::optional<int>& id = line.segments[at].person;
        if (!id || (*id != Cast::player && *id != dns::kingid()) || !line.segments[at].text.empty()) continue;
        const std::string_view before = wordsBefore(line, at);
        for (const int relation : schoolroom) {
            if (endsWith(before, textOf("srela", relation))) return true;
        }
    }
    return false;
}

bool theEmperorByTitleAndName(const Line& line) {
    if (line.english) return false;
    const std::string title = titleText(Office::ruler);
    return anyTitledName(line, [&](std::size_t, int code, const person& bearer, std::string_view before) {
        return (bearer.id == dns::kingid() || code == Office::ruler) && endsWith(before, title);
    });
}

bool theDowagerAsMotherAndName(const Line& line) {
    if (line.english) return false;
    const std::string& mother = textOf("srela", 7);
    return anyTitledName(line, [&](std::size_t, int code, const person&, std::string_view before) {
        return dns::officeOfTitle(code) == Office::empressDowager && endsWith(before, mother);
    });
}

} // namespace proofreading
