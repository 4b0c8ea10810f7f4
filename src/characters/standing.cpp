#include "characters/standing.h"

#include <algorithm>

#include "characters/titles.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/persons.h"

using namespace Office;

namespace {

/// Offices ranked this high are high office, standing with the nobility.
constexpr int highOfficeLevel = 15;

bool within(int code, int first, int last) { return code >= first && code <= last; }

/// The standing of an office code or the office of a named title.
Standing standingOfOffice(int office) {
    if (office == ruler) return Standing::sovereign;
    if (office == none || office == monk || within(office, firstRebelLeader, secondRebel) || office == farForeigner ||
        office == abbot)
        return Standing::common;
    if (within(office, outcast, palaceGuard) || within(office, courtPhysician, dancePupil)) return Standing::serving;
    // The foreign courts stand with the nobility; their soldiers with the officials.
    if (within(office, firstRealmKing, secondRealmOldQueen)) {
        const int rank = office % 100;
        return rank == firstRealmGeneral % 100 || rank == firstRealmOfficer % 100 ? Standing::official
                                                                                  : Standing::noble;
    }
    if (within(office, civilHonour, lastHonour)) return Standing::official;
    // The player, the ruler's family and the house's own; the dignities, the titled ladies and the life peers are
    // granted, and stand with the nobility, as does the player's acknowledged lover.
    if (within(office, royalPrincess, clansmanSpouse) || within(office, elderPrincess, elderPrincessSpouse) ||
        within(office, grandRoyalPrincess, grandPrincessSpouse))
        return Standing::imperial;
    if (within(office, disownedPrince, disownedPrincess)) return Standing::common;
    if (within(office, firstDignity, lifeMarquis) || within(office, housePrince, earlWidow)) return Standing::noble;
    if (within(office, premier, lastArmy))
        return dns::getjobl(office) < highOfficeLevel ? Standing::noble : Standing::official;
    return Standing::common;
}

} // namespace

Standing standingOfTitle(int code) {
    if (const int lent = dns::lentTitle(code); lent > 0) return std::min(standingOfTitle(lent), Standing::official);
    return standingOfOffice(dns::officeOfTitle(code));
}

Standing standingOf(person& p) {
    if (p.id == dns::kingid()) return Standing::sovereign;
    return standingOfTitle(rejobint(p));
}

std::strong_ordering compareStanding(person& a, person& b) { return standingOf(a) <=> standingOf(b); }
