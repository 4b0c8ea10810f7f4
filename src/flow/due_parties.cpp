// The parties of this slot: first their records, later the parties themselves.
#include "flow/phases.h"
#include "parties/party.h"
#include "parties/planning.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace {

// The cells of a planned party.
constexpr int slotCell = 0, placeCell = 1, kindCell = 2, hostCell = 3, secondCell = 4, thirdCell = 5;

bool isDue(const Ints& party) { return party.count() > kindCell && party[slotCell] == dns::time(); }

/// A copy, since holding one party may plan or cancel others.
std::vector<std::pair<int, Ints>> dueParties() {
    std::vector<std::pair<int, Ints>> due;
    for (const auto& entry : dns::preparties) {
        if (isDue(entry.second)) due.push_back(entry);
    }
    return due;
}

/// The person in a cell; title and id are 0 when there is none.
Titled personIn(const Ints& party, int cell) {
    return cell < party.count() && dns::persons.contains(party[cell]) ? titled(party[cell]) : Titled{0, 0};
}

void recordParty(int key) {
    const Ints party = dns::preparties.at(key);
    if (isDue(party)) {
        const Titled host = personIn(party, hostCell);
        if (host.id == 0) return;
        record(Event::partyHeld, party[kindCell], host, personIn(party, secondCell), personIn(party, thirdCell),
               party[placeCell]);
        dns::didparties.set(key, dns::checkhistory0(eventList(Event::partyHeld, party[kindCell], 0, host.id)) != -1);
    }
    dns::partiesp.ensure(key);
}

void hold(int key, bool withPlayer) {
    // An earlier party of the slot may have cancelled this one.
    if (const Ints* party = dns::preparties.find(key))
        swallow("party", (*party)[kindCell], [=] { dns::cparty(key, withPlayer); });
    dns::onparty = false;
    dns::removepreparties(key);
}

/// Nobody weds in mourning. True when the wedding was put off.
bool putOffForMourning(int key, person& groom, person& bride) {
    const int mourningEnds = std::max(groom.mourning, bride.mourning);
    if (mourningEnds <= dns::time()) return false;
    swallow("wedding put off", [&] {
        record(Event::weddingDayPutOff, groom.id, bride.id);
        dns::removepreparties(key);
        groom.waitm = bride.waitm = mourningEnds + planningHorizon;
    });
    return true;
}

/// The player's coming of age or wedding comes before any party she has chosen.
void holdPlayersOwnParty() {
    for (const auto& [key, party] : dueParties()) {
        bool hers = party[kindCell] == PartyKind::hairpinRite && party.count() > secondCell &&
                    party[secondCell] == Cast::player;
        if (party[kindCell] == PartyKind::wedding && party.count() > thirdCell) {
            if (putOffForMourning(key, who(party[secondCell]), who(party[thirdCell]))) continue;
            hers = party[secondCell] == Cast::player || party[thirdCell] == Cast::player;
        }
        if (!hers) continue;
        hold(key, /*withPlayer=*/false);
        dns::didact = true;
        return;
    }
}

} // namespace

void phase::partyRecords() {
    dns::ints.set("gotoparty", -1);
    dns::prepartyclear();
    dns::didparties.clear();
    for (const int key : dns::preparties.keys()) {
        if (dns::preparties.contains(key)) swallow("party record", [key] { recordParty(key); });
    }
}

void phase::parties() {
    holdPlayersOwnParty();
    const int chosen = dns::ints["gotoparty"];
    if (!dns::didact && chosen != -1 && dns::preparties.contains(chosen)) {
        hold(chosen, /*withPlayer=*/true);
        dns::didact = true;
    }
    dns::ints.set("gotoparty", -1);
    for (const auto& entry : dueParties()) hold(entry.first, /*withPlayer=*/false);
}
