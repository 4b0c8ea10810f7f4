// In an exposure, `identity` is the record that the impostor has lived under, and `impostor` their own.
#include "families/impostors.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "families/bonds.h"
#include "families/homecoming.h"
#include "families/second_self.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "state/history_list.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

/// The impostor's own record takes back all that was lived and felt under the stolen name.
void takeBackLife(person& identity, person& impostor) {
    // Runs first in replacefake, because later steps such as settleMatch read the `live` state
    // that is copied here.
    impostor.toid = -1;
    // Love is stored only for adults, so the years that have passed come first.
    impostor.setAge(identity.age());
    // Feelings from before the exposure are dropped first; otherwise they would mix with those
    // lived under the identity.
    forgetFeelings(impostor);
    for (const auto& [id, loyalty] : IntMap(identity.loyalty)) setloyalty0(impostor, id, loyalty);
    for (const auto& [id, love] : IntMap(identity.love)) setlove(impostor, id, love);
    // These two are moved, not copied, so the identity's record no longer holds them.
    impostor.didsave = std::exchange(identity.didsave, {});
    impostor.didwife = std::exchange(identity.didwife, {});

    // Tags are wiped and the condition tags rebuilt from the identity, whereas flags are only
    // added: one the impostor already had stays.
    impostor.tagsClear();
    for (const Tag tag : conditionTags) impostor.mark(tag, identity.has(tag));
    for (const Flag flag : livedFlags) {
        if (identity.has(flag)) impostor.mark(flag);
    }
    impostor.pos = identity.pos;
    impostor.illmonth = identity.illmonth;
    impostor.blacknum = identity.blacknum;
    impostor.mtime = identity.mtime;
    impostor.pregnum = identity.pregnum;
    impostor.onstartime = identity.onstartime;
    if (identity.lostmemoryid != -1) impostor.lostmemoryid = identity.lostmemoryid;
    if (identity.fakeben != -1) impostor.fakeben = identity.fakeben;
    impostor.addPre(-50);
    impostor.live = identity.live;
    impostor.setLeave(identity.leave());
    takeStar(identity, impostor);
}

/// The chronicle from the false claim onward is the impostor's.
void takeBackChronicle(const person& identity, person& impostor) {
    // With entries for a birth, the claim and a wedding, the impostor gets the claim and the
    // wedding. If no claim is found the range is empty and nothing is added. Empty rows are passed
    // over before their type cell is read.
    const auto claim = std::ranges::find_if(identity.history, [](int number) {
        const IntSpan cells = dns::allhistory.st(number);
        return !cells.empty() && cells[RecordCell::type] == Event::lostChildClaimed;
    });
    impostor.history.insert(impostor.history.end(), claim, identity.history.end());
}

void takeBackChildren(const person& identity, person& impostor, int eventnum) {
    const auto redirect = [&](int& link) {
        if (link == identity.id) link = impostor.id;
    };
    // The counterpart to setfake, which lists the identity among the birth children of the
    // impostor's parents.
    for (const int parent : {impostor.fa, impostor.mo}) {
        if (parent != -1) who(parent).cds0.remove(identity.id);
    }
    for (const int id : identity.cds.items()) {
        person& child = who(id);
        // This test has to come before the two redirects, which rewrite the links it reads.
        if (child.fa == identity.id || child.mo == identity.id) impostor.cds.add(id);
        redirect(child.fa);
        redirect(child.mo);
        child.addPre(-10);
        // Only a child whose namel and namels both match the identity's is renamed; if either
        // differs, the name is left alone and no renaming is recorded.
        if (child.namel != identity.namel || child.namels != identity.namels) continue;
        child.namel = impostor.namel;
        child.namels = impostor.namels;
        if (dns::checklive1(id)) recordUnder(eventnum, Event::impostorsChildRenamed, impostor.id, id, identity.id);
    }
    for (const int id : identity.cds0) {
        redirect(who(id).fa0);
        redirect(who(id).mo0);
        impostor.cds0.add(id);
    }
}

/// Someone who remembers the past life and is devoted all the same has known all along.
bool knewAllAlong(int id, const person& identity) {
    return who(id).has(Tag::awakened) && who(id).getloyalty(identity.id) >= 70;
}

/// Mentors and pupils will have nothing more to do with an impostor.
void loseSchool(person& identity, person& impostor, int eventnum) {
    const auto expel = [&](person& pupil) {
        // Kept aside because leaveMentor ends the bond, and the record below still has to name the
        // mentor.
        const int mentor = pupil.ma;
        addlo(who(mentor), impostor.id, -20, {.canheat = false});
        leaveMentor(pupil);
        recordUnder(eventnum, Event::mentorDisownsImpostor, impostor.id, mentor);
    };
    if (const int mentor = impostor.ma; dns::checklive(mentor)) {
        expel(impostor);
        // If both records share the mentor, the identity leaves too, without a second loss of 20
        // or a second record of the same break.
        if (identity.ma == mentor) leaveMentor(identity);
    }
    if (dns::checklive(identity.ma) && !knewAllAlong(identity.ma, identity)) expel(identity);
    for (const int id : identity.apps.items()) {
        // Pupils who are not alive, or who knew all along, stay on the identity's list.
        if (!dns::checklive1(id) || knewAllAlong(id, identity)) continue;
        who(id).ma = -1;
        identity.apps.remove(id);
        recordUnder(eventnum, Event::pupilLeavesImpostor, impostor.id, id);
    }
}

void endQuietly(person& p, int eventnum) { endMatch(p, eventnum, /*canregret=*/false, /*showhis=*/false); }

/// The throne cannot admit that it was deceived: the impostor stays a consort, and is adopted by the family she robbed.
void stayConsort(const person& identity, person& impostor, int eventnum) {
    recordUnder(eventnum, Event::impostorStaysConsort, rejobint(impostor), identity.id, impostor.id);
    // The impostor's own match must end while the link still names that partner; further down it
    // is overwritten with the ruler.
    if (dns::checklive1(impostor.par())) {
        recordUnder(eventnum, Event::impostorsOwnMatchEnds, impostor.id, impostor.id, impostor.par());
        endQuietly(impostor, eventnum);
    }
    impostor.addtag(Tag::adopted, eventnum);
    // The present parents are saved as birth parents before changeParents replaces them with the
    // identity's.
    impostor.fa0 = impostor.fa;
    impostor.mo0 = impostor.mo;
    changeParents(impostor, identity.fa, identity.mo);
    person& ruler = who(dns::kingid());
    impostor.setPar(ruler.id);
    // The ruler's own link changes only if this consort was the one it named; she is tied to him
    // through her link in either case.
    if (ruler.par() == identity.id) ruler.setPar(impostor.id);
    impostor.setJob(identity.job());
    impostor.mjob = identity.mjob;
}

/// A partner who loves and trusts the person stays, whatever the name.
void partnerDecides(person& identity, person& impostor, person& partner, int eventnum) {
    const bool betrothed = awaitsWedding(identity);
    // Both must hold for the partner to stay: love 70 with loyalty 50 is enough, love 90 with
    // loyalty 49 is not. settleMatch has already charged the partner for the exposure by now.
    if (partner.getlove(identity.id) < 70 || partner.getloyalty(identity.id) < 50) {
        recordUnder(eventnum, Event::spouseCastsOffImpostor, partner.id, identity.id, impostor.id, betrothed);
        breakmarry(partner, eventnum, /*canregret=*/false);
        return;
    }
    recordUnder(eventnum, Event::spouseStandsByImpostor, identity.id, impostor.id, partner.id, betrothed);
    // The three links change together: partner and impostor name each other, and the identity
    // names nobody, so the match no longer hangs on the false name.
    partner.setPar(impostor.id);
    identity.setPar(-1);
    impostor.setPar(partner.id);
    impostor.waitm = partner.waitm;
    setloyalty0(partner, impostor.id, partner.getloyalty(identity.id));
}

void settleMatch(person& identity, person& impostor, int eventnum) {
    if (identity.par() == -1) return;
    person& partner = who(identity.par());
    // When both records are matched with the same person, the partner's link is turned to the
    // impostor and nothing is weighed.
    if (partner.id == impostor.par()) {
        partner.setPar(impostor.id);
        impostor.waitm = partner.waitm;
        return;
    }
    if (!partner.live) return;
    // takeBackLife has copied the identity's `live`, so here the impostor died under the false
    // name; the partner is freed without an event.
    if (!impostor.live) {
        partner.setPar(-1);
        identity.setPar(-1);
        return;
    }
    // A love of 85 for the identity becomes 75 for the impostor. This happens before the cases
    // below, so it holds whichever of them applies.
    setlove(partner, impostor.id, partner.getlove(identity.id) - 10);
    addlo(partner, identity.id, -50);
    // The order of the cases matters: a consort is settled first, then a betrothal to the ruler,
    // and only after that may an ordinary partner decide for themselves.
    if (ishougong(identity)) {
        stayConsort(identity, impostor, eventnum);
    } else if (partner.id == dns::kingid() && awaitsWedding(identity)) {
        recordUnder(eventnum, Event::impostorLosesPalaceMatch, titled(identity), impostor.id);
        endQuietly(identity, eventnum);
    } else if (dns::checklive(partner.id) && !dns::checklive(impostor.par())) {
        partnerDecides(identity, impostor, partner, eventnum);
    } else {
        recordUnder(eventnum, Event::impostorsOwnMatchEnds, identity.id, impostor.id, partner.id);
        endQuietly(dns::checklive(partner.id) ? impostor : identity, eventnum);
    }
}

void takeBackHousehold(const person& identity, person& impostor) {
    setmjob(impostor);
    impostor.mourning0 = identity.mourning0;
    impostor.setJob(identity.job());
    // Servants follow only if checkrich accepts the impostor; otherwise this step leaves their
    // master unchanged.
    if (dns::checkrich(impostor.id, 0)) {
        for (const int servant : identity.employee) {
            who(servant).master = impostor.id;
            impostor.employee.add(servant);
        }
    }
    if (dns::checklive(impostor.par())) retitlePartner(impostor);
    for (person& p : dns::persons) {
        if (p.par0 == identity.id) p.par0 = impostor.id;
    }
}

/// The archive knows nothing of the impostor's years: makes both sides of every pair agree on one kind of feeling.
void mendMirrors(person& restored, const person& replaced, IntMap person::*feeling, IntMap person::*mirror) {
    // Works on one pair of maps at a time, such as love and relove. First it clears the mirrors of
    // what the replaced record felt and the restored one does not; others would otherwise still
    // list a feeling that nobody holds.
    for (const int id : (replaced.*feeling).keys()) {
        if (!(restored.*feeling).contains(id)) (who(id).*mirror).remove(restored.id);
    }
    Ints holders = (restored.*mirror).keys();
    holders.append((replaced.*mirror).keys());
    // For feelings towards the restored person the holders' own maps decide. If someone's map says
    // 40, the mirror is set to 40; if it has no entry, the mirror entry goes too.
    for (const int id : holders) {
        if (const int* felt = (who(id).*feeling).find(restored.id)) {
            (restored.*mirror).set(id, *felt);
        } else {
            (restored.*mirror).remove(id);
        }
    }
}

/// Rebuilds the identity as it was before the claim, and brings its true owner home into it.
person& restoreIdentity(const person& identity, person& trueSelf, int eventnum) {
    person& restored = dns::persons.create(identity.id);
    // fakeid1 names the archive that setfake made before the false life was folded in, so that
    // archive must still exist at this point.
    who(identity.fakeid1).copyto(restored, /*withlog=*/true);
    restored.removeflag(Flag::archived);
    // With no partner on the restored side, settlePartners can take over the true self's match
    // without weighing it against an old one.
    restored.setPar(-1);
    trueSelf.beforlostid = -1;
    setreturn(restored, trueSelf.id, eventnum, Memory::interimWhole);
    // Has to follow setreturn, which itself rewrites the feelings and their mirrors.
    mendMirrors(restored, identity, &person::love, &person::relove);
    mendMirrors(restored, identity, &person::loyalty, &person::reloyalty);
    trueSelf.toid = restored.id;
    restored.toid = restored.nid = restored.fakeid = restored.fakeid1 = -1;
    restored.mourning = std::max(restored.mourning, identity.mourning);
    return restored;
}

} // namespace

void setfake(person& p, int id0, int eventnum) {
    const person& impostor = who(id0);
    // Taken before anything in `p` is altered, since restoreIdentity later rebuilds the person
    // from this archive.
    p.fakeid1 = makeArchive(p, Sex::male, /*withlog=*/true);
    p.fakeid = id0;
    p.setLeave(false);
    // Emptied before setreturn adds the impostor's own entries, so that nothing of the true owner
    // is mixed in; takeBackLife later moves both lists whole.
    p.didwife.clear();
    p.didsave.clear();
    setreturn(p, id0, eventnum, Memory::interimWhole);
    takeFace(p, impostor.face);
    p.fa0 = getfa(impostor);
    p.mo0 = getmo(impostor);
    for (const int parent : {p.fa0, p.mo0}) {
        if (parent != -1) who(parent).cds0.add(p.id);
    }
}

// The impostor takes back their life, children and household while p0 still holds them. Only then
// does restoreIdentity create a record anew under the id of p0, so a step moved below that call
// would no longer see the false years there.
void dns::replacefake(person& p0, person& pfake, person& pnow, int eventnum) {
    takeBackLife(p0, pfake);
    takeBackChronicle(p0, pfake);
    takeBackChildren(p0, pfake, eventnum);
    loseSchool(p0, pfake, eventnum);
    settleMatch(p0, pfake, eventnum);
    takeBackHousehold(p0, pfake);

    person& restored = restoreIdentity(p0, pnow, eventnum);
    addlo(restored, pfake.id, -80);
    pfake.blacknum += 50;
    if (!pfake.live) savedead.add(pfake.id);
    // Entered without a test, because setreturn has just retired this record; the other two are
    // entered only if they are dead.
    savedead.add(pnow.id);
    if (!restored.live) savedead.add(restored.id);
}

bool reben(person& p, int id0, int c0, int c1, int c2) {
    const bool smitten = checkfallin(p, id0);
    const int love = smitten ? drawInt(0, 90) : 0;
    const bool displaces = smitten && checkcoverlove(p, id0);

    const auto planOf = [&](int type) { return dns::checkhistory0(eventList(type, 0, p.id, 0, 0, 0, 0, id0)); };
    // A plan for either scene can supply the offset, but which event is recorded below depends on
    // wasDeceived alone, not on which plan was found.
    int plan = planOf(Event::trueRescuerRevealed);
    if (plan == -1) plan = planOf(Event::rescuerFoundAtLast);
    const int offset = plan != -1 ? dns::setprehiend(plan) : 0;

    // True when the rescuer believed in so far is the one noted as false. With no rescuer at all,
    // -1 in both fields does not count as deceit.
    const bool wasDeceived = p.ben != -1 && p.ben == p.fakeben;
    // A blacknum of 49 gives 2, and 50 gives 1.
    const int reaction = p.blacknum < 50 ? 2 : 1;
    record((wasDeceived ? Event::trueRescuerRevealed : Event::rescuerFoundAtLast) + offset, titled(p), c0, c1, c2,
           titled(id0), wasDeceived ? p.ben : -1, love, displaces, reaction);
    // False only when the plan puts the scene in the band with the player; without a plan the
    // offset is 0.
    return offset != Band::withPlayer;
}

bool refakeben(person& p, int id0, int id1, int c0, int c1, int c2, int eventnum) {
    const bool smitten = checkfallin(p, id0);
    const bool displaces = smitten && checkcoverlove(p, id0);
    const auto scene = [&](int type, int love, bool covers, bool byToken) {
        return eventList(type, titled(p), c0, c1, c2, titled(id0), love, covers, byToken, id1);
    };
    const bool schemed = p.has(Flag::doubtsRescuer);
    // This one pair has a fixed scene: love 50, nothing displaced, by token. The answer is false
    // whatever checkhistory returns.
    if (schemed && p.id == Cast::marshalSon && id0 == Cast::falseRescuer) {
        dns::checkhistory(scene(Event::creditsFalseRescuer, 50, /*covers=*/false, /*byToken=*/true), eventnum);
        return false;
    }
    // Returns the opposite of what checkhistory gives. The love passed on is 50 when smitten and 0
    // otherwise, not drawn at random as in reben.
    return !dns::checkhistory(scene(schemed ? Event::believesFalseRescuer : Event::mistakesRescuer, smitten ? 50 : 0,
                                    displaces, p.has(Flag::deceivedInLove)),
                              eventnum);
}
