// When the past life's events come again: the inner palace: consorts, their friendships and their feuds.
#include "characters/influence.h"
#include "characters/names.h"
#include "families/households.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether two consorts are on good terms, and neither remembers the past life.
bool friendlyConsorts(int one, int other) {
    return liveConsorts(one, other) && loyalty(one, other) >= 0 && loyalty(other, one) >= 0 && !awake(one, other);
}

/// Whether nothing keeps the ruler from taking this bride.
bool rulerMayWed(int bride) {
    if (!live(bride) || !canmarry(who(bride))) return false;
    if (story(StoryMark::playerSavedRuler) && loyalty(ruler(), player) > 99) return false;
    return !story(keyOf("cantconc", bride)) && !inLove(ruler(), player) && !dns::checklive1(partner(ruler()));
}

/// Whether the bride is the candidate of a grandee whose house has no daughter among the ruler's wives yet.
bool isCandidateOf(int grandee, int bride) {
    const std::string house = dns::renamel(grandee);
    for (const int wife : dns::getallwife(/*checkleave=*/false)) {
        if (dns::renamel(wife) == house) return false;
    }
    return dns::getfamidaughter(grandee) == bride;
}

/// Whether the first consort bears the second a grudge and outranks her.
bool outranksFoe(int consort, int rival) {
    return liveConsorts(consort, rival) && loyalty(consort, rival) < 0 && rankLevel(consort) < rankLevel(rival);
}

/// The palace doctor who is most attached to the consort, and more so than to her rival; -1 for none.
int doctorToBribe(int consort, int rival) {
    int chosen = -1, highest = -1;
    for (const int doctor : dns::jobp(Office::palaceDoctor)) {
        if (!atLeisure(doctor) || loyalty(doctor, rival) >= 70) continue;
        const int attachment = loyalty(doctor, consort);
        if (attachment <= highest || attachment <= loyalty(doctor, rival)) continue;
        chosen = doctor;
        highest = attachment;
    }
    return chosen;
}

/// Of the ruler's wives who dislike a maid's mistress, the one the maid likes best; -1 for none.
int wifeToTell(int maid, int mistress) {
    int chosen = -1, highest = -99;
    for (const int wife : dns::getallwife(/*checkleave=*/false)) {
        if (!live(wife) || loyalty(wife, mistress) >= 0 || loyalty(maid, wife) <= highest) continue;
        chosen = wife;
        highest = loyalty(maid, wife);
    }
    return chosen;
}

/// A consort has something slipped into a rival's food.
void consortPoisonsRival(Plan& plan) {
    const int consort = plan[6], rival = plan[8];
    if (!liveConsorts(consort, rival) || loyalty(consort, rival) >= 0) return plan.cancel();
    plan.endUnlessAwake(rival);
}

/// Two people practise a skill together.
void practiseTogether(Plan& plan) {
    const int learner = plan[6], companion = plan[8];
    if (!friendlyConsorts(learner, companion)) return plan.cancel();
    plan.end();
}

/// An embittered consort broods alone.
void consortBroods(Plan& plan) {
    const int consort = plan[6];
    if (!liveConsorts(consort) || who(consort).blacknum < 90 || awake(consort)) return plan.cancel();
    if (loyalty(consort, player) < 0) plan.block();
    plan.end();
}

/// The ruler takes a consort.
void becomesConsort(Plan& plan) {
    const int bride = plan[8];
    if (!swaysRuler()) plan.block();
    if (!rulerMayWed(bride)) return plan.cancel();
    for (int rank = 1; rank <= 4; ++rank) {
        if (isCandidateOf(mightiest(rank), bride)) return plan.end();
    }
    plan.cancel();
}

/// The ruler takes a wife.
void becomesEmpress(Plan& plan) {
    const int bride = plan[8];
    if (eff(player) < eff(ruler())) plan.block();
    if (!rulerMayWed(bride) || has(ruler(), Flag::playersLover) || !isCandidateOf(mightiest(), bride))
        return plan.cancel();
    plan.end();
}

/// A consort seeks the ruler's favour.
void consortCourtsRuler(Plan& plan) {
    const int consort = plan[6];
    if (!swaysRuler()) plan.block();
    if (!liveConsorts(consort) || loyalty(consort, ruler()) < 0 || awake(consort)) return plan.cancel();
    plan.end();
}

/// A consort has a palace physician tamper with a rival's medicine.
void consortBribesPhysician(Plan& plan) {
    const int consort = plan[6], rival = plan[9];
    if (!liveConsorts(consort, rival) || loyalty(consort, rival) >= 0) return plan.cancel();
    if (!plan.due()) return;
    const int doctor = doctorToBribe(consort, rival);
    if (doctor == -1) return plan.cancel();
    plan.carry(7, doctor);
    plan.endUnlessAwake(rival);
}

/// Another physician examines a consort's tampered medicine.
void tamperedMedicineOutcome(Plan& plan) {
    const int guiltyDoctor = plan[10];
    if (!live(guiltyDoctor)) return plan.cancel();
    if (betterAt(Skill::medicine, guiltyDoctor, player)) plan.block();
}

/// A consort spreads a slander about a rival.
void consortSlandersRival(Plan& plan) {
    const int consort = plan[6], rival = plan[8];
    if (!liveConsorts(consort, rival) || loyalty(consort, rival) >= 1) return plan.cancel();
    if (awake(rival)) return plan.block();
    plan.end();
}

/// The ruler slights a wife whose family is too mighty.
void rulerSlightsEmpress(Plan& plan) {
    const int wife = plan[8];
    plan.block();
    if (!live(wife) || partner(wife) != ruler() || eff(mightiest()) < eff(ruler()) - 1000 ||
        getpowerpfamiindex(who(wife)) != 0)
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler demotes his wife or first consort.
void consortDemoted(Plan& plan) {
    const int consort = plan[6];
    plan.block();
    if (!live(consort) || partner(consort) != ruler() ||
        !oneOf(job(consort), {Office::empress, Office::nobleConsort}) || loyalty(consort, ruler()) >= 10)
        return plan.cancel();
    if (std::ranges::any_of(getsfamisex3(who(consort)), isMighty)) plan.cancel();
}

/// The ruler spends the night with a consort of mighty family.
void rulerFavoursConsort(Plan& plan) {
    const int consort = plan[8];
    plan.block();
    if (!live(consort) || partner(consort) != ruler() || !inRange(getpowerpfamiindex(who(consort)), 1, 4))
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// A consort passes the time with her maid.
void consortChatsWithMaid(Plan& plan) {
    const int consort = plan[6], maid = plan[7];
    plan.block();
    if (!live(maid) || !liveConsorts(consort) || loyalty(consort, maid) < 0 || awake(consort) ||
        masterOf(maid) != consort)
        return plan.cancel();
    plan.end();
}

/// A senior consort has a rival's maid beaten.
void consortPunishesRivalsMaid(Plan& plan) {
    const int consort = plan[6], rival = plan[8];
    if (!outranksFoe(consort, rival)) return plan.cancel();
    if (!plan.due()) return;
    for (const int maid : who(rival).employee) {
        if (!live(maid) || job(maid) != Office::palaceMaid) continue;
        plan.carry(9, maid);
        return plan.endUnlessAwake(rival);
    }
    plan.cancel();
}

/// A senior consort humiliates a rival.
void consortHumiliatesRival(Plan& plan) {
    const int consort = plan[6], rival = plan[8];
    if (!outranksFoe(consort, rival) || awake(consort)) return plan.cancel();
    plan.end();
}

/// Two consorts keep each other company.
void consortsKeepCompany(Plan& plan) {
    const int one = plan[6], other = plan[8], pastime = plan[9];
    if (!friendlyConsorts(one, other)) return plan.cancel();
    if (!plan.due()) return;
    if (pastime == 0) {
        if (rankLevel(other) < rankLevel(one)) plan.carry(9, 1);
        const int hobby = who(other).hobby0();
        if (oneOf(hobby,
                  {Skill::music, Skill::literature, Skill::dance, Skill::wine, Skill::painting, Skill::cooking})) {
            plan.carry(10, hobby);
        } else {
            plan.carry(9, 1);
        }
    }
    plan.carry(11, loyalty(one, player) < 1 ? other : one);
    plan.end();
}

/// A consort receives a relative.
void consortReceivesKin(Plan& plan) {
    const int consort = plan[6], relative = plan[8];
    if (!live(relative) || !liveConsorts(consort) || awake(consort, relative) || lowborn(relative))
        return plan.cancel();
    if (loyalty(consort, relative) < 0 || loyalty(relative, consort) < 0 || !atHome(relative) || male(relative))
        return plan.cancel();
    plan.end();
}

/// A consort longs for her family.
void consortMissesHome(Plan& plan) {
    const int consort = plan[6];
    if (!liveConsorts(consort) || awake(consort)) return plan.cancel();
    plan.end();
}

/// A death or a change of ruler brings someone a new title.
void receivesNewTitle(Plan& plan) {
    const int consort = plan[5];
    plan.block();
    if (!live(consort)) plan.cancel();
}

/// A consort summons a court master of music or dance.
void artistServesConsort(Plan& plan) {
    const int consort = plan[6], artist = plan[8];
    if (!liveConsorts(consort) || !live(artist) || !courtArtist(artist) || loyalty(consort, artist) < 0 ||
        awake(consort))
        return plan.cancel();
    if (loyalty(consort, player) < 0) plan.block();
    plan.end();
}

/// A maid tells a rival of her mistress's secret.
void maidBetraysMistress(Plan& plan) {
    const int maid = plan[6], mistress = plan[10];
    if (!live(maid) || !liveConsorts(mistress) || loyalty(maid, mistress) >= 0 || masterOf(maid) != mistress)
        return plan.cancel();
    if (job(maid) != Office::palaceMaid || !live(belovedOf(mistress)) || awake(maid)) return plan.cancel();
    if (!plan.due()) return;
    const int rival = wifeToTell(maid, mistress);
    if (rival == -1) return plan.cancel();
    plan.carryTitled(8, rival);
    plan.end();
}

/// The dowager arranges the year-end banquet.
void yearEndBanquetOrdered(Plan& plan) {
    const int office = plan[5], dowager = plan[6];
    if (!live(dowager) || job(dowager) != office) return plan.cancel();
    plan.endByChoice();
}

constexpr Condition conditions[] = {
    {Event::consortPoisonsRival, consortPoisonsRival},
    {Event::practiseTogether, practiseTogether},
    {Event::consortBroods, consortBroods},
    {Event::becomesConsort, becomesConsort},
    {Event::becomesEmpress, becomesEmpress},
    {Event::consortCourtsRuler, consortCourtsRuler},
    {Event::consortBribesPhysician, consortBribesPhysician},
    {Event::tamperedMedicineOutcome, tamperedMedicineOutcome},
    {Event::consortSlandersRival, consortSlandersRival},
    {Event::rulerSlightsEmpress, rulerSlightsEmpress},
    {Event::consortDemoted, consortDemoted},
    {Event::rulerFavoursConsort, rulerFavoursConsort},
    {Event::consortChatsWithMaid, consortChatsWithMaid},
    {Event::consortPunishesRivalsMaid, consortPunishesRivalsMaid},
    {Event::consortHumiliatesRival, consortHumiliatesRival},
    {Event::consortsKeepCompany, consortsKeepCompany},
    {Event::consortReceivesKin, consortReceivesKin},
    {Event::consortMissesHome, consortMissesHome},
    {Event::receivesNewTitle, receivesNewTitle},
    {Event::artistServesConsort, artistServesConsort},
    {Event::maidBetraysMistress, maidBetraysMistress},
    {Event::yearEndBanquetOrdered, yearEndBanquetOrdered},
};

} // namespace

Conditions haremConditions() { return conditions; }

} // namespace planned
