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

/// Which of the marks that last ten days, a month or a year end this morning: the same for everyone.
struct DatedMarks {
    bool tenDays = oneOf(dns::eday, {1, 11, 21});
    bool month = dns::eday == 1;
    bool year = month && dns::emon == 1;
    bool companions = month && dns::emon == 3;
};

void clearDatedMarks(person& p, const DatedMarks& ending) {
    p.removeflag(Flag::storyStepDue);
    p.removeflag(Flag::giftGiven);
    if (ending.tenDays) removeFlags(p, {Flag::letterSent, Flag::visitBooked});
    if (!ending.month) return;
    p.removeflag(Flag::inSeclusion);
    if (ending.year) {
        removeFlags(p, {Flag::calledToAudience, Flag::marriageActUsed, Flag::askedForTransfer, Flag::sentAwayThisYear,
                        Flag::movedThisYear});
        ageRefusal(p);
    }
    if (ending.companions) p.removeflag(Flag::refusedAsCompanion);
}

bool fightsFirstWar(const person& p) {
    return isinarmy(p, Army::first) || oneOf(p.job(), {Office::firstRealmGeneral, Office::firstRealmOfficer});
}

bool fightsSecondWar(const person& p) {
    return isinarmy(p, Army::second) || oneOf(p.job(), {Office::secondRealmGeneral, Office::secondRealmOfficer});
}

} // namespace

void phase::dailyMarks() {
    // Only a mark that is there is taken off: each one taken off changes who is free to talk.
    if (thePlayer().has(Flag::busy)) thePlayer().removeflag(Flag::busy);
    const int now = dns::time();
    const bool firstWar = dns::flags[StoryMark::northernWarRunning],
               secondWar = dns::flags[StoryMark::westernWarRunning];
    const bool morning = dns::etime == DayPart::morning;
    const DatedMarks ending;
    for (const int id : dns::liveperson) {
        person& p = who(id);
        if (p.has(Flag::busy)) p.removeflag(Flag::busy);
        p.removeflag(Flag::slotMark);
        p.removeflag(Flag::weddingArranged);
        if (morning) clearDatedMarks(p, ending);
        if (p.jailtime() != 0 && p.jailtime() <= now) p.setJailtime(0);
        const bool jailed = p.jailtime() >= 1 && !p.isPlayer();
        if (jailed || (firstWar && fightsFirstWar(p)) || (secondWar && fightsSecondWar(p))) p.addflag(Flag::busy);
    }
}
