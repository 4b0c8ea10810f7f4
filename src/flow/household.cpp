/*
 * Settles the player's income and the feelings that her favours stir up. One management figure
 * feeds the estate, allowance and upkeep formulas, which the monthly and yearly payments then add
 * to the purse. On the first of a month the money is paid before a missing steward is replaced, so
 * a new steward's skill counts from later payments. Jealousy runs apart from the money: it reads
 * the last favoured person from the shared state and clears that entry afterwards.
 */
#include "flow/household.h"

#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/status.h"
#include "families/heads.h"
#include "flow/phases.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/calendar.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/screens.h"
#include "state/stores.h"

float household::management() {
    const float own = thePlayer().skill(Skill::divination);
    const int steward = dns::rejobp(Office::steward);
    return dns::checklive(steward) ? std::max(own, who(steward).skill(Skill::divination)) : own;
}

// The fraction is cut off at the end. Management 2 with two estates gives 2.1 * 2 * 100 = 420.
int household::estateIncome(float management) {
    return static_cast<int>((management + 0.1) * dns::ints[Holding::estates] * 100);
}

int household::yearlyAllowance(float management) {
    return static_cast<int>((management + 0.3) * 0.1F * dns::ints[Holding::allowance]);
}

// Better management lowers the cost: 75 at management 0, 50 at management 5.
int household::upkeep(float management) {
    return isAdult(thePlayer()) ? static_cast<int>((management * -0.1F + 1.5F) * 50) : 0;
}

namespace {

void goesUnpaid(int office, int holder) {
    addlo(who(holder), Cast::player, -5, {.canheat = false});
    record(Event::wagesUnpaid, office, holder);
}

void payMonth(int steward) {
    const float management = household::management();
    const bool quarterDay = dns::emon % 3 == 1;
    // Estates pay in months 1, 4, 7 and 10. For an adult with management 0 and two estates, such a
    // month brings 100 + 20 - 75 = 45, and other months 25.
    long long income = 100LL + (quarterDay ? household::estateIncome(management) : 0) - household::upkeep(management);
    if (isAdult(thePlayer()) && root::money() + income < 0 && dns::checklive(steward))
        goesUnpaid(Office::steward, steward);
    long long projected = root::money() + income;
    // Favourites are paid in list order while the projected balance covers a full wage. With 120
    // projected and three living favourites, two are paid (120, 70, 20) and the third goes unpaid.
    for (const int favourite : dns::holdersOf(Office::favourite)) {
        if (!dns::checklive(favourite)) continue;
        if (projected >= household::favouriteWage) {
            income -= household::favouriteWage;
            projected -= household::favouriteWage;
        } else {
            goesUnpaid(Office::favourite, favourite);
        }
    }
    root::addMoney(income);
}

/// The best reckoner among the young junior officials who bear the player no grudge.
int findSteward(bool onlySingle) {
    // Starting at -1 lets a candidate with no experience win, and among equals the first one found
    // stays.
    int best = -1, mostExperience = -1;
    for (const int id : dns::liveperson) {
        const person& p = who(id);
        if (!dns::checklive(id) || p.eff >= 600 || p.age() >= 30 || (onlySingle && ismarried(p, /*withpre=*/true)))
            continue;
        if (p.getloyalty(Cast::player) < 0 || !isworker(p, /*withgen=*/false, /*onlycenter=*/false)) continue;
        if (!inRange(dns::getjobl(p.job()), 15, 30) || p.e(Skill::divination) <= mostExperience) continue;
        best = id;
        mostExperience = p.e(Skill::divination);
    }
    return best;
}

void appointSteward() {
    int id = findSteward(/*onlySingle=*/true);
    if (id == -1) id = findSteward(/*onlySingle=*/false);
    if (id == -1) return;
    const int appointment = record(Event::stewardAppointed, id);
    person& steward = who(id);
    steward.setJob(Office::steward);
    steward.pos = Place::capital;
    if (steward.e(Skill::divination) < 20) steward.sete(Skill::divination, 20);
    dns::changefamipos(id, Place::capital, appointment);
    steward.addflag(Flag::metPlayer);
    addlo(steward, Cast::player, +10);
}

void resentRival(int favoured) {
    for (const int id : thePlayer().relove.keys()) {
        if (id == favoured || !dns::checklive(id) || id == Cast::protector) continue;
        person& rival = who(id);
        if (rival.pos != Place::capital || rival.job() == Office::eunuch) continue;
        const bool isPartner = id == thePlayer().par();
        const bool isLover = thePlayer().relove.get(id) >= 70 && rival.has(Flag::playersLover);
        // The chance is drawn last, so it applies only to a partner or lover who has passed the
        // other tests.
        if (!(isLover || isPartner) || !chance(0.2F)) continue;
        addlo0(rival, Cast::player, -1);
        addlo(rival, favoured, -3, {.canheat = false});
        if (isPartner) {
            addlo0(rival, Cast::player, -1);
            rival.blacknum += 3;
        }
        record(dns::etime == DayPart::morning ? Event::jealousInTheMorning : Event::jealousByDay, titled(rival),
               favoured);
    }
}

} // namespace

void phase::rivalsJealousy() {
    const int favoured = dns::ints["lastpar"];
    if (dns::checklive(favoured)) swallow("rivals' jealousy", [favoured] { resentRival(favoured); });
    // Clearing the entry keeps the same favour from stirring jealousy again on the next run.
    dns::ints.set("lastpar", -1);
}

void phase::householdMoney() {
    if (dns::etime != DayPart::morning) return;
    if (dns::eday == 1) {
        if (dns::emon == 1) screens().refreshage();
        // Looked up once, before payment, so the appointment below depends on who held the post
        // when the month was settled.
        const int steward = dns::rejobp(Office::steward);
        swallow("monthly money", [steward] { payMonth(steward); });
        if (dns::ints[Holding::allowance] >= 1 && !dns::checklive(steward)) swallow("steward", appointSteward);
    }
    if (dns::emon == 12 && dns::eday == 31) {
        swallow("yearly allowance", [] { root::addMoney(household::yearlyAllowance(household::management())); });
    }
}
