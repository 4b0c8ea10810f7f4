// The story cast's own days.
#include "characters/loyalty.h"
#include "daily/checks/checks.h"
#include "families/heads.h"
#include "offices/holders.h"
#include "pending/offers.h"
#include "state/stores.h"

namespace daily {
namespace {

Outcome mayInvitePlayer(Day& day) {
    constexpr int protectorsOuting = Activity::lakesideWalk;
    if (!chance(0.01F) || (loyaltyToPlayer(day.self) < 70 && loveOfPlayer(day.self) < 70)) return Outcome::goOn;
    return invitePlayerOut(day, protectorsOuting);
}

Outcome mayReceiveFirstOfficial(Day& day) {
    // Answering done ends the protector's day here, so spendsProtectorsDay is not reached either.
    if (dns::powerp.empty()) return Outcome::done;
    const int official = dns::powerp[0];
    if (!chance(0.05F) || !isFree(official)) return Outcome::goOn;
    return endWith(Event::firstOfficialCallsOnProtector, titled(official), titled(day.self));
}

// It sets no condition, so it must stay last in protectorsDay; a check placed after it would never
// run.
Outcome spendsProtectorsDay(Day& day) { return endWith(Event::protectorsDay, titled(day.self), drawInt(0, 3)); }

/// Once her time has come, the dowager does not outlive an illness of a month.
Outcome dowagerSuccumbs(Day& day) {
    if (!dns::aftertime(10, 5) || !day.self.has(Tag::sick) || day.self.illmonth < 1) return Outcome::goOn;
    return endWith(Event::diesOfIllness, titled(day.self), 0, -1);
}

Outcome findsRulerATutor(Day& day) {
    const int ruler = dns::kingid();
    if (ruler == -1) return Outcome::done;
    if (who(ruler).age() < 10 || who(ruler).ma != -1 || !atHand(Cast::tutor) || who(Cast::tutor).hjob == 0)
        return Outcome::goOn;
    return endWith(Event::tutorAppointed, Office::empressDowager, day.id, titled(Cast::tutor), Office::ruler, ruler,
                   Skill::literature, 0);
}

Outcome maySendEunuch(Day& day) {
    if (!chance(0.1F)) return Outcome::goOn;
    const int errand = drawInt(0, 3);
    const int eunuch =
        firstWho(day.self.employee, [](int id) { return isFree(id) && who(id).job() == Office::eunuch; });
    return eunuch == -1 ? Outcome::goOn
                        : endWith(Event::dowagerInstructsServant, titled(day.self), Office::eunuch, eunuch, errand);
}

/// The dowager has been murdered, in this life or in the one that the avenger remembers.
bool hasCauseForRevenge(const person& avenger) {
    // The first half reads this life's marks and also needs the date and the dowager's absence.
    // The second reads flags_past and needs only an awakened avenger, so it can hold while the
    // dowager is still at hand.
    return (dns::aftertime(11, 1) && !atHand(Cast::dowager) && dns::flags[StoryMark::dowagerPoisoned]) ||
           (avenger.has(Tag::awakened) && dns::flags_past[StoryMark::dowagerPoisoned]);
}

// Counted in the units of dns::time(): with a last strike at 100, this holds from 171 on but not
// at 170.
bool hasLainLow() { return dns::time() - dns::ints[StoryMark::avengerLastStruck] >= 71; }

/// An attempt on a guarded life; a close friend of the player gets her help when she is the better schemer.
Outcome strikeAt(Day& day, int target) {
    // Both parts must hold, and equal intrigue brings no help. Help changes only which event is
    // used; the chance of getting through stays one in five.
    const bool helped =
        day.self.onstar() >= Star::close && thePlayer().e(Skill::intrigue) > day.self.e(Skill::intrigue);
    const bool getsThrough = chance(0.2F);
    return endWith(helped ? withPlayer(Event::avengerStrikesClanHead) : Event::avengerStrikesClanHead, titled(day.self),
                   titled(target), getsThrough);
}

Outcome killsMaid(Day& day) {
    // Does not ask hasLainLow, unlike the three steps that follow, so the maid can be struck
    // however recent the last strike was.
    return isFree(Cast::firstMaid) ? endWith(Event::avengerKills, titled(day.self), titled(Cast::firstMaid))
                                   : Outcome::goOn;
}

Outcome killsMaidsLover(Day& day) {
    if (!isFree(Cast::firstMaidLover) || !hasLainLow()) return Outcome::goOn;
    return endWith(Event::avengerKills, titled(day.self), titled(Cast::firstMaidLover));
}

Outcome goesForClanHead(Day& day) {
    const int clanHead = dns::xiaoboss();
    if (!isFree(clanHead) || !hasLainLow() || dns::flags[StoryMark::avengerKilledClanHead]) return Outcome::goOn;
    // An avenger who is not awakened only makes an attempt and leaves the flag alone. An awakened
    // one kills outright, and the flag set here both stops a second killing and opens the way to
    // goesForRuler.
    if (!day.self.has(Tag::awakened)) return strikeAt(day, clanHead);
    dns::flags.set(StoryMark::avengerKilledClanHead, true);
    return endWith(Event::avengerKills, titled(day.self), titled(clanHead));
}

Outcome goesForRuler(Day& day) {
    if (!day.self.has(Tag::awakened) || !hasLainLow() || !dns::flags[StoryMark::avengerKilledClanHead])
        return Outcome::goOn;
    return strikeAt(day, dns::kingid());
}

Outcome mayConfide(Day& day) {
    return loveOfPlayer(day.self) >= 70 && chance(0.03F) ? endWith(Event::attendantConfides, titled(day.self), 0)
                                                         : Outcome::goOn;
}

Outcome mayKeepVigil(Day& day) {
    // In attendantsDay this is reached only when mayConfide has let the day go on, so at 70 or
    // more its real chance is 0.97 * 0.03 = 0.0291.
    return loveOfPlayer(day.self) >= 70 && chance(0.03F) ? endWith(Event::attendantLongsForPlayer, titled(day.self), 0)
                                                         : Outcome::goOn;
}

Outcome mayDoDuties(Day& day) {
    return chance(0.03F) ? endWith(Event::attendantAtWork, day.self.job(), day.id, drawInt(0, 3), 0) : Outcome::goOn;
}

} // namespace

Outcome protectorsDay(Day& day) {
    if (day.id != Cast::protector) return Outcome::goOn;
    // Until inSeclusion is set, the protector's turn is an arrival and nothing else; the list
    // below is not tried.
    if (!day.self.has(Flag::inSeclusion)) return endWith(Event::protectorArrives, titled(day.self));
    return firstOf(day, {mayInvitePlayer, mayReceiveFirstOfficial, spendsProtectorsDay});
}

Outcome dowagersDay(Day& day) {
    return day.id == Cast::dowager ? firstOf(day, {dowagerSuccumbs, findsRulerATutor, maySendEunuch}) : Outcome::goOn;
}

Outcome avengersDay(Day& day) {
    if (day.id != Cast::avenger || !hasCauseForRevenge(day.self)) return Outcome::goOn;
    // One target at a time: while firstMaid is free the list ends with her, and the later targets
    // wait.
    return firstOf(day, {killsMaid, killsMaidsLover, goesForClanHead, goesForRuler});
}

Outcome futureGeneralEnlists(Day& day) {
    person& self = day.self;
    if (day.id != Cast::futureGeneral || self.age() < 16 || self.pos != Place::capital || isgen(self))
        return Outcome::goOn;
    if (!self.has(Tag::awakened) || !isFree(Cast::commander)) return Outcome::goOn;
    person& commander = who(Cast::commander);
    if (commander.getloyalty(day.id) < -10 ||
        !inRange(commander.job(), Office::firstArmyCommander, Office::secondArmyCommander + 99))
        return Outcome::goOn;

    const bool firstArmy = isinarmy(commander, Army::first);
    record(Event::awakenedEnlists, titled(self), titled(commander), firstArmy ? 0 : 1);
    // Both ends of the tie are cut, the employee list first, because the old master is found
    // through self.master. Setting that to -1 beforehand would lose the way to the list.
    if (self.master != -1) {
        who(self.master).employee.remove(day.id);
        self.master = -1;
    }
    self.setJob(firstArmy ? Office::firstArmyCaptain : Office::secondArmyCaptain);
    self.addPre(10);
    addlo(self, commander.id, +10);
    addlo(commander, day.id, +50);
    return Outcome::done;
}

Outcome attendantsDay(Day& day) {
    // idle closes the list, so that the attendant's turn is used up here when the three chances
    // fail.
    return day.id == Cast::attendant ? firstOf(day, {mayConfide, mayKeepVigil, mayDoDuties, idle}) : Outcome::goOn;
}

Outcome spymasterRests(Day& day) { return day.id == Cast::spymaster ? idle(day) : Outcome::goOn; }

Outcome courtPhysiciansDay(Day& day) {
    person& self = day.self;
    if (day.id != Cast::physician) return Outcome::goOn;
    // One roll is cut into bands, so the limits must rise from line to line. The first band is 0.2
    // wide and the next four 0.02 each: a roll of 0.23 gives tending the poor with 0. From 0.28
    // up, about 72 times in 100, the day goes on.
    const float roll = draw();
    if (roll < 0.2F) return endWith(Event::physicianSeesPatients, titled(self));
    if (roll < 0.22F) return endWith(Event::physicianGathersHerbs, titled(self));
    if (roll < 0.24F) return endWith(Event::physicianTendsPoor, titled(self), 0);
    if (roll < 0.26F) return endWith(Event::physicianTendsPoor, titled(self), 1);
    if (roll < 0.28F) return endWith(Event::physicianWritesTreatise, titled(self));
    return Outcome::goOn;
}

} // namespace daily
