/*
 * Holds one planned party from the gathering of guests to their leaving. `dns::cparty` copies the
 * plan into `partycontent`, fills `dns::partyp` and gives up early if a needed person is missing
 * or the place is ruled out. Otherwise it calls `open`, then each entry of `passes` whose
 * condition fits, then `disperse`. The passes share the guest list and the flags on persons, so
 * their order counts: those before `thinOutGuests` still meet guests whom it drops, and those
 * after `spareThePrincipals` find the named persons flagged.
 */
#include "parties/party.h"

#include "families/weddings.h"
#include "parties/incidents.h"
#include "parties/invitations.h"

namespace parties {
namespace {

bool always(const Party&) { return true; }
// The kinds are template arguments so that each use is a plain function, which the pointer in
// `Pass` can hold; a lambda that captured them could not be stored there.
template <int... kinds>
bool only(const Party& party) {
    return oneOf(party.kind, {kinds...});
}
template <int... kinds>
bool except(const Party& party) {
    return !only<kinds...>(party);
}
template <int trait>
bool with(const Party& party) {
    return party.has(trait);
}

/// Those who are gone or taken up have no part in what follows.
void thinOutGuests(Party&) {
    // Goes over `ids()` and not over `partyp` itself, from which it removes guests as it runs. The
    // flag is cleared before the test, so those who are dropped lose it too.
    for (const int id : dns::partyp.ids()) {
        who(id).removeflag(Flag::partyChosen);
        if (!dns::checklive(id) || isTakenUp(who(id))) dns::partyp.remove(id);
    }
}

void foretoldIncidents(Party& party) {
    foretoldTaunts(party);
    if (!party.has(Trait::solemn)) {
        for (const auto replay : {foretoldCourtship, foretoldCrushes, foretoldEntertainerCrushes, foretoldFineGifts,
                                  foretoldScholarsHelped, foretoldGhostwriting, foretoldContests})
            replay(party);
    }
    for (const auto replay : {foretoldManners, foretoldTalks, foretoldBickering, foretoldStrangers,
                              foretoldIntroductions, foretoldDisputes, foretoldServantsStruck})
        replay(party);
    // `open` has already taken her off; this makes sure that `guestsMingle` gives her no turn,
    // whatever the replays did to the list.
    dns::partyp.remove(player);
}

using GuestIncident = void (*)(Party&, person&);

/// What may befall each guest, at a funeral as at a feast, and, for those who move in society, what follows.
constexpr GuestIncident guestIncidents[] = {mayBeTaunted,    mayCourt,    mayFallForGuest,    mayFallForEntertainer,
                                            mayGiveFineGift, mayBeHelped, mayHavePoemWritten, mayCompete,
                                            mayBeJudged,     mayTalk,     mayBicker};
constexpr GuestIncident societyIncidents[] = {mayMeetStranger, mayBeIntroduced, mayDispute, mayHaveServantStruck};

// One guest goes through the whole table before the next guest starts, so what an incident does to
// flags or feelings is already in force for the later incidents and guests.
void guestsTurn(Party& party, person& guest) {
    for (const GuestIncident incident : guestIncidents) incident(party, guest);
    if (!movesInSociety(guest)) return;
    for (const GuestIncident incident : societyIncidents) incident(party, guest);
}

void guestsMingle(Party& party) {
    if (!party.foretold) {
        for (const int id : dns::partyp.ids()) guestsTurn(party, who(id));
    }
    // Stands outside the test because a foretold party skips the drawn incidents but must shed
    // these flags all the same.
    unflagGuests(Flag::partyAdmired, Flag::partyGhostwriter);
}

/// Flags the host and those the party is held for.
void flagNamedPersons(Flag flag) {
    // The first cell of `partycontent` is the party's kind, not a person, and is skipped. Cells
    // that name nobody alive are passed over.
    for (const int id : IntSpan(dns::partycontent).subspan(1)) {
        if (dns::checklive(id)) who(id).addflag(flag);
    }
}

/// The protector and the party's own people are spared the accidents and plots.
void spareThePrincipals(Party&) {
    // The two are spared in different ways: the protector leaves the guest list, while the named
    // persons stay on it and carry a flag that the later passes can test.
    dns::partyp.remove(Cast::protector);
    flagNamedPersons(Flag::partyIncident);
}

// Entries run from top to bottom, each only if `applies` holds. A wedding thus has its scenes near
// the start and its night near the end, with the passes common to all parties between them.
struct Pass {
    bool (*applies)(const Party&);
    void (*run)(Party&);
};

/// The course of a party.
constexpr Pass passes[] = {
    {except<PartyKind::privateFeast>, admirersFollowPlayer},
    {only<PartyKind::wedding>, scenesAtWedding},
    {only<PartyKind::funeral>, griefAtFuneral},
    {only<PartyKind::loversFestival, PartyKind::hunt>, loversStroll},
    {only<PartyKind::newYear>, couplesAtFestival},
    {only<PartyKind::newYear>, designsOnDowagersMaids},
    {only<PartyKind::newYear>, meetingsAtFestival},
    {only<PartyKind::newYear>, courtingAtFestival},
    {only<PartyKind::victory>, servantJoinsArmy},
    {always, encounters},
    {always, mainMoment},
    {only<PartyKind::yearEnd>, palaceAffairs},
    {only<PartyKind::privateFeast>, loveAtPrivateFeast},
    {always, recognitions},
    {except<PartyKind::newYear>, playerIsNoticed},
    {always, thinOutGuests},
    {always, playerKeepsCompany},
    {except<PartyKind::newYear>, foretoldIncidents},
    {except<PartyKind::newYear>, guestsMingle},
    {always, spareThePrincipals},
    {with<Trait::sport>, playerAtTheGames},
    {only<PartyKind::newYear>, childrenGoAstray},
    {with<Trait::sport>, accidents},
    {only<PartyKind::flowerViewing>, rankYoungGuests},
    {with<Trait::plots>, plots},
    {only<PartyKind::wedding>, weddingNight},
    {only<PartyKind::loversFestival, PartyKind::hunt>, assassinStrikes},
};

/// Those who were asked and are free to come.
Ints arrivals(int key, const Ints& plan) {
    // May name someone twice, or name a person whom `namedPersonsArrive` adds again;
    // `seatEachGuestOnce` sorts that out later.
    Ints guests = dns::cpartyp(plan);
    guests.append(dns::partiesp.get(key));
    std::erase_if(guests,
                  [&](int id) { return !dns::checklive(id, {.check10 = true}) || who(id).pos != plan[Cell::place]; });
    return guests;
}

/// The host and those the party is for come even when busy or away. False when it cannot be held without one of them.
bool namedPersonsArrive(const Ints& plan) {
    // A funeral is held for someone dead, and a first birthday for a baby who may not count as present.
    const bool needsSecond = !oneOf(plan[Cell::kind], {PartyKind::firstBirthday, PartyKind::funeral});
    for (int cell = Cell::host; cell <= Cell::third && cell < plan.count(); ++cell) {
        if (dns::checklive(plan[cell])) {
            // No check of place or of being busy here, unlike in `arrivals`. Someone who is not
            // alive but still on record stops the party only as host or as a needed second: a dead
            // third is simply left out, and a funeral goes on with its second dead.
            dns::partyp.push_back(plan[cell]);
        } else if (!dns::persons.contains(plan[cell]) || cell == Cell::host || (cell == Cell::second && needsSecond)) {
            return false;
        }
    }
    return true;
}

void seatEachGuestOnce() {
    // Without this a guest named twice would get two turns at every incident that walks the list.
    IntSet seated;
    for (const int id : dns::partyp) seated.add(id);
    dns::partyp.assign(seated.items());
}

void marryTheCouple(const Party& party) {
    for (const int id : {party.second(), party.third()}) who(id).removeflag(Flag::weddingArranged);
    dns::cmarry(party.second(), party.third(), 0, -1);
    if (!party.isBeingWed(player)) return;
    person& spouse = who(party.second() == player ? party.third() : party.second());
    spouse.addflag(Flag::metPlayer);
    spouse.addflag(Flag::playersLover);
}

void open(Party& party) {
    seatEachGuestOnce();
    if (party.kind == PartyKind::wedding) marryTheCouple(party);
    unflagGuests(Flag::partyPaired, Flag::partyIncident);
    // Cleared apart from the guests' flags, since the player need not be on the list.
    thePlayer().removeflag(Flag::partyPaired);
    if (dns::withhid && party.place == Place::capital) playerGives(party);
    // From here on she is not an ordinary guest: passes that concern her go by `withhid` and
    // `thePlayer()` instead of finding her in the list.
    dns::partyp.remove(player);
    playerReceives(party);
}

void disperse() {
    // Goes through all the living and not just the guest list, because people who were flagged may
    // have been taken off the list during the party.
    for (const int id : dns::liveperson) who(id).removeflag(Flag::partyIncident);
    flagNamedPersons(Flag::busy);
    if (dns::withhid) dns::didact = true;
}

/// While it lives, what is recorded happens at a party.
struct PartyUnderWay {
    // Tied to an object's lifetime so that the mark is also lifted when a pass throws.
    PartyUnderWay() { dns::onparty = true; }
    ~PartyUnderWay() { dns::onparty = false; }
};

} // namespace
} // namespace parties

void dns::cparty(int num, bool withPlayer) {
    using namespace parties;
    withhid = withPlayer;
    const Ints plan = preparties.at(num);
    partycontent.clear();
    // Reads one cell beyond the third person. `cellOf` is used in place of plain indexing because
    // a plan may be shorter than that.
    for (int cell = Cell::kind; cell <= Cell::third + 1; ++cell) partycontent.push_back(cellOf(plan, cell));
    // Has to come before `namedPersonsArrive`: `assign` replaces the whole list, and the named
    // persons are then added to it.
    partyp.assign(arrivals(num, plan));
    if (!namedPersonsArrive(plan)) return;
    Party party{num, plan, plan[Cell::kind], plan[Cell::place], currentPresider(), didparties.get(num), {}};
    if (party.has(Trait::neverAbroad) && oneOf(party.place, {Place::firstRealm, Place::secondRealm})) return;

    // Created only after the early returns, so a party that is not held never counts as under way.
    const PartyUnderWay underWay;
    open(party);
    for (const Pass& pass : passes) {
        if (pass.applies(party)) pass.run(party);
    }
    disperse();
}
