// The ruler's wives: how they come to the palace, rise, fall and plot against each other.
#include "characters/status.h"
#include "characters/titles.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/households.h"
#include "families/memory.h"
#include "offices/holders.h"
#include "offices/trials.h"

namespace effects {
namespace {

/// A woman's earlier partner is left without her.
void releasePartner(int woman) {
    const int partner = who(woman).par();
    if (dns::checklive1(partner)) who(partner).setPar(-1);
}

/// A new wife of the ruler takes her rank and moves into the palace.
void enterPalace(const Effect& e, int ruler, int wife, int rank, int renown) {
    who(wife).setJob(rank);
    dns::addHolder(rank, wife);
    prestige(wife, renown);
    if (who(wife).pos != Place::capital) {
        who(wife).pos = Place::capital;
        e.move(wife, Place::capital);
    }
    loyalty(wife, ruler, +30);
    love(wife, ruler, +30);
}

/// The maids whom a new wife brings along become palace servants.
void enrolMaids(int wife) {
    for (const int maid : who(wife).employee.items()) {
        if (dns::checklive(maid) && who(maid).job() == Office::servant && who(maid).sex() == Sex::female)
            who(maid).setJob(Office::palaceMaid);
    }
}

/// A plot against a consort is proved on the spot, and the plotter is sentenced.
void convictPlotter(const Effect& e, int offence, int victim, int plotter) {
    constexpr int guilty = PetitionKind::harem + 2;
    dns::checkpunish({guilty, e.number(), offence, victim, plotter, 1, victim, LawCourt::ministry}, e.number());
}

/// A consort has something slipped into a rival's food.
void consortPoisonsRival(const Effect& e) {
    const int victim = e.arg(5), degree = e.arg(6), memoryLost = e.arg(7);
    const int senior = gethigherhougong(who(e.arg(3)));
    const int seniorTitle = dns::checklive(senior) ? rejobint(who(senior)) : 0;
    e.match(Event::consortSuffersPlot, titled(victim), seniorTitle, senior, degree, memoryLost);
}

/// The player uncovers the plot.
void consortPoisonsRivalWithPlayer(const Effect& e) {
    const int plotter = e.arg(3), victim = e.arg(5);
    loyalty(victim, plotter, -30);
    gratitude(victim, +60);
    loyalty(plotter, player, -20);
    meet(plotter, victim);
    prestige(player, +1);
    convictPlotter(e, HaremOffence::assault, victim, plotter);
}

/// The awakened victim uncovers the plot.
void consortPoisonsRivalAwakened(const Effect& e) {
    const int plotter = e.arg(3), victim = e.arg(5);
    loyalty(victim, plotter, -30);
    loyalty(plotter, victim, -20);
    prestige(victim, +1);
    convictPlotter(e, HaremOffence::assault, victim, plotter);
}

/// What a rival's plot does to a consort: illness up to degree 3, disgrace above.
void consortSuffersPlot(const Effect& e) {
    const int victim = e.arg(3), senior = e.arg(5), degree = e.arg(6);
    if (degree > 3) {
        prestige(victim, -3);
        if (dns::checklive(senior)) {
            loyalty(victim, senior, -5);
            loyalty(senior, victim, -3);
        }
        return;
    }
    if (e.arg(7) == 1) lostmemory(who(victim));
    e.sicken(victim);
}

/// The player spares the victim the harm.
void consortSuffersPlotWithPlayer(const Effect& e) {
    const int victim = e.arg(3);
    gratitude(victim, +30);
    meet(victim);
}

/// The player comforts an embittered consort.
void consortBroodsWithPlayer(const Effect& e) {
    const int consort = e.arg(3);
    infamy(consort, -5);
    meet(consort);
    gratitude(consort, +9);
}

/// The ruler takes a consort.
void becomesConsort(const Effect& e) {
    const int ruler = e.arg(3), consort = e.arg(5), higherRank = e.arg(6);
    who(consort).marryyear = 0;
    releasePartner(consort);
    who(consort).setPar(-1);
    enterPalace(e, ruler, consort, higherRank == 1 ? Office::nobleConsort : Office::consort, +10);
    who(consort).setPar(dns::kingid());
    rulerLearns();
    enrolMaids(consort);
}

/// The ruler takes a wife.
void becomesEmpress(const Effect& e) {
    const int ruler = e.known(3), bride = e.known(5);
    rulerLearns();
    who(ruler).marryyear = 0;
    who(bride).marryyear = 0;
    releasePartner(bride);
    wed(bride, ruler);
    enterPalace(e, ruler, bride, Office::empress, +20);
    enrolMaids(bride);
    for (const int wife : dns::getallwife(/*checkleave=*/false)) {
        if (wife != bride && dns::checklive(wife)) loyalty(wife, bride, -10);
    }
}

/// The player keeps a woman out of the palace for good.
void keptOutOfPalace(const Effect& e) { storyFlag(keyOf("cantconc", e.arg(5))); }

/// A consort seeks the ruler's favour.
void consortCourtsRuler(const Effect& e) {
    const int consort = e.arg(3);
    fondness(consort, dns::kingid(), +5);
    loyalty(consort, dns::kingid(), +5);
    Ints rivals = dns::getallwife(/*checkleave=*/false);
    rivals.remove(consort);
    for (const int rival : rivals) loyalty(rival, consort, -3, mild);
}

/// The player draws the ruler's attention away.
void consortCourtsRulerWithPlayer(const Effect& e) {
    const int consort = e.arg(3);
    loyalty(dns::kingid(), player, +3);
    if (loveOf(dns::kingid(), player) >= 1) love(dns::kingid(), player, +5);
    loyalty(consort, player, -5);
    meet(consort);
}

/// The free palace doctor most loyal to a patient, or else any of them.
int doctorTrustedBy(int patient) {
    int best = -1, bestLoyalty = -1;
    for (const int doctor : dns::jobp(Office::palaceDoctor)) {
        if (!isFree(doctor) || loyaltyOf(doctor, patient) <= bestLoyalty) continue;
        best = doctor;
        bestLoyalty = loyaltyOf(doctor, patient);
    }
    return best != -1 ? best : dns::randomjobp(Office::palaceDoctor);
}

/// A consort has a palace physician tamper with a rival's medicine.
void consortBribesPhysician(const Effect& e) {
    const int bribed = e.arg(4), victim = e.arg(6), harm = e.arg(7);
    const int doctor = doctorTrustedBy(victim);
    const bool foundOut = who(doctor).e(Skill::medicine) > who(bribed).e(Skill::medicine);
    e.match(Event::tamperedMedicineOutcome, titled(victim), doctor, harm, foundOut ? 1 : 0, bribed);
}

/// The player uncovers the plot; the physician pays with his life.
void consortBribesPhysicianWithPlayer(const Effect& e) {
    const int plotter = e.arg(3), bribed = e.arg(4), victim = e.arg(6);
    meet(plotter, victim);
    loyalty(plotter, player, -50);
    gratitude(victim, +60);
    loyalty(bribed, player, -50);
    loyalty(victim, plotter, -50);
    loyalty(victim, bribed, -30);
    loyalty(bribed, plotter, -100);
    prestige(player, +1);
    e.record(Event::putToDeath, titled(bribed));
    convictPlotter(e, HaremOffence::harmingHeir, victim, plotter);
}

/// The awakened victim uncovers the plot.
void consortBribesPhysicianAwakened(const Effect& e) {
    const int plotter = e.arg(3), bribed = e.arg(4), victim = e.arg(6);
    loyalty(victim, plotter, -50);
    loyalty(victim, bribed, -30);
    loyalty(plotter, bribed, -50);
    loyalty(plotter, victim, -30);
    loyalty(bribed, victim, -50);
    loyalty(bribed, plotter, -100);
    prestige(victim, +1);
    e.record(Event::putToDeath, titled(bribed));
    convictPlotter(e, HaremOffence::harmingHeir, victim, plotter);
}

/// Another physician examines a consort's tampered medicine.
void tamperedMedicineOutcome(const Effect& e) {
    const int consort = e.arg(3), doctor = e.arg(4), foundOut = e.arg(6);
    if (foundOut == 0) {
        e.sicken(consort);
        return;
    }
    loyalty(consort, doctor, +30);
    if (fallsFor(consort, doctor)) loyalty(consort, doctor, +20, mild);
    cure(consort);
}

/// The player notices what is in the medicine.
void tamperedMedicineOutcomeWithPlayer(const Effect& e) {
    const int consort = e.arg(3);
    gratitude(consort, +30);
    meet(consort);
    cure(consort);
    prestige(player, +1);
}

/// A consort spreads a slander about a rival.
void consortSlandersRival(const Effect& e) {
    const int victim = e.arg(5), slander = e.arg(6);
    prestige(victim, -10);
    e.record(Event::rebukedAtCourt, titled(victim), slander);
}

/// The player refutes the slander.
void consortSlandersRivalWithPlayer(const Effect& e) {
    const int slanderer = e.arg(3), victim = e.arg(5);
    meet(slanderer, victim);
    loyalty(slanderer, player, -10);
    gratitude(victim, +12);
    loyalty(victim, slanderer, -10);
    prestige(slanderer, -5);
    prestige(player, +1);
}

/// The awakened victim refutes the slander.
void consortSlandersRivalAwakened(const Effect& e) {
    const int slanderer = e.arg(3), victim = e.arg(5);
    mutual(slanderer, victim, -10);
    prestige(slanderer, -5);
    prestige(victim, +1);
}

/// The ruler slights a wife whose family is too mighty.
void rulerSlightsEmpress(const Effect& e) {
    const int ruler = e.arg(3), wife = e.arg(5);
    loyalty(wife, ruler, -5);
    prestige(wife, -2);
    rulerLearns();
}

/// The ruler demotes his wife or first consort.
void consortDemoted(const Effect& e) {
    const int ruler = e.arg(2), consort = e.arg(3), rank = e.arg(4);
    who(consort).setJob(Office::consort);
    who(consort).setPar(-1);
    if (rank != 0) {
        prestige(consort, -30);
        fondness(consort, ruler, -30);
        loyalty(consort, ruler, -30, mild);
    } else {
        prestige(consort, -100);
        love(consort, ruler, -100);
        loyalty(consort, ruler, -100);
        who(ruler).setPar(-1);
    }
    rulerLearns();
}

/// The ruler favours a consort, and the wives who care for him resent her.
void rulerFavoursConsort(const Effect& e) {
    const int ruler = e.arg(3), consort = e.arg(5);
    warm(consort, ruler, +10);
    prestige(consort, +1);
    Ints rivals = dns::getallwife(/*checkleave=*/true);
    rivals.remove(consort);
    for (const int rival : rivals) {
        if (loyaltyOf(rival, dns::kingid()) >= 1 && loveOf(rival, dns::kingid()) >= 1) loyalty(rival, consort, -10);
    }
    rulerLearns();
}

constexpr Row rows[] = {
    {Event::consortPoisonsRival, consortPoisonsRival},
    {withPlayer(Event::consortPoisonsRival), consortPoisonsRivalWithPlayer},
    {awakened(Event::consortPoisonsRival), consortPoisonsRivalAwakened},
    {Event::consortSuffersPlot, consortSuffersPlot},
    {withPlayer(Event::consortSuffersPlot), consortSuffersPlotWithPlayer},
    {withPlayer(Event::consortBroods), consortBroodsWithPlayer},
    {Event::becomesConsort, becomesConsort},
    {Event::becomesEmpress, becomesEmpress},
    {withPlayer(Event::becomesConsort), keptOutOfPalace},
    {withPlayer(Event::becomesEmpress), keptOutOfPalace},
    {Event::consortCourtsRuler, consortCourtsRuler},
    {withPlayer(Event::consortCourtsRuler), consortCourtsRulerWithPlayer},
    {Event::consortBribesPhysician, consortBribesPhysician},
    {withPlayer(Event::consortBribesPhysician), consortBribesPhysicianWithPlayer},
    {awakened(Event::consortBribesPhysician), consortBribesPhysicianAwakened},
    {Event::tamperedMedicineOutcome, tamperedMedicineOutcome},
    {withPlayer(Event::tamperedMedicineOutcome), tamperedMedicineOutcomeWithPlayer},
    {Event::consortSlandersRival, consortSlandersRival},
    {withPlayer(Event::consortSlandersRival), consortSlandersRivalWithPlayer},
    {awakened(Event::consortSlandersRival), consortSlandersRivalAwakened},
    {Event::rulerSlightsEmpress, rulerSlightsEmpress},
    {Event::consortDemoted, consortDemoted},
    {Event::rulerFavoursConsort, rulerFavoursConsort},
};

} // namespace

Rows haremRows() { return rows; }

} // namespace effects
