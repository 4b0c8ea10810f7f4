#include "editor/model/clock.h"

#include "characters/pregnancy.h"
#include "editor/model/relations.h"
#include "offices/appointments.h"
#include "offices/trials.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace addp {
namespace {

/// A child is born so many slots before its mother's rest ends.
constexpr int restAfterBirth = 180;

void beginDay(person& p) {
    if (dns::eday == p.birthd && dns::emon == p.birthm) p.setAge(p.age() + 1);
    if (dns::eday != 1) return;
    if (p.has(Tag::sick)) ++p.illmonth;
    if (dns::emon == 1 && dns::checklive1(p.par()) && p.waitm <= 0) ++p.marryyear;
    if (dns::time() >= p.mourning) p.mourning = 0;
    if (dns::time() >= p.mourning0) p.mourning0 = 0;
}

void deliverIfDue(person& p) {
    if (p.pregnum != dns::time() + restAfterBirth || p.has(Flag::deliveryHandled)) return;
    p.addflag(Flag::busy);
    p.addflag(Flag::deliveryHandled);
    birth0(p);
}

} // namespace

void addtime() {
    dns::setTime(dns::time() + 1);
    dns::refreshDate();
    dns::cliveperson();
    for (const int id : dns::liveperson) {
        who(id).removeflag(Flag::busy);
        who(id).removeflag(Flag::slotMark);
    }
    const bool morning = dns::etime == DayPart::morning;
    for (person& p : dns::persons) {
        if (morning && p.live) beginDay(p);
    }
    for (const int id : Ints(dns::liveperson)) deliverIfDue(who(id));
    dns::judgeDueCases(/*evenAbsent=*/true);
    if (morning && dns::eday == 1) dns::jobplace();
}

void runSlot() {
    dns::allhistory.Clear();
    // The chronicle numbers its records from 0 again, so a record number kept by a character would name a new record.
    sethis();
    ehistory.clear();
    addtime();
    for (int number = 0; number < dns::allhistory.Count(); ++number) ehistory.ensure(wholeWorld).push_back(number);
}

int latestRecordSlot(const person& p) { return p.history.empty() ? 0 : dns::allhistory.gettime(p.history.back()); }

} // namespace addp
