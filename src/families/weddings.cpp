// The wedding itself, and what it changes for the couple and their households.
#include "families/weddings.h"

#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "parties/guests.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

/// Lets a sister stand in for `reluctant`, who then stays away from the feast. Gives the sister, or null.
person* substituteFor(person& reluctant, person& partner, int eventnum) {
    const int sister = dns::changemarry(reluctant, partner, eventnum);
    if (sister == -1) return nullptr;
    dns::partyp.remove(reluctant.id);
    return &who(sister);
}

/// The ruler's bride becomes his empress or, while he has one, a consort; her maids follow her into the palace.
void enterThePalace(person& ruler, person& bride, int eventnum) {
    if (dns::checklive1(ruler.par())) {
        bride.setJob(dns::jobcontain(Office::nobleConsort) ? Office::consort : Office::nobleConsort);
    } else {
        ruler.setPar(bride.id);
        bride.setJob(Office::empress);
    }
    bride.setPar(ruler.id);
    if (bride.pos != Place::capital) {
        bride.pos = Place::capital;
        dns::changefamipos(bride.id, Place::capital, eventnum);
    }
    dns::cjobnum();
    ruler.waitm = bride.waitm = 0;
    addlo(bride, ruler.id, +30);
    for (const int id : bride.employee) {
        if (!dns::checklive(id)) continue;
        person& servant = who(id);
        if (servant.job() == Office::servant && servant.sex() == Sex::female) servant.setJob(Office::palaceMaid);
    }
}

/// Whoever marries beneath their station is talked about.
void gossipAboutStation(person& first, person& second, int eventnum) {
    if (isjian(first) == isjian(second)) return;
    const person& lowly = isjian(first) ? first : second;
    person& other = isjian(first) ? second : first;
    other.addPre(-10);
    recordUnder(eventnum, Event::marriesBeneathStation, lowly.pjob < 0 ? lowly.pjob : lowly.job(), titled(other));
}

void leaveService(person& p) {
    p.setJob(Office::none);
    if (dns::persons.contains(p.master)) removemaster(p);
}

/// Marriage frees entertainers and palace servants, and a household servant who marries into wealth.
void freeFromService(person& first, person& second) {
    for (person* p : {&first, &second}) {
        if (isjian(*p, /*onlysinger=*/true)) leaveService(*p);
    }
    if (first.job() == Office::servant && dns::checkrich1(second.id)) leaveService(first);
    if (second.job() == Office::servant && dns::checkrich1(first.id)) leaveService(second);
    for (person* p : {&first, &second}) {
        if (p->job() == Office::palaceMaid) leaveService(*p);
    }
}

/// The husband's ill-natured children take against their stepmother.
void meetStepchildren(const person& husband, const person& wife, int eventnum) {
    for (const int id : husband.cds.items()) {
        if (!dns::checklive(id)) continue;
        person& child = who(id);
        if (oneOf(wife.id, {child.mo, child.fa, child.mo0, child.fa0}) || child.getloyalty(wife.id) > 30) continue;
        if (child.blacknum < (child.cha() == 2 ? 41 : 71)) continue;
        addlo0(child, wife.id, -10, {.canheat = false});
        recordUnder(eventnum, Event::resentsStepmother, titled(child), wife.id);
    }
}

/// The one who is free to move joins the other; when both are, the less influential.
void moveInTogether(const person& husband, const person& wife, int eventnum) {
    if (husband.pos == wife.pos) return;
    const bool husbandFree = canmove(husband, /*withoutfori=*/true);
    const bool wifeFree = canmove(wife, /*withoutfori=*/true);
    if (husbandFree && (!wifeFree || husband.eff <= wife.eff)) {
        dns::changefamipos(husband.id, wife.pos, eventnum);
    } else if (wifeFree) {
        dns::changefamipos(wife.id, husband.pos, eventnum);
    }
}

/// Any marriage but the ruler's.
void becomeHusbandAndWife(person& first, person& second, int eventnum) {
    first.setPar(second.id);
    second.setPar(first.id);
    first.waitm = second.waitm = 0;
    addlo(first, second.id, +30);
    addlo(second, first.id, +30);
    addlove(first, second.id, +40, {.lovecover = false});
    addlove(second, first.id, +40, {.lovecover = false});
    gossipAboutStation(first, second, eventnum);
    freeFromService(first, second);

    person& husband = first.sex() == Sex::female ? second : first;
    person& wife = first.sex() == Sex::female ? first : second;
    meetStepchildren(husband, wife, eventnum);
    setmjob(husband);
    setmjob(wife);
    moveInTogether(husband, wife, eventnum);
    dns::cjobnum();
}

} // namespace

void dns::cmarry(int id1, int id2, int type, int eventnum) {
    person* first = &who(id1);
    person* second = &who(id2);
    marrychange1 = marrychange2 = false;
    // Nobody under age is ever wed, whatever led up to it.
    if (!bothAdults(*first, *second)) return;
    for (person* p : {first, second}) {
        p->removeflag(Flag::betrothalShownAsMatch);
        p->waitm = 0;
    }
    if (type == 0 && id1 != kingid() && id2 != kingid()) {
        if (person* sister = substituteFor(*first, *second, eventnum)) {
            marrychange1 = true;
            first = sister;
        } else if (person* otherSister = substituteFor(*second, *first, eventnum)) {
            marrychange2 = true;
            second = otherSister;
        }
    }
    first->marryyear = second->marryyear = 0;
    if (eventnum == -1) {
        partycontent[2] = first->id;
        partycontent[3] = second->id;
    }
    for (person* p : {first, second}) {
        if (p->job() != Office::monk) continue;
        p->addPre(-40);
        recordUnder(eventnum, Event::leavesMonkhood, p->id);
    }
    if (id1 == kingid()) {
        enterThePalace(*first, *second, eventnum);
    } else if (id2 == kingid()) {
        enterThePalace(*second, *first, eventnum);
    } else {
        becomeHusbandAndWife(*first, *second, eventnum);
    }
}

int dns::changemarry(person& p1, person& p2, int eventnum) {
    if (oneOf(p1.cha(), {2, 3}) || p1.blacknum <= 29) return -1;
    if (oneOf(findlove(p1, /*notleave=*/false), {-1, p2.id})) return -1;
    if (p1.getlove(p2.id) > 49 || p1.getloyalty(p2.id) > 69) return -1;

    int weakest = -1;
    int lowestInfluence = 9999;
    for (const int id : getsisterswithage(p1)) {
        const person& sister = who(id);
        if (sister.eff >= lowestInfluence || !isAdult(sister) || !checkcanlove(sister, p2.id)) continue;
        // One who remembers the past life goes only willingly.
        if (sister.has(Tag::awakened) && sister.getlove(p2.id) <= 69 && sister.getloyalty(p2.id) < 70) continue;
        weakest = id;
        lowestInfluence = sister.eff;
    }
    if (weakest == -1 || lowestInfluence >= p1.eff - 200) return -1;
    const Ints event = eventList(Event::brideSubstituted, titled(p1), titled(p2), resisterrela(p1, weakest), weakest);
    return checkhistory(event, eventnum) ? weakest : -1;
}
