// The choice of a punishment: the convict's station and the offence give a scale of four, and the judge's ties to the
// parties pick one of them.
#include "offices/trials.h"

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

/// Four punishments, indexed by `Severity`.
using Scale = std::array<int, 4>;
// The order is fixed: these values index both a Scale and the loyalty changes in stirInnerPalace,
// so each step must be harder on the accused than the last.
enum Severity { lenient, mild, stern, harsh };

bool isRoyalTitle(int code) { return dns::officeIs(code, OfficeClass::judgedAsRoyal); }
bool isClanTitle(int code) { return dns::officeIs(code, OfficeClass::judgedAsClan); }
bool isPeerage(int code) { return dns::officeIs(code, OfficeClass::judgedAsPeer); }
bool isLadysTitle(int code) { return dns::officeIs(code, OfficeClass::judgedAsLady); }

bool holds(const person& p, bool (*isSuchTitle)(int)) {
    return isSuchTitle(p.job()) || isSuchTitle(p.pjob) || isSuchTitle(p.mjob);
}
bool isPrincessRoyal(const person& p) { return oneOf(p.job(), {Office::royalPrincess, Office::grandRoyalPrincess}); }
bool isOfficial(const person& p) { return isworker(p, /*withgen=*/true, /*onlycenter=*/false); }

/// An official is dismissed where anyone else is confined for a year.
int removalOf(const person& p) { return isOfficial(p) ? Punishment::dismissal : Punishment::longConfinement; }

// The first matching station decides, so a person who fits several is judged by the earliest. Each
// of these scales starts with a pardon.
Scale lightScale(const person& p) {
    using namespace Punishment;
    if (isPrincessRoyal(p)) return {pardon, reprimand, fine, heavyFine};
    if (holds(p, isRoyalTitle) || holds(p, isClanTitle) || holds(p, isPeerage))
        return {pardon, fine, confinement, removalOf(p)};
    if (holds(p, isLadysTitle)) return {pardon, fine, confinement, longConfinement};
    if (isOfficial(p)) return {pardon, fine, demotion, dismissal};
    return {pardon, shortJail, jail, longJail};
}

// No scale here offers a pardon. The first four stations end in a loss of rank or property; from
// the clan titles down, the harshest sentence is death.
Scale graveScale(const person& p) {
    using namespace Punishment;
    if (isPrincessRoyal(p)) return {fine, heavyFine, lossOfEstates, confiscation};
    if (p.job() == Office::crownPrince) return {fine, confinement, removalOf(p), heirDeposed};
    if (p.mjob == Office::empress) return {fine, confinement, longConfinement, empressDeposed};
    if (holds(p, isRoyalTitle)) return {fine, confinement, removalOf(p), lossOfRoyalRank};
    if (holds(p, isClanTitle)) return {fine, removalOf(p), lossOfRoyalRank, death};
    if (holds(p, isPeerage)) return {fine, removalOf(p), lossOfPeerage, death};
    if (holds(p, isLadysTitle)) return {fine, longConfinement, lossOfRoyalRank, death};
    return {isOfficial(p) ? fine : jail, confiscation, servitude, death};
}

/// The judge weighs the accused against the other side: first by their families' might, then by his own feelings.
Severity weigh(const person& accused, int forAccused, const person& opponent, int forOpponent) {
    if (isbahufami(opponent)) return isbahufami(accused) ? mild : harsh;
    if (isbahufami(accused)) return lenient;
    // Loyalty of 80 to the accused against 40 is lenient, but against 60 only mild. The other way
    // round, 60 against 90 is stern and 50 against 90 harsh.
    if (forAccused > forOpponent) return forOpponent <= 50 ? lenient : mild;
    if (forAccused < forOpponent) return forAccused > 50 ? stern : harsh;
    // Reached only when the judge's feelings are equal. An opponent ahead by 1001 in eff makes it
    // harsh, by 1 to 1000 stern, and level or behind mild.
    if (opponent.eff - accused.eff > 1000) return harsh;
    return opponent.eff > accused.eff ? stern : mild;
}

Severity severityOf(const person& judge, const Ints& lawsuit) {
    const person& accused = who(lawsuit[CaseCell::accused]);
    const int accuser = lawsuit[CaseCell::accuser];
    if (judge.id == accuser) return isbahufami(accused) ? stern : harsh;

    int opponent = accuser;
    // The accused is weighed against whichever of accuser and victim the judge is more loyal to;
    // on a tie the accuser stays. Without an accuser, a victim needs loyalty above 0 to count.
    int forOpponent = accuser >= 1 ? judge.getloyalty(accuser) : 0;
    const int victim = lawsuit.count() > CaseCell::third ? lawsuit[CaseCell::third] : 0;
    if (victim >= 1 && judge.getloyalty(victim) > forOpponent) {
        opponent = victim;
        forOpponent = judge.getloyalty(victim);
    }
    // Love can speak for the accused, while the other side has only loyalty to count on.
    const int forAccused = std::max(judge.getloyalty(accused.id), judge.getlove(accused.id));
    if (opponent >= 1) return weigh(accused, forAccused, who(opponent), forOpponent);
    if (isbahufami(accused)) return lenient;
    if (forAccused > 50) return mild;
    // With nobody to weigh against, forAccused of 1 to 50 is stern, and 0 or less is harsh.
    return forAccused <= 0 ? harsh : stern;
}

/// In the inner palace, the side that a sentence favours warms to the judge and the other turns bitter.
void stirInnerPalace(int judge, const Ints& lawsuit, Severity severity) {
    const auto react = [judge](person& side, int loyalty) {
        addlo(side, judge, loyalty);
        if (loyalty < 0) side.blacknum += loyalty == -10 ? 15 : 5;
    };
    // A harsh sentence gives the accuser +10 and the accused -10, which also adds 15 to the
    // blacknum of the accused. A mild one gives the accuser -5 and 5 blacknum, and the accused +5.
    const int forAccuser = std::array{-10, -5, +5, +10}[severity];
    if (dns::checklive(lawsuit[CaseCell::accuser])) react(who(lawsuit[CaseCell::accuser]), forAccuser);
    react(who(lawsuit[CaseCell::accused]), -forAccuser);
}

} // namespace

int dns::checkpunish1(int pid, const Ints& content, int type) {
    const person& accused = who(content[CaseCell::accused]);
    const Scale scale = isGraveOffence(type, content[CaseCell::offence]) ? graveScale(accused) : lightScale(accused);
    const Severity severity = severityOf(who(pid), content);
    // Asking for a harem punishment changes the parties' feelings, so a second call would move
    // them again. The severity is already fixed by then.
    if (content[CaseCell::kind] == PetitionKind::harem) stirInnerPalace(pid, content, severity);
    return scale[severity];
}
