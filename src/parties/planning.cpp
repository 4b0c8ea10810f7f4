#include "parties/planning.h"

#include "characters/marriage.h"
#include "characters/status.h"
#include "families/weddings.h"
#include "offices/holders.h"
#include "parties/kinds.h"
#include "pending/offers.h"
#include "pending/store.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/stores.h"

using namespace parties;

namespace {

/// Why a party is called off.
namespace Absence {
constexpr int dead = 1, gone = 2, disgraced = 3;
}

bool isPlannedAlready(const Ints& party) {
    for (const auto& [key, other] : dns::preparties) {
        if (other.count() > Cell::host && other[Cell::slot] == party[Cell::slot] &&
            other[Cell::place] == party[Cell::place] && other[Cell::kind] == party[Cell::kind])
            return true;
    }
    return false;
}

bool wantsPlayerThere(const person& p) {
    const int loyalty = p.getloyalty(Cast::player);
    return loyalty > 50 || (loyalty > 30 && p.eff > 1000);
}

bool hostInvitesPlayer(const Ints& party) {
    if (!wantsPlayerThere(who(party[Cell::host]))) return false;
    if (!kindHas(party[Cell::kind], Trait::familyRite)) return true;
    const person& honoured = who(party[Cell::second]);
    return !isjian(honoured) || honoured.getloyalty(Cast::player) >= 30;
}

bool invitesPlayer(const Ints& party) {
    const int kind = party[Cell::kind];
    if (kind == PartyKind::newYear) return false;
    if (kind < PartyKind::flowerViewing) return true;
    if (party[Cell::host] == Cast::player || cellOf(party, Cell::third) == Cast::player) return false;
    // She needs no invitation to her own party, and a private feast is only for its guest.
    if ((cellOf(party, Cell::second) == Cast::player) != (kind == PartyKind::privateFeast)) return false;
    if (party[Cell::place] != Place::capital) return false;
    if (hostInvitesPlayer(party)) return true;
    for (int cell = Cell::second; cell < party.count(); ++cell) {
        if (wantsPlayerThere(who(party[cell]))) return true;
    }
    return false;
}

void withdrawInvitation(int num) {
    for (const auto& [key, entry] : dns::prehis) {
        if ((*entry)[PendingCell::type] == Event::partyInvitation && (*entry)[PendingCell::firstArgument] == num)
            return root::removeprehis(key, /*withdic=*/true);
    }
}

int recordCallingOff(const Ints& party, int absent, int reason) {
    return record(Event::partyCalledOff, absent, reason, party[Cell::kind], cellOf(party, Cell::host),
                  cellOf(party, Cell::second), cellOf(party, Cell::third));
}

int absenceOf(int id) { return who(id).live ? Absence::gone : Absence::dead; }

/// A couple who lose their host look for another.
bool losesHost(const Ints& party) {
    const int host = cellOf(party, Cell::host);
    const bool present = dns::checklive(host);
    if (present && who(host).job() >= Office::none) return false;
    if (!dns::persons.contains(host)) return true;
    recordCallingOff(party, host, present ? Absence::disgraced : absenceOf(host));
    const int groom = cellOf(party, Cell::second), bride = cellOf(party, Cell::third);
    if (party[Cell::kind] == PartyKind::wedding && who(groom).mourning == 0 && who(bride).mourning == 0)
        dns::remarry0(groom, bride);
    return true;
}

/// When it is a wedding that misses someone, the one who is `left` is free again.
bool losesPerson(const Ints& party, int needed, int left) {
    if (dns::checklive(needed)) return false;
    if (!dns::persons.contains(needed)) return true;
    const int cause = recordCallingOff(party, needed, absenceOf(needed));
    if (party[Cell::kind] == PartyKind::wedding) breakpremarry(who(left), cause, /*canregret=*/false, /*showhis=*/true);
    return true;
}

/// A betrothal that only one side still holds to is let go.
bool matchIsBroken(person& groom, person& bride) {
    const bool groomWaits = groom.par() == bride.id, brideWaits = bride.par() == groom.id;
    if (groomWaits && brideWaits) return false;
    if (brideWaits && groom.id != dns::kingid()) bride.setPar(-1);
    if (groomWaits && bride.id != dns::kingid()) groom.setPar(-1);
    return true;
}

bool fallsThrough(const Ints& party) {
    if (party.empty() || party[Cell::slot] < dns::time()) return true;
    if (party.count() <= Cell::kind) return false;
    const int kind = party[Cell::kind], second = cellOf(party, Cell::second), third = cellOf(party, Cell::third);
    if (kind >= PartyKind::flowerViewing && losesHost(party)) return true;
    if (!kindHas(kind, Trait::needsSecond)) return false;
    if (losesPerson(party, second, third)) return true;
    return kind == PartyKind::wedding && (losesPerson(party, third, second) || matchIsBroken(who(second), who(third)));
}

} // namespace

int dns::addparty(Ints content) {
    // A party stored before a failure still answers its own number: never 0, which may be another party's.
    int key = -1;
    swallow("party plan", [&] {
        if (isPlannedAlready(content)) return;
        key = 0;
        while (preparties.contains(key)) ++key;
        preparties.set(key, content);
        if (invitesPlayer(content)) root::sendparty(key);
    });
    return key;
}

void dns::removepreparties(int num) {
    swallow("party invitation", [num] { withdrawInvitation(num); });
    preparties.remove(num);
    partiesp.remove(num);
    // The number will be given to a later party, which must not inherit the gift chosen for this one.
    if (const std::string gift = keyOf("partygift", num); ints[gift] != 0) ints.set(gift, 0);
}

void dns::prepartyclear() {
    const auto planned = preparties;
    for (const auto& [key, party] : planned) {
        if (fallsThrough(party)) removepreparties(key);
    }
}
