#include "sim/faults_kin.h"

#include <functional>

#include "characters/kin.h"
#include "chronicle/history.h"
#include "offices/titles.h"
#include "state/calendar.h"
#include "state/events/misfortunes.h"
#include "state/events/society.h"
#include "state/events/working_life.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"

namespace sim {
namespace {

bool endsWith(std::string_view text, std::string_view end) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return !end.empty() && text.ends_with(end);
}

/// The words of a title code; empty where the number before a name in the record is not one.
std::string titleText(int code) try { return code > 0 ? dns::rejobints(code) : std::string(); } catch (const Failure&) {
    return {};
}

/// Whether the words before a name are a spouse's word standing for a title ("and wife", "其夫"), not the title itself,
/// which may end in the same word ("the Minister's wife").
bool isSpouseWord(IntSpan record, std::string_view words, int bearer) {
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
bool callsSpouseWrongly(IntSpan record, const Segments& line, const std::function<bool(int, int)>& wed) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!line[at].person || line[at - 1].isName() || !isSpouseWord(record, line[at - 1].text, *line[at].person))
            continue;
        bool any = false;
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

} // namespace

void countKinFaults(IntSpan record, const Segments& line, Counts& faults) {
    // Read as it goes, the record's date is today.
    if (callsSpouseWrongly(record, line, wedNow)) ++faults["a spouse's word for one not wed on the record's date"];
    if (record.size() <= RecordCell::type) return;
    const auto at = [&](std::size_t cell) { return dns::persons.find(cell < record.size() ? record[cell] : -1); };
    const person* player = dns::persons.find(Cast::player);
    switch (record[RecordCell::type]) {
    case Event::firstMeeting:
        if (const person* met = at(6); player && met && ofOneFamily(*player, *met))
            ++faults["the player's own family met for the first time"];
        break;
    case Event::friendMourns:
        if (const person* mourner = at(5); mourner && mourner->age() < 3)
            ++faults["an infant told of a friend's death"];
        break;
    case Event::dangerousDuty:
        if (const person* friendly = at(7); friendly && friendly->age() < 12)
            ++faults["a child in the way of an official's enemies"];
        break;
    default: break;
    }
}

void MarriageWatch::note() {
    const int since = first_ ? 0 : dns::time();
    first_ = false;
    for (const person& p : dns::persons) {
        if (p.par() < 0 || p.waitm > 0) {
            marriages_.erase(p.id);
            continue;
        }
        const auto found = marriages_.find(p.id);
        if (found == marriages_.end() || found->second.spouse != p.par()) marriages_[p.id] = {p.par(), since};
    }
}

void MarriageWatch::countRelabelled(Counts& faults) const {
    const auto wedOn = [this](int slot) {
        return [this, slot](int one, int other) {
            const auto seen = [&](int p, int q) {
                const auto found = marriages_.find(p);
                return found != marriages_.end() && found->second.spouse == q && found->second.since <= slot;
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
            ++faults["a spouse's word, read at the end of the life, for one not wed on the record's date"];
    }
}

} // namespace sim
