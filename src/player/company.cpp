/*
 * Works out who is to be found at a place and whom the player meets there. `frequenters` calls the
 * one list function for the place, which gathers ids by office, wealth, family and service and may
 * name people twice or name some who cannot come. `dns::gettid` filters a list through `canBeMet`,
 * cuts it down to those who are noticed, and draws one of them, with the loved ones favoured.
 */
#include "player/company.h"

#include <algorithm>
#include <vector>

#include "characters/status.h"
#include "families/kin_circles.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "player/encounter.h"
#include "state/calendar.h"
#include "state/stores.h"

namespace {

bool inPalace(const person& p) { return inhougong(p, /*withjob5=*/false); }
bool isEntertainer(const person& p) { return isjian(p, /*onlysinger=*/true); }
// The time stored in `mourning` still counts as mourning.
bool isMourning(const person& p) { return p.mourning >= dns::time(); }

/// Adds the people of the capital who pass `test`.
template <class Test>
void addResidents(Ints& company, Test test) {
    for (const int id : std::as_const(dns::posperson).at(Place::capital)) {
        if (test(who(id))) company.push_back(id);
    }
}

/// Adds the servants of everyone listed so far.
void addServants(Ints& company) {
    // The count is taken before anyone is added, so servants do not bring servants of their own.
    // It goes by index because the list grows meanwhile. Call it after the masters are listed.
    for (int index = 0, masters = company.count(); index < masters; ++index) {
        if (isFree(company[index])) company.append(who(company[index]).employee);
    }
}

/// Adds the keeper of a place, once the player knows him.
void addKeeper(Ints& company, int office, bool withApprentices = false) {
    const int keeper = dns::rejobp(office);
    // A keeper whom the player has not met brings no apprentices either.
    if (!dns::checklive(keeper) || !who(keeper).has(Flag::metPlayer)) return;
    company.push_back(keeper);
    if (withApprentices) company.append(who(keeper).apps);
}

Ints atHome() {
    Ints company;
    const person* ruler = dns::persons.find(dns::kingid());
    // The ruler visits only in the evening, and only as the player's lover.
    if (dns::etime == DayPart::evening && ruler && isPlayersLover(*ruler)) company.push_back(ruler->id);
    company.append(thePlayer().employee);
    // The captive is at home from being taken in until the attendant has seen them.
    if (dns::flags[StoryMark::captiveTakenIn] && !dns::flags[StoryMark::attendantSawCaptive])
        company.push_back(Cast::captive);
    // Added without a check, like many entries in these lists; `canBeMet` drops whoever is not
    // free.
    company.push_back(dns::rejobp(Office::steward));
    company.append(dns::jobp(Office::favourite));
    company.append(dns::jobp(Office::royalConsort));
    return company;
}

Ints atDowagers() {
    Ints company = who(Cast::dowager).employee.items();
    company.append(dns::getfami1(Cast::dowager, /*eney=*/true, /*withpar=*/true));
    company.push_back(dns::kingid());
    return company;
}

Ints atCourt() {
    Ints company{dns::kingid()};
    for (int office = Office::premier; office <= Office::lastDepartmentOffice; ++office) {
        // The office numbers may have gaps, so each is checked for existence before its level is
        // asked.
        if (dns::jobcontain(office) && dns::getjobl(office) <= 14) company.append(dns::jobp(office));
    }
    company.append(dns::jobp(Office::palaceGuard));
    return company;
}

Ints inGarden() {
    Ints consorts;
    for (const int rank : {Office::dowagerConsort, Office::empress, Office::nobleConsort, Office::consort}) {
        consorts.append(dns::jobp(rank));
    }
    // A copy, so that the loop can go over the consorts while the company grows.
    Ints company = consorts;
    for (const int consort : consorts) {
        if (!dns::checklive(consort)) continue;
        for (const int id : dns::getfami1(consort, /*eney=*/true, /*withpar=*/true)) {
            // Of a consort's family, women of any age come in, but males only up to 15. `addOnce`
            // matters because two consorts may share relatives.
            if (who(id).age() <= 15 || who(id).sex() == Sex::female) company.addOnce(id);
        }
    }
    company.append(dns::jobp(Office::palaceMaid));
    company.append(dns::jobp(Office::palaceDoctor));
    return company;
}

Ints atMarket() {
    Ints company;
    addResidents(company, [](const person& p) {
        return !dns::checkrich(p.id, 2) && !ismonk(p) && !isEntertainer(p) && !inPalace(p) &&
               !oneOf(p.job(), {Office::courtPhysician, Office::tavernKeeper, Office::abbot, Office::musicHouseMaster,
                                Office::curioDealer, Office::palaceDoctor, Office::palaceGuard});
    });
    // The physician is left out of the residents above so that he appears only through this call,
    // once the player knows him.
    addKeeper(company, Office::courtPhysician);
    return company;
}

Ints atLakeside() {
    Ints company;
    const person* protector = dns::persons.find(Cast::protector);
    if (protector && protector->has(Flag::metPlayer)) company.push_back(Cast::protector);
    // Mourners are left out here and among the music house's patrons, but the tavern does take
    // them.
    addResidents(company, [](const person& p) { return dns::checkrich(p.id, 2) && !inPalace(p) && !isMourning(p); });
    addServants(company);
    return company;
}

Ints atMusicHouse() {
    Ints company;
    addKeeper(company, Office::musicHouseMaster);
    addResidents(company, [](const person& p) {
        const bool patron =
            p.cha() == 1 && isAdult(p) && !inPalace(p) && !ismonk(p) && !isMourning(p) && dns::checkrich(p.id, 1);
        // Performers come in by a test of their own, so the patrons' rules on wealth, age and
        // mourning do not bind them.
        return patron || isjian(p, /*onlysinger=*/true, /*checkmasterhid=*/true);
    });
    addServants(company);
    return company;
}

Ints atTavern() {
    Ints company;
    addKeeper(company, Office::tavernKeeper, /*withApprentices=*/true);
    addResidents(company, [](const person& p) { return dns::checkrich(p.id, 1) && !inPalace(p) && !ismonk(p); });
    addServants(company);
    return company;
}

Ints atTemple() {
    Ints company;
    addKeeper(company, Office::abbot);
    addResidents(company,
                 [](const person& p) { return (dns::checkrich(p.id, 2) && !inPalace(p)) || p.job() == Office::monk; });
    addServants(company);
    return company;
}

Ints atTreasureShop() {
    Ints company;
    addKeeper(company, Office::curioDealer, /*withApprentices=*/true);
    addResidents(company, [](const person& p) { return dns::checkrich(p.id, 2) && !inPalace(p); });
    addServants(company);
    return company;
}

/// Whether someone's station keeps them away from a place.
bool isOutOfPlace(const person& p, int place) {
    // These rules overrule the lists. A palace resident who was added as somebody's servant at the
    // tavern, for instance, is dropped here.
    if (!oneOf(place, {Outing::dowagerPalace, Outing::innerPalace}) && inPalace(p)) return true;
    if (inRange(place, Outing::dowagerPalace, Outing::innerPalace) && isjian(p)) return true;
    if (!oneOf(place, {Outing::home, Outing::musicHouse}) && isEntertainer(p)) return true;
    return place != Outing::temple && ismonk(p);
}

bool canBeMet(int id, int place) {
    if (!isFree(id) || id == Cast::player) return false;
    const person& p = who(id);
    // A child of 5 can be met, one of 4 cannot.
    if (!inCapital(p) || isOutOfPlace(p, place) || p.age() < 5) return false;
    // Compares the outings by number: the ruler can be met only at places that come before
    // `innerPalace`.
    if (place >= Outing::innerPalace && id == dns::kingid()) return false;
    // These characters are bound to their places whichever list named them; the protector must
    // also have met the player.
    switch (id) {
    case Cast::protector: return place == Outing::lakeside && p.has(Flag::metPlayer);
    case Cast::attendant: return place == Outing::home;
    case Cast::avenger: return place == Outing::home || place == Outing::dowagerPalace;
    default: return true;
    }
}

} // namespace

Ints frequenters(int place) {
    // The order must follow the numbers of `Outing`, counted from `home`: three places after it is
    // `inGarden`. A new outing needs its list at the same position.
    static constexpr std::array lists = {atHome,     atDowagers,   atCourt,  inGarden, atMarket,
                                         atLakeside, atMusicHouse, atTavern, atTemple, atTreasureShop};
    return at(lists, place - Outing::home)();
}

int dns::gettid(Ints& cc, int dlo) {
    Ints there, marked, admirers, acquaintances;
    // Whom `there` lists, by id, so that a stranger who passes unnoticed costs no search of it. A company may list
    // someone twice; when the second comes and passes unnoticed, the first is the one who leaves, and the second stays
    // last.
    std::vector<char> listed(cc.empty() ? 0 : std::max(0, *std::ranges::max_element(cc)) + 1);
    for (const int id : cc) {
        if (!canBeMet(id, dlo)) continue;
        const person& p = who(id);
        // The groups are tested from the closest down, so a loved one or an admirer is noticed
        // even if the player has never met them.
        if (id == onlove() || onstars1.contains(id) || onstars2.contains(id)) {
            marked.push_back(id);
        } else if (p.has(Flag::playersLover) || lovesPlayer(p)) {
            // Of those left, a stranger is noticed one time in ten and then counts among the
            // acquaintances.
            admirers.push_back(id);
        } else if (!p.has(Flag::metPlayer) && chance(0.9F)) {
            // Most strangers pass unnoticed.
            if (listed[id]) {
                // With 5 and 8 listed, a second 5 that passes unnoticed leaves 8, 5.
                there.remove(id);
                there.push_back(id);
            }
            continue;
        } else {
            acquaintances.push_back(id);
        }
        there.push_back(id);
        listed[id] = 1;
    }
    // From here the caller's list holds only those who are noticed, which can be far fewer than
    // came in.
    cc = std::move(there);
    // Each miss passes to the next, wider group. With every group filled and `onlove` present,
    // this line takes 80%, the marked 16%, the admirers 3.2% and the acquaintances 0.8%.
    if (marked.contains(onlove()) && chance(0.8F)) return onlove();
    if (!marked.empty() && chance(0.8F)) return pick(marked);
    if (!admirers.empty() && chance(0.8F)) return pick(admirers);
    // After the misses above, -1 can come back even though `cc` still lists loved ones or
    // admirers.
    return acquaintances.empty() ? -1 : pick(acquaintances);
}
