// Pregnancies and weddings, which move on at fixed distances from their due dates.
#include "characters/love.h"
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "families/weddings.h"
#include "flow/phases.h"
#include "offices/holders.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

// Slots before `pregnum`.
constexpr int showsBefore = 810, bornBefore = 180;

/// A child conceived outside wedlock means a hasty wedding to its father, or a scandal.
void pregnancyShows(person& mother) {
    const int shown = record(Event::pregnancyShows, titled(mother));
    mother.addtag(Tag::pregnant);
    const int partner = mother.par();
    const bool partnerPresent = dns::checklive(partner);
    // Nothing more follows for a woman already married to a living partner, or without the illicit
    // mark. A betrothed, widowed or single mother who bears the mark goes on.
    if ((partnerPresent && mother.waitm <= 0) || !mother.has(Flag::illicitPregnancy)) return;
    // Age is tested here because cmarry returns without a wedding for anyone under age, which
    // would leave a hastyWedding entry with no marriage behind it.
    if (partner == mother.par0 && mother.waitm > 0 && partnerPresent && bothAdults(mother, partner)) {
        mother.addPre(-10);
        who(partner).addPre(-10);
        const int wedding = recordUnder(shown, Event::hastyWedding, titled(mother), titled(partner));
        // Type 1 keeps cmarry from sending a sister in place of either of the two.
        dns::cmarry(mother.id, partner, 1, wedding);
    } else {
        mother.addPre(-50);
        recordUnder(shown, Event::pregnancyScandal, titled(mother), 0);
        cheat(mother, 1, -1, shown);
    }
}

void setWeddingDay(person& first, person& second, int slot) { first.waitm = second.waitm = slot; }

void prepareWedding(person& p, const Ints& engaged) {
    const int weddingDay = dns::time() + planningHorizon;
    if (!dns::checklive(p.id) || !dns::checklive(p.par())) {
        breakpremarry(p, record(Event::weddingCalledOff, p.id, p.par()), /*canregret=*/false, /*showhis=*/false);
        return;
    }
    person& partner = who(p.par());
    if (p.mourning > weddingDay || partner.mourning > weddingDay) {
        record(Event::weddingPutOff, p.id, partner.id);
        // With mournings that end at slots 500 and 620, the new day is 620 plus the horizon, so
        // planning does not come round before slot 620.
        setWeddingDay(p, partner, std::max(p.mourning, partner.mourning) + planningHorizon);
    } else if (engaged.contains(p.id) || engaged.contains(partner.id)) {
        // Both dates move by one day. The partner therefore no longer matches in this evening's
        // loop, and the couple comes up again the next evening.
        setWeddingDay(p, partner, p.waitm + slotsPerDay);
    } else {
        dns::remarry(p.id, partner.id);
    }
}

void catchUpOnWedding(person& p) {
    if (!dns::checklive1(p.par())) {
        // Left as it was, the past date would bring this person back here every evening.
        p.waitm = 0;
        return;
    }
    setWeddingDay(p, who(p.par()), dns::time() + planningHorizon);
    dns::remarry(p.id, p.par());
}

} // namespace

void phase::pregnancies() {
    const int now = dns::time();
    for (const int id : Ints(dns::liveperson)) {
        person& p = who(id);
        if (p.pregnum == 0 || !dns::checklive(id)) continue;
        // Both steps need an exact match, so a slot that is passed over is not made up later. With
        // pregnum 1000 the pregnancy shows at slot 190, the birth comes at 820, and the field is
        // cleared from 1000 on.
        if (p.pregnum - showsBefore == now) swallow("pregnancy", [&p] { pregnancyShows(p); });
        if (p.pregnum - bornBefore == now && !dns::pregpersons.contains(id)) swallow("delivery", [&p] { birth0(p); });
        if (p.pregnum <= now) p.pregnum = 0;
    }
}

void phase::weddings() {
    if (dns::etime != DayPart::evening) return;
    const Ints engaged = engagedAtHorizon();
    const int now = dns::time();
    for (const int id : Ints(dns::liveperson)) {
        person& p = who(id);
        // Only the ruler has partners whose link he does not return.
        if (dns::checklive(p.par()) && who(p.par()).par() != id && p.par() != dns::kingid()) {
            p.setPar(-1);
            continue;
        }
        // Anyone with the weddingArranged mark is passed over until phase::dailyMarks takes it
        // off.
        if (p.waitm == 0 || p.has(Flag::weddingArranged)) continue;
        if (p.waitm == now + planningHorizon) {
            swallow("wedding plan", [&] { prepareWedding(p, engaged); });
        } else if (p.waitm < now) {
            swallow("wedding plan", [&p] { catchUpOnWedding(p); });
        }
    }
}
