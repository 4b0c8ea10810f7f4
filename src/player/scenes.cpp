/*
 * Runs one meeting through a fixed ladder of scenes and stops at the first that claims it. Chance
 * interruptions by rivals and by a favourite's enemy come before the player's own mark on the
 * person is looked at. The handlers after that share one Meeting, which holds the person, the
 * place and the company. The helpers at the end settle money, custom and censure for such scenes.
 */
#include "player/scenes.h"

#include "characters/status.h"
#include "offices/petitions.h"
#include "state/calendar.h"
#include "state/purse.h"
#include "state/stores.h"

namespace {

/// Monks, and the people whose part in the story is above such things, never squabble over the player.
bool isAboveRivalry(const person& p) {
    return p.job() == Office::monk ||
           oneOf(p.id, {Cast::protector, Cast::ruler, Cast::avenger, Cast::attendant, Cast::spymaster});
}

/// An admirer of the player, other than `p`, who passes `test` and happens by; -1 for none.
template <class Test>
int drawRival(const person& p, Test test) {
    // Candidates are tried in the order of `relove`, each with a separate 10% draw, and the first
    // success wins: two who qualify give 1 - 0.9 * 0.9 = 19% together.
    for (const auto& [id, love] : thePlayer().relove) {
        if (love < 70 || !isFree(id) || id == p.id) continue;
        const person& rival = who(id);
        if (isAdult(rival) && inCapital(rival) && !isAboveRivalry(rival) && test(rival) && chance(0.1F)) return id;
    }
    return -1;
}

// Returns nothing because the meeting goes on after it, whereas rivalSees ends the meeting.
void partnerMaySee(person& beloved) {
    const int id = thePlayer().par();
    if (!dns::checklive(id) || id == beloved.id || !inCapital(who(id)) || !chance(0.1F)) return;
    person& partner = who(id);
    record(Event::seenWithBeloved, titled(partner), titled(beloved), 0);
    addlo0(partner, Cast::player, -5, mild);
    addlo0(partner, beloved.id, -5, mild);
    if (lovesPlayer(partner)) ++partner.blacknum;
}

bool rivalSees(person& beloved) {
    if (!chance(0.1F)) return false;
    const int rival = drawRival(beloved, [](const person&) { return true; });
    if (rival == -1) return false;
    record(Event::seenWithBeloved, titled(rival), titled(beloved), 1);
    addlo0(who(rival), beloved.id, -3);
    return true;
}

bool admirersClash(person& admirer) {
    if (isDisliked(admirer) || !lovesPlayer(admirer) || isAboveRivalry(admirer) || !chance(0.1F)) return false;
    const int id = drawRival(admirer, [&](const person& other) { return isjian(other) == isjian(admirer); });
    if (id == -1) return false;
    person& rival = who(id);
    enum { seesAmulet, shoving, sameCakes, disputedSeat, byTemper };
    int scene = drawInt(0, 5);
    // Temper shifts the scene number: a temper of 2 turns 4 into 6, which is not in the list
    // below, so nobody can faint. A temper of 0 leaves 4, which is.
    if (scene == byTemper) scene += admirer.cha();
    if (scene == seesAmulet && !rival.has(Flag::keepsakeShared)) scene = sameCakes;
    record(Event::admirerMeetsRival, titled(admirer), titled(rival), scene);
    acquaint(admirer);
    acquaint(rival);
    addlo0(admirer, id, -5, mildPersonal);
    addlo0(rival, admirer.id, -5, mildPersonal);
    if (!oneOf(scene, {shoving, disputedSeat, byTemper})) return true;
    if (admirer.has(Tag::frail)) {
        record(Event::frailRivalFaints, admirer.id, id);
    } else if (rival.has(Tag::frail)) {
        record(Event::frailRivalFaints, id, admirer.id);
    }
    return true;
}

bool favouritesEnemyInterferes(const Meeting& meeting) {
    person& favourite = meeting.other;
    if (!isClose(favourite) || !chance(0.1F)) return false;
    for (const int id : meeting.present) {
        // Loyalty of -30 or lower makes an enemy of the favourite. The regard lost below is the
        // speaker's, not the favourite's.
        if (who(id).getloyalty(favourite.id) > -30 || !chance(0.1F)) continue;
        record(Event::warnedAgainstFavourite, titled(id), titled(favourite));
        addRegard(who(id), -3, mild);
        return true;
    }
    return false;
}

} // namespace

bool dns::checkonstar3(int tid, int lo, const Ints& cc) {
    person& p = who(tid);
    const Meeting meeting{p, lo, cc};
    if (isBeloved(p)) {
        partnerMaySee(p);
        if (rivalSees(p)) return true;
    }
    if (admirersClash(p) || favouritesEnemyInterferes(meeting)) return true;
    if (isDisliked(p)) {
        spiteDisliked(meeting);
        return true;
    }
    // The result is final: if she cannot pay, the meeting ends with false and no later scene is
    // tried.
    if (isBeloved(p) && chance(0.3F) && etime != DayPart::evening) return courtBeloved(meeting);
    if (meetLover(meeting)) return true;
    if (tid != Cast::dowager && isClose(p) && chance(0.3F)) return keepFavouriteCompany(meeting);
    return meetAcquaintance(meeting);
}

void countCustom(int place) {
    if (place == Outing::tavern) dns::ints.add(tavernCustom, 1);
    if (place == Outing::treasureShop) dns::ints.add(treasureShopCustom, 1);
}

bool spend(int price, int needed) {
    // `needed` is what she must hold, not what she pays: spend(50) with 80 in hand fails and takes
    // nothing, while with 100 it takes 50.
    if (root::money() < needed) return false;
    root::addMoney(-price);
    return true;
}

void riskCensure(int place, bool paid) {
    if (place == Outing::musicHouse) dns::checkapplyhid(Offence::revelry, -1);
    if (paid) dns::checkapplyhid(Offence::extravagance, -1);
}

int artOf(const person& p) {
    // Relies on the pupils' offices running in the same order as the finished artists', so
    // musicPupil + 1 maps to musician + 1. Other jobs below musicPupil come back unchanged.
    return p.job() < Office::musicPupil ? p.job() : p.job() - (Office::musicPupil - Office::musician);
}

bool isMusicPupil(const person& p) { return inRange(p.job(), Office::musicPupil, Office::dancePupil); }
