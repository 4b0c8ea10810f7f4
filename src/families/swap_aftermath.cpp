// What a change of families does to a swapped child's other ties: to the double, to a partner and to the servants.
#include "families/swapped_children.h"

#include "base/random.h"
#include "characters/influence.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "families/bonds.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "families/weddings.h"
#include "offices/holders.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

/// How a child who goes home takes to its double.
namespace Attitude {
// The number goes into the event, so it must mean the same as the attitude stored in a planned
// `swappedChildrenMeet`.
constexpr int drawn = 0, resentful = 1, generous = 2, indifferent = 3;
}

/// An awakened child has been through it all before, and is indifferent.
void meetDouble(const person& child, const person& other, int eventnum) {
    // Each branch below asks for `naive`, so an awakened child falls through them all, keeps
    // `indifferent` with 0 for love, and does not close a planned meeting.
    const bool naive = !child.has(Tag::awakened);
    int attitude = Attitude::indifferent, loves = 0;
    if (const int plan = dns::checkhistory0(eventList(Event::swappedChildrenMeet, child.id, other.id));
        plan != -1 && naive) {
        // The foreseen meeting names the two children first; the attitude and the love follow them.
        attitude = dns::prehis[plan][PendingCell::firstArgument + 2];
        loves = dns::prehis[plan][PendingCell::firstArgument + 3];
        // Closed only after both cells have been read.
        dns::setprehiend(plan);
    } else if (chance(0.1f) && naive) {
        attitude = Attitude::drawn;
        loves = checkfallin(child, other.id);
    } else if (draw() * 100 < static_cast<float>(child.blacknum) && naive) {
        // The higher `blacknum`, the likelier: at 30 it takes a draw under 0.30.
        attitude = Attitude::resentful;
    } else if (child.eff > other.eff + 100 && naive) {
        // The lead must be more than 100: 250 against 150 is not enough, 251 is. `changePlaces`
        // lets the children meet before anything is exchanged, so `eff` is still that of the old
        // life.
        attitude = Attitude::generous;
    }
    recordUnder(eventnum, Event::swappedChildrenMeet, child.id, other.id, attitude, loves);
}

// Both feelings must be low; 50 in either one is enough to save the match.
bool isColdToward(const person& p, int id) { return p.getloyalty(id) <= 49 && p.getlove(id) <= 49; }

/// A cold marriage does not survive a wide gap of rank.
void testMarriage(person& child, const person& other, person& spouse, int eventnum) {
    // Only the feelings of the one who stands higher are asked. At 700 against 400 the gap is
    // exactly 300 and the marriage holds; at 701 it can break.
    if (spouse.eff + 300 < child.eff && isColdToward(child, spouse.id)) {
        recordUnder(eventnum, Event::risenEndsMarriage, titled(child), titled(spouse));
        breakmarry(child, eventnum, /*canregret=*/true);
        addlo(spouse, child.id, -50);
    } else if (child.eff + 300 < spouse.eff && isColdToward(spouse, child.id)) {
        recordUnder(eventnum, Event::fallenLosesMarriage, child.id, other.id, titled(spouse));
        breakmarry(child, eventnum, /*canregret=*/true);
        addlo(child, spouse.id, -50);
    }
}

/// Whether the houses hold to their alliance by marrying the double instead.
bool canTakeOverBetrothal(const person& other, const person& child, const person& betrothed) {
    const int ownHead = dns::getboss(other.id), otherHead = dns::getboss(betrothed.id);
    // A shared head needs no goodwill. Otherwise the head on the side of the betrothed must have
    // at least 50 loyalty to the head on the side of the double.
    if (ownHead != otherHead && who(otherHead).getloyalty(ownHead) < 50) return false;
    // The flag keeps a betrothal from being handed back: when the double is tested in turn,
    // `other` is the child who has just given it up.
    return other.sex() == child.sex() && canmarry(other) && dns::checklive1(other.id) &&
           !other.has(Flag::betrothalPassedOn);
}

/// A betrothal holds only if the one who now stands higher is in love.
void testBetrothal(person& child, const person& other, person& betrothed, int eventnum) {
    // No margin is asked here, unlike in `testMarriage`: 401 against 400 already counts as risen.
    // Equal standing is treated like a fall.
    if (betrothed.eff < child.eff) {
        const bool faithful = child.getlove(betrothed.id) >= 70;
        recordUnder(eventnum, faithful ? Event::risenKeepsBetrothal : Event::risenBreaksBetrothal, titled(child),
                    titled(betrothed));
        if (faithful) return;
        breakpremarry(child, eventnum, /*canregret=*/true, /*showhis=*/false);
        addlo(betrothed, child.id, -30);
    } else if (betrothed.getlove(child.id) >= 70) {
        recordUnder(eventnum, Event::betrothedStandsByFallen, titled(child), titled(betrothed));
    } else if (canTakeOverBetrothal(other, child, betrothed)) {
        recordUnder(eventnum, Event::betrothalPassesToDouble, child.id, other.id, titled(betrothed));
        // The old betrothal is broken before the new one is made, since `betrothed` is a party to
        // both.
        breakpremarry(child, eventnum, /*canregret=*/true, /*showhis=*/true);
        addlo(child, betrothed.id, -30);
        dns::premarry(other.id, betrothed.id, eventnum, /*lovecover=*/1);
        child.addflag(Flag::betrothalPassedOn);
    } else {
        recordUnder(eventnum, Event::fallenLosesBetrothal, child.id, titled(betrothed));
        breakpremarry(child, eventnum, /*canregret=*/true, /*showhis=*/false);
        addlo(child, betrothed.id, -30);
    }
}

void testMatch(person& child, const person& other, const Ints& kin, int eventnum) {
    person& partner = who(child.par());
    // The tests below compare `eff`, so the partner's must be as fresh as the child's, which
    // `changePlaces` has just reset.
    reseteff(partner);
    const bool betrothed = awaitsWedding(child);
    // Kinship is asked first, so it ends even a match with the ruler or the player. Otherwise a
    // marriage to the ruler stands, and a match with the player is left alone.
    if (kin.contains(partner.id)) {
        coolForbiddenLove(child, partner);
        recordUnder(eventnum, betrothed ? Event::betrothedProvesKin : Event::spouseProvesKin, child.id, partner.id,
                    !betrothed);
        endMatch(child, eventnum, /*canregret=*/false, /*showhis=*/false);
    } else if (partner.id == dns::kingid()) {
        if (!betrothed) return;
        recordUnder(eventnum, Event::swapEndsRulersBetrothal, child.id, other.id);
        breakpremarry(child, eventnum, /*canregret=*/false, /*showhis=*/false);
    } else if (!partner.isPlayer()) {
        (betrothed ? testBetrothal : testMarriage)(child, other, partner, eventnum);
    }
}

void endLovesAmongKin(person& child, const Ints& kin, int eventnum) {
    const auto endLove = [eventnum](person& lover, int beloved) {
        setlove(lover, beloved, 69);
        recordUnder(eventnum, Event::loveEndedByKinship, lover.id, beloved);
    };
    // Copies are walked, because `endLove` changes these feelings on the way. `love` holds what
    // the child feels and `relove` what others feel for it, so a mutual love of 70 or more gives
    // two events.
    for (const auto& [id, love] : IntMap(child.love)) {
        if (love >= 70 && dns::checklive1(id) && kin.contains(id)) endLove(child, id);
    }
    for (const auto& [id, love] : IntMap(child.relove)) {
        if (love >= 70 && dns::checklive1(id) && kin.contains(id)) endLove(who(id), child.id);
    }
}

} // namespace

namespace dns {

void childchange1(person& p0, person& p1, bool p0huan, bool p1huan, int eventnum) {
    if (!checklive1(p0.id) || !checklive1(p1.id)) return;
    if (p0huan) return meetDouble(p0, p1, eventnum);
    if (!p1huan) return;
    // Here the child stays and only its double leaves. With `blacknum` from 10 to 50 nothing
    // happens, nor at 60 if the loyalty is already 50 or more.
    if (p0.blacknum >= 51 && p0.getloyalty(p1.id) <= 49) {
        addlo(p0, p1.id, -50);
        recordUnder(eventnum, Event::changelingShutsOutOther, p0.id, p1.id);
    } else if (p0.blacknum <= 9 && p0.getloyalty(p1.id) >= 0) {
        addlo(p0, p1.id, +50);
        recordUnder(eventnum, Event::changelingBefriendsOther, p0.id, p1.id);
    }
}

void childchange2(person& p0, person& p1, int eventnum) {
    if (p0.has(Flag::betrothalPassedOn)) return;
    if (!checklive1(p0.id)) {
        // A dead child has no match to test; a living partner is simply set free.
        if (checklive1(p0.par())) who(p0.par()).setPar(-1);
        return;
    }
    // Worked out once, after the parents have been exchanged, and used for both the match and the
    // loves.
    const Ints kin = barredKin(p0, /*isblood=*/true);
    if (checklive1(p0.par())) testMatch(p0, p1, kin, eventnum);
    endLovesAmongKin(p0, kin, eventnum);
}

void childchange3(person& p0, person& p1, int /*eventnum*/) {
    if (p0.employee.empty() || checkrich(p0.id, 0)) return;
    for (const int id : p0.employee.items()) {
        if (!checklive1(id)) continue;
        person& servant = who(id);
        // A palace maid is released but keeps her post. A servant passes to the double if that
        // house meets `checkrich`, and otherwise loses the post too. Holders of other posts are
        // left as they are.
        if (servant.job() == Office::palaceMaid) {
            releaseServant(p0, servant);
        } else if (servant.job() == Office::servant && checkrich(p1.id, 0)) {
            record(Event::servantPassesToDouble, p0.id, id, p1.id);
            passServant(p0, servant, p1);
        } else if (servant.job() == Office::servant) {
            record(Event::servantDismissed, titled(p0), id);
            releaseServant(p0, servant);
            servant.setJob(Office::none);
        }
    }
}

} // namespace dns
