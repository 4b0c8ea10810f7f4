#include "player/visits.h"

#include "characters/names.h"
#include "characters/status.h"
#include "chronicle/history.h"
#include "families/missing.h"
#include "offices/titles.h"
#include "player/encounter.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/texts.h"
#include "state/words.h"

namespace {

/// How a second guest takes the player's visit.
enum SecondGuest { jealous, unfriendly, unwelcome, introduced, familiar, lyingInWait };

/// Cells of the pending record of a foreknown visit with a second guest.
constexpr int secondGuestCell = 8, secondGuestFallsCell = 11;

/// A visit to someone who is alive, present and not to be cured. Each step answers true when it has ended the visit.
class Visit {
public:
    explicit Visit(person& visited) : host(visited), hostFalls(checkfallin(visited, Cast::player)) {}

    void pay() {
        if (wasExpected()) return;
        if (regardOf(host) < 0 && !hostIsSuitor()) return turnAway(Event::visitTurnedAway);
        if (findsHostAtParty()) return;
        const bool ended = dns::etime == DayPart::evening ? endsInTheEvening() : endsByDay();
        if (!ended) stayAWhile();
    }

private:
    bool hostIsSuitor() const { return host.sex() == Sex::male && lovesPlayer(host); }

    void turnAway(int event) { record(event, titled(Cast::player), titled(host)); }

    template <class... Extra>
    void endWith(int outcome, Extra... extra) {
        record(Event::visitRequestAnswered, titled(host), outcome, hostFalls, extra...);
    }

    void endWithGuest(person& guest, int manner, int guestFalls) {
        record(Event::playerMeetsPair, titled(host), titled(guest), manner, hostFalls, guestFalls);
    }

    static int mannerOf(const person& guest) {
        if (lovesPlayer(guest)) return jealous;
        if (regardOf(guest) < 0) return unfriendly;
        if (isDisliked(guest)) return unwelcome;
        return guest.has(Flag::metPlayer) ? familiar : introduced;
    }

    /// An awakened admirer remembers this visit from the past life, and is waiting.
    bool wasExpected() {
        const auto awaitsPlayer = [](const person& p) { return p.has(Tag::awakened) && lovesPlayer(p); };
        if (const int key = dns::checkhistory0(eventList(Event::visitRequestAnswered, 0, host.id)); key != -1) {
            dns::prehis[key][PendingCell::state] = Pending::happenedWithPlayer;
            if (!awaitsPlayer(host)) return false;
            dns::setprehiend(key);
            endWith(VisitOutcome::expected);
            return true;
        }
        const int key = dns::checkhistory0(eventList(Event::playerMeetsPair, 0, host.id));
        if (key == -1) return false;
        const int guest = dns::prehis[key][secondGuestCell];
        if (!dns::checklive(guest) || !inCapital(who(guest)) || host.getloyalty(guest) < 1) return false;
        if (!awaitsPlayer(who(guest))) {
            foreknown = dns::prehis.at(key);
            return false;
        }
        dns::setprehiend(key);
        endWithGuest(who(guest), lyingInWait, /*guestFalls=*/true);
        return true;
    }

    bool findsHostAtParty() {
        enum { slotCell, kindCell = 2, hostCell };
        std::optional<int> found;
        for (const auto& [key, party] : dns::preparties) {
            if (party.count() > hostCell && party[slotCell] == dns::time() &&
                contains(IntSpan(party).subspan(hostCell), host.id)) {
                found = key;
            }
        }
        if (!found) return false;
        const int kind = dns::preparties.at(*found)[kindCell];
        if (oneOf(kind, {PartyKind::poetry, PartyKind::welcome, PartyKind::hunt})) {
            turnAway(Event::visitFindsBusy);
        } else {
            endWith(VisitOutcome::takenToParty, kind, *found);
        }
        return true;
    }

    void callOnLover() {
        const bool hostile = regardOf(host) <= -30;
        const bool stays = hostile || isClose(host);
        if (hostile) {
            endWith(host.blacknum < 51 ? VisitOutcome::bitterLover : VisitOutcome::vengefulLover);
        } else if (host.cha() == 1) {
            endWith(stays ? VisitOutcome::boldLoverStays : VisitOutcome::boldLoverPutOff);
        } else {
            endWith(stays ? VisitOutcome::shyLoverStays : VisitOutcome::shyLoverPutOff);
        }
        if (stays) noteCompanionOfTheNight(host);
    }

    /// A host who both loves and hates the player lets her in, unless he has sunk too far.
    bool hostIsTorn() {
        if (regardOf(host) > -30 || !hostIsSuitor()) return false;
        if (host.blacknum > 49) {
            turnAway(Event::visitTurnedAway);
            return true;
        }
        endWith(VisitOutcome::bitterLover);
        if (dns::etime == DayPart::evening) noteCompanionOfTheNight(host);
        return true;
    }

    bool endsInTheEvening() {
        if (host.sex() != Sex::male) return false;
        const bool ofHerHouse = oneOf(host.job(), {Office::favourite, Office::royalConsort});
        if ((hostIsSuitor() || ofHerHouse) && isPlayersLover(host)) {
            callOnLover();
            return true;
        }
        if (hostIsSuitor()) return hostIsTorn();
        endWith(VisitOutcome::tooLate);
        return true;
    }

    /// Why the host does not receive the player by day: an event type, or nothing.
    std::optional<int> drawExcuse() const {
        if (host.job() == Office::regent) {
            if (regardOf(host) <= 69 && !hostIsSuitor() && chance(0.9F)) return Event::visitFindsSecluded;
        } else if (host.id == Cast::physician && (!host.has(Flag::metPlayer) || regardOf(host) < 0)) {
            return Event::visitRefusedByRecluse;
        } else if (draw() > 1 - (static_cast<float>(host.eff) * 0.0002F * 0.5F + 0.01F)) {
            return Event::visitFindsBusy;
        }
        return std::nullopt;
    }

    bool endsByDay() {
        if (const auto excuse = drawExcuse()) {
            turnAway(*excuse);
            return true;
        }
        return recognisesLostPartner() || hostIsTorn();
    }

    /// The host may be the player's partner under another name, from before a loss of memory or from its years.
    bool recognisesLostPartner() {
        enum { fromBefore = 1, fromLostYears };
        const auto wasPartner = [](int id) { return id != -1 && who(id).par() == Cast::player; };
        const auto recognise = [&](int id, int memory, int kind) {
            // The lost partner is recorded with the id as well as the title, so that the chronicle can name him.
            const int recognition = record(Event::visitRecognisesLostPartner, titled(host), titled(id));
            dns::findlostperson(thePlayer(), host, who(id), memory, host.par(), kind, recognition);
            return true;
        };
        if (!host.has(Flag::formerSelfFound) && wasPartner(host.beforlostmemoryid)) {
            const float luck = draw();
            return recognise(host.beforlostmemoryid, luck < 0.1F ? 1 : luck < 0.2F ? 2 : 0, fromBefore);
        }
        if (!host.has(Flag::metForgottenPartner) && host.has(Flag::forgotOtherLife) && wasPartner(host.lostmemoryid)) {
            return recognise(host.lostmemoryid, chance(0.5F) ? 1 : 0, fromLostYears);
        }
        return false;
    }

    bool findsSecondGuest() {
        for (const auto& [id, loyalty] : host.loyalty) {
            if (loyalty < 50 || !isFree(id) || id == Cast::player || id == host.id) continue;
            person& guest = who(id);
            if (!inCapital(guest) || guest.age() < 6 || !chance(0.1F)) continue;
            const bool guestFalls = checkfallin(guest, Cast::player);
            endWithGuest(guest, mannerOf(guest), guestFalls);
            return true;
        }
        return false;
    }

    void talkOfHobby() {
        const auto impresses = [](int hobby, int level) {
            const float own = thePlayer().skill(hobby);
            return own > 4 && own > static_cast<float>(level);
        };
        if (impresses(host.hobby0(), host.hobby0l())) {
            host.addflag(Flag::firstHobbyKnown);
            endWith(VisitOutcome::sharedHobby, host.hobby0());
        } else if (impresses(host.hobby1, host.hobby1l())) {
            host.addflag(Flag::secondHobbyKnown);
            endWith(VisitOutcome::sharedHobby, host.hobby1);
        } else {
            endWith(VisitOutcome::polite);
        }
    }

    void stayAWhile() {
        const float luck = draw();
        if (foreknown && (*foreknown)[PendingCell::type] == Event::playerMeetsPair) {
            person& guest = who((*foreknown)[secondGuestCell]);
            return endWithGuest(guest, mannerOf(guest), (*foreknown)[secondGuestFallsCell]);
        }
        if (luck < 0.3F && findsSecondGuest()) return;
        if (luck < 0.5F) return talkOfHobby();
        endWith(luck < 0.8F ? VisitOutcome::pleasant : luck < 0.9F ? VisitOutcome::polite : VisitOutcome::awkward);
    }

    person& host;
    const bool hostFalls; ///< The host will fall for the player, if the visit gives cause.
    PendingRecord foreknown; ///< The past life's visit with a second guest, when it is to repeat itself.
};

void cureHost(person& host) {
    record(Event::curesOnVisit, titled(host));
    acquaint(host);
    host.removetag(Tag::sick);
    addRegard(host, +10);
    mayFallForPlayer(host, +10, tentative);
}

} // namespace

bool mayVisit(int id) {
    return dns::checklive(id) && id != Cast::player && inCapital(who(id)) && !who(id).has(Flag::visitBooked) &&
           dns::ints["actnum"] == 0;
}

void root::showinfoact1(int id) {
    person& host = who(id);
    if (!canact1(host)) return screens().showtip(textOf("cantact1"));
    dns::ints.set("actnum", 1);
    dns::ints.set("actcha", id);
    host.addflag(Flag::visitBooked);
    screens().refreshactbt();
    // The Emperor is not called on with a card: word goes into the palace that she will wait on His Majesty.
    screens().showtip(typography::join(textOf(dns::isReigning(id) ? "act2t0_r" : "act2t0"), dns::addressedName(id),
                                       textOf("act2t1")));
}

void root::act1(int id) {
    if (!dns::persons.contains(id)) return;
    person& host = who(id);
    thePlayer().addflag(Flag::busy);
    if (host.leave() || !host.live) {
        record(host.leave() ? Event::visitFindsGone : Event::visitFindsDead, titled(Cast::player), titled(host));
    } else if (host.has(Tag::sick) && thePlayer().skill(Skill::medicine) >= 5) {
        cureHost(host);
    } else {
        Visit(host).pay();
    }
}

std::string visitOutcomeTip(IntSpan list) {
    enum { slotCell, placeCell, typeCell, outcomeCell = 5 };
    if (at(list, outcomeCell) > VisitOutcome::expected) return "";
    // The tip is the chronicle's own line without its date: the visit is already recorded when its answer comes, so the
    // line read here is that record's, with the telling it takes in turn.
    Ints record{at(list, slotCell), at(list, placeCell), -1};
    record.insert(record.end(), list.begin() + typeCell, list.end());
    std::string line;
    for (const Segment& segment : history::re(record))
        line += segment.isName() ? dns::shownName(segment) : segment.text;
    const std::string date = dns::gettimes(at(list, slotCell), true, true, false);
    return line.starts_with(date) ? line.substr(date.size()) : line;
}
