// Falling in love, and being in love.
#include "characters/love.h"
#include "characters/loyalty.h"
#include "daily/checks/checks.h"
#include "families/kin_circles.h"
#include "offices/holders.h"
#include "parties/conception.h"
#include "state/stores.h"
#include "state/vocabulary/marks.h"

namespace daily {
namespace {

// Two separate draws, the letter first. Cooling is tried only when the letter does not come up, so
// it is reached in about 9 calls in 100 (0.9 × 0.1), and then still needs the beloved's own love
// to be 70 in the palace or 60 outside it.
Outcome loveFromAfar(Day& day, person& beloved) {
    if (chance(0.1F)) return endWith(Event::writesLoveLetter, titled(day.self), titled(beloved));
    return chance(0.1F) && beloved.getlove(day.id) >= (inPalace(beloved) ? 70 : 60)
               ? endWith(Event::absenceCoolsLove, titled(day.self), titled(beloved))
               : Outcome::goOn;
}

// loveTakesItsCourse calls this only when both are adults, in the same place, and the beloved is
// outside the palace. What is left to test is that day.self is outside it too and that the feeling
// is returned: loyalty of at least 1 and love of at least 70.
Outcome loversMayMeet(Day& day, person& beloved) {
    person& self = day.self;
    if (inPalace(self) || beloved.getloyalty(day.id) < 1 || beloved.getlove(day.id) < 70) return Outcome::goOn;
    // A failed evening draw falls through to the ordinary meeting below, so in the evening some
    // meeting comes about in roughly 19 calls in 100 (0.1 + 0.9 × 0.1), by day in 10.
    if (isEvening() && chance(0.1F))
        return endWith(Event::loversSpendNight, titled(self), titled(beloved), dns::checkpregran(self, beloved));
    if (!chance(0.1F)) return Outcome::goOn;
    const bool conceives = dns::checkpregran(self, beloved);
    // The comparison is strict, so on equal loyalty to the player the day's own character is
    // named.
    const int nearerToPlayer = loyaltyToPlayer(beloved) > loyaltyToPlayer(self) ? beloved.id : day.id;
    // The affair is open when the two are partners, or when checklive1 is false for the partners
    // of both. Only then is a variant from 2 to 6 drawn; otherwise the event carries -1.
    const bool openly = beloved.id == self.par() || (!dns::checklive1(self.par()) && !dns::checklive1(beloved.par()));
    return endWith(Event::loversMeet, titled(self), titled(beloved), openly ? drawInt(2, 6) : -1, conceives,
                   nearerToPlayer);
}

} // namespace

Outcome seeksPastLifeFriend(Day& day) {
    person& self = day.self;
    if (!self.has(Tag::awakened)) return Outcome::goOn;
    // A loyalty of exactly 0 is what makes someone a stranger here. The +10 given at the end
    // breaks that condition, so the same person does not normally qualify again.
    const auto isDearStranger = [&](int id, int feeling) {
        return feeling >= 70 && !isRulerOrPlayer(id) && freeNear(self, id) && who(id).getloyalty(day.id) == 0;
    };
    // The draw sits inside the predicate, so each candidate gets one of their own and a failed
    // draw passes the search on to the next.
    int dear = firstFelt(self.love, [&](int id, int love) { return isDearStranger(id, love) && chance(0.7F); });
    // Friends are looked through only when no loved one came up, at a lower chance, and the
    // protector is barred from this second search alone.
    if (dear == -1)
        dear = firstFelt(friendsOf(self), [&](int id, int loyalty) {
            return isDearStranger(id, loyalty) && id != Cast::protector && chance(0.3F);
        });
    if (dear == -1) return Outcome::goOn;
    record(Event::seeksOutPastLifeFriend, titled(self), titled(dear));
    addlo(who(dear), day.id, +10);
    // Loyalty rises in any case and before checkfallin is asked; love rises only if that allows
    // it. Both gains are the stranger's feeling for day.self, not the other way round.
    if (checkfallin(who(dear), day.id)) addlove(who(dear), day.id, +10, {.lovecover = false});
    return Outcome::done;
}

Outcome mayFallForFamilyFriend(Day& day) {
    person& self = day.self;
    // Falling in love is for adults, on both sides.
    if (!chance(0.01F) || !isAdult(self) || day.beloved != -1 || self.age() >= 37) return Outcome::goOn;
    const Ints family = allWho(dns::getfami(day.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false),
                               [](int id) { return !isRulerOrPlayer(id); });
    // The circle starts as a copy because the loop below walks family while the circle grows.
    // Appending to the list being walked would upset the loop and draw in the employees of
    // employees as well.
    Ints circle = family;
    for (const int id : family) {
        if (atHandNear(self, id) && !inPalace(who(id))) circle.append(who(id).employee);
    }
    // Loyalty of 0 is enough, so someone still unknown to day.self can be chosen. Each candidate
    // draws at 5 in 100 before checkfallin is asked.
    const int beloved = firstWho(circle, [&](int id) {
        return freeNear(self, id) && isAdult(id) && id != self.par() && self.getloyalty(id) >= 0 && chance(0.05F) &&
               checkfallin(self, id);
    });
    return beloved == -1 ? Outcome::goOn : endWith(Event::fallsForFamilyFriend, titled(self), titled(beloved));
}

Outcome seeksOutBeloved(Day& day) {
    person& self = day.self;
    // An evening with a beloved, or a pledge, is romance, and so only between adults.
    if (!isFree(day.beloved) || !bothAdults(self, day.beloved)) return Outcome::goOn;
    person& beloved = who(day.beloved);
    // Tried before the pledge and returning at once, so an evening out leaves no pledge for the
    // same call. Both must be in the capital.
    if (self.pos == Place::capital && !isjian(self) && isqingyinfang(beloved) && beloved.pos == Place::capital &&
        isEvening() && chance(0.2F)) {
        return endWith(Event::eveningAtMusicHouse, titled(self), titled(beloved));
    }
    if (self.has(Flag::confided) || beloved.has(Flag::confided) || beloved.getlove(day.id) < 70) return Outcome::goOn;
    // Partners already married have nothing to pledge. An engaged pair does, and so does a
    // character whose beloved is not their partner.
    return beloved.id == self.par() && !isEngaged(self) ? Outcome::goOn
                                                        : endWith(Event::loversPledge, titled(self), titled(beloved));
}

Outcome musicHouseCollects(Day& day) {
    return day.self.qingyinfangnum >= 5 && !isWealthy(day.id) ? endWith(Event::beatenForDebts, titled(day.self))
                                                              : Outcome::goOn;
}

// Fills day.lovedOnes, which warMayPartLovers and loveTakesItsCourse read. It has to run before
// them on the same Day, or both find the list empty and do nothing. It adds to the list without
// clearing it.
Outcome recallLovedOnes(Day& day) {
    for (const auto& [id, love] : day.self.love) {
        if (love >= 70 && atHand(id) && id != dns::kingid()) day.lovedOnes.push_back(id);
    }
    return Outcome::goOn;
}

/// While the campaign against a realm is in the field, someone in office who loves one of its people is torn.
Outcome warMayPartLovers(Day& day) {
    if (day.lovedOnes.empty() || (!holdsOffice(day.self) && !isro(day.self))) return Outcome::goOn;
    // The northern war is looked at first and a parting returns at once. With both wars running
    // and a loved one in each realm, the one from the first realm is named.
    for (const auto& [war, nation] : {std::pair{StoryMark::northernWarRunning, Nation::firstRealm},
                                      std::pair{StoryMark::westernWarRunning, Nation::secondRealm}}) {
        if (!dns::flags[war]) continue;
        const int enemy = firstWho(day.lovedOnes, [nation](int id) { return getfori(who(id)) == nation; });
        if (enemy != -1) return endWith(Event::warPartsLovers, titled(day.self), titled(enemy));
    }
    return Outcome::goOn;
}

Outcome loveTakesItsCourse(Day& day) {
    person& self = day.self;
    if (day.lovedOnes.empty() || !isAdult(self)) return Outcome::goOn;
    person& beloved = who(pick(day.lovedOnes));
    // A love affair takes two adults; love for a minor goes nowhere.
    if (beloved.has(Flag::busy) || !isAdult(beloved)) return Outcome::goOn;
    const int loyalty = self.getloyalty(beloved.id);
    // Loyalty to the beloved falls into three bands: -30 or lower may turn bitter, -29 to 0 ends
    // here with nothing, and 1 or more goes on to the gentler outcomes.
    if (loyalty < -29)
        return chance(0.05F) ? endWith(Event::loveTurnsBitter, titled(self), titled(beloved)) : Outcome::goOn;
    if (loyalty < 1) return Outcome::goOn;
    const bool near = beloved.pos == self.pos;
    // No draw is made: a beloved who dislikes day.self, has love below 70 and is within reach on
    // the same side of the palace wall snubs them whenever this point is reached.
    if (beloved.getloyalty(day.id) < 0 && beloved.getlove(day.id) < 70 && near && inPalace(beloved) == inPalace(self))
        return endWith(Event::snubbedByBeloved, titled(self), titled(beloved));
    if (chance(0.1F) && self.sex() == Sex::female)
        return endWith(Event::makesLoveToken, day.id, beloved.id, drawInt(2, 7));
    return near && !inPalace(beloved) ? loversMayMeet(day, beloved) : loveFromAfar(day, beloved);
}

} // namespace daily
