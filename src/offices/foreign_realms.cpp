#include "offices/foreign_realms.h"

#include "base/random.h"
#include "characters/creation.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/heads.h"
#include "families/most_influential.h"
#include "offices/holders.h"
#include "state/recorder.h"

namespace {

/// A foreign realm: where it lies, its people, and its ranks.
struct Realm {
    int number, nation, place;
    int king, prince, princess, general, queen, outsider, noble;
    int newRulerNotice, newGeneralNotice;
};

constexpr Realm firstRealm{0,
                           Nation::firstRealm,
                           Place::firstRealm,
                           Office::firstRealmKing,
                           Office::firstRealmPrince,
                           Office::firstRealmPrincess,
                           Office::firstRealmGeneral,
                           Office::firstRealmQueen,
                           Office::firstRealmHostage,
                           Office::firstRealmNoble,
                           Event::originRulerOfFirstRealm,
                           Event::originGeneralOfFirstRealm};
constexpr Realm secondRealm{1,
                            Nation::secondRealm,
                            Place::secondRealm,
                            Office::secondRealmKing,
                            Office::secondRealmPrince,
                            Office::secondRealmPrincess,
                            Office::secondRealmGeneral,
                            Office::secondRealmQueen,
                            Office::secondRealmHostage,
                            Office::secondRealmNoble,
                            Event::originRulerOfSecondRealm,
                            Event::originGeneralOfSecondRealm};

/// Records that a person, still under the old title, is given an office or rank.
int recordNewTitle(person& p, int title, int eventnum) {
    return recordUnder(eventnum, Event::receivesNewTitle, p.id, titled(p).title, title);
}

/// The late ruler's first living son who may inherit, or -1.
int heirAmongSons(const Realm& realm, const person& oldKing) {
    for (const int id : oldKing.cds) {
        if (dns::checklive(id) && id != dns::kingid() && who(id).sex() == Sex::male && who(id).pjob != realm.outsider) {
            return id;
        }
    }
    return -1;
}

int heirAmongKin(const Realm& realm) {
    MostInfluential heir(-1);
    for (const int id : dns::liveperson) {
        if (dns::checklive(id) && who(id).pjob == realm.noble && who(id).sex() == Sex::male) heir.offer(who(id));
    }
    return heir.chosen();
}

/// Brings in a man nobody has heard of to hold `office`.
person& fetchStranger(const Realm& realm, int notice, int formerRank, int office, int eventnum) {
    const int age = drawInt(15, 40);
    person& stranger = who(dns::creatrofori(realm.nation, age));
    recordUnder(eventnum, notice, stranger.id);
    recordUnder(eventnum, Event::receivesNewTitle, stranger.id, formerRank, office);
    stranger.setJob(office);
    stranger.pos = realm.place;
    return stranger;
}

/// Whether a partner is bound to the empire and cannot follow abroad.
bool mustStayBehind(const person& partner) {
    return partner.isPlayer() || (!canmove(partner, /*withoutfori=*/false) && !isfori(partner, /*withpos=*/false));
}

void part(person& royal, person& partner) {
    royal.setPar(-1);
    partner.setPar(-1);
}

/// The new ruler's partner becomes his queen, or loses him.
void settlePartner(const Realm& realm, person& king, int accession) {
    if (!dns::checklive1(king.par())) return;
    person& partner = who(king.par());
    if (mustStayBehind(partner)) {
        if (!partner.leave()) recordUnder(accession, Event::foreignRulerLeavesSpouse, titled(king), partner.id);
        part(king, partner);
        return;
    }
    recordNewTitle(partner, realm.queen, accession);
    partner.setJob(Office::none);
    setmjob(partner);
    partner.pjob = realm.noble;
}

/// A child of the new ruler becomes a prince or princess, and the child's own family royal kin.
void raiseChild(const Realm& realm, person& child, int accession) {
    const int rank = child.sex() == Sex::male ? realm.prince : realm.princess;
    // A daughter is recorded with the princess's rank that she is given, not with her brothers' rank.
    recordNewTitle(child, rank, accession);
    child.pjob = rank;
    if (dns::checklive1(child.par())) {
        person& partner = who(child.par());
        if (mustStayBehind(partner)) {
            if (!partner.leave()) {
                recordUnder(accession, Event::foreignRoyalLeavesSpouse, titled(child), realm.number, partner.id);
            }
            part(child, partner);
        } else if (partner.pjob == Office::none) {
            partner.pjob = realm.noble;
        }
    }
    for (const int id : child.cds) {
        if (dns::checklive(id) && canmove(who(id), /*withoutfori=*/false)) who(id).pjob = realm.noble;
    }
}

void enthrone(const Realm& realm, person& heir, int eventnum) {
    const int accession = recordNewTitle(heir, realm.king, eventnum);
    heir.setJob(realm.king);
    heir.pjob = realm.noble;
    heir.pos = realm.place;
    settlePartner(realm, heir, accession);
    for (const int id : heir.cds.items()) {
        if (dns::checklive(id) && id != dns::kingid() && canmove(who(id), /*withoutfori=*/false)) {
            raiseChild(realm, who(id), accession);
        }
    }
    dns::changefamipos(heir.id, realm.place, accession);
}

/// The best strategist among the men of the royal house who are free to move, or -1.
int ablestKinsman(const Realm& realm) {
    int ablest = -1;
    int bestSkill = -1;
    for (const int id : dns::liveperson) {
        if (!dns::checklive(id)) continue;
        const person& p = who(id);
        if (p.sex() != Sex::male || !oneOf(p.pjob, {realm.prince, realm.noble})) continue;
        if (!canmove(p, /*withoutfori=*/true) || p.e(Skill::strategy) <= bestSkill) continue;
        ablest = id;
        bestSkill = p.e(Skill::strategy);
    }
    return ablest;
}

/// A man of this nation who came from nowhere in the past life and has not yet appeared in this one, or -1.
int strangerOfPastLife(int nation) {
    for (const person& p : dns::persons_past) {
        if (p.sex() == Sex::male && p.fa == -1 && p.mo == -1 && getfori(p) == nation && !dns::persons.contains(p.id) &&
            !p.has(Flag::archived)) {
            return p.id;
        }
    }
    return -1;
}

} // namespace

void dns::changeforiking(int job, person* oldking, int eventnum) {
    const Realm& realm = job == secondRealm.king ? secondRealm : firstRealm;
    int heir = oldking ? heirAmongSons(realm, *oldking) : -1;
    if (oldking && checklive1(oldking->par())) {
        person& widow = who(oldking->par());
        widow.mjob = Office::none;
        widow.pjob = realm.noble;
    }
    if (heir == -1) heir = heirAmongKin(realm);
    if (heir != -1) {
        enthrone(realm, who(heir), eventnum);
    } else {
        person& stranger = fetchStranger(realm, realm.newRulerNotice, realm.outsider, realm.king, eventnum);
        stranger.pjob = realm.outsider;
        liveperson.push_back(stranger.id);
    }
    cjobnum();
    if (!jobcontain(realm.general)) changepjob83(realm.general, eventnum);
}

void dns::changepjob83(int pjob, int eventnum) {
    const Realm& realm = pjob == secondRealm.general ? secondRealm : firstRealm;
    if (const int id = ablestKinsman(realm); id != -1) {
        person& kinsman = who(id);
        const int appointment = recordNewTitle(kinsman, pjob, eventnum);
        kinsman.setJob(pjob);
        kinsman.pos = realm.place;
        changefamipos(id, realm.place, appointment);
    } else {
        fetchStranger(realm, realm.newGeneralNotice, realm.noble, pjob, eventnum);
    }
    cjobnum();
}

int dns::creatrofori(int ps, int age, int /*eventnum*/) {
    const Realm& realm = ps == firstRealm.nation ? firstRealm : secondRealm;
    const int remembered = strangerOfPastLife(ps);
    const int id = creatperson(Sex::male, ps, age, remembered);
    if (remembered != -1) copypastperson(id);
    who(id).pjob = realm.noble;
    who(id).pos = realm.place;
    return id;
}
