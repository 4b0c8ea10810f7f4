/*
 * Works out which months a character's chronicle can be opened at and which rows stand on one
 * month's page. A person's history holds record numbers, and the chronicle of the same life turns
 * each number into a time slot and a record. Both the range and the rows take the first and last
 * numbers as the earliest and latest, so a history must stay in time order.
 */
#include "screens/sheet/chronicle_pages.h"

#include <optional>

#include "events/reacthistory.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/event_lists.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace {

constexpr int monthsPerYear = 12;

const myhislist& chronicleOf(bool ispast) { return ispast ? dns::allhistory_past : dns::allhistory; }

Month thisMonth() { return {dns::eyear, dns::emon}; }

/// What happened before the game began stands on the very first page.
Month pageOf(const myhislist& chronicle, int number) {
    if (number >= chronicle.Count()) return {};
    const int slot = chronicle.gettime(number);
    return {std::max(dns::getyearnum(slot), 1), std::max(dns::getmonthnum(slot), 1)};
}

std::optional<PageRange> rangeInLife(int id, bool ispast) {
    const person* p = dns::personsOf(ispast).find(id);
    if (!p || p->history.empty()) return {};
    return PageRange{pageOf(chronicleOf(ispast), p->history.front()), pageOf(chronicleOf(ispast), p->history.back())};
}

std::vector<PageRow> only(int type) { return {{.record = {0, 0, 0, type}}}; }

bool isEveryday(IntSpan record, const person& subject) {
    if (!contains(dns::hidhislist, withoutParty(at(record, RecordCell::type)))) return false;
    return subject.isPlayer() || !reacthistory::rep(record, /*forflag10=*/false).contains(Cast::player);
}

} // namespace

Month PageRange::opening() const { return std::min(latest, thisMonth()); }

Month PageRange::after(Month page) const {
    // Month 12 of year 3 turns to month 1 of year 4, or to the earliest page if that lies past the
    // latest.
    const Month next = page.month < monthsPerYear ? Month{page.year, page.month + 1} : Month{page.year + 1, 1};
    return next > latest ? earliest : next;
}

Month PageRange::before(Month page) const {
    const Month previous = page.month > 1 ? Month{page.year, page.month - 1} : Month{page.year - 1, monthsPerYear};
    return previous < earliest ? latest : previous;
}

PageRange pageRangeOf(int id) {
    const std::optional<PageRange> past = rangeInLife(id, /*ispast=*/true), present = rangeInLife(id, /*ispast=*/false);
    // The two lives share one range, from the earlier start to the later end. With records in one
    // life only, that life's range stands; with none, the range is the single page of year 1,
    // month 1.
    if (past && present) return {std::min(past->earliest, present->earliest), std::max(past->latest, present->latest)};
    return past.value_or(present.value_or(PageRange{}));
}

std::vector<PageRow> pageRowsOf(int id, bool ispast, Month page, bool hideEveryday) {
    const person* p = dns::personsOf(ispast).find(id);
    if (!p) return only(Event::notInThatLifeRow);
    if (p->history.empty()) return only(Event::noRecordsRow);

    const myhislist& chronicle = chronicleOf(ispast);
    const std::array slots = dns::gettimestartandend(page.year, page.month);
    const int start = slots[0], end = slots[1];
    // Outside the recorded span, only a living character's pages up to this month in this life
    // read as quiet.
    if (chronicle.gettime(p->history.front()) > end || chronicle.gettime(p->history.back()) < start)
        return only(!ispast && p->live && page <= thisMonth() ? Event::quietMonthRow : Event::notInThatLifeRow);

    std::vector<PageRow> rows;
    bool quiet = true;
    for (const int number : p->history) {
        swallow("chronicle page", [&] {
            const int slot = chronicle.gettime(number), readable = chronicle.readableOf(number);
            if (!inRange(slot, start, end)) return;
            quiet = false;
            const IntSpan record = chronicle.st(number);
            if (record.empty() || (hideEveryday && isEveryday(record, *p))) return;
            if (readable == Readable::known) rows.push_back({Ints(record), number});
            if (readable == Readable::concealed) rows.push_back({{slot, 0, 0, Event::concealedRow}, number});
        });
    }
    return quiet ? only(Event::quietMonthRow) : rows;
}
