/*
 * Plays out one stretch of time that the player spends at home. `spendTimeAtHome` draws whom she
 * meets and hands over to the first scene that fits, so the order of its tests decides who gets
 * which scene. Each helper records its event and moves the other person's feelings. Whoever has no
 * scene of their own goes on to `checkonstar3`, along with the list of those present.
 */
#include "offices/holders.h"
#include "player/company.h"
#include "player/lessons.h"
#include "player/places.h"
#include "player/pursuits.h"
#include "player/scenes.h"
#include "player/suitors.h"
#include "state/calendar.h"
#include "state/purse.h"
#include "state/stores.h"

namespace {

/// A pastime that suits the hour, the season and the purse.
int drawPastime() {
    // `brazier` is 10, beyond the draw, and only ever replaces the carp pond from the eleventh
    // month to the first. Treasures need 10000 in the purse: with 5000 the player turns to the old
    // chests, with 500 to the accounts.
    enum { oldChests, accounts, nap, treasures = 5, carpPond = 8, stars, brazier };
    const int pastime = drawInt(0, 9);
    if (pastime == carpPond && !inRange(dns::emon, 2, 10)) return brazier;
    if (pastime == treasures && root::money() < 10000) return root::money() < 1000 ? accounts : oldChests;
    if (pastime == nap && dns::etime == DayPart::evening) return stars;
    return pastime;
}

void rulerComesAtNight(person& ruler) {
    const bool turnedAway = isDisliked(ruler);
    if (turnedAway) {
        addRegard(ruler, -3, mildPersonal);
    } else {
        addlo0(ruler, Cast::player, +5, personal);
        addAffection(ruler, +5);
    }
    record(Event::rulerStaysTheNight, Office::ruler, ruler.id, turnedAway);
}

void timeWithBelovedAttendant(person& attendant) {
    if (chance(0.5F)) {
        record(Event::tenderMomentWithAttendant, attendant.id);
        addRegard(attendant, +3, personal);
        addAffection(attendant, +3);
        return;
    }
    const float cooking = thePlayer().skill(Skill::cooking);
    // Skill 5 gives mastery 1, and so +6 to both loyalty and love. The skill is read before this
    // cooking adds to it.
    const int mastery = cooking >= 7 ? 2 : cooking >= 4 ? 1 : 0;
    const int gain = at(std::array{3, 6, 10}, mastery);
    addRegard(attendant, gain, personal);
    addAffection(attendant, gain);
    record(Event::cooksForBelovedAttendant, titled(attendant), mastery);
    dns::addhidskill(Skill::cooking, 1);
}

void practiseWithAttendant(person& attendant) {
    enum { losesAtChess = 1, rides, winsAtChess };
    int scene = drawInt(0, 3);
    // From chess skill 4 on the player no longer loses, so scene 1 turns into 3. Any scene but
    // riding, the unnamed 0 included, trains chess.
    if (scene == losesAtChess && thePlayer().skill(Skill::chess) >= 4) scene = winsAtChess;
    dns::addhidskill(scene == rides ? Skill::riding : Skill::chess, 1);
    addRegard(attendant, +3, personal);
    mayFallForPlayer(attendant, +3);
    record(Event::practisesWithAttendant, titled(attendant), scene);
}

void meetAttendant(person& attendant) {
    if (isDisliked(attendant)) {
        record(Event::harriesAttendant, titled(attendant), drawInt(0, 4));
        addRegard(attendant, -3, mildPersonal);
    } else if (dns::etime == DayPart::evening && isPlayersLover(attendant)) {
        warmLover(attendant);
        noteCompanionOfTheNight(attendant);
        record(Event::nightWithAttendant, attendant.job(), attendant.id);
    } else if (isBeloved(attendant) && chance(0.3F)) {
        timeWithBelovedAttendant(attendant);
    } else if (isClose(attendant)) {
        practiseWithAttendant(attendant);
    }
}

void meetCaptive(person& captive) {
    if (isDisliked(captive) && !dns::flags[StoryMark::playerTurnedOnCaptive]) {
        record(Event::turnsOnHouseGuest, Office::captive, captive.id);
        // Set together with the event, so that the scene is not told a second time.
        dns::flags.set(StoryMark::playerTurnedOnCaptive, true);
    } else if (isClose(captive)) {
        record(Event::timeWithHouseGuest, Office::captive, captive.id, drawInt(0, 4));
        acquaint(captive);
        addRegard(captive, +10, personal);
        mayFallForPlayer(captive, +10);
    }
}

/// The dowager's old servant mostly keeps out of sight.
void meetOldServant(person& servant) {
    if (!chance(0.1F)) return;
    if (isDisliked(servant)) {
        record(Event::harriesOldServant, titled(servant), drawInt(0, 2));
    } else if (isClose(servant)) {
        record(Event::timeWithOldServant, titled(servant), drawInt(0, 5));
        addRegard(servant, +10, personal);
    }
}

void hearStewardsReport(person& steward) {
    const int favour = isDisliked(steward) ? 0 : isClose(steward) ? 2 : 1;
    record(Event::stewardReports, steward.job(), steward.id, favour);
    acquaint(steward);
}

} // namespace

void spendTimeAtHome() {
    if (hearRulersSuit()) return;
    Ints present = frequenters(Outing::home);
    // Also strikes those who are absent from `present`, which the last call below relies on.
    const int met = dns::gettid(present, Outing::home);
    if (staysAlone(met)) {
        record(Event::pastimeAlone, drawPastime());
        return;
    }
    person& p = who(met);
    // While either of them is under age, the ruler is treated as any other visitor by the tests
    // that follow.
    if (dns::etime == DayPart::evening && met == dns::kingid() && bothAdults(p, Cast::player)) {
        return rulerComesAtNight(p);
    }
    if (dns::checkhobby(met, Outing::home)) return;
    if (met == Cast::attendant) return meetAttendant(p);
    if (p.job() == Office::captive) return meetCaptive(p);
    if (met == Cast::avenger) return meetOldServant(p);
    if (p.job() == Office::steward && chance(0.1F)) return hearStewardsReport(p);
    dns::checkonstar3(met, Outing::home, present);
}
