#include "daily/death.h"

#include "characters/kin.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "daily/succession.h"
#include "families/bonds.h"
#include "flow/life.h"
#include "offices/holders.h"
#include "parties/planning.h"
#include "player/outings.h"
#include "state/calendar.h"
#include "state/recorder.h"

namespace {

/// The records under which the deceased lived before are dead too.
void buryFormerSelves(const person& deceased) {
    for (const int id : {deceased.beforlostid, deceased.beforleaveid, deceased.beforlostmemoryid}) {
        person* former = dns::persons.find(id);
        if (former && former->leave()) former->live = false;
    }
}

/// A betrothal ends with the death; a widow or widower stays linked to the deceased.
void bereavePartner(person& deceased, int eventnum) {
    if (!dns::checklive1(deceased.par())) return;
    person& partner = who(deceased.par());
    if (++partner.dparn == 3 && partner.id != dns::kingid() && !partner.leave()) {
        recordUnder(eventnum, Event::thriceWidowed, titled(partner));
    }
    if (awaitsWedding(deceased)) {
        partner.setPar(-1);
        deceased.setPar(-1);
    }
}

/// Who inherits the servants: a child of the same sex, else the nearest of the close family.
int heirOfHousehold(const person& deceased) {
    for (const int child : deceased.cds) {
        if (dns::checklive(child) && who(child).sex() == deceased.sex()) return child;
    }
    for (const int relative : getsfami(deceased, /*withapps=*/false)) {
        if (dns::checklive(relative)) return relative;
    }
    return -1;
}

void bequeathServants(person& deceased) {
    if (deceased.employee.empty()) return;
    const int heir = heirOfHousehold(deceased);
    for (const int id : deceased.employee.items()) {
        if (!dns::checklive1(id) || who(id).job() == Office::palaceMaid) continue;
        person& servant = who(id);
        if (heir != -1) {
            setmaster(servant, heir);
        } else {
            removemaster(servant);
            servant.setJob(Office::none);
        }
    }
}

/// Partner, parents, grandparents and three generations of descendants; the list may hold -1 and repeats.
Ints funeralKin(const person& deceased) {
    Ints kin = {deceased.par(), deceased.fa, deceased.mo};
    for (const int parent : {deceased.fa, deceased.mo}) {
        if (parent != -1) kin.insert(kin.end(), {who(parent).fa, who(parent).mo});
    }
    kin.append(deceased.cds);
    for (const int child : deceased.cds) {
        kin.append(who(child).cds);
        for (const int grandchild : who(child).cds) kin.append(who(grandchild).cds);
    }
    return kin;
}

/// The most influential of the devoted relatives who live where the deceased did.
int hostAmongKin(const person& deceased) {
    int host = -1, best = 0;
    for (const int id : funeralKin(deceased)) {
        if (!dns::checklive(id)) continue;
        const person& relative = who(id);
        if (relative.getloyalty(deceased.id) < 51 || relative.age() < 5 || relative.pos != deceased.pos) continue;
        if (relative.eff > best) {
            host = id;
            best = relative.eff;
        }
    }
    return host;
}

/// The most devoted grown follower nearby. A person of low status buries only one of their own kind.
int hostAmongFollowers(const person& deceased) {
    int host = -1, best = 50;
    for (const auto& [id, loyalty] : deceased.reloyalty) {
        if (loyalty <= best || id == dns::kingid() || !dns::checklive(id)) continue;
        const person& follower = who(id);
        if (follower.age() < 18 || follower.pos != deceased.pos || (isjian(follower) && !isjian(deceased))) continue;
        host = id;
        best = loyalty;
    }
    return host;
}

int funeralHost(const person& deceased) {
    int host = -1;
    if (deceased.fa == dns::kingid())
        host = dns::jobcontain(Office::empress) ? dns::rejobp(Office::empress) : dns::kingid();
    if (deceased.id == Cast::dowager) host = dns::kingid();
    if (host == -1) host = hostAmongKin(deceased);
    if (host == -1) host = hostAmongFollowers(deceased);
    return host;
}

} // namespace

void dead(person& deceased, int eventnum, bool changejob, bool /*withparty*/, bool withdeadhis) {
    const bool isDowager = deceased.id == Cast::dowager;
    if (isDowager) dns::removelocation(Outing::dowagerPalace);
    deceased.live = false;
    deceased.setLeave(false);
    if (isDowager) root::playbgm1();
    buryFormerSelves(deceased);
    dns::savedead.add(deceased.id);

    if (withdeadhis) announceDeath(deceased, eventnum);
    bereavePartner(deceased, eventnum);
    bequeathServants(deceased);
    if (dns::checklive1(deceased.par())) {
        person& partner = who(deceased.par());
        if (checkpreg(partner, /*c20=*/false, /*c3=*/true)) partner.par0 = deceased.id;
    }

    if (changejob) {
        if (deceased.id == dns::kingid()) return passThrone(deceased, eventnum);
        passPosts(deceased, eventnum);
    }
    dns::cjobnum();
    const int host = funeralHost(deceased);
    if (host != -1) dns::addparty({dns::time() + 30, who(host).pos, PartyKind::funeral, host, deceased.id});
}
