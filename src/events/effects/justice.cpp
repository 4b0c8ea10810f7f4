// Petitions, cases, verdicts and the revenge of families.
#include "characters/office_changes.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/standing.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/petitions.h"
#include "offices/trials.h"
#include "state/plans.h"
#include "state/tables.h"

namespace effects {
namespace {

/// The parties to an accusation that has come before a judge.
struct Hearing {
    int offence, accuser, accused, third, judge, kind;

    explicit Hearing(const Effect& e)
        : offence(e.arg(2)), accuser(e.arg(4)), accused(e.arg(6)), third(e.arg(8)), judge(e.arg(10)), kind(e.arg(11)) {}
};

/// A censor only does his duty in accusing, so less is held against him.
bool isCensor(int id) { return dns::getjobt(who(id).job()) == Department::censorate; }

/// How the parties take it that a charge from the inner palace goes to court.
void openHaremCase(const Hearing& h, bool isTrue) {
    loyalty(h.accused, h.accuser, -10, mild);
    loyalty(h.accuser, h.judge, +3);
    if (h.third == 0 || !isTrue) return;
    if (h.offence == HaremOffence::conspiracy) {
        loyalty(h.third, h.judge, -10, mild);
        return;
    }
    loyalty(h.third, h.judge, +5);
    if (h.judge == dns::kingid()) fondness(h.third, h.judge, +5);
}

/// How the parties take it that a charge against an official goes to court.
void openOfficialCase(const Hearing& h, bool isTrue) {
    const bool censor = isCensor(h.accuser);
    loyalty(h.accused, h.accuser, censor ? -3 : -6, {.canheat = !censor});
    loyalty(h.accuser, h.judge, censor ? +2 : +5);
    if (h.offence == Offence::drunkenness && h.judge == dns::kingid()) {
        fondness(h.accused, h.judge, -3);
        return;
    }
    if (h.offence == Offence::murder && isTrue) loyalty(h.third, h.judge, +5);
    loyalty(h.accused, h.judge, contains(dns::hls, h.offence) ? -10 : -3, mild);
}

/// An accusation is heard and handed to a court.
void caseOpened(const Effect& e) {
    const int court = e.arg(12), truth = e.arg(13);
    const Hearing h(e);
    if (h.kind != PetitionKind::official)
        openHaremCase(h, truth == 1);
    else
        openOfficialCase(h, truth == 1);
    prestige(h.accuser, -5);
    at(dns::cases, h.kind)
        .push_back(
            {dns::judgetime(h.kind, h.offence), e.number(), h.offence, h.accuser, h.accused, truth, h.third, court});
}

/// The court throws out a charge: the accused turns against the accuser and toward the judge, the accuser against the
/// judge.
void accusationDismissed(const Effect& e) {
    const Hearing h(e);
    if (h.kind == PetitionKind::official) {
        loyalty(h.accused, h.accuser, isCensor(h.accuser) ? -3 : -6, mild);
        loyalty(h.accuser, h.judge, -3, mild);
        loyalty(h.accused, h.judge, +5);
        if (h.offence == Offence::drunkenness && h.judge == dns::kingid()) fondness(h.accused, h.judge, +5);
        return;
    }
    loyalty(h.accused, h.accuser, -10, mild);
    loyalty(h.accused, h.judge, +7);
    loyalty(h.accuser, h.judge, -5, mild);
    if (h.third == 0 || e.arg(12) != 1) return;
    if (h.offence == HaremOffence::conspiracy) {
        loyalty(h.third, h.judge, +10);
        return;
    }
    infamy(h.third, +5);
    loyalty(h.third, h.judge, -5, mild);
    if (h.judge == dns::kingid()) fondness(h.third, h.judge, -5);
}

/// A petition is left unanswered.
void petitionIgnored(const Effect& e) {
    const int accuser = e.arg(4), accused = e.arg(6);
    loyalty(accused, accuser, isCensor(accuser) ? -5 : -10, mild);
    prestige(accused, -1);
}

/// An over-mighty accuser demands a punishment and is refused.
void punishmentDemanded(const Effect& e) {
    const int accuser = e.arg(4), accused = e.arg(6);
    loyalty(accused, accuser, -30);
}

/// An over-mighty accuser has the accused punished without trial.
void punishedWithoutTrial(const Effect& e) {
    const int accuser = e.arg(4), accused = e.arg(6), punishment = e.arg(14), place = e.arg(15);
    e.punish(accused, punishment, accuser, place);
    dns::cjobnum();
}

/// The victim learns who sent the assassin.
void assassinTraced(const Effect& e) {
    const int victim = e.arg(3), instigator = e.arg(5);
    infamy(victim, +10);
    loyalty(victim, instigator, -50);
}

/// A case ends in acquittal.
void acquitted(const Effect& e) {
    const int accuser = e.arg(5), accused = e.arg(7), court = e.arg(10);
    const int judge = dns::getjobtboss(court);
    if (judge != -1) loyalty(accused, judge, +5);
    if (accuser != -1) loyalty(accuser, judge, -2, mild);
}

/// A case ends in a sentence.
void sentenced(const Effect& e) {
    const int accuser = e.arg(5), accused = e.arg(7), court = e.arg(10), sentencer = e.arg(12), punishment = e.arg(13),
              place = e.arg(14);
    const int judge = dns::getjobtboss(court);
    if (judge != -1) loyalty(accused, judge, -5);
    if (accuser >= 1) loyalty(accuser, judge, +5);
    e.punish(accused, punishment, sentencer, place);
}

/// The player has the sentence set aside.
void sentencedWithPlayer(const Effect& e) {
    const int accuser = e.arg(5), accused = e.arg(7);
    loyalty(accused, player, +10);
    if (accuser != -1) loyalty(accuser, player, -5);
    riskMeddlingCharge();
}

/// A proved charge goes unpunished, which embitters the victim.
void chargeFoundProved(const Effect& e) {
    const int kind = e.arg(2), offence = e.arg(3), accused = e.arg(7), victim = e.arg(9);
    constexpr int haremChargeWithoutVictim = 19;
    if (victim == 0 || e.arg(11) != 1) return;
    if (kind == PetitionKind::official && offence == Offence::falseMerit) return;
    if (kind == PetitionKind::harem && offence == haremChargeWithoutVictim) return;
    infamy(victim, +5);
    loyalty(victim, accused, -20);
}

/// The player sees the guilty punished.
void chargeFoundProvedWithPlayer(const Effect& e) {
    const int accuser = e.arg(5), accused = e.arg(7);
    loyalty(accused, player, -10);
    if (accuser != -1) loyalty(accuser, player, +5);
    e.punish(accused, e.arg(12), player, e.arg(13));
}

/// A family cannot reach the one who wronged it.
void wrongGoesUnavenged(const Effect& e) {
    const int wronged = e.arg(4), offender = e.arg(6), amount = e.arg(10);
    loyalty(offender, wronged, amount);
}

/// The player punishes the offender for the family.
void wrongGoesUnavengedWithPlayer(const Effect& e) {
    const int wronged = e.arg(4), offender = e.arg(6), punishment = e.arg(9);
    wrongGoesUnavenged(e);
    loyalty(offender, player, -10);
    loyalty(wronged, player, +6);
    e.punish(offender, punishment, Blame::nobody);
    riskMeddlingCharge();
}

/// A family punishes a wrong without a court.
void wrongAvengedPrivately(const Effect& e) {
    const int offender = e.arg(6), punishment = e.arg(9);
    wrongGoesUnavenged(e);
    e.punish(offender, punishment, Blame::nobody);
}

/// The player shields the offender.
void wrongAvengedPrivatelyWithPlayer(const Effect& e) {
    const int wronged = e.arg(4), offender = e.arg(6);
    wrongGoesUnavenged(e);
    loyalty(wronged, player, -10);
    loyalty(offender, player, +6);
    riskMeddlingCharge();
}

/// An over-mighty official quashes a case.
void caseQuashed(const Effect& e) {
    const int kind = e.arg(4), position = e.arg(13);
    auto& cases = at(dns::cases, kind);
    if (position < 0 || position >= std::ssize(cases)) fail("no such case", position);
    cases.erase(cases.begin() + position);
}

/// The player keeps the case open.
void caseQuashedWithPlayer(const Effect& e) {
    const int official = e.arg(3);
    meet(official);
    loyalty(official, player, -5, mild);
    prestige(player, +1);
}

/// A mighty person has every open case against `accused` quashed.
void quashCases(const Effect& e, int official, int accused) {
    for (int kind = 0; kind < std::ssize(dns::cases); ++kind) {
        const auto& cases = dns::cases[kind];
        for (int position = 0; position < std::ssize(cases);) {
            const auto before = cases.size();
            if (cases[position][CaseCell::accused] == accused)
                dns::bahudestorycase(official, kind, position, e.number());
            // A quashed case has left the list, and the next one has moved up into its place.
            if (cases.size() >= before) ++position;
        }
    }
}

/// Accepts a match so that a relative's case is quashed.
void matchForAcquittal(const Effect& e) {
    const int match = e.arg(3), relative = e.arg(5), official = e.arg(7), suitor = e.arg(9);
    e.betroth(suitor, match, MatchLove::unchanged);
    quashCases(e, official, relative);
}

/// The player quashes the cases, so that no match is needed.
void matchForAcquittalWithPlayer(const Effect& e) {
    const int match = e.arg(3), relative = e.arg(5), official = e.arg(7), suitor = e.arg(9);
    meet(suitor, official);
    loyalty(suitor, player, +30);
    loyalty(match, player, -20);
    quashCases(e, player, relative);
}

/// Two young men come to blows.
void youthsBrawl(const Effect& e) {
    const int bully = e.arg(3), rival = e.arg(5);
    mutual(bully, rival, -10);
    e.familyPetitions(Offence::brawling, bully, rival);
    e.familyPetitions(Offence::brawling, rival, bully);
}

/// The player takes a side.
void youthsBrawlWithPlayer(const Effect& e) {
    const int bully = e.arg(3), rival = e.arg(5), favoured = e.arg(7);
    meet(bully, rival);
    gratitude(favoured, +6);
    loyalty(favoured == bully ? rival : bully, player, -5, personal);
}

constexpr Row rows[] = {
    {Event::caseOpened, caseOpened},
    {Event::accusationDismissed, accusationDismissed},
    {Event::petitionIgnored, petitionIgnored},
    {Event::punishmentDemanded, punishmentDemanded},
    {Event::punishedWithoutTrial, punishedWithoutTrial},
    {Event::assassinTraced, assassinTraced},
    {Event::assassinUnproven, assassinTraced},
    {Event::acquitted, acquitted},
    {Event::sentenced, sentenced},
    {withPlayer(Event::sentenced), sentencedWithPlayer},
    {Event::chargeFoundProved, chargeFoundProved},
    {withPlayer(Event::chargeFoundProved), chargeFoundProvedWithPlayer},
    {Event::wrongGoesUnavenged, wrongGoesUnavenged},
    {withPlayer(Event::wrongGoesUnavenged), wrongGoesUnavengedWithPlayer},
    {Event::wrongAvengedPrivately, wrongAvengedPrivately},
    {withPlayer(Event::wrongAvengedPrivately), wrongAvengedPrivatelyWithPlayer},
    {Event::caseQuashed, caseQuashed},
    {withPlayer(Event::caseQuashed), caseQuashedWithPlayer},
    {Event::matchForAcquittal, matchForAcquittal},
    {withPlayer(Event::matchForAcquittal), matchForAcquittalWithPlayer},
    {Event::youthsBrawl, youthsBrawl},
    {withPlayer(Event::youthsBrawl), youthsBrawlWithPlayer},
};

} // namespace

Rows justiceRows() { return rows; }

} // namespace effects
