/*
 * Gives the event handlers one small vocabulary for reading and changing characters, so that a
 * handler states what happens and the details stay here. Callers pass ids; most functions resolve
 * them through `who` on every call and keep no state of their own. The larger steps are built from
 * the smaller ones: `adore` and `warm` pair a loyalty change with a love change, and the `may...`
 * forms first test whether the heart is open to it.
 */
#include "events/effects/steps.h"

#include "characters/status.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "parties/conception.h"
#include "player/treatment.h"
#include "state/plans.h"
#include "state/purse.h"

namespace effects {

void lookUp(int id) { who(id); }
bool has(int id, Tag tag) { return who(id).has(tag); }
bool has(int id, Flag flag) { return who(id).has(flag); }
bool isMale(int id) { return who(id).sex() == Sex::male; }
bool isFree(int id) { return dns::checklive(id, {.check10 = true}); }
int loyaltyOf(int id, int toward) { return who(id).getloyalty(toward); }
int loveOf(int id, int toward) { return who(id).getlove(toward); }
// Love counts from 70 upward, so a handler that sets it to 69 ends the state by the narrowest
// margin.
bool inLove(int id, int with) { return loveOf(id, with) >= 70; }
int belovedOf(int id) { return findlove(who(id), /*notleave=*/true); }
bool fallsFor(int id, int other) { return checkfallin(who(id), other); }

bool isUnmovedBy(int id, int suitor) {
    return !has(id, Tag::fickle) && !inLove(id, suitor) && who(id).target != suitor;
}

bool playerLooksOn(std::initializer_list<int> involved) { return dns::withhid && !oneOf(player, involved); }

// Returns -1 when the physician found is the patient, since nobody treats themselves; `aftercare`
// accepts that value.
int physicianFor(int patient, int difficulty) {
    const int physician = dns::checkcanuse3003(difficulty, /*checkflag10=*/true);
    return physician == patient ? -1 : physician;
}

Ints residentsOf(int place) { return dns::posperson.get(place); }

bool mayShelter(int id) {
    return isFree(id) && !inhougong(who(id), /*withjob5=*/false) && inRange(who(id).age(), 10, 35);
}

// Plan arguments are numbered from 2, as the subtraction shows: index 2 reads the cell at
// `firstArgument`, index 5 the one three further on.
int planArg(int key, int index) { return dns::prehis[key][PendingCell::firstArgument + index - 2]; }

void loyalty(int id, int toward, int amount, LoyaltyOptions options) { addlo(who(id), toward, amount, options); }

void ownLoyalty(int id, int toward, int amount, LoyaltyOptions options) { addlo0(who(id), toward, amount, options); }

void mutual(int one, int other, int amount, LoyaltyOptions options) {
    loyalty(one, other, amount, options);
    loyalty(other, one, amount, options);
}

void gratitude(int id, int amount) { loyalty(id, player, amount, personal); }
void love(int id, int toward, int amount) { addlove(who(id), toward, amount, {.lovecover = true}); }
// Differs from `love` only in `lovecover`: fondness may not displace a love for someone else.
void fondness(int id, int toward, int amount) { addlove(who(id), toward, amount, {.lovecover = false}); }

void adore(int id, int toward, int amount) {
    loyalty(id, toward, amount);
    love(id, toward, amount);
}

void warm(int id, int toward, int amount) {
    loyalty(id, toward, amount);
    fondness(id, toward, amount);
}

void mayLove(int id, int toward, int amount) {
    if (fallsFor(id, toward)) love(id, toward, amount);
}

void mayGrowFond(int id, int toward, int amount) {
    if (fallsFor(id, toward)) fondness(id, toward, amount);
}

void loveIfSuited(int id, int toward, int amount) {
    if (checkcanlovewithage(who(id), toward)) love(id, toward, amount);
}

// The unfaithful partner loses both loyalty and love, the lover only loyalty. Pass -1 when the
// lover is not known.
void resentAffair(int partner, int unfaithful, int lover) {
    adore(partner, unfaithful, -40);
    if (lover != -1) ownLoyalty(partner, lover, -40);
}

void prestige(int id, int amount) { who(id).addPre(static_cast<float>(amount)); }
void infamy(int id, int amount) { who(id).blacknum += amount; }
void mark(int id, Flag flag) { who(id).addflag(flag); }
void unmark(int id, Flag flag) { who(id).removeflag(flag); }
void untag(int id, Tag tag) { who(id).removetag(tag); }
void meetQuietly(int id) { who(id).addflag(Flag::metPlayer, /*withoutact=*/true); }
void storyFlag(std::string_view key) { dns::flags.set(key, true); }

void cure(int id) { untag(id, Tag::sick); }

void aftercare(int patient, int physician) {
    if (physician != -1) dns::sub3003lo(patient, physician);
}

// The cure does not depend on a physician: with -1 only the aftercare is skipped.
void treat(int patient, int physician) {
    aftercare(patient, physician);
    cure(patient);
}

void wed(int one, int other) {
    // With a minor on either side nothing changes, and the caller is not told.
    if (!bothAdults(one, other)) return;
    who(one).setPar(other);
    who(other).setPar(one);
    who(one).waitm = 0;
    who(other).waitm = 0;
}

void conceive(int one, int other) { dns::getpreg(who(one), who(other), 0); }
void conceiveIllicitly(int one, int other) { dns::getpreg(who(one), who(other), 1); }

void takeOffice(int id, int office) {
    const bool tooYoung = inRange(office, Office::musician, Office::dancer) && !isAdult(id);
    // The pupil posts must stand in the same order as the adult ones, because the offset carries
    // over: a minor given `musician` + 1 becomes `musicPupil` + 1.
    who(id).setJob(tooYoung ? Office::musicPupil + office - Office::musician : office);
}

// Both sides of the bond are written together, so the master's list and the servant's `master`
// agree.
void employ(int servant, int master) {
    who(master).employee.add(servant);
    who(servant).master = master;
}

void practise(int id, int skill, int amount) { who(id).addskill(skill, amount); }
void rulerLearns() { who(dns::kingid()).adde(Skill::intrigue, 10); }
// Takes a positive price and widens it before negating; a negative price would add money.
void pay(int price) { root::addMoney(-static_cast<long long>(price)); }
void riskMeddlingCharge(int eventnum) { dns::checkapplyhid(Offence::meddling, eventnum); }

} // namespace effects
