// The truth about a swap comes out, and the children change places.
#include "families/swapped_children.h"

#include <array>
#include <tuple>
#include <utility>

#include "characters/influence.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/bonds.h"
#include "families/standing.h"
#include "families/wealth.h"
#include "offices/armies.h"
#include "offices/foreign_realms.h"
#include "offices/holders.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

/// The titles whose holders live in the capital, wherever their birth family does.
constexpr std::array capitalBound = {
    Office::prince,        Office::princess,          Office::royalConsort,       Office::favourite,
    Office::elderPrincess, Office::royalPrincess,     Office::grandRoyalPrincess, Office::grandPrincess,
    Office::disciple,      Office::firstGradeStudent, Office::secondGradeStudent, Office::thirdGradeStudent};

using Parents = std::array<int, 2>;

// Father first, mother second; users of `raisedBy[0]` and `raisedBy[1]` rely on that order. The
// ids are copied, so a later change of parents does not alter them.
Parents parentsOf(const person& p) { return {p.fa, p.mo}; }
// Everyone alive takes part in the change, also those who have left the capital: it is their family all the same.
bool isKind(int parent) { return dns::checklive1(parent) && who(parent).blacknum < 50; }
// A parent who is not alive is neither kind nor harsh. A living one is kind at `blacknum` 49 and
// harsh at 50.
bool isHarsh(int parent) { return dns::checklive1(parent) && !isKind(parent); }

/// A swap made on purpose: the changeling was raised by the great house, and its true child by the humble one.
struct Theft {
    person& changeling;
    person& trueChild;
    bool heated; ///< Hostile reactions are allowed.
    int eventnum;
};

void prosecuteThieves(const Theft& theft) {
    const person &changeling = theft.changeling, &trueChild = theft.trueChild;
    // This runs before any parents are exchanged, so the parents of `changeling` are the robbed
    // couple and those of `trueChild` the thieves.
    if (!theft.heated || !dns::checkrich(changeling.id, 0) || dns::checkrich1(trueChild.id)) return;
    if (!dns::checklive1(changeling.fa) && !dns::checklive1(changeling.mo)) return;
    const bool fatherLives = dns::checklive1(trueChild.fa);
    // If both thieves live, the father is named first and the mother is the accomplice. If only
    // she lives, she takes his place and the accomplice is 0.
    const int accomplice = fatherLives && dns::checklive1(trueChild.mo) ? trueChild.mo : 0;
    recordUnder(theft.eventnum, Event::swapParentsPunished, changeling.fa, fatherLives ? trueChild.fa : trueChild.mo,
                accomplice, changeling.id, trueChild.id);
}

/// A parent of the great house learns whose child they have raised.
void robbedParentReacts(const Theft& theft, bool isFather) {
    const person &changeling = theft.changeling, &trueChild = theft.trueChild;
    const int id = isFather ? changeling.fa : changeling.mo;
    if (!dns::checklive1(id)) return;
    person& parent = who(id);
    // A loyalty of 10 becomes 60 here; the pity further down asks for another 60 on top.
    const int fondness = parent.getloyalty(trueChild.id) + 50;
    for (const int thief : parentsOf(trueChild)) {
        if (dns::checklive1(thief)) addlo(parent, thief, -100);
    }
    if (isFather) {
        setloyalty(parent, trueChild.id, fondness);
    } else {
        setloyalty0(parent, trueChild.id, fondness);
    }
    const int spouse = isFather ? changeling.mo : changeling.fa;
    // Pity and the turn against the raised child do not exclude each other: a parent with
    // `blacknum` 80 whose love for the spouse is 70 can show both when the change is heated.
    if (dns::checklive1(trueChild.id) && (parent.blacknum < 30 || parent.getlove(spouse) >= 70)) {
        addlo0(parent, trueChild.id, +60);
        recordUnder(theft.eventnum, Event::parentPitiesTrueChild, titled(parent), changeling.age(), changeling.id,
                    trueChild.id);
    }
    if (parent.blacknum >= 70 && theft.heated && dns::checklive1(changeling.id)) {
        addlo(parent, changeling.id, -30);
        recordUnder(theft.eventnum, Event::parentTurnsOnRaisedChild, changeling.id, id);
    }
}

/// Kind parents keep the child they raised, unless one who remembers the past life has no love for the true child.
bool keepsChangeling(const Theft& theft) {
    const person& child = theft.changeling;
    // One kind parent is enough if the other is kind too or no longer alive. A single harsh parent
    // spoils it, and so does the death of both.
    if (!(isKind(child.fa) && !isHarsh(child.mo)) && !(isKind(child.mo) && !isHarsh(child.fa))) return false;
    for (const int id : parentsOf(child)) {
        // Reads the loyalty after `robbedParentReacts` has raised it by 50: one of -45 has become
        // 5 and, without the extra from pity, is still too low.
        if (dns::checklive1(id) && who(id).has(Tag::awakened) && who(id).getloyalty(theft.trueChild.id) < 10)
            return false;
    }
    if (!dns::checklive1(child.id)) return false;
    // The mother speaks if the father is not alive or if her loyalty to the child is higher. When
    // they are equal, he does.
    const bool motherAsks =
        !dns::checklive1(child.fa) ||
        (dns::checklive1(child.mo) && who(child.mo).getloyalty(child.id) > who(child.fa).getloyalty(child.id));
    // `checkhistory` has the last word: if it answers false, the changeling goes back after all.
    return dns::checkhistory(
        eventList(Event::keptAsFosterChild, titled(motherAsks ? child.mo : child.fa), child.age(), child.id),
        theft.eventnum);
}

void changelingIsSentBack(const Theft& theft) {
    person& child = theft.changeling;
    if (child.age() <= 4 || !dns::checklive1(child.id)) return;
    child.blacknum += 10;
    // Tested after the rise of 10: a child at 40 reaches 50 and, if heated, ends at 70, while one
    // at 39 stops at 49.
    if (child.blacknum < 50 || !theft.heated) return;
    for (const int parent : parentsOf(child)) {
        if (isHarsh(parent)) addlo(child, parent, -30);
    }
    child.blacknum += 20;
    recordUnder(theft.eventnum, Event::swappedChildResentsParents, child.id, child.fa);
}

void trueChildReacts(const Theft& theft) {
    person& child = theft.trueChild;
    if (child.age() <= 4 || !dns::checklive1(child.id)) return;
    child.blacknum += 10;
    // The mark is 40 here, not 50: a child at 30 rises to 40 and, if heated, to 60. Without heat
    // the child forgives, whatever its `blacknum`.
    const bool hates = child.blacknum >= 40 && theft.heated;
    if (hates) {
        child.blacknum += 20;
        addlo(child, theft.changeling.id, -80);
    }
    recordUnder(theft.eventnum, hates ? Event::trueChildHatesChangeling : Event::trueChildForgivesChangeling, child.id,
                theft.changeling.id);
}

/// Whether the changeling goes back; the true child always does.
bool settleTheft(const Theft& theft) {
    // The order matters: `keepsChangeling` depends on loyalties that the reactions of both parents
    // have just set, and the changeling reacts only once it is settled that it must go.
    prosecuteThieves(theft);
    robbedParentReacts(theft, /*isFather=*/true);
    robbedParentReacts(theft, /*isFather=*/false);
    const bool kept = keepsChangeling(theft);
    if (!kept) changelingIsSentBack(theft);
    trueChildReacts(theft);
    return !kept;
}

/// After a mix-up, a grasping child clings to the greater house if a parent there dotes on it.
bool isWillingToGo(const person& child, const person& other) {
    if (child.id == Cast::falseHeiress) return false;
    const auto dotes = [&child](int parent) { return parent != -1 && who(parent).getloyalty(child.id) >= 70; };
    // All of these must hold for the child to cling to the house. At 300 against 200 it still
    // goes, since the lead must be more than 100.
    return !(child.eff > other.eff + 100 && dns::checklive1(child.id) && child.blacknum > 50 &&
             (dotes(child.fa) || dotes(child.mo)));
}

/// One of the two children, with the life it had before the change.
struct Side {
    // Must be built before `changeParents` runs, because `raisedBy` preserves the parents that
    // `fa` and `mo` then no longer name.
    Side(person& p, bool goes) : child(p), goesHome(goes), raisedBy(parentsOf(p)) {}

    person& child;
    bool goesHome;
    Parents raisedBy;
};

/// The birth parents of a child who has died blame those who raised it.
void blameForDeath(const Side& side, const Parents& birthParents, int eventnum) {
    if (dns::checklive1(side.child.id)) return;
    for (const int parent : birthParents) {
        if (parent == -1) continue;
        for (const int foster : side.raisedBy) {
            if (foster != -1) addlo(who(parent), foster, -50);
        }
        // One event for each known birth parent, naming the foster father. Without a foster father
        // the loyalties still fall, but nothing is recorded.
        if (side.raisedBy[0] != -1) recordUnder(eventnum, Event::blamesFamilyForDeadChild, parent, side.raisedBy[0]);
    }
}

void exchangeLegitimacy(person& a, person& b, int eventnum) {
    if (a.has(Tag::illegitimate) == b.has(Tag::illegitimate)) return;
    // Remembered first: once the tag is removed neither child has it, and the second choice could
    // no longer be read from the tags.
    const bool wasA = a.has(Tag::illegitimate);
    (wasA ? a : b).removetag(Tag::illegitimate);
    (wasA ? b : a).addtag(Tag::illegitimate, eventnum);
}

bool isFitForSchool(const person& p) {
    return !isworker(p, /*withgen=*/true, /*onlycenter=*/false) && !isfori(p, /*withpos=*/false) &&
           dns::checklive1(p.id) && p.sex() == Sex::male;
}

/// Rank, schooling and status follow the new family.
void exchangeStations(const Side& a, const Side& b) {
    for (const Side* side : {&a, &b}) setchildpjob(side->child);
    for (const Side* side : {&a, &b}) {
        // Only a child who goes home leaves the mentor. The post is cleared before the school test
        // below, which may lead to a new one.
        if (!side->goesHome || side->child.job() != Office::disciple) continue;
        side->child.setJob(Office::none);
        leaveMentor(side->child);
    }
    // The age of `a` stands for both, as they were swapped as newborns.
    if (inRange(a.child.age(), 10, 25)) {
        for (const Side* side : {&a, &b}) {
            if (isFitForSchool(side->child)) setstudent(side->child);
        }
    }
    if (isjian(a.child) != isjian(b.child)) {
        // Reached when exactly one of the two is `isjian`. That one gives up the job, but only
        // when going home.
        const Side& lowly = isjian(a.child) ? a : b;
        if (lowly.goesHome) lowly.child.setJob(Office::none);
    }
    for (const Side* side : {&a, &b}) setmjob(side->child);
    for (const Side* side : {&a, &b}) retitlePartner(side->child);
}

void exchangeNames(person& a, person& b) {
    const auto home = [](const person& p) { return std::tuple(p.namel, p.namels, p.prov, p.pos); };
    const auto moveTo = [](person& p, const auto& newHome) {
        const auto& [name, isCustom, province, place] = newHome;
        // Any one of the three posts ties the holder to the capital; name and province change all
        // the same.
        const bool bound =
            contains(capitalBound, p.job()) || contains(capitalBound, p.pjob) || contains(capitalBound, p.mjob);
        changelastname0(p, name, isCustom, province, bound ? Place::capital : place);
    };
    // Both homes are copied before either child moves, because `changelastname0` overwrites the
    // fields. Reading the home of `a` after its move would give `b` its own name back.
    const auto homeOfA = home(a), homeOfB = home(b);
    moveTo(a, homeOfB);
    moveTo(b, homeOfA);
}

/// Blood tells: parents warm to their own child and cool toward the one they raised.
void shiftAffection(const Side& raised, const person& born) {
    // Goes by `raisedBy`, since `fa` and `mo` may already name the new parents.
    for (const int parent : raised.raisedBy) {
        if (parent == -1) continue;
        addlo0(who(parent), born.id, +30);
        addlo0(who(parent), raised.child.id, -20);
    }
}

/// A change of families may have left a foreign realm without its king or its general.
void refillForeignSeats(int eventnum) {
    dns::cjobnum();
    // A seat is filled only when it is vacant; for the kings that shows as an id of -1.
    if (dns::kingdom0id() == -1) dns::changeforiking(Office::firstRealmKing, nullptr, eventnum);
    if (dns::kingdom1id() == -1) dns::changeforiking(Office::secondRealmKing, nullptr, eventnum);
    for (const int general : {Office::firstRealmGeneral, Office::secondRealmGeneral}) {
        if (!dns::jobcontain(general)) dns::changepjob83(general, eventnum);
    }
}

void changePlaces(const Side& a, const Side& b, int eventnum) {
    person &first = a.child, &second = b.child;
    // The meetings come first, so that they judge by the loyalties and standing of the old life.
    dns::childchange1(first, second, a.goesHome, b.goesHome, eventnum);
    dns::childchange1(second, first, b.goesHome, a.goesHome, eventnum);
    // Say the first was raised by 10 and 11, the second by 20 and 21. The first now gets 20 and
    // 21, and the second still gets 10 and 11, because the ids come from `raisedBy` and not from
    // the changed record.
    if (a.goesHome) changeParents(first, b.raisedBy[0], b.raisedBy[1]);
    if (b.goesHome) changeParents(second, a.raisedBy[0], a.raisedBy[1]);
    blameForDeath(a, b.raisedBy, eventnum);
    blameForDeath(b, a.raisedBy, eventnum);
    exchangeLegitimacy(first, second, eventnum);
    exchangeStations(a, b);
    exchangeNames(first, second);
    shiftAffection(a, second);
    shiftAffection(b, first);

    // Reset after stations and names have changed, because `childchange2` weighs marriages and
    // betrothals by these values.
    reseteff(first);
    reseteff(second);
    dns::childchange2(first, second, eventnum);
    dns::childchange2(second, first, eventnum);
    dns::childchange3(first, second, eventnum);
    dns::childchange3(second, first, eventnum);
    // The mark serves only the two calls of `childchange2`. Left in place, it would make a later
    // call return before testing the match.
    first.removeflag(Flag::betrothalPassedOn);
    second.removeflag(Flag::betrothalPassedOn);
    refillForeignSeats(eventnum);
    for (const int id : {first.id, second.id}) {
        if (!dns::checklive1(id)) dns::savedead.add(id);
    }
}

bool isFondOf(int id, int spouse) { return who(id).getlove(spouse) > 49 || who(id).getloyalty(spouse) >= 50; }

/// Whether the child leaves a cold marriage for a happy one.
bool findsWarmerHome(const person& child, const person& other) {
    // Asked before the parents are exchanged, so those of `child` are the foster couple and those
    // of `other` the birth couple. All four must live, and one fond foster parent is enough to
    // make the answer false.
    if (!dns::checklive1(child.fa) || !dns::checklive1(child.mo) || !dns::checklive1(other.fa) ||
        !dns::checklive1(other.mo))
        return false;
    return isFondOf(other.fa, other.mo) && isFondOf(other.mo, other.fa) && !isFondOf(child.fa, child.mo) &&
           !isFondOf(child.mo, child.fa);
}

void welcomeHome(person& child, const person& other, int eventnum) {
    for (const int parent : parentsOf(other)) {
        if (!dns::checklive1(parent) || who(parent).cha() < 2) continue;
        addlo0(who(parent), child.id, +30);
        recordUnder(eventnum, Event::birthParentWelcomesChild, titled(parent), child.id);
    }
    if (!findsWarmerHome(child, other)) return;
    child.blacknum -= 10;
    recordUnder(eventnum, Event::swappedChildFindsWarmth, child.id);
    for (const int parent : parentsOf(other)) addlo(child, parent, +10);
}

} // namespace

namespace dns {

void setchangechildreturnhome(int id0, int eventnum, bool withoutheat, bool withoutlog) {
    person *first = &who(id0), *second = &who(first->changeid);
    for (person* child : {first, second}) {
        // A child in service is released first, whoever goes home in the end.
        if (child->master != -1) releaseServant(who(child->master), *child);
        child->addflag(Flag::swapRevealed);
    }
    // From here on a mark of design is on `second`, whom `settleTheft` takes for the true child.
    // That child goes home in any case, so `secondGoes` stays true.
    if (first->has(Flag::swappedByDesign)) std::swap(first, second);

    bool firstGoes = true, secondGoes = true;
    if (second->has(Flag::swappedByDesign)) {
        firstGoes = settleTheft({*first, *second, !withoutheat, eventnum});
    } else {
        const bool firstWilling = isWillingToGo(*first, *second), secondWilling = isWillingToGo(*second, *first);
        // `withoutlog` concerns `id0` alone. Without a mark the two were not exchanged, so `first`
        // is still `id0`, and the homecoming of the double is not silenced.
        firstGoes = childchange0(*first, *second, firstWilling, eventnum, withoutlog);
        secondGoes = childchange0(*second, *first, secondWilling, eventnum, /*withoutlog=*/false);
    }
    changePlaces(Side(*first, firstGoes), Side(*second, secondGoes), eventnum);
}

bool childchange0(person& p0, person& p1, bool p0huan, int eventnum, bool withoutlog) {
    // For a child no longer alive the given wish is the answer, with no event and no welcome.
    if (!checklive(p0.id)) return p0huan;
    const auto withBothHouses = [&](int type) { return eventList(type, p0.id, p0.fa, p1.fa, p0.mo, p1.mo); };
    if (p0huan) {
        if (!withoutlog) addhistory(withBothHouses(Event::swappedChildGoesHome), eventnum);
        welcomeHome(p0, p1, eventnum);
        return true;
    }
    // If `checkhistory` answers false, the refusal fails: the child goes back unwillingly, without
    // the welcome or the homecoming event.
    if (checkhistory(withBothHouses(Event::refusesToLeaveFosterHome), eventnum)) {
        for (const int parent : parentsOf(p1)) {
            // `isKind` also drops parents who are not alive, so only living ones are hurt.
            if (!isKind(parent)) continue;
            addlo(who(parent), p0.id, -10);
            recordUnder(eventnum, Event::birthParentHurtByRefusal, titled(parent), p0.id);
        }
        return false;
    }
    // Sent back against her will, the false heiress also loses her place in the tutor's school.
    if (p0.id == Cast::falseHeiress) {
        if (p0.job() == Office::disciple) p0.setJob(Office::none);
        if (p0.ma == Cast::tutor) leaveMentor(p0);
    }
    return true;
}

} // namespace dns
