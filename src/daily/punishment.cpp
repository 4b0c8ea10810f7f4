/*
 * Carries out a sentence on one person by changing the shared person records directly. punish()
 * marks the convict and adjusts loyalty, hands over to a helper for the level, and closes the
 * graver levels with a possible death from shame. The heavier helpers follow a common path: cut
 * the tie to the ruler, strip ranks, settle servants, then deal with partner, house and
 * descendants. Since each step reads what earlier ones wrote, their order matters. A sentence on a
 * whole family calls punish() again for the relatives.
 */
#include "daily/punishment.h"

#include <utility>

#include "base/random.h"
#include "characters/kin.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "daily/death.h"
#include "daily/succession.h"
#include "families/bonds.h"
#include "families/kin_circles.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

bool isRoyalKinTitle(int code) { return dns::officeIs(code, OfficeClass::royalKin); }

// A plain clansman counts here too, so degradeDescendants() strips him along with the real heirs.
bool isHeirTitle(int rank) { return rank == Office::clansman || isHouseHeirRank(rank); }

// par() is also set during a betrothal, so the wedding test keeps a mere betrothed from counting
// as a spouse.
bool hasLivingSpouse(const person& p) { return dns::checklive1(p.par()) && !awaitsWedding(p); }

void releaseRulerFrom(const person& p) {
    person* ruler = dns::persons.find(dns::kingid());
    // The ruler may be paired with someone else, or not be found at all; his par() is cleared only
    // when it points at this person.
    if (ruler && ruler->par() == p.id) ruler->setPar(-1);
}

/// A convict is no consort of the ruler any more.
void severFromRuler(person& p) {
    releaseRulerFrom(p);
    if (p.par() == dns::kingid()) p.setPar(-1);
}

// Clears pjob as well, so a caller that still needs the old rank for passHeadship() must copy it
// first.
void removeAllRanks(person& p, int status) {
    p.setJob(status);
    p.pjob = p.mjob = p.hjob = Office::none;
}

/// The condemned is brought to the capital and stripped of everything.
void stripForExecution(person& p, int status) {
    p.pos = Place::capital;
    removeAllRanks(p, status);
    p.addPre(-50);
}

/// Palace staff go back to the palace; household servants share their master's fate.
void dismissServants(person& p, int place, int status) {
    for (const int id : p.employee.items()) {
        if (!dns::checklive(id)) continue;
        person& servant = who(id);
        if (!oneOf(servant.job(), {Office::palaceMaid, Office::servant})) continue;
        releaseServant(p, servant);
        // A palace maid needs nothing beyond the release. Only someone whose job is still servant
        // moves to the given place and takes the given status.
        if (servant.job() != Office::servant) continue;
        servant.pos = place;
        servant.setJob(status);
    }
}

/// Who keeps the house of someone put to death: the partner, else a child.
person* keeperOfHousehold(const person& p) {
    if (dns::checklive1(p.par())) return &who(p.par());
    for (const int child : p.cds) {
        if (dns::checklive(child)) return &who(child);
    }
    // With nobody left to keep the house, handOverServants() frees the servants instead of passing
    // them on.
    return nullptr;
}

// Unlike dismissServants(), this spares the household the master's fate: servants move to the
// keeper's place and stay servants, or end with no job if there is no keeper.
void handOverServants(person& p) {
    person* keeper = keeperOfHousehold(p);
    for (const int id : p.employee.items()) {
        if (!dns::checklive(id)) continue;
        person& servant = who(id);
        if (servant.job() == Office::palaceMaid) {
            releaseServant(p, servant);
        } else if (servant.job() == Office::servant && keeper) {
            passServant(p, servant, *keeper);
            servant.pos = keeper->pos;
        } else if (servant.job() == Office::servant) {
            releaseServant(p, servant);
            servant.setJob(Office::none);
        }
    }
}

/// A living partner loses prestige, and whatever title came through `p`.
void shamePartner(const person& p, float prestige) {
    // The retitling happens in any case; the prestige changes only if retitlePartner() returns
    // someone.
    if (person* partner = retitlePartner(p)) partner->addPre(prestige);
}

void exile(person& p, int temppos, int eventnum) {
    severFromRuler(p);
    const int place = temppos != -1 ? temppos : drawInt(Place::firstProvince, Place::lastProvince + 1);
    p.pos = place;
    // Read before removeAllRanks() wipes it, because passHeadship() below needs the rank held
    // until now.
    const int rank = p.pjob;
    removeAllRanks(p, Office::convict);
    dismissServants(p, place, Office::convict);
    retitlePartner(p);
    passHeadship(p, rank);
    p.addPre(-30);
    p.blacknum += 50;
    recordUnder(eventnum, Event::reachesPlaceOfExile, p.id, place);
}

void enslave(person& p, int eventnum) {
    // Comes first so that a match with the ruler is already gone when the partner is tested below,
    // and is not ended a second time as an ordinary one.
    severFromRuler(p);
    p.pos = Place::capital;
    removeAllRanks(p, Office::none);
    // Must follow removeAllRanks(), which would otherwise reset it to none.
    p.pjob = Office::bondservant;
    if (dns::checklive1(p.par())) {
        record(Event::sentenceEndsMatch, p.id, p.par(), awaitsWedding(p));
        endMatch(p, eventnum, /*canregret=*/true, /*showhis=*/true);
    }
    // p.pos is the capital by now, so the servants go there too.
    dismissServants(p, p.pos, Office::bondservant);
    p.addPre(-50);
    p.blacknum += 80;
    dns::checkhistory(eventList(Event::madeSlave, p.id), eventnum);
}

/// Puts one person to death. A secret death is not recorded, mourned or succeeded to.
void execute(person& p, bool inPublic, int eventnum) {
    if (inPublic) severFromRuler(p);
    const int rank = p.pjob;
    stripForExecution(p, Office::convict);
    handOverServants(p);
    if (inPublic) recordUnder(eventnum, Event::executed, p.id);
    passHeadship(p, rank);
    // A public execution has already cut the tie to the ruler. After a quiet one the two may still
    // be paired, and this test spares the ruler the loss of prestige.
    if (p.par() != dns::kingid()) shamePartner(p, -20);
    dead(p, eventnum, /*changejob=*/inPublic, /*withparty=*/false, /*withdeadhis=*/inPublic);
}

/// Puts the person to death, and sentences the whole family to exile or servitude.
void executeWithFamily(person& p, int familySentence, int npcid, int temppos, int eventnum) {
    severFromRuler(p);
    if (familySentence == Punishment::exile) {
        // Without a fixed place the servants go to the capital, while each exiled relative gets a
        // separate draw in exile().
        dismissServants(p, temppos != -1 ? temppos : Place::capital, Office::convict);
    } else {
        // Has to run before stripForExecution() moves the condemned to the capital, so the
        // servants are enslaved where their master was living.
        dismissServants(p, p.pos, Office::bondservant);
    }
    stripForExecution(p, Office::bondservant);
    recordUnder(eventnum, Event::executed, p.id);
    const bool wasAlive = p.live;
    // The family sentence is exile or servitude, and neither leads back here, so the nested
    // punish() calls go no deeper. Relatives whom canfami3() exempts lose only prestige.
    for (const int id : dns::getfami3withpunish(p.id)) {
        if (canfami3(who(id))) {
            punish(who(id), familySentence, npcid, eventnum, temppos);
        } else {
            who(id).addPre(-20);
        }
    }
    // The condemned shares the family's sentence first, and may already have died of the shame.
    if (p.live == wasAlive) dead(p, eventnum, /*changejob=*/true, /*withparty=*/false);
}

/// What is left to someone who loses a place in a titled house.
int rankByBlood(person& p) { return bearsPlayersSurname(p) ? Office::clansman : Office::none; }

void deposeHouseHead(person& p, int eventnum) {
    // Heir ranks lie at a fixed distance from their head's rank: for a housePrince the sum is
    // housePrinceHeir. It must be worked out before pjob is overwritten on the next line.
    const int heirRank = p.pjob + (Office::housePrinceHeir - Office::housePrince);
    p.pjob = p.fa == dns::kingid() ? Office::prince : rankByBlood(p);
    if (hasLivingSpouse(p)) {
        const person& spouse = who(p.par());
        // spouse refers to the live record, so the old title is copied here to tell whether
        // shamePartner() changed it.
        const int before = spouse.mjob;
        shamePartner(p, -20);
        if (spouse.mjob != before) recordUnder(eventnum, Event::spousesTitleLowered, spouse.id, before, spouse.mjob);
    }
    for (const int id : p.cds.items()) {
        if (!dns::checklive1(id) || who(id).pjob != heirRank) continue;
        person& heir = who(id);
        heir.pjob = rankByBlood(heir);
        heir.addPre(-20);
        recordUnder(eventnum, Event::heirLosesSuccession, p.id, id);
        if (!dns::checklive1(heir.par())) continue;
        const person& partner = who(heir.par());
        const int before = partner.mjob;
        shamePartner(heir, -10);
        recordUnder(eventnum, Event::spousesTitleLowered, partner.id, before, partner.mjob);
    }
}

// The rank decides what is lost: a house head falls with his heirs, a clansman loses that rank
// alone, and for others only hjob is cleared.
void revokePeerage(person& p, int eventnum) {
    p.addPre(-30);
    if (isHouseHeadRank(p.pjob)) {
        deposeHouseHead(p, eventnum);
    } else if (p.pjob == Office::clansman) {
        p.pjob = Office::none;
        if (hasLivingSpouse(p)) retitlePartner(p);
    } else {
        p.hjob = Office::none;
    }
}

/// Takes the first royal title that the person holds; false when there is none.
bool takeRoyalTitle(person& p, int eventnum) {
    if (isRoyalKinTitle(p.job())) {
        p.setJob(Office::none);
    } else if (isRoyalKinTitle(p.pjob)) {
        p.pjob = Office::none;
    } else if (isRoyalKinTitle(p.mjob)) {
        if (hasLivingSpouse(p)) {
            // Recorded before the marriage is broken and mjob cleared, since the event names both
            // the title and the partner.
            recordUnder(eventnum, Event::royalMarriageDissolved, p.mjob, p.id, titled(p.par()));
            breakmarry(p, eventnum, /*canregret=*/true);
        }
        p.mjob = Office::none;
    } else {
        return false;
    }
    return true;
}

// Every child loses 30 prestige, living or not, titled or not. Grandchildren are reached only
// through a child who held an heir's title, so those of an untitled child are untouched.
void degradeDescendants(const person& p, int eventnum) {
    for (const int id : p.cds.items()) {
        person& child = who(id);
        child.addPre(-30);
        if (!isHeirTitle(child.pjob)) continue;
        child.pjob = Office::none;
        shamePartner(child, -20);
        recordUnder(eventnum, Event::childOfCondemnedParent, p.id, id);
        for (const int grandchildId : child.cds) {
            person& grandchild = who(grandchildId);
            if (!isHeirTitle(grandchild.pjob)) continue;
            grandchild.pjob = Office::none;
            grandchild.addPre(-20);
            shamePartner(grandchild, -10);
        }
    }
}

/// The rest of being made a commoner, once the royal title is gone. The ruler disowns a child of his own.
void makeCommoner(person& p, int eventnum) {
    severFromRuler(p);
    p.addPre(-40);
    if (p.fa == dns::kingid()) {
        // Needs p.fa, so it must precede the exchange below, which moves the father to fa0 and
        // leaves -1 in fa.
        who(p.fa).cds.remove(p.id);
        p.fa0 = std::exchange(p.fa, -1);
        p.pjob = p.sex() == Sex::male ? Office::disownedPrince : Office::disownedPrincess;
    } else {
        p.setJob(Office::none);
        p.pjob = Office::none;
    }
    p.hjob = Office::none;
    for (const int id : p.employee) {
        // Palace maids are not sent back here; they stay in the household as ordinary servants.
        if (dns::checklive(id) && who(id).job() == Office::palaceMaid) who(id).setJob(Office::servant);
    }
    shamePartner(p, -20);
    degradeDescendants(p, eventnum);
}

// Clears only the ruler's side of the marriage, which leaves him without an empress; her own par()
// is not changed here.
void deposeEmpress(person& p) {
    releaseRulerFrom(p);
    p.addPre(-100);
    // A consort's rank is an adult's; a young empress set down keeps no place in the harem.
    if (isAdult(p)) p.setJob(Office::consort);
    p.mjob = p.hjob = Office::none;
}

void deposeCrownPrince(person& p, int eventnum) {
    p.addPre(-50);
    p.setJob(Office::none);
    p.pjob = Office::prince;
    // A betrothed partner ends the work here too, as only a wedded one has a title to lower.
    if (!hasLivingSpouse(p)) return;
    retitlePartner(p);
    recordUnder(eventnum, Event::spouseDemotedWithPrince, p.id, p.par(), Office::crownPrincess, Office::princeSpouse);
}

void confiscate(person& p, int npcid) {
    if (p.isPlayer()) {
        root::setMoney(0);
    } else {
        lostjob(p, npcid);
        p.blacknum += 30;
    }
    p.addflag(Flag::barredFromOffice);
    p.addPre(-20);
}

/// Only the player has a purse to pay from.
void fine(person& p, float prestige, int money) {
    p.addPre(prestige);
    if (p.isPlayer()) root::addMoney(-money);
}

void lockUp(person& p, float prestige, int slots) {
    p.addPre(prestige);
    // The term is stored as the slot in which it ends, counted from now: 30 slots given at time
    // 100 end at 130.
    p.setJailtime(dns::time() + slots);
}

/// The blameless and the tender-hearted may not outlive a grave sentence.
void mayDieOfShame(const person& p, int eventnum) {
    if (p.age() < 18 || !dns::checklive(p.id)) return;
    // blacknum is tested after the sentence has raised it. Exile adds 50, so someone who started
    // at 0 stands at 50 and dies only if cha() is 3; starting at 1 gives 51, and neither condition
    // holds.
    if (p.blacknum < 15 || (p.cha() == 3 && p.blacknum <= 50))
        dns::checkhistory(eventList(Event::diesOfShame, p.id), eventnum);
}

} // namespace

void punish(person& p, int num, int npcid, int eventnum, int temppos) {
    // This range and the one at the end compare numbers, so the order of the Punishment values
    // matters: a new level placed inside either range takes on its effect.
    if (inRange(num, Punishment::dismissal, Punishment::longConfinement)) p.addflag(Flag::busy);
    if (npcid != Blame::nobody) addlo(p, npcid == Blame::ruler ? dns::kingid() : npcid, at(dns::punishlo, num));

    switch (num) {
    case Punishment::fine: fine(p, -3, 12000); break;
    case Punishment::heavyFine: fine(p, -5, 36000); break;
    case Punishment::reprimand: p.addPre(-1); break;
    case Punishment::demotion:
        dns::downjob(p.id, 1, npcid, eventnum);
        p.addPre(-5);
        break;
    case Punishment::dismissal:
        lostjob(p, npcid);
        p.addflag(Flag::barredFromOffice);
        p.addPre(-10);
        break;
    case Punishment::confiscation: confiscate(p, npcid); break;
    case Punishment::lossOfEstates:
        p.addPre(-15);
        if (p.isPlayer()) dns::ints.set(Holding::allowance, 0);
        break;
    case Punishment::shortJail: lockUp(p, -7, 30); break;
    case Punishment::jail: lockUp(p, -15, 270); break;
    case Punishment::longJail: lockUp(p, -30, slotsPerYear); break;
    case Punishment::confinement: lockUp(p, -7, 270); break;
    case Punishment::longConfinement: lockUp(p, -15, slotsPerYear); break;
    case Punishment::exile: exile(p, temppos, eventnum); break;
    case Punishment::servitude: enslave(p, eventnum); break;
    case Punishment::lossOfPeerage: revokePeerage(p, eventnum); break;
    case Punishment::lossOfRoyalRank:
        // Someone without a royal title is left alone from here on, with no demotion and no death
        // from shame, but the loyalty change above has already been made.
        if (!takeRoyalTitle(p, eventnum)) return;
        makeCommoner(p, eventnum);
        break;
    case Punishment::empressDeposed: deposeEmpress(p); break;
    case Punishment::heirDeposed: deposeCrownPrince(p, eventnum); break;
    case Punishment::death: execute(p, /*inPublic=*/true, eventnum); break;
    case Punishment::quietDeath: execute(p, /*inPublic=*/false, eventnum); break;
    case Punishment::deathAndFamilyExile: executeWithFamily(p, Punishment::exile, npcid, temppos, eventnum); break;
    // Servitude always takes place in the capital, so no place is passed on.
    case Punishment::deathAndFamilyServitude: executeWithFamily(p, Punishment::servitude, npcid, -1, eventnum); break;
    default: break;
    }
    if (inRange(num, Punishment::exile, Punishment::heirDeposed)) mayDieOfShame(p, eventnum);
}
