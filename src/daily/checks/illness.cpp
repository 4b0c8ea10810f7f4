// Sickness, pregnancy and physicians.
#include "characters/influence.h"
#include "daily/checks/checks.h"
#include "daily/death.h"
#include "daily/health.h"
#include "families/kin_circles.h"
#include "offices/holders.h"
#include "player/treatment.h"
#include "state/tables.h"

namespace daily {
namespace {

// Settles what one day brings to a sick person, a pregnant woman outside the palace or a physician
// at work. The three functions at the end first ask whether the day concerns them. The first two
// then hand firstOf an ordered list of checks, while the physician's day is read off a single
// roll. A check answers Outcome::goOn when it does not apply or its draw fails, and otherwise ends
// the day with an event. Calls for a doctor run through a choice of doctor, by rank and trust, and
// then through treat, which draws the result.
bool isSparedByStory(int id) { return contains(dns::cantdead, id); }

Outcome mayDie(Day& day) {
    // The death draw comes before the exemptions, so it is made for protected people too. Moving
    // the exemptions forward would change how many draws the day uses.
    if (!chance(deathrate(day.self)) || isSparedByStory(day.id) || day.self.beforlostmemoryid == Cast::marshalSon)
        return Outcome::goOn;
    return endWith(Event::diesOfIllness, titled(day.self), 0, -1);
}

Outcome mayRecover(Day& day) {
    // Death has been tried by now, so the real chance of recovery is a little below healrate: with
    // a death rate of 0.1 and a heal rate of 0.5 it is 0.9 * 0.5 = 0.45.
    return chance(healrate(day.self)) ? endWith(Event::recoversFromIllness, titled(day.self)) : Outcome::goOn;
}

/// Someone devoted to the player and shunned by her does not fight the illness.
Outcome pinesAway(Day& day) {
    person& self = day.self;
    // Nothing is drawn in this check. Once illmonth reaches 3 and every condition here and on the
    // next line holds, the death is certain.
    if (self.illmonth < 3 || !self.has(Flag::devoted) || !self.has(Flag::wrongedLover)) return Outcome::goOn;
    if (self.onstar() != Star::disliked || loveOfPlayer(self) < 70 || isSparedByStory(day.id)) return Outcome::goOn;
    // The event is recorded before the death because dead() takes the value that record returns.
    const int death = record(Event::diesOfSpurnedLove, titled(self));
    self.addflag(Flag::diedOfLonging);
    dead(self, death);
    return Outcome::done;
}

Outcome mayWasteAway(Day& day) {
    // Counts from an illmonth of 30, with a chance of 1 in 2000 each time. The awakened are exempt
    // here, though not in mayDie.
    if (day.self.illmonth < 30 || !chance(0.0005F) || isSparedByStory(day.id) || day.self.has(Tag::awakened))
        return Outcome::goOn;
    // The cast cuts off the fraction, so the draw gives 1, 2, 3 or 4: 1.7 becomes 1 and 4.99
    // becomes 4.
    return endWith(Event::diesOfLongIllness, titled(day.self), static_cast<int>(drawFloat(1.0F, 4.99F)));
}

Outcome mayBeMarked(Day& day) {
    if (day.self.illmonth < 5 || !chance(0.0001F) || isSparedByStory(day.id)) return Outcome::goOn;
    // The mark is drawn before asking whether the patient bears it, and the other one is not tried
    // instead. Someone already mute can thus only be scarred, at half the usual chance.
    const Tag mark = chance(0.5F) ? Tag::mute : Tag::scarred;
    return day.self.has(mark) ? Outcome::goOn
                              : endWith(Event::markedByIllness, titled(day.self), mark == Tag::mute, -1);
}

/// A physician's call: a cure with the chance `odds`, or surely when `cannotFail`; else perhaps a call in vain.
Outcome treat(Day& day, int physician, float odds, bool cannotFail) {
    // A sick physician is a patient like any other: the one who comes to the bedside is someone else.
    if (physician == day.id) return Outcome::goOn;
    // The draw stands before cannotFail, so it is made even when the cure is certain.
    if (chance(odds) || cannotFail) return endWith(Event::physicianTreats, titled(physician), titled(day.self), 0, 0);
    // This is a second, separate draw with the same odds. At 0.4 the patient is cured with 0.4,
    // visited in vain with 0.6 * 0.4 = 0.24, and left without a visit with 0.36. The 1 marks the
    // visit in vain.
    return chance(odds) ? endWith(Event::physicianTreats, titled(physician), titled(day.self), 1, 0) : Outcome::goOn;
}

Outcome sendForPalaceDoctor(Day& day) {
    int doctor = mostTrusted(day.self, dns::jobp(Office::palaceDoctor), isFree);
    // The random pick is not filtered by isFree as the trusted one is, so the next line tests the
    // doctor before reading him.
    if (doctor == -1) doctor = dns::randomjobp(Office::palaceDoctor);
    return isFree(doctor) ? treat(day, doctor, 0.4F, who(doctor).has(Tag::awakened)) : Outcome::goOn;
}

/// A physician in the family comes first, then one whom the patient trusts, then any in town.
int townDoctorFor(const person& patient, int courtPhysician) {
    const auto isNear = [&](int id) { return freeNear(patient, id); };
    const Ints family = dns::getfami(patient.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/true);
    // The court physician goes ahead of other relatives, which matters because his treatment
    // cannot fail in sendForTownDoctor.
    if (family.contains(courtPhysician) && isNear(courtPhysician)) return courtPhysician;
    const int relative = firstWho(family, [&](int id) { return isNear(id) && isdoc(who(id)); });
    if (relative != -1) return relative;
    const int trusted = mostTrusted(patient, dns::jobp(Office::doctor), isNear);
    if (trusted != -1) return trusted;
    // Each near doctor whom the patient does not dislike gets a separate draw of 0.2, so with
    // three of them someone comes with 1 - 0.8 * 0.8 * 0.8 = 0.488. The answer may be -1, which
    // the caller has to test.
    return firstWho(dns::jobp(Office::doctor),
                    [&](int id) { return isNear(id) && patient.getloyalty(id) >= 0 && chance(0.2F); });
}

bool belovedWouldNurse(const Day& day, int doctor) {
    const person& self = day.self;
    // The beloved must be free and near before who() reads them, and cannot be both the doctor and
    // the nurse.
    if (doctor == self.fa || doctor == day.id || !freeNear(self, day.beloved) || day.beloved == doctor) return false;
    const person& beloved = who(day.beloved);
    // Love counts as returned at 70 or more. For the player, a close star together with the
    // lover's flag will do instead.
    const bool lovesBack = beloved.getlove(day.id) >= 70 ||
                           (beloved.isPlayer() && self.onstar() >= Star::close && self.has(Flag::playersLover));
    // Nursing out of love is a romance, so a beloved comes to the sickbed only between adults; else a physician does.
    return lovesBack && beloved.getloyalty(day.id) >= 1 && bothAdults(self, beloved);
}

Outcome sendForTownDoctor(Day& day) {
    const int courtPhysician = dns::rejobp(Office::courtPhysician);
    const int doctor = townDoctorFor(day.self, courtPhysician);
    if (!isFree(doctor)) return Outcome::goOn;
    // The draw comes first, so the beloved is considered on only one call in ten. If that comes to
    // nothing, the doctor treats the patient as usual.
    if (chance(0.1F) && belovedWouldNurse(day, doctor)) {
        // The love is open between a couple who may marry or already have, and then only when the
        // patient's cha() is 1. Any other pair is reported with 1.
        const bool openly = (canmarry(who(day.beloved)) || day.beloved == day.self.par()) && day.self.cha() == 1;
        return endWith(Event::loveAtSickbed, titled(day.self), titled(day.beloved), titled(doctor), openly ? 0 : 1);
    }
    return treat(day, doctor, 0.1F, doctor == courtPhysician || who(doctor).has(Tag::awakened));
}

Outcome maySeekPhysician(Day& day) {
    // This draw multiplies with the doctor's odds: when an ordinary doctor is found, a palace
    // patient is cured with 0.3 * 0.4 = 0.12, a town patient with about 0.3 * 0.1 = 0.03.
    if (!chance(0.3F)) return Outcome::goOn;
    const bool ofRank = ishougong(day.self) || oneOf(day.self.job(), {Office::palaceMaid, Office::palaceDoctor}) ||
                        isbahufami(day.self);
    return ofRank ? sendForPalaceDoctor(day) : sendForTownDoctor(day);
}

Outcome mayBeVisited(Day& day) {
    person& self = day.self;
    if (!chance(0.05F)) return Outcome::goOn;
    const int visitor = firstFelt(devotedTo(self), [&](int id, int loyalty) {
        // Patient and visitor must be on the same side of the palace wall. With the 0.05 above, a
        // single suitable visitor comes with 0.05 * 0.1 = 0.005.
        return loyalty >= 70 && id != dns::kingid() && freeNear(self, id) && inPalace(who(id)) == inPalace(self) &&
               chance(0.1F);
    });
    return visitor == -1 ? Outcome::goOn
                         : endWith(Event::visitsSickbed, titled(visitor), titled(self), isDearToPlayer(self));
}

Outcome mayMiscarry(Day& day) {
    int physician = dns::checkcanuse3003(4, /*checkflag10=*/true);
    // A patient cannot attend herself, so she is replaced by -1, which stands for no physician.
    if (physician == day.id) physician = -1;
    if (day.self.has(Tag::sick) && chance(0.04F))
        return endWith(Event::miscarriesFromWeakness, titled(day.self), physician, 0);
    // A woman both sick and frail faces two draws, together 0.04 + 0.96 * 0.04 = 0.0784. The last
    // argument tells the event which weakness it was.
    if (day.self.has(Tag::frail) && chance(0.04F))
        return endWith(Event::miscarriesFromWeakness, titled(day.self), physician, 1);
    return Outcome::goOn;
}

/// She ends the pregnancy, unless her husband walks in on it.
Outcome endPregnancy(Day& day, bool childIsAnothers) {
    person& self = day.self;
    // An awakened wife is not caught, and the husband must be near enough to walk in.
    if (chance(0.1F) && freeNear(self, self.par()) && !self.has(Tag::awakened))
        return endWith(Event::husbandFindsAbortifacient, titled(self.par()), day.id, 0);
    return endWith(Event::endsPregnancy, titled(self), chance(0.3F), childIsAnothers);
}

Outcome mayRefuseHatedHusbandsChild(Day& day) {
    person& self = day.self;
    // The feeling must be -30 or lower. The test on par0 keeps this check apart from
    // mayHideLoversChild, which takes the opposite case.
    if (!atHand(self.par()) || self.getloyalty(self.par()) >= -29 || !oneOf(self.par0, {self.par(), -1}))
        return Outcome::goOn;
    // The chance grows with blacknum: 80 gives percentChance(4), and 0 gives percentChance(0).
    return percentChance(self.blacknum * 0.05F) ? endPregnancy(day, /*childIsAnothers=*/false) : Outcome::goOn;
}

Outcome mayHideLoversChild(Day& day) {
    // Here par0 must name someone other than the husband, so one pregnancy cannot pass both this
    // test and the one for a hated husband's child.
    if (!atHand(day.self.par()) || !day.self.has(Flag::illicitPregnancy) || oneOf(day.self.par0, {day.self.par(), -1}))
        return Outcome::goOn;
    return chance(0.01F) ? endPregnancy(day, /*childIsAnothers=*/true) : Outcome::goOn;
}

} // namespace

Outcome illnessRunsItsCourse(Day& day) {
    if (!day.self.has(Tag::sick)) return Outcome::goOn;
    return firstOf(day, {mayDie, mayRecover, pinesAway, mayWasteAway, mayBeMarked, maySeekPhysician, mayBeVisited});
}

Outcome pregnancyAtRisk(Day& day) {
    // Women in the palace are passed over here. Consorts and palace maids have their pregnancies
    // settled in consortsDay and palaceMaidsDay.
    if (!showsPregnancy(day.self) || inPalace(day.self)) return Outcome::goOn;
    return firstOf(day, {mayMiscarry, mayRefuseHatedHusbandsChild, mayHideLoversChild});
}

Outcome physiciansDay(Day& day) {
    person& self = day.self;
    const bool inTown = self.job() == Office::doctor;
    // Cast::physician is left out as court physician, but would still count as a town doctor.
    if (!inTown && (self.job() != Office::courtPhysician || day.id == Cast::physician)) return Outcome::goOn;
    // One roll serves all the bands, so whoever is exempt from one falls into the next. At 0.003 a
    // town doctor blunders, a court physician is beaten, and an awakened one wins renown, which
    // gives the awakened 0.06 for the first kind of renown instead of 0.05.
    const float roll = draw();
    if (roll < 0.005F && !self.has(Tag::awakened) && inTown) return endWith(Event::physicianBlunders, titled(self));
    if (roll < 0.01F && !self.has(Tag::awakened)) return endWith(Event::physicianBeaten, titled(self));
    if (roll < 0.06F) return endWith(Event::physicianWinsRenown, titled(self), 0);
    if (roll < 0.09F) return endWith(Event::physicianWinsRenown, titled(self), 1);
    return Outcome::goOn;
}

} // namespace daily
