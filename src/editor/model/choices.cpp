#include "editor/model/choices.h"

#include "characters/loyalty.h"
#include "editor/model/office_lists.h"
#include "editor/model/person_form.h"
#include "editor/model/validator.h"
#include "editor/model/wording.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/tables.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

/// The chronicle that a life begins with tells whom the ruler raised to a high office. It follows the office that the
/// character holds now; with none that the ruler gives, nobody reads the line.
void retellRaises(const person& p, int formerJob) {
    constexpr int raised = RecordCell::firstArgument + 2, office = raised + 1;
    const bool high = inRange(p.job(), Office::premier, Office::lastArmy) && dns::getjobl(p.job()) <= 5;
    myhislist& book = dns::allhistory;
    for (int record = 0; record < book.Count(); ++record) {
        const IntSpan cells = book.st(record);
        if (cells.size() <= office || cells[RecordCell::type] != Event::rulerRaisesAlly || cells[raised] != p.id ||
            cells[office] != formerJob || book.gettime(record) != 0)
            continue;
        if (high) {
            book.content[book.index[record] + office] = p.job();
        } else {
            book.readable[record] = Readable::concealed;
        }
    }
}

} // namespace

const Ints& officeChoices(OfficeSlot slot) {
    return slot == OfficeSlot::pjob ? pjobs : slot == OfficeSlot::hjob ? hjobs : jobs;
}

std::string officeRowText(int code) {
    constexpr int lowestRanked = 30;
    const int level = dns::getjobl(code);
    // An office without a fixed number of seats takes any number of holders, which "1567/0" would belie.
    const int seats = dns::officeRow(code).capacity;
    return keyOf(code == Office::none ? say("none") : dns::rejobs(code), "\t",
                 level <= lowestRanked ? textOf("jobl", level) : "", "\t", dns::jobpcount(code), "/",
                 seats == 0 ? say("noSeatLimit") : std::to_string(seats));
}

void giveOffice(person& p, OfficeSlot slot, int code) {
    // Consorts, favourites and the music house's entertainers are adults.
    if (isAdultsOnlyOffice(code) && !isAdult(p)) refuse("adultOffice", rename1(p.id), dns::rejobs(code));
    // The rules know the Emperor by the story's ruler: another on the throne would reign in name only, and the rules
    // that reach for the Emperor would find him off it.
    if (slot == OfficeSlot::job && code == Office::ruler && p.id != Cast::ruler)
        refuse("rulerIsCast", rename1(Cast::ruler), Cast::ruler);
    // An office of a fixed number of seats takes no more of the living than that: said at the pick, not at the save.
    if (const OfficeRow* row = dns::findJobstate(dns::rejobstate(code)); row && row->capacity > 0 && p.live) {
        const auto holds = [code](const person& q) { return q.job() == code || q.pjob == code || q.hjob == code; };
        int others = 0;
        for (const person& q : dns::persons) others += q.id != p.id && q.live && holds(q);
        if (!holds(p) && others >= row->capacity)
            refuse(row->capacity == 1 ? "officeTaken" : "officeFull", dns::rejobs(code), others, row->capacity);
    }
    switch (slot) {
    case OfficeSlot::job: {
        const int formerJob = p.job();
        p.setJob(code);
        retellRaises(p, formerJob);
        break;
    }
    case OfficeSlot::pjob: p.pjob = code; break;
    case OfficeSlot::hjob: p.hjob = code; break;
    }
}

Ints missingTags(const person& p) {
    Ints tags;
    for (int tag = 0; tag < dns::tagnum; ++tag) {
        if (!p.has(Tag{tag})) tags.push_back(tag);
    }
    return tags;
}

void giveTag(person& p, Tag tag) {
    // A minor is never with child.
    if (tag == Tag::pregnant && !isAdult(p)) refuse("adultPregnancy", rename1(p.id));
    // The preset world has no past life to remember.
    if (tag == Tag::awakened && !dns::persons_past.contains(p.id)) return p.mark(tag);
    p.addtag(tag);
}

std::vector<TypedLoyalty> loyaltiesOf(const person& p) {
    std::vector<TypedLoyalty> lines;
    const auto add = [&](int id) {
        if (id != p.id) lines.push_back({id, std::to_string(p.getloyalty(id))});
    };
    for (const auto& entry : p.loyalty) add(entry.first);
    for (const int id : dns::persons.ids()) {
        if (!p.loyalty.contains(id)) add(id);
    }
    return lines;
}

void applyLoyalties(person& p, const std::vector<TypedLoyalty>& lines) {
    // Far beyond the range of loyalty, and small enough to take a difference of.
    constexpr int bound = 1'000'000;
    // Every line is read before any is applied: a mistyped one changes nothing and is named in the message.
    IntMap values;
    for (const auto& [id, typed] : lines) values.set(id, std::clamp(wholeNumber(typed, rename1(id)), -bound, bound));
    for (const auto& [id, value] : values) {
        if (value != 0) setloyalty(p, id, value, /*oncreat=*/true, /*canheat=*/true);
    }
}

} // namespace addp
