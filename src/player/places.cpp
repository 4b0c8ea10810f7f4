#include "player/places.h"

#include "offices/holders.h"
#include "player/company.h"
#include "player/lessons.h"
#include "player/pursuits.h"
#include "player/scenes.h"
#include "state/calendar.h"
#include "state/stores.h"

namespace {

/// The keeper of a place may receive the player in person.
bool keeperWelcomes(person& p, int office, int event) {
    if (p.job() != office || isDisliked(p) || !chance(0.1F)) return false;
    record(event, p.job(), p.id, drawInt(0, 2));
    addRegard(p, +3, personal);
    return true;
}

/// The keeper of a place may come out to a regular customer, whoever else is there.
bool keeperTakesNotice(int office, int event, std::string_view custom) {
    const int id = dns::rejobp(office);
    if (dns::ints[custom] < 60 || !isFree(id)) return false;
    person& keeper = who(id);
    if (isDisliked(keeper) || !keeper.has(Flag::metPlayer) || !chance(0.5F)) return false;
    record(event, keeper.job(), id);
    addRegard(keeper, +3, personal);
    acquaint(keeper);
    return true;
}

bool keeperComesOut(int place) {
    if (place == Outing::tavern) {
        return thePlayer().skill(Skill::cooking) >= 3 &&
               keeperTakesNotice(Office::tavernKeeper, Event::tavernKeeperTakesNotice, tavernCustom);
    }
    return place == Outing::treasureShop &&
           keeperTakesNotice(Office::curioDealer, Event::curioDealerTakesNotice, treasureShopCustom);
}

void passTimeAlone(int place) {
    switch (place) {
    case Outing::innerPalace: record(Event::aloneInInnerPalace, drawInt(0, 4)); break;
    case Outing::market: record(Event::aloneInTown, drawInt(3, 6)); break;
    case Outing::lakeside: record(Event::aloneInTown, drawInt(0, 3)); break;
    case Outing::musicHouse: record(Event::aloneAtMusicHouse, drawInt(0, 3)); break;
    case Outing::tavern:
        record(Event::aloneAtWineHouse, drawInt(0, 3));
        dns::ints.add(tavernCustom, 1);
        break;
    case Outing::temple: record(Event::aloneAtTemple, drawInt(0, 3)); break;
    case Outing::treasureShop: record(Event::aloneAtTreasureShop, 0); break;
    }
}

/// Once the player outweighs everyone at court, her protector hands her his following.
bool protectorGivesToken(person& protector) {
    const person& player = thePlayer();
    if (protector.has(Flag::tokenGiven) || regardOf(protector) < 100 || player.eff <= rulerInfluence() ||
        player.eff <= who(dns::powerp[0]).eff || player.skill(Skill::intrigue) < 8) {
        return false;
    }
    protector.addflag(Flag::tokenGiven);
    dns::ints.set(Holding::lateRulersTestament, 1);
    record(Event::protectorGivesToken, protector.job(), protector.id);
    return true;
}

void meetProtector(person& protector) {
    if (chance(0.5F) || protectorGivesToken(protector)) return;
    const auto growCloser = [&] {
        acquaint(protector);
        addRegard(protector, +3, personal);
        addAffection(protector, +3);
    };
    if (isDisliked(protector)) {
        record(Event::shunsProtector, titled(protector));
    } else if (dns::etime == DayPart::evening && lovesPlayer(protector) && isPlayersLover(protector)) {
        record(Event::protectorsEvening, titled(protector));
        growCloser();
    } else if (dns::checkaddsubject(protector.id)) {
        return;
    } else if (isClose(protector) && chance(0.3F) && thePlayer().skill(Skill::cooking) >= 9) {
        record(Event::cooksForProtector, titled(protector), drawInt(0, 8));
        acquaint(protector);
        addRegard(protector, +6, personal);
        mayFallForPlayer(protector, +5);
    } else if (lovesPlayer(protector) && chance(0.3F)) {
        record(Event::admirerLingers, titled(protector), drawInt(0, 3));
        growCloser();
    } else {
        record(Event::callsOnProtector, titled(protector), drawInt(0, 4));
    }
}

/// The imperial garden and the places of the town.
void goOut(int place) {
    Ints present = frequenters(place);
    const int met = dns::gettid(present, place);
    if (keeperComesOut(place)) return;
    if (staysAlone(met)) return passTimeAlone(place);
    if (met == Cast::protector) return meetProtector(who(met));
    meetAsUsual({who(met), place, present});
}

} // namespace

bool staysAlone(int met) { return met == -1 || chance(0.05F); }

void meetAsUsual(const Meeting& meeting) {
    person& p = meeting.other;
    const int place = meeting.place;
    if (place == Outing::temple && keeperWelcomes(p, Office::abbot, Event::abbotWelcomes)) return;
    if (place == Outing::treasureShop && keeperWelcomes(p, Office::curioDealer, Event::curioDealerWelcomes)) return;
    if (dns::checkhobby(p.id, place)) return;
    if (place == Outing::musicHouse && keeperWelcomes(p, Office::musicHouseMaster, Event::musicHouseHeadWelcomes))
        return;
    if (place == Outing::tavern && keeperWelcomes(p, Office::tavernKeeper, Event::tavernKeeperWelcomes)) return;
    if (!dns::checkfirstmeet(p.id, place)) dns::checkonstar3(p.id, place, meeting.present);
}

void goOnOuting(int place) {
    switch (place) {
    case Outing::home: return spendTimeAtHome();
    case Outing::dowagerPalace: return callOnDowager();
    case Outing::court: return attendCourt();
    default: return goOut(place);
    }
}
