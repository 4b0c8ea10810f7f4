#include "offices/holders.h"
#include "offices/throne.h"
#include "player/company.h"
#include "player/confidences.h"
#include "player/lessons.h"
#include "player/places.h"
#include "player/pursuits.h"
#include "player/scenes.h"
#include "player/treatment.h"
#include "state/purse.h"
#include "state/stores.h"

namespace {

bool purseIsEmpty() { return root::money() <= 499; }

void fillPurse(person& giver) {
    root::addMoney(drawInt(100, 1000));
    record(Event::givenPocketMoney, titled(giver));
}

/// The dowager or the ruler, if at all fond of the player, may have put something by for her.
bool elderGivesTreat(person& elder) {
    if (regardOf(elder) < 1 || !chance(0.5F)) return false;
    record(Event::elderFavoursPlayer, elder.job(), elder.id, drawInt(0, 3));
    return true;
}

void meetDowager(person& dowager) {
    if (dns::checkheal(dowager.id) || dns::checksublo(dowager.id, Outing::dowagerPalace)) return;
    if (purseIsEmpty()) return fillPurse(dowager);
    if (dowager.onstar() == Star::close && chance(0.3F)) {
        dns::addhidskill(Skill::intrigue, 1);
        record(Event::dowagerTeachesStatecraft, titled(dowager), drawInt(0, 4));
        return;
    }
    if (elderGivesTreat(dowager) || isDisliked(dowager)) return;
    constexpr int knowsHerselfOutgrown = 99;
    int scene = drawInt(0, 5);
    if (thePlayer().skill(Skill::intrigue) >= 8 && chance(0.1F)) scene = knowsHerselfOutgrown;
    record(Event::attendsDowager, dowager.job(), dowager.id, scene);
    addRegard(dowager, +3, personal);
}

void meetDowagersEunuch(person& eunuch) {
    if (dns::checkaddsubject(eunuch.id) || !isClose(eunuch) || regardOf(eunuch) < -29 || !chance(0.1F)) return;
    record(Event::noticesDowagersAttendant, titled(eunuch));
    acquaint(eunuch);
    addRegard(eunuch, +3, mildPersonal);
}

void meetDowagersServant(person& servant) {
    if (isDisliked(servant)) {
        harryServant(servant, drawInt(0, 6), /*harshLoss=*/-8, /*mildLoss=*/-5);
    } else if (isClose(servant) && chance(0.3F)) {
        record(Event::kindToServant, titled(servant), drawInt(0, 3));
        acquaint(servant);
        addRegard(servant, +3, mildPersonal);
        mayFallForPlayer(servant, +3, tentative);
    } else if (regardOf(servant) >= -29) {
        record(Event::dowagersServantAttends, titled(servant), drawInt(0, 4));
        acquaint(servant);
        addRegard(servant, +3, mild);
    }
}

bool isFond(const person& ruler) { return lovesPlayer(ruler) || regardOf(ruler) >= 70; }

void coldShoulderRuler(person& ruler, int place) {
    if (!chance(0.3F)) return;
    if (isFond(ruler)) {
        record(Event::rulerSeeksColdPlayer, titled(ruler), place == Outing::court ? drawInt(1, 3) : drawInt(0, 2));
    } else {
        record(Event::snubsRuler, titled(ruler), drawInt(0, 4));
    }
    addRegard(ruler, -3, mildPersonal);
}

/// The player teaches the ruler the first art in which she is ahead of him; intrigue she keeps to herself.
bool tutorRuler(person& ruler) {
    for (int skill = 0; skill < person::skillCount; ++skill) {
        if (skill == Skill::intrigue || thePlayer().e(skill) <= ruler.e(skill)) continue;
        record(Event::tutorsRuler, titled(ruler), skill);
        ruler.adde(skill, 1);
        addRegard(ruler, +3, personal);
        return true;
    }
    return false;
}

void meetRulerInStudy(person& ruler) {
    if (isPlayersLover(ruler) && chance(0.3F)) {
        record(Event::rulerCourtsPlayer, titled(ruler));
        return warmLover(ruler);
    }
    if (isClose(ruler) && chance(0.5F) && tutorRuler(ruler)) return;
    if (isFond(ruler) && chance(0.7F)) {
        enum { behindDowagersBack = 1, empireCanWait = 5 };
        const int scene = drawInt(0, 5);
        record(Event::rulerShowsFondness, titled(ruler), scene == behindDowagersBack ? empireCanWait : scene);
    } else if (elderGivesTreat(ruler)) {
        return;
    } else {
        // Only a weak ruler needs comforting.
        const int scene = isClose(ruler) ? drawInt(0, ruler.eff > 1999 ? 2 : 5) : 0;
        record(Event::keepsRulerCompany, titled(ruler), scene);
    }
    addRegard(ruler, +3, mildPersonal);
}

void meetRuler(person& ruler, int place) {
    if (dns::checkheal(ruler.id) || dns::checksublo(ruler.id, place)) return;
    if (isDisliked(ruler)) {
        if (purseIsEmpty() && regardOf(ruler) >= 70) return fillPurse(ruler);
        return coldShoulderRuler(ruler, place);
    }
    if (place == Outing::court) return meetRulerInStudy(ruler);
    if (isFond(ruler)) {
        record(Event::rulerShowsFondness, titled(ruler), drawInt(0, 5));
    } else {
        record(Event::greetsRulerAtDowagers, titled(ruler));
    }
    addRegard(ruler, +3, mildPersonal);
}

} // namespace

void callOnDowager() {
    if (thePlayer().age() >= 14 && !dns::flags[StoryMark::dowagerReceivedPlayer] && isFree(Cast::dowager)) {
        dns::flags.set(StoryMark::dowagerReceivedPlayer, true);
        record(Event::dowagersAudience, titled(Cast::dowager), Office::royalPrincess, Cast::player);
        return;
    }
    Ints present = frequenters(Outing::dowagerPalace);
    const int met = dns::gettid(present, Outing::dowagerPalace);
    if (met == -1) {
        record(Event::quietCallOnDowager, who(Cast::dowager).job(), Cast::dowager);
        return;
    }
    person& p = who(met);
    if (met == Cast::dowager) return meetDowager(p);
    if (met == dns::kingid()) return meetRuler(p, Outing::dowagerPalace);
    if (p.master != Cast::dowager) return meetAsUsual({p, Outing::dowagerPalace, present});
    if (dns::checkhobby(met, Outing::dowagerPalace)) return;
    if (p.job() == Office::eunuch) return meetDowagersEunuch(p);
    meetDowagersServant(p);
}

void attendCourt() {
    Ints present = frequenters(Outing::court);
    const int met = dns::gettid(present, Outing::court);
    if (staysAlone(met)) {
        record(Event::idleAtCourt, dns::cancontrlking(/*withmo=*/false) ? 0 : 1);
    } else if (met == dns::kingid()) {
        meetRuler(who(met), Outing::court);
    } else {
        meetAsUsual({who(met), Outing::court, present});
    }
}
