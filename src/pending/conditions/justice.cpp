// When the past life's events come again: accusations, verdicts and the condemned.
#include "characters/influence.h"
#include "offices/petitions.h"
#include "offices/trials.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/recorder.h"

namespace planned {
namespace {

/// Whether someone belongs to the close family of one of the two mightiest officials who is over-mighty.
bool isKinOfOverMighty(int id) {
    for (const int rank : {0, 1}) {
        const person& grandee = who(mightiest(rank));
        if (bahu(grandee) && getsfami(grandee, /*withapps=*/true).contains(id)) return true;
    }
    return false;
}

/// The quashing of the first open case against someone, as an event list; empty when there is no such case.
Ints quashingOf(int official, int accused) {
    for (int list = 0; list < std::ssize(dns::cases); ++list) {
        for (int index = 0; index < std::ssize(dns::cases[list]); ++index) {
            const Ints& open = dns::cases[list][index];
            if (open[CaseCell::accused] != accused) continue;
            const int accuser = open[CaseCell::accuser], third = open[CaseCell::third];
            return eventList(Event::caseQuashed, titled(official), list, open[CaseCell::offence],
                             known(accuser) ? titled(accuser) : Titled{0, accuser}, titled(accused),
                             third >= 1 ? titled(third) : Titled{0, 0}, open[CaseCell::court], index);
        }
    }
    return {};
}

/// The player has a say in an accusation only while she sways the court and no official outweighs it.
void accusation(Plan& plan) {
    const int offence = plan[5], accuser = plan[7], accused = plan[9];
    if (!swaysCourt() || (eff(mightiest()) >= eff(dns::getkingdomboss()) && eff(mightiest()) >= eff(player)))
        plan.block();
    if ((accuser > 0 && !live(accuser)) || !live(accused)) return plan.cancel();
    if (offence == 1 && !(ishougong(who(accuser)) && ishougong(who(accused)))) plan.cancel();
}

/// Plans a private feast for a superior.
void plansFeastForSuperior(Plan& plan) {
    const int host = plan[6], guest = plan[8];
    plan.block();
    if (!together(host, guest) || loyalty(guest, host) < 1 || awake(host) || !dns::checkonls(host, /*h=*/true))
        return plan.cancel();
    if (loyalty(mightiest(0), host) > 69 || loyalty(mightiest(1), host) > 69 || !isKinOfOverMighty(guest))
        return plan.cancel();
    plan.end();
}

/// Is stripped of everything and made a slave of the state.
void madeSlave(Plan& plan) {
    if (!swaysCourt()) plan.block();
}

/// An official pleads with the ruler for a disgraced benefactor.
void pleadsForBenefactor(Plan& plan) {
    const int official = plan[6], benefactor = plan[8];
    if (!swaysCourt()) plan.block();
    if (!live(official, benefactor) || !condemned(benefactor) || !servesState(official) ||
        loyalty(official, benefactor) < 70)
        return plan.cancel();
    if (plan.accepted()) plan.carry(9, eff(benefactor) > 300);
    plan.end();
}

/// A convict escapes to the next province.
void wandersOn(Plan& plan) {
    const int convict = plan[6];
    if (!live(convict) || !condemned(convict)) return plan.cancel();
    plan.end();
}

/// A verdict needs its case to be open and to be judged in the same slot.
void verdict(Plan& plan) {
    const int caseList = plan[5], offence = plan[6], accused = plan[10];
    if (!swaysCourt()) plan.block();
    if (!live(accused) || !dns::ispunishincase(plan[PendingCell::due], caseList, offence, accused)) plan.cancel();
}

/// A consort's affair is found out.
void consortsAffairExposed(Plan& plan) {
    const int consort = plan[6];
    if (!swaysCourt()) plan.block();
    if (!live(consort)) plan.cancel();
}

/// Takes pity on someone cast down.
void pitiesOutcast(Plan& plan) {
    const int neighbour = plan[6], outcast = plan[8];
    if (!together(neighbour, outcast) || job(outcast) >= 0 || loyalty(neighbour, outcast) < 0 || job(neighbour) < 0)
        return plan.cancel();
    plan.end();
}

/// Humiliates someone cast down.
void humiliatesOutcast(Plan& plan) {
    const int enemy = plan[6], outcast = plan[8];
    if (!together(enemy, outcast) || job(outcast) >= 0 || loyalty(enemy, outcast) >= 0 || awake(outcast))
        return plan.cancel();
    plan.end();
}

/// Someone accused is introduced to a mighty official.
void introducedToPatron(Plan& plan) {
    const int accused = plan[6], goBetween = plan[8], patron = plan[10];
    plan.block();
    if (!together(accused, goBetween) || !live(patron) || loyalty(goBetween, accused) <= 0) return plan.cancel();
    if (loyalty(patron, goBetween) < 0 || loyalty(patron, accused) != 0 || !bahu(who(patron))) return plan.cancel();
    plan.end();
}

/// An over-mighty official quashes a case.
void caseQuashed(Plan& plan) {
    const int official = plan[6], accused = plan[12];
    if (!live(official, accused) || !bahu(who(official)) || loyalty(official, accused) <= 69) return plan.cancel();
    Ints quashing = quashingOf(official, accused);
    if (quashing.empty()) return plan.cancel();
    if (eff(player) < eff(official) || official == player) plan.block();
    plan.replaceOutcome(std::move(quashing));
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::caseOpened, accusation},
    {Event::accusationDismissed, accusation},
    {Event::petitionIgnored, accusation},
    {Event::punishmentDemanded, accusation},
    {Event::punishedWithoutTrial, accusation},
    {Event::plansFeastForSuperior, plansFeastForSuperior},
    {Event::madeSlave, madeSlave},
    {Event::pleadsForBenefactor, pleadsForBenefactor},
    {Event::wandersOn, wandersOn},
    {Event::sentenced, verdict},
    {Event::chargeFoundProved, verdict},
    {Event::consortsAffairExposed, consortsAffairExposed},
    {Event::pitiesOutcast, pitiesOutcast},
    {Event::humiliatesOutcast, humiliatesOutcast},
    {Event::introducedToPatron, introducedToPatron},
    {Event::caseQuashed, caseQuashed},
};

} // namespace

Conditions justiceConditions() { return conditions; }

} // namespace planned
