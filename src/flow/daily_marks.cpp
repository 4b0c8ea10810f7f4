// The marks that last only a slot, ten days, a month or a year.
#include "characters/status.h"
#include "flow/phases.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace {

void removeFlags(person& p, std::initializer_list<Flag> flags) {
    for (const Flag flag : flags) p.removeflag(flag);
}

/// A refused suitor may not propose again for three new years.
void ageRefusal(person& p) {
    if (p.has(Flag::refusedThisYear)) {
        p.removeflag(Flag::refusedThisYear);
        p.addflag(Flag::refusedLastYear);
    } else if (p.has(Flag::refusedLastYear)) {
        p.removeflag(Flag::refusedLastYear);
        p.addflag(Flag::refusedTwoYearsAgo);
    } else {
        p.removeflag(Flag::refusedTwoYearsAgo);
    }
}

void clearDatedMarks(person& p) {
    p.removeflag(Flag::storyStepDue);
    p.removeflag(Flag::giftGiven);
    if (oneOf(dns::eday, {1, 11, 21})) removeFlags(p, {Flag::letterSent, Flag::visitBooked});
    if (dns::eday != 1) return;
    p.removeflag(Flag::inSeclusion);
    if (dns::emon == 1) {
        removeFlags(p, {Flag::calledToAudience, Flag::marriageActUsed, Flag::askedForTransfer, Flag::sentAwayThisYear,
                        Flag::movedThisYear});
        ageRefusal(p);
    }
    if (dns::emon == 3) p.removeflag(Flag::refusedAsCompanion);
}

bool fightsFirstWar(const person& p) {
    return isinarmy(p, Army::first) || oneOf(p.job(), {Office::firstRealmGeneral, Office::firstRealmOfficer});
}

bool fightsSecondWar(const person& p) {
    return isinarmy(p, Army::second) || oneOf(p.job(), {Office::secondRealmGeneral, Office::secondRealmOfficer});
}

} // namespace

void phase::dailyMarks() {
    thePlayer().removeflag(Flag::busy);
    const int now = dns::time();
    const bool firstWar = dns::flags[StoryMark::northernWarRunning],
               secondWar = dns::flags[StoryMark::westernWarRunning];
    for (const int id : dns::liveperson) {
        person& p = who(id);
        p.removeflag(Flag::busy);
        p.removeflag(Flag::slotMark);
        p.removeflag(Flag::weddingArranged);
        if (dns::etime == DayPart::morning) clearDatedMarks(p);
        if (p.jailtime() != 0 && p.jailtime() <= now) p.setJailtime(0);
        const bool jailed = p.jailtime() >= 1 && !p.isPlayer();
        if (jailed || (firstWar && fightsFirstWar(p)) || (secondWar && fightsSecondWar(p))) p.addflag(Flag::busy);
    }
}
