// Fathers by birth and fathers by law.
#include "characters/kin.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "daily/checks/checks.h"
#include "families/recognition.h"
#include "families/standing.h"

namespace daily {
namespace {

/// The ways in which a birth father is found, as the records code them.
namespace Found {
constexpr int inPerson = 0, throughHisHouse = 1, alreadyWaiting = 3;
}

// Shared by seeksBirthFather and heirlessFatherRelents, so the first search and the later change
// of heart concern children of the same standing and age.
bool isSeekingAge(const person& child) {
    return child.has(Tag::illegitimate) && inRange(child.age(), 18, 46) && child.id != Cast::hiddenSon;
}

// Equal standing is enough, and a father whose partner is not at hand has no one to outrank.
bool outranksPartner(const person& father) { return !atHand(father.par()) || father.eff >= who(father.par()).eff; }

// Love for the mother decides which rule holds. At 70 or more he needs an heir or must at least
// match his partner's standing. Below that, the need of an heir still suffices; without it there
// is one chance in ten, and none if his cha is 3.
bool wantsChild(const person& father, const person& child) {
    const bool needsHeir = father.age() >= 40 && livecdsnum(father) == 0;
    if (father.getlove(child.mo) >= 70) return needsHeir || outranksPartner(father);
    return (chance(0.1F) && father.cha() != 3) || needsHeir;
}

Outcome goToFather(Day& day, person& father) {
    person& self = day.self;
    const bool wanted = wantsChild(father, self);
    const auto remembersTheWorst = [&](int id) {
        return atHand(id) && who(id).has(Tag::awakened) && who(id).getloyalty(day.id) < 0;
    };
    // The father's partner is asked first, then his children in list order. An awakened one whose
    // loyalty to the child is below 0 stops the claim before the father's own feelings are looked
    // at.
    const int objector = remembersTheWorst(father.par()) ? father.par() : firstWho(father.cds, remembersTheWorst);
    if (objector != -1) {
        record(Event::claimBlockedByAwakened, titled(self), titled(father), titled(objector));
        // Setting rfa keeps seeksBirthFather from trying again, since that needs -1, and it is the
        // mark by which heirlessFatherRelents finds the child later.
        self.rfa = father.id;
        return Outcome::done;
    }
    if (remembersTheWorst(father.id)) {
        record(Event::awakenedFatherRefuses, titled(self), titled(father), 0);
        self.rfa = father.id;
        addlo(self, father.id, -30);
        return Outcome::done;
    }
    // An awakened father who gets this far bears the child no ill will, as a loyalty below 0 was
    // turned away above. He accepts without regard to wanted.
    if (father.has(Tag::awakened))
        return endWith(Event::findsBirthFather, titled(self), titled(father), Found::alreadyWaiting);
    return endWith(
        wanted && father.getloyalty(day.id) >= -29 ? Event::findsBirthFather : Event::turnedAwayByBirthFather,
        titled(self), titled(father), Found::inPerson);
}

Outcome goToGrandparent(Day& day, person& father, const person& grandparent) {
    const bool wanted = livecdsnum(father) == 0 || grandparent.eff < day.self.eff;
    const int awakenedKin = dns::gettag22fami(father.id, 0);
    // Awakened kin need a loyalty of -30 or lower to block the claim here, while in goToFather
    // anything below 0 is enough.
    const bool opposed = atHand(awakenedKin) && who(awakenedKin).getloyalty(day.id) < -29;
    return endWith(wanted && !opposed ? Event::findsBirthFather : Event::turnedAwayByBirthFather, titled(day.self),
                   titled(father), Found::throughHisHouse);
}

bool hasLivedAs(const person& p, int id) { return p.lostmemoryid == id || isFormerSelf(p, id); }

Outcome castOutByAwakenedFather(Day& day, person& father) {
    person& self = day.self;
    // Recorded first because the number it returns is attached to the illegitimate tag at the end.
    const int disowning = record(Event::awakenedFatherDisowns, titled(father), titled(self));
    changelastname(self, self.mo);
    // The tie is cut on both sides, in the child's fa and the father's cds. fa0 is kept, so the
    // child, now tagged illegitimate, can still look for the birth father through
    // seeksBirthFather.
    self.fa = -1;
    father.cds.remove(day.id);
    addlo0(father, day.id, -50, {.canheat = false});
    addlo0(self, father.id, -50);
    setchildpjob(self);
    self.addtag(Tag::illegitimate, disowning);
    return Outcome::done;
}

} // namespace

Outcome mergeFathers(Day& day) {
    person& self = day.self;
    if (self.fa0 == -1 || self.fa == -1 || self.fa0 == self.fa) return Outcome::goOn;
    // When one id is an earlier or forgotten identity of the other, both fathers are one man.
    // Making the ids equal stops seeksBirthFather and legalFatherMayLearnTruth, which both pass
    // over a child whose fa0 equals fa.
    if (hasLivedAs(who(self.fa), self.fa0) || hasLivedAs(who(self.fa0), self.fa)) self.fa0 = self.fa;
    return Outcome::goOn;
}

Outcome isClaimedByBirthFather(Day& day) {
    person& self = day.self;
    if (!self.has(Tag::illegitimate) || !isFree(self.fa0)) return Outcome::goOn;
    person& father = who(self.fa0);
    // He steps forward only if he is the mother's partner or already the legal father, and a
    // loyalty of -30 or lower holds him back.
    if ((father.par() != self.mo && father.id != self.fa) || father.getloyalty(day.id) < -29) return Outcome::goOn;
    return endWith(Event::birthFatherClaimsChild, titled(father), titled(self));
}

Outcome seeksBirthFather(Day& day) {
    person& self = day.self;
    if (!isSeekingAge(self) || self.rfa != -1 || self.fa0 == -1 || self.fa0 == self.fa) return Outcome::goOn;
    person& father = who(self.fa0);
    // The father is preferred, then his father, then his mother. If the one found lives elsewhere,
    // the child must be free to move. A grandparent answers only when the father is not at hand.
    const int contact = firstWho(std::array{father.id, father.fa, father.mo}, atHand);
    if (contact == -1 || (who(contact).pos != self.pos && !mayMove(self))) return Outcome::goOn;
    return contact == father.id ? goToFather(day, father) : goToGrandparent(day, father, who(contact));
}

Outcome heirlessFatherRelents(Day& day) {
    person& self = day.self;
    // rfa has to name the birth father himself, so a refusal recorded for anyone else does not
    // lead to a return.
    if (!isSeekingAge(self) || !isFree(self.rfa) || self.rfa != self.fa0) return Outcome::goOn;
    person& father = who(self.rfa);
    if (father.age() < 40 || !outranksPartner(father) || father.getloyalty(day.id) < -29 || livecdsnum(father) > 0)
        return Outcome::goOn;
    addlo0(father, day.id, +30);
    return endWith(Event::heirlessFatherReturns, titled(father), titled(self), father.eff >= self.eff);
}

Outcome legalFatherMayLearnTruth(Day& day) {
    person& self = day.self;
    if (self.has(Tag::adopted) || self.mo == -1 || self.fa0 == -1 || self.fa0 == self.fa || !isFree(self.fa) ||
        !chance(0.005F))
        return Outcome::goOn;
    person& father = who(self.fa);
    // If the legal father is matched to fa0 by a former self or by nid, there is no other man to
    // discover.
    if (isFormerSelf(father, self.fa0) || father.nid == self.fa0) return Outcome::goOn;

    // A mo0 of -1 counts as no separate birth mother. Any other id that differs from mo means the
    // legal mother did not bear the child, and then the father can only come to doubt.
    const bool borneByMother = oneOf(self.mo0, {self.mo, -1});
    if (borneByMother && father.has(Tag::awakened)) return castOutByAwakenedFather(day, father);
    // For a child borne by the legal mother, 7 times in 10 he merely doubts; otherwise he learns
    // the truth.
    if (!borneByMother || !chance(0.3F))
        return endWith(Event::fatherDoubtsChild, titled(father), day.id, isFree(self.mo), self.mo);
    if (isFree(self.mo)) return endWith(Event::fatherLearnsChildNotHis, titled(father), day.id, self.mo, 0);
    // The last value tells the cases apart: 0 with the mother free, 1 with her dead. If she lives
    // but is not free, nothing happens.
    return who(self.mo).live ? Outcome::goOn
                             : endWith(Event::fatherLearnsChildNotHis, titled(father), day.id, self.mo, 1);
}

} // namespace daily
