/*
 * Carries what a past life felt and learnt into a living person. `awaken` finds the past record,
 * copies its skills and feelings, then applies what concerns the player, and last deals with lost
 * families, swaps and rescuers. The order matters: the player step adjusts the love and loyalty
 * that the copying has just written. The return home may hand over another record, and the closing
 * checks act on that one while still comparing it with the same past record.
 */
#include "state/awakening.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "families/homecoming.h"
#include "families/missing.h"
#include "families/swapped_children.h"
#include "offices/holders.h"
#include "state/past_life.h"
#include "state/recorder.h"

namespace {

/// The past-life record that carried this identity in the end.
const person* pastSelfOf(const person& p) {
    // Follows a single link: `toid` wins over `nid`, and `nid` counts only without
    // `successorIdentity`. A null result makes `awaken` leave the person untouched.
    const person* self = dns::persons_past.find(p.id);
    if (!self) return nullptr;
    if (self->toid != -1) return dns::persons_past.find(self->toid);
    if (self->nid != -1 && !self->has(Flag::successorIdentity)) return dns::persons_past.find(self->nid);
    return self;
}

void takeOverSkillsAndFeelings(person& p, const person& past) {
    for (int skill = 0; skill < person::skillCount; ++skill) p.sete(skill, past.e(skill));
    p.blacknum = past.blacknum;
    p.hobby1 = past.hobby1;
    p.setHobby1l(past.hobby1l());
    // Present feelings are cleared before the old ones are written, so a loyalty of 60 towards
    // someone the past record does not list ends at 0 and does not survive. Love is treated the
    // same way below.
    for (const int other : p.loyalty.keys()) setloyalty0(p, other, 0);
    dns::forEachPastFeeling(past, dns::PastFeeling::loyalty,
                            [&p](int other, int value) { setloyalty0(p, other, value); });
    for (const int other : p.love.keys()) setlove(p, other, 0);
    dns::forEachPastFeeling(past, dns::PastFeeling::love, [&p](int other, int value) { setlove(p, other, value); });
}

void rememberThePlayer(person& p, const person& past) {
    const bool lovedHer = past.getlove(Cast::player) >= 70;
    // Must come before `metPlayer` is copied further down, or this test could not tell a new
    // acquaintance from a remembered one.
    if (!p.has(Flag::metPlayer) && past.has(Flag::metPlayer)) p.addflag(Flag::knowsPlayerFromPastLife);
    if (lovedHer) p.addflag(Flag::lovedPlayerBefore);
    // Replaces the loyalty just copied: past love 75 with loyalty -40 gives loyalty 100 here.
    if (lovedHer && past.getloyalty(Cast::player) <= -30) {
        setloyalty0(p, Cast::player, 100);
        p.addflag(Flag::wrongedLover);
    }
    // Comes after the wronged-lover case and overrides its 100 with 1. Love drops to 0, so the cap
    // on other loves below does not apply.
    if (past.has(Flag::diedOfLonging)) {
        p.addflag(Flag::diedOfLongingBefore);
        setloyalty0(p, Cast::player, 1);
        setlove(p, Cast::player, 0);
    }
    // Whoever comes back loving her keeps no other living love but the ruler.
    if (!p.has(Tag::fickle) && p.getlove(Cast::player) >= 70) {
        for (const int other : p.love.keys()) {
            // The cap lies one below the threshold of 70: a love of 85 becomes 69, one of 40
            // stays. The dead are left out.
            if (p.getlove(other) >= 70 && dns::checklive(other) && other != dns::kingid() && other != Cast::player)
                setlove(p, other, 69);
        }
    }
    if (past.has(Flag::metPlayer)) p.addflag(Flag::metPlayer);
    // Devotion that the past life reached returns only between adults.
    if (past.has(Flag::devoted) && bothAdults(p, Cast::player)) p.addflag(Flag::devoted);
}

/// One who was lost goes home. Gives the record that carries the identity from then on.
person& returnToOldSelf(person& p, int eventnum) {
    // A lost family takes precedence: with both links set, only this return is carried out.
    if (p.beforlostid != -1) {
        person& home = who(p.beforlostid);
        recordUnder(eventnum, Event::awakenedRecallsBirthFamily, p.id, p.beforlostid);
        dns::setlostchildreturnhome(p.id, eventnum);
        return home;
    }
    if (p.beforlostmemoryid != -1) {
        person& home = who(p.beforlostmemoryid);
        recordUnder(eventnum, Event::awakenedRecallsOldSelf, p.id, p.beforlostmemoryid);
        setreturn(home, p.id, eventnum, /*rememory=*/1);
        return home;
    }
    return p;
}

void seeThroughFalseRescuer(person& p, const person& past, int eventnum) {
    // Read before the flags are removed at the end, since it selects both the event and how hard
    // the feelings fall.
    const bool doubted = p.has(Flag::doubtsRescuer);
    recordUnder(eventnum, doubted ? Event::awakenedSeesThroughRescuer : Event::awakenedShunsFalseRescuer, p.id,
                p.fakeben);
    addlo(p, p.fakeben, doubted ? -100 : -10);
    addlove(p, p.fakeben, doubted ? -30 : -10);
    p.ben = past.ben;
    if (dns::checklive(past.ben)) {
        who(past.ben).didsave.remove(p.id);
        addlo(p, past.ben, +50);
        if (checkfallin(p, past.ben)) addlove(p, past.ben, +50);
    }
    // Cleared only after the event and both penalties have used the id.
    p.fakeben = -1;
    for (const Flag flag : {Flag::doubtsRescuer, Flag::rescuerUnknown, Flag::deceivedWarmly, Flag::deceivedInLove})
        p.removeflag(flag);
}

/// Acts on what the past life had found out about a swap at birth and about a false rescuer.
void tag22_1(person& p, const person& past, int eventnum) {
    // The past life must have learnt of the swap while this one has not.
    if (p.changeid != -1 && past.has(Flag::swapRevealed) && !p.has(Flag::swapRevealed) && !past.has(Tag::adopted)) {
        recordUnder(eventnum, Event::awakenedKnowsOfSwap, p.id, p.changeid);
        dns::setchangechildreturnhome(p.id, eventnum, /*withoutheat=*/true, /*withoutlog=*/true);
    }
    // Requires that this life still credits the false rescuer and that the past record names none.
    if (p.fakeben != -1 && p.ben == p.fakeben && past.fakeben == -1) seeThroughFalseRescuer(p, past, eventnum);
}

} // namespace

void awaken(person& p, int eventnum) {
    const person* past = pastSelfOf(p);
    if (!past) return;
    takeOverSkillsAndFeelings(p, *past);
    rememberThePlayer(p, *past);
    p.removetag(Tag::amnesiac);
    tag22_1(returnToOldSelf(p, eventnum), *past, eventnum);
}
