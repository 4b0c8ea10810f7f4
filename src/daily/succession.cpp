/*
 * Fills the places a dead character leaves vacant, starting from passPosts. passOffice chooses a
 * routine by the office last held, and that routine searches children, pupils or subordinates for
 * an heir, through either firstAtHand, which respects list order, or mostDeserving, which compares
 * merit. A result of -1 means nobody was found, and each routine has its own answer to that, from
 * doing nothing to ending a war. Events are recorded under the caller's eventnum. The headship of
 * a titled house is a separate matter, handled after the office through the peerage in pjob.
 */
#include "daily/succession.h"

#include <string>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "families/bonds.h"
#include "families/heads.h"
#include "offices/armies.h"
#include "offices/foreign_realms.h"
#include "offices/holders.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace {

/// What a house's other titles lie above that of its head.
constexpr int heirAboveHead = Office::housePrinceHeir - Office::housePrince,
              widowAboveHead = Office::housePrinceWidow - Office::housePrince;

bool isMale(const person& p) { return p.sex() == Sex::male; }
bool anyone(const person&) { return true; }
bool isRespectable(const person& p) { return !isfori(p, /*withpos=*/false) && !isrebel(p) && !isjian(p); }
bool isFitForOffice(const person& p) { return canwork(p, /*withage=*/true, /*withjian=*/false); }
int influence(const person& p) { return p.eff; }
int generalship(const person& p) { return p.e(Skill::strategy); }

/// The first of `ids` who is at hand and fits, or -1.
int firstAtHand(const IntSet& ids, auto&& fits) {
    for (const int id : ids) {
        if (dns::checklive(id) && fits(who(id))) return id;
    }
    return -1;
}

/// The one of `ids`, at hand and fitting, whose merit is highest and above 0; the first on a tie, or -1.
int mostDeserving(const auto& ids, auto&& fits, int merit(const person&)) {
    int chosen = -1, best = 0;
    for (const int id : ids) {
        // Since best starts at 0 and only a higher merit replaces it, merits of 0, 40, 25 and 40
        // yield the second candidate: the first does not exceed 0, and the last merely equals 40.
        if (!dns::checklive(id) || merit(who(id)) <= best || !fits(who(id))) continue;
        chosen = id;
        best = merit(who(id));
    }
    return chosen;
}

// A man whose eff is 0 is passed over like an unfit one, so -1 does not prove that there are no
// respectable sons or pupils.
int bestManOf(const IntSet& ids) {
    return mostDeserving(
        ids, [](const person& p) { return isMale(p) && isRespectable(p); }, influence);
}

/// The old chancellor's office stays in his family.
void passChancellery(person& deceased, int eventnum) {
    // There is no fallback to pupils or colleagues: without a suitable son nothing is recorded.
    const int son = getbestchild(deceased);
    if (son != -1) recordUnder(eventnum, Event::movesToOffice, son, rejobint(who(son)), Office::chancelleryHead);
}

/// The ablest officer of the guards who owes nothing to a mighty family; he and the ruler are drawn together.
int commanderFromGuards() {
    Ints officers;
    // Relies on the guard offices having consecutive codes. Officers are collected in that order,
    // so equal strategy favours the lower code.
    for (int office = Office::leftGuardGeneral; office <= Office::lastGuardOfficer; ++office)
        officers.append(dns::holdersOf(office));
    const int chosen = mostDeserving(
        officers, [](const person& p) { return !ispowerpfami(p); }, generalship);
    // The choice itself changes loyalties, so a search must run only once for each succession.
    // With the throne vacant the officer is still chosen, but the loyalties stay as they are.
    if (chosen != -1 && dns::kingid() != -1) {
        addlo(who(chosen), dns::kingid(), +30);
        addlo(who(dns::kingid()), chosen, +50);
    }
    return chosen;
}

int heirToCommand(person& commander) {
    // This one pairing takes precedence over the commander's own sons and pupils.
    if (commander.id == Cast::commander && dns::checklive(Cast::youngGeneral) && isRespectable(who(Cast::youngGeneral)))
        return Cast::youngGeneral;
    int heir = getbestchild(commander);
    if (heir == -1) heir = getbestapp(commander);
    // Tries the three office codes after the commander's, nearest first. Any holder with influence
    // above 0 ends the search, even if someone further down has more. Neither sex nor standing is
    // tested here.
    for (int below = 1; below <= 3 && heir == -1; ++below) {
        heir = mostDeserving(dns::holdersOf(commander.job() + below), anyone, influence);
    }
    return heir != -1 ? heir : commanderFromGuards();
}

/// A leaderless army comes home, and the campaign under way counts as fought to its end.
void abandonWar(int army) {
    if (!dns::flags[keyOf("onwar", army)]) return;
    record(Event::realmLosesItsCommander, -1);
    dns::flags.set(keyOf("onwar", army), false);
    const int campaigns = army == Army::first ? 3 : 5;
    // Finds the campaign that has started while its successor has not, and sets both of its
    // closing flags. With campaigns 0 and 1 of army 1 started, campaign 0 is skipped, then
    // eventwar1_1_1 and eventwar1_1_2 are set and the loop stops.
    for (int campaign = 0; campaign < campaigns; ++campaign) {
        const std::string started = keyOf("eventwar", army, "_", campaign);
        if (!dns::flags[started] || dns::flags[keyOf("eventwar", army, "_", campaign + 1)]) continue;
        dns::flags.set(started + "_1", true);
        dns::flags.set(started + "_2", true);
        break;
    }
    dns::movearmy(army, /*tofori=*/false);
}

void passCommand(person& commander, int army, int eventnum) {
    const int heir = heirToCommand(commander);
    if (heir == -1) return abandonWar(army);
    // Must precede changejob, because rejobint has to see the office the heir is leaving.
    recordUnder(eventnum, Event::receivesNewTitle, heir, rejobint(who(heir)), commander.job());
    changejob(who(heir), commander.job(), eventnum);
}

/// The physician's son or pupil inherits the practice and all its lore.
void passPractice(const person& physician, int eventnum) {
    // List order decides here, not influence: any living son comes before every pupil.
    int id = firstAtHand(physician.cds, isMale);
    if (id == -1) id = firstAtHand(physician.apps, isMale);
    if (id == -1) return;
    recordUnder(eventnum, Event::inheritsPhysiciansPractice, id, physician.id);
    person& heir = who(id);
    heir.setJob(Office::courtPhysician);
    // Lore is only ever raised: an heir who already knows more than the physician keeps his own
    // value.
    if (heir.e(Skill::medicine) < physician.e(Skill::medicine))
        heir.sete(Skill::medicine, physician.e(Skill::medicine));
}

/// The wine house, the temple, the music house and the treasure shop go to a pupil.
void passEstablishment(const person& keeper, int eventnum) {
    const int heir = firstAtHand(keeper.apps, isMale);
    if (heir == -1) return;
    who(heir).setJob(keeper.job());
    dns::changefamipos(heir, keeper.pos, eventnum);
}

/// A province passes to a son, else to the sons' sons, else to a pupil.
void passProvince(const person& governor, int province, int eventnum) {
    if (const int son = firstAtHand(governor.cds, isFitForOffice); son != -1) {
        recordUnder(eventnum, Event::inheritsGovernorship, titled(son), province);
        return;
    }
    bool claimed = false;
    // Each son's branch may put forward one claimant, so two sons with fit children produce two
    // events. The sons themselves are not tested for being alive, which lets a dead son's children
    // claim. Pupils are considered only if no branch did.
    for (const int child : governor.cds.items()) {
        const int grandson = isMale(who(child)) ? firstAtHand(who(child).cds, isFitForOffice) : -1;
        if (grandson == -1) continue;
        recordUnder(eventnum, Event::inheritsGovernorship, titled(grandson), province);
        claimed = true;
    }
    if (claimed) return;
    const int pupil = firstAtHand(governor.apps, isFitForOffice);
    if (pupil != -1) recordUnder(eventnum, Event::inheritsGovernorship, who(pupil).job(), pupil, province);
}

void scatterRebels(const person& leader, int army, int eventnum) {
    const int follower = leader.job() + 1;
    dns::flags.set(keyOf("rarmy", army), false);
    recordUnder(eventnum, Event::rebelArmyScatters, leader.id, army);
    // Walks a copy, so that changes to the list of the living during the loop cannot disturb the
    // iteration.
    for (const int id : Ints(dns::liveperson)) {
        if (who(id).job() != follower) continue;
        recordUnder(eventnum, Event::receivesNewTitle, id, follower, Office::convict);
        who(id).setJob(Office::convict);
    }
}

void passRebelArmy(const person& leader, int army, int eventnum) {
    const auto rebelAged = [&](int years) {
        // Captures years by value because the returned test outlives the call to rebelAged; leader
        // outlives both and can stay a reference.
        return
            [&leader, years](const person& p) { return p.job() == leader.job() + 1 && isMale(p) && p.age() >= years; };
    };
    const int son = firstAtHand(leader.cds, rebelAged(16));
    // A son of 16 in the band goes before any better strategist. Everyone else must be 18 and have
    // strategy above 0; if nobody qualifies, the army scatters.
    const int id = son != -1 ? son : mostDeserving(dns::liveperson, rebelAged(18), generalship);
    if (id == -1) return scatterRebels(leader, army, eventnum);
    recordUnder(eventnum, son != -1 ? Event::sonLeadsRebels : Event::deputyLeadsRebels, leader.job(), leader.id, id);
    who(id).pos = leader.pos;
    who(id).setJob(leader.job());
    dns::ints.set(keyOf("rarmyleader", army), id);
}

/// The late king's children become mere royal kin before his realm chooses anew.
void passForeignThrone(person& king, int eventnum) {
    // Distances from the king's code, measured in the first realm and added to king.job() below.
    // The second realm must therefore order its codes in the same way for one routine to serve
    // both.
    constexpr int son = Office::firstRealmPrince - Office::firstRealmKing,
                  daughter = Office::firstRealmPrincess - Office::firstRealmKing,
                  kinsman = Office::firstRealmNoble - Office::firstRealmKing;
    if (dns::checklive1(king.par())) who(king.par()).mjob = Office::none;
    for (const int id : king.cds) {
        if (dns::checklive(id) && oneOf(who(id).pjob - king.job(), {son, daughter}))
            who(id).pjob = king.job() + kinsman;
    }
    dns::changeforiking(king.job(), &king, eventnum);
}

void passOffice(person& deceased, int eventnum) {
    switch (deceased.job()) {
    case Office::chancelleryHead:
        // Only this one holder's office is passed on; for any other head of the chancellery
        // nothing happens here.
        if (deceased.id == Cast::oldChancellor) passChancellery(deceased, eventnum);
        return;
    case Office::firstArmyCommander: return passCommand(deceased, 0, eventnum);
    case Office::secondArmyCommander: return passCommand(deceased, 1, eventnum);
    case Office::courtPhysician: return passPractice(deceased, eventnum);
    case Office::tavernKeeper:
    case Office::abbot:
    case Office::musicHouseMaster:
    case Office::curioDealer: return passEstablishment(deceased, eventnum);
    case Office::firstRebelLeader: return passRebelArmy(deceased, 0, eventnum);
    case Office::secondRebelLeader: return passRebelArmy(deceased, 1, eventnum);
    case Office::firstRealmKing:
    case Office::secondRealmKing: return passForeignThrone(deceased, eventnum);
    case Office::firstRealmGeneral:
    case Office::secondRealmGeneral: return dns::changepjob83(deceased.job(), eventnum);
    default:
        if (const int province = iscishi(deceased); province != -1) passProvince(deceased, province, eventnum);
    }
}

} // namespace

int getbestchild(person& p) { return bestManOf(p.cds); }

int getbestapp(person& p) { return bestManOf(p.apps); }

bool isHouseHeadRank(int rank) {
    return oneOf(rank, {Office::housePrince, Office::duke, Office::marquis, Office::earl});
}

// Subtracts the heir's distance and looks for a head's rank, which relies on that distance being
// the same in all four houses.
bool isHouseHeirRank(int rank) { return isHouseHeadRank(rank - heirAboveHead); }

void passHeadship(person& head, int rank) {
    if (!isHouseHeadRank(rank)) return;
    // The child is recognised by peerage alone; neither sex nor influence plays a part.
    const int heir = firstAtHand(head.cds, [rank](const person& child) { return child.pjob == rank + heirAboveHead; });
    if (heir != -1) changepjob11(who(heir));
}

// Call this while the deceased still holds job and pjob: the office, the widow's title and the
// heir's rank are all derived from them.
void passPosts(person& deceased, int eventnum) {
    passOffice(deceased, eventnum);
    if (!isHouseHeadRank(deceased.pjob)) return;
    // A partner who is only betrothed does not become the widow of the house.
    if (dns::checklive1(deceased.par()) && !awaitsWedding(deceased))
        who(deceased.par()).setJob(deceased.pjob + widowAboveHead);
    passHeadship(deceased, deceased.pjob);
}
