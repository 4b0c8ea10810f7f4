#include "families/recognition.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/bonds.h"
#include "families/heads.h"
#include "families/homecoming.h"
#include "families/memory.h"
#include "offices/holders.h"
#include "parties/guests.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

bool isAwakened(int id) { return dns::checklive(id) && who(id).has(Tag::awakened); }

/// An awakened parent or grandparent steps in from anywhere, a sibling only when near. On the father's side the
/// brothers' children count too.
int awakenedOnSideOf(int parentId, const person& p, bool withNephews) {
    if (parentId == -1) return -1;
    const person& parent = who(parentId);
    for (const int elder : {parentId, parent.fa, parent.mo}) {
        if (isAwakened(elder)) return elder;
    }
    const auto stepsIn = [&p](int id) { return id != p.id && isAwakened(id) && who(id).pos == p.pos; };
    for (const int sibling : parent.cds) {
        if (stepsIn(sibling)) return sibling;
        if (!withNephews || who(sibling).sex() != Sex::male) continue;
        for (const int child : who(sibling).cds) {
            if (stepsIn(child)) return child;
        }
    }
    return -1;
}

int awakenedFriend(const person& p, bool atParty) {
    for (const auto& [id, loyalty] : p.reloyalty) {
        if (loyalty < 70 || id == dns::hid || !isAwakened(id) || id == dns::kingid() || who(id).pos != p.pos) continue;
        if (atParty ? dns::partypContains(id, /*withhid=*/false) : !who(id).has(Flag::busy)) return id;
    }
    return -1;
}

/// The character has met the player, and is awakened by the record `eventnum`.
void awaken(person& p, int eventnum) {
    p.addflag(Flag::metPlayer, /*withoutact=*/true);
    p.addtag(Tag::awakened, eventnum);
}

void awakenByItem(int type, int id) {
    person& p = who(id);
    awaken(p, record(type, titled(p)));
}

/// For love of the player, `p` ends the match that `self`, the present record or the former one, has with `partner`.
void leaveForPlayer(person& p, person& self, const person& formerSelf, int partner) {
    if (!dns::checklive1(partner) || partner == dns::hid) return;
    dns::addhistt(p.id, partner);
    endMatch(self, -1, /*canregret=*/false, /*showhis=*/false);
    if (!dns::checklive(self.par())) return;
    person& abandoned = who(self.par());
    addlo(abandoned, p.id, -60, {.canheat = false});
    addlo(abandoned, formerSelf.id, -60, {.canheat = false});
}

/// Someone who remembers a partner goes back, unless there is a new one or the old match was loveless.
void faceOldPartner(person& p, person& formerSelf, person& partner, int eventnum) {
    const bool stillPartners = p.par() == partner.id;
    // The old partner who is still the partner is simply kept: only someone else at hand stands in the way.
    if (!stillPartners && dns::checklive(p.par())) {
        dns::addhistt3(p.id, partner.id);
        giveUpPartner(partner, formerSelf, p);
        partner.blacknum += 20;
        dns::setrechild(p, formerSelf, eventnum);
    } else if (!stillPartners && (formerSelf.getloyalty(partner.id) < 31 || formerSelf.getlove(partner.id) < 31)) {
        dns::addhistt2(p.id, partner.id);
        giveUpPartner(partner, formerSelf, p);
        dns::setrechild(p, formerSelf, eventnum);
    } else {
        dns::addhistt1(p.id, partner.id);
        dns::setrepar(p, partner, formerSelf, eventnum);
    }
}

void rejoinFamily(person& p, person& formerSelf, int eventnum) {
    const int oldPartner = formerSelf.par(), newPartner = p.par();
    if (p.getlove(dns::hid) == 100) {
        leaveForPlayer(p, formerSelf, formerSelf, oldPartner);
        leaveForPlayer(p, p, formerSelf, newPartner);
    } else if (dns::checklive(oldPartner)) {
        faceOldPartner(p, formerSelf, who(oldPartner), eventnum);
    } else {
        dns::setrechild(p, formerSelf, eventnum);
    }
    for (const int partner : {oldPartner, newPartner}) {
        if (dns::checklive1(partner) && partner != p.par() && p.id != dns::kingid()) who(partner).setPar(-1);
    }
}

void seeThroughFalseRescuer(person& p) {
    const int impostor = p.fakeben;
    if (impostor == -1 || impostor != p.ben) return;
    dns::addhistt4(p.id, impostor);
    p.ben = -1;
    addlo(p, impostor, -100);
    addlove(p, impostor, -100);
    p.fakeben = -1;
    for (const Flag flag : dns::removefakeben) p.removeflag(flag);
}

/// Of a reunited couple the wife moves if she can, else whoever can.
void moveTogether(const person& p1, const person& p2, int eventnum) {
    const bool firstCan = canmove(p1, /*withoutfori=*/true), secondCan = canmove(p2, /*withoutfori=*/true);
    const bool secondIsWife = secondCan && p2.sex() == Sex::female;
    if (firstCan && (p1.sex() == Sex::female || !secondIsWife)) {
        dns::changefamipos(p1.id, p2.pos, eventnum);
    } else if (secondCan) {
        dns::changefamipos(p2.id, p1.pos, eventnum);
    }
}

} // namespace

namespace dns {

int gettag22fami(int id, int withlove) {
    const person* p = persons.find(id);
    if (!p) return -1;
    int relative = awakenedOnSideOf(p->fa, *p, /*withNephews=*/true);
    if (relative == -1) relative = awakenedOnSideOf(p->mo, *p, /*withNephews=*/false);
    if (relative != -1 || withlove == 3) return relative;
    if (isAwakened(p->par()) && p->par() != hid) return p->par();
    return oneOf(withlove, {1, 2}) ? awakenedFriend(*p, /*atParty=*/withlove == 1) : -1;
}

void checktt0(int infoid) { awakenByItem(Event::awakenedByItem, infoid); }

void checktt1(int infoid) {
    person& p = who(infoid);
    const int eventnum = record(Event::memoryRestoredByItem, titled(p));
    if (p.beforlostmemoryid != -1) {
        // The memory is back: the amnesia must not pass to the returning self with the other marks of this life.
        p.removetag(Tag::amnesiac);
        return setreturn(who(p.beforlostmemoryid), p.id, eventnum, Memory::bothLives);
    }
    const int archive = p.lostmemoryid;
    recovermemory(p, eventnum);
    if (!p.has(Flag::forgotOtherLife)) return;
    rejoinFamily(p, who(archive), eventnum);
    if (p.id == Cast::marshalSon) seeThroughFalseRescuer(p);
}

void checktt2(int infoid) { record(Event::cleansedByItem, titled(infoid)); }

void checktt3(int infoid) {
    person& p = who(infoid);
    for (const Tag tag : {Tag::scarred, Tag::maimedHand, Tag::lame, Tag::mute, Tag::sick}) p.removetag(tag);
    addlo(p, hid, +100, {.check47 = true, .checkeff = false});
    p.addflag(Flag::metPlayer);
}

void checktt5(int infoid) { awakenByItem(Event::memoryRestoredByItem, infoid); }
void checktt6(int infoid) { awakenByItem(Event::awakenedByDream, infoid); }
void checktt7(int infoid) { awakenByItem(Event::awakenedByOmen, infoid); }
// The parting names the one who leaves and the partner left, as a parting for the player's sake always does; with no
// partner to leave there is no parting to tell, and the awakening is recorded as an item's plain awakening, so that
// it still has its record.
void checktt8(int infoid) {
    person& p = who(infoid);
    const int partner = p.par();
    if (!dns::checklive1(partner) || partner == hid) return checktt0(infoid);
    awaken(p, record(Event::leavesPartnerForPlayer, p.id, partner));
}

void setrepar(person& p1, person& p2, person& p0, int eventnum) {
    // Only grown people are made partners again.
    if (!bothAdults(p1, p2)) return;
    p1.setPar(p2.id);
    p2.setPar(p1.id);
    p2.blacknum -= 10;
    if (p2.par0 == p1.id || p2.par0 == p0.id) p2.par0 = -1;
    setmjob(p2);
    setlove(p2, p1.id, p2.getlove(p0.id));
    setrechild(p1, p0, eventnum);
    moveTogether(p1, p2, eventnum);
}

void setrechild(person& p1, person& p0, int eventnum) {
    for (const auto& [id, felt] : IntMap(p0.reloyalty)) {
        const int own = p1.getloyalty(id);
        if (!p1.reloyalty.contains(id) || (felt < 0 && own > felt) || (felt > 0 && own < felt))
            setloyalty0(who(id), p1.id, felt);
    }
    for (const int child : p0.cds.items()) {
        setfalo(who(child), p1.id, eventnum, /*checkapply=*/false);
        for (const int grandchild : who(child).cds) setchildpjob(who(grandchild));
    }
    takeBirthChildren(p1, p0);
}

void addhistt(int id1, int id2) { record(Event::leavesPartnerForPlayer, id1, id2); }
void addhistt1(int id1, int id2) { record(Event::returnsToOldPartner, id1, id2); }
void addhistt2(int id1, int id2) { record(Event::returnsButNotToPartner, id1, id2); }
void addhistt3(int id1, int id2) { record(Event::returnsWithNewPartner, id1, id2); }
void addhistt4(int id1, int id2) { record(Event::awakenedSeesThroughRescuer, id1, id2); }

} // namespace dns
