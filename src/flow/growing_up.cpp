// Birthdays, the occupations that come and go with age, and every household's first of the month.
#include <optional>

#include "base/random.h"
#include "characters/birthdays.h"
#include "characters/creation.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/standing.h"
#include "families/wealth.h"
#include "flow/phases.h"
#include "offices/holders.h"
#include "offices/service_posts.h"
#include "player/gifts.h"
#include "player/outings.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/screens.h"
#include "state/texts.h"

namespace {

// The age has just been raised when this runs, so the equality tests fire on that birthday and not
// on later ones. The comparisons are strict: an eff of exactly 3000 grants 2000, while 3001 grants
// 3000.
void playerComesOfAge(const person& player) {
    if (player.age() == 16) screens().showtip(dns::af["age16tip"]);
    if (player.age() != person::adultAge) return;
    screens().showtip(dns::af["age18tip"]);
    const int allowance = player.eff > 3000 ? 3000 : player.eff > 2000 ? 2000 : 1000;
    dns::ints.set(Holding::allowance, allowance);
    record(Event::allowanceGranted, allowance);
}

/// A young man without an occupation follows his mentor or father into medicine or the guards.
bool takeUpTrade(person& p) {
    const auto jobOf = [](int id) { return id == -1 ? Office::none : who(id).job(); };
    const int mentors = jobOf(p.ma), fathers = jobOf(p.fa);
    const auto followed = [&](int job) { return mentors == job || fathers == job; };
    // The order of the branches decides between two trades: with a doctor for a father and a
    // palace guard for a mentor, p becomes a doctor.
    if (followed(Office::doctor) || followed(Office::courtPhysician)) {
        p.setJob(Office::doctor);
    } else if (followed(Office::palaceDoctor)) {
        p.setJob(Office::palaceDoctor);
    } else if (followed(Office::palaceGuard) && !isdefo(p)) {
        p.setJob(Office::palaceGuard);
        record(Event::takesUpFathersTrade, p.id);
    }
    return p.job() != Office::none;
}

// The first step starts or ends student status, and the second makes at most one change of
// occupation, judging the job as the first left it. A student who turns 26 is set to Office::none
// and can therefore take up a trade on the same birthday.
void growUp(person& p) {
    const bool male = p.sex() == Sex::male;
    if (male && inRange(p.age(), 10, 25) && p.job() == Office::none && !p.has(Flag::castOut) &&
        !p.has(Flag::askedForTransfer)) {
        setstudent(p);
    } else if (male && p.age() >= 26 && isstudent(p, /*with180=*/true)) {
        p.setJob(Office::none);
    }

    // The pupil branch below finds the profession by offset, adding the distance from musicPupil
    // to musician. Both runs of offices must keep the same order and spacing, or pupils would
    // graduate into the wrong profession.
    if (p.age() >= 40 && oneOf(p.job(), {Office::musician, Office::singer, Office::dancer})) {
        dns::checkhistory(eventList(Event::losesPost, p.master, p.job(), p.id, 0));
    } else if (isAdult(p) && oneOf(p.job(), {Office::musicPupil, Office::singingPupil, Office::dancePupil})) {
        // The music house's pupils take up the profession at 18, not 16: its entertainers are adults only.
        dns::checkhistory(eventList(Event::pupilGraduates, p.id, p.job() - Office::musicPupil + Office::musician));
    } else if (male && p.age() >= 20 && p.job() == Office::none && takeUpTrade(p)) {
        return;
    } else if (p.age() >= 45 && p.job() == Office::palaceGuard) {
        record(Event::guardRetires, p.id);
        p.setJob(Office::none);
    } else if (p.age() >= 16 && p.job() == Office::outcast) {
        record(Event::outgrowsServitude, p.id);
        p.setJob(Office::none);
    }
}

// The age goes up first because the tips and the occupation rules test the new one. Someone on
// leave still grows older, but gets no gift and no change of occupation.
void keepBirthday(person& p) {
    p.setAge(p.age() + 1);
    if (!p.leave()) birthgift(p);
    if (p.isPlayer()) playerComesOfAge(p);
    if (!p.leave()) growUp(p);
}

/// A household that has lost its wealth lets its servants go.
void dismissServants(person& p) {
    if (p.id == dns::kingid() || p.employee.empty() || dns::checkrich(p.id, 0)) return;
    for (const int id : p.employee.items()) {
        if (!dns::checklive(id) || !oneOf(who(id).job(), {Office::palaceMaid, Office::servant})) continue;
        person& servant = who(id);
        // A palace maid loses her master but keeps her post, and no event is recorded for her.
        const bool hired = servant.job() == Office::servant;
        if (hired) record(Event::servantDismissed, titled(p), id);
        p.employee.remove(id);
        servant.master = -1;
        if (hired) servant.setJob(Office::none);
    }
}

/// The servant whom the child had in the past life, if this life can provide the same one; else -1.
int foretoldServant(const person& child) {
    const int key = dns::checkhistory0(eventList(Event::takesServant, 0, child.id, 0));
    if (key == -1) return -1;
    dns::setprehiend(key);
    const int id = dns::prehis[key][PendingCell::firstArgument + 2];
    // Someone who already exists in this life is judged as they are now, and a refusal is final:
    // the past record is used only for an id that this life lacks.
    if (dns::persons.contains(id)) return dns::checklive(id) && who(id).master == -1 && dns::checkcanjian(id) ? id : -1;
    const person* past = dns::persons_past.find(id);
    if (!past || past->has(Flag::archived)) return -1;
    dns::creatpastperson(id, child.age());
    for (const Tag tag : {Tag::scarred, Tag::maimedHand, Tag::lame, Tag::mute, Tag::sick}) who(id).removetag(tag);
    return id;
}

void hireServantForChild(person& p) {
    if (p.id == dns::kingid() || !inRange(p.age(), 5, 20) || !dns::checkrich(p.id, 2)) return;
    if (get3006(p, /*only3006=*/false) != -1 || (p.job() != Office::none && !isstudent(p, /*with180=*/true))) return;
    int servant = foretoldServant(p);
    if (servant == -1) servant = dns::getjob3006person(p);
    record(Event::childGetsServant, servant, p.id);
    record(Event::takesServant, titled(p), servant);
}

void beginMonth(person& p) {
    dismissServants(p);
    hireServantForChild(p);
    if (p.has(Tag::sick)) ++p.illmonth;
    if (dns::emon == 1 && dns::checklive1(p.par()) && p.waitm <= 0) ++p.marryyear;
    // An end time equal to the present counts as over: at time 40, a mourning of 40 is cleared and
    // one of 41 stays.
    if (p.mourning <= dns::time()) p.mourning = 0;
    if (p.mourning0 <= dns::time()) p.mourning0 = 0;
}

} // namespace

void phase::birthdaysAndUpkeep() {
    if (dns::etime != DayPart::morning) return;
    std::optional<dns::ServantSearch> servants;
    if (dns::eday == 1) servants.emplace();
    // The loop walks a list built beforehand, because the upkeep can create people through
    // foretoldServant.
    for (const int id : Ints(dns::livepersonwithleave)) {
        person& p = who(id);
        // The birthday comes before the upkeep, so a child who turns 5 on the first of the month
        // can get a servant that same morning.
        if (p.birthd == dns::eday && p.birthm == dns::emon && p.live) swallow("birthday", [&p] { keepBirthday(p); });
        if (dns::eday == 1) swallow("monthly upkeep", [&p] { beginMonth(p); });
    }
}

void phase::travellingMerchant() {
    if (dns::etime != DayPart::morning || !oneOf(dns::eday, {1, 11, 21}) || !dns::checklocation(Outing::treasureShop))
        return;
    const int item = drawInt(0, itemKinds);
    const int price = dns::getitemcost(item, Pricing::any);
    dns::checkhistory(eventList(Event::merchantOffersItem, item, price, dns::time() + planningHorizon));
}
