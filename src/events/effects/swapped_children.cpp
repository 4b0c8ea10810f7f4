// Children swapped at birth, from the swap to its aftermath.
#include "families/swapped_children.h"
#include "characters/office_changes.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"

namespace effects {
namespace {

/// Two mothers' babies are exchanged.
void babiesSwapped(const Effect& e) {
    const int onPurpose = e.arg(6), baby = e.arg(7), otherBaby = e.arg(8);
    dns::dochangechilds(baby, otherBaby, onPurpose);
}

/// The other mother thanks whoever caught a mix-up, and hates whoever foiled her plot.
void answerFoiledSwap(const Effect& e, int helper) {
    const int mother = e.arg(3), otherMother = e.arg(5);
    if (e.arg(6) == 0) {
        loyalty(otherMother, helper, +30);
        return;
    }
    loyalty(otherMother, helper, -30);
    e.familyPetitions(Offence::bullying, mother, otherMother);
}

/// The player prevents the swap.
void babiesSwappedWithPlayer(const Effect& e) {
    const int mother = e.arg(3), otherMother = e.arg(5);
    meet(mother, otherMother);
    loyalty(mother, player, +30);
    prestige(player, +1);
    answerFoiledSwap(e, player);
}

/// Someone awakened prevents the swap.
void babiesSwappedAwakened(const Effect& e) {
    const int mother = e.arg(3), helper = e.arg(9);
    loyalty(mother, helper, +30);
    prestige(helper, +3);
    answerFoiledSwap(e, helper);
}

/// The couple who swapped their baby into a rich house are punished.
void swapParentsPunished(const Effect& e) {
    const int culprit = e.arg(3), accomplice = e.arg(4);
    e.punish(culprit, Punishment::exile, Blame::ruler, Place::firstProvince);
    if (accomplice != 0) e.punish(accomplice, Punishment::exile, Blame::ruler, Place::firstProvince);
}

/// Notices a likeness and starts asking about a swapped child.
void suspectsSwappedChild(const Effect& e) {
    const int seeker = e.arg(3), child = e.arg(8);
    who(seeker).lookinto = child;
    if (child == Cast::trueHeiress) storyFlag(StoryMark::trueHeiressSought);
}

/// Feels drawn to a swapped child without knowing why.
void warmsToSwappedChild(const Effect& e) {
    const int relative = e.arg(3), child = e.arg(8);
    loyalty(relative, child, +10);
}

/// The swap comes to light and the children change places.
void undoSwap(const Effect& e, int child, bool untold = false) {
    dns::setchangechildreturnhome(child, e.number(), /*withoutheat=*/false, untold);
}

/// A child swapped by design resents whoever exposed it; one swapped by mistake is grateful.
void answerExposure(int child, int exposer, int kindOfSwap, int thanks) {
    loyalty(child, exposer, kindOfSwap == static_cast<int>(Flag::swappedByDesign) ? -30 : thanks);
}

/// The player proves the suspicion right.
void suspectsSwappedChildWithPlayer(const Effect& e) {
    const int seeker = e.arg(3), child = e.arg(8), otherChild = e.arg(10), kindOfSwap = e.arg(11);
    undoSwap(e, child);
    meet(seeker);
    loyalty(seeker, player, +12);
    loyalty(otherChild, player, +60);
    meet(otherChild);
    answerExposure(child, player, kindOfSwap, +60);
}

/// The player tells the relative who the child is.
void warmsToSwappedChildWithPlayer(const Effect& e) {
    const int relative = e.arg(3), child = e.arg(8), otherChild = e.arg(10), kindOfSwap = e.arg(11);
    undoSwap(e, child);
    loyalty(relative, player, +12);
    loyalty(otherChild, player, +60);
    meet(relative, otherChild);
    answerExposure(child, player, kindOfSwap, +60);
}

/// An awakened relative knows the child at once.
void awakenedRelativeUndoesSwap(const Effect& e) {
    const int relative = e.arg(3), child = e.arg(8), otherChild = e.arg(10), kindOfSwap = e.arg(11);
    undoSwap(e, child, /*untold=*/true);
    loyalty(otherChild, relative, +50);
    answerExposure(child, relative, kindOfSwap, +50);
}

/// The child, awakened, knows its own family.
void awakenedChildUndoesSwap(const Effect& e) {
    const int child = e.arg(8);
    undoSwap(e, child);
}

/// An inquiry proves that two children were swapped.
void swapUncovered(const Effect& e) {
    const int inquirer = e.arg(3), child = e.arg(5), otherChild = e.arg(7), kindOfSwap = e.arg(8);
    undoSwap(e, child);
    loyalty(child, inquirer, +50);
    answerExposure(otherChild, inquirer, kindOfSwap, +50);
}

/// A parent keeps the swapped child it raised as a foster child.
void keptAsFosterChild(const Effect& e) {
    const int child = e.arg(5);
    e.tag(child, Tag::adopted);
}

/// The player has the child sent back.
void keptAsFosterChildWithPlayer(const Effect& e) {
    const int parent = e.arg(3), child = e.arg(5);
    loyalty(child, player, -50);
    loyalty(parent, player, -30);
}

/// A swapped child stays on as a foster child.
void refusesToLeaveFosterHome(const Effect& e) {
    const int child = e.arg(2);
    e.tag(child, Tag::adopted);
}

/// The player makes the child leave.
void refusesToLeaveFosterHomeWithPlayer(const Effect& e) {
    const int child = e.arg(2);
    loyalty(child, player, -50);
}

/// How two swapped children take to each other.
void swappedChildrenMeet(const Effect& e) {
    const int child = e.arg(2), otherChild = e.arg(3), kind = e.arg(4);
    if (kind == 0) {
        ownLoyalty(child, otherChild, +30);
        if (e.arg(5) == 1) love(child, otherChild, +50);
    } else if (kind == 1) {
        ownLoyalty(child, otherChild, -50);
    } else if (kind == 2) {
        ownLoyalty(child, otherChild, +10);
    }
}

/// A child of the house is drawn to its foster child.
void drawnToFosterChild(const Effect& e) {
    const int fosterChild = e.arg(3), admirer = e.arg(4), fosterChildFalls = e.arg(5), admirerFalls = e.arg(6);
    mutual(fosterChild, admirer, +10);
    if (fosterChildFalls == 1) love(fosterChild, admirer, +20);
    if (admirerFalls == 1) love(admirer, fosterChild, +20);
}

/// The player calls the admirer away.
void drawnToFosterChildWithPlayer(const Effect& e) {
    const int admirer = e.arg(4);
    meet(admirer);
    loyalty(admirer, player, +3);
}

/// The awakened true child wins the admirer over first.
void drawnToFosterChildAwakened(const Effect& e) {
    const int fosterChild = e.arg(3), admirer = e.arg(4), trueChild = e.arg(7);
    ownLoyalty(admirer, trueChild, +3);
    ownLoyalty(trueChild, admirer, +3);
    ownLoyalty(fosterChild, trueChild, -3);
}

constexpr Row rows[] = {
    {Event::babiesSwapped, babiesSwapped},
    {withPlayer(Event::babiesSwapped), babiesSwappedWithPlayer},
    {awakened(Event::babiesSwapped), babiesSwappedAwakened},
    {Event::swapParentsPunished, swapParentsPunished},
    {Event::suspectsSwappedChild, suspectsSwappedChild},
    {Event::warmsToSwappedChild, warmsToSwappedChild},
    {withPlayer(Event::suspectsSwappedChild), suspectsSwappedChildWithPlayer},
    {withPlayer(Event::warmsToSwappedChild), warmsToSwappedChildWithPlayer},
    {awakened(Event::suspectsSwappedChild), awakenedRelativeUndoesSwap},
    {awakened(Event::warmsToSwappedChild), awakenedRelativeUndoesSwap},
    {awakenedOther(Event::suspectsSwappedChild), awakenedChildUndoesSwap},
    {awakenedOther(Event::warmsToSwappedChild), awakenedChildUndoesSwap},
    {Event::swapUncovered, swapUncovered},
    {Event::keptAsFosterChild, keptAsFosterChild},
    {withPlayer(Event::keptAsFosterChild), keptAsFosterChildWithPlayer},
    {Event::refusesToLeaveFosterHome, refusesToLeaveFosterHome},
    {withPlayer(Event::refusesToLeaveFosterHome), refusesToLeaveFosterHomeWithPlayer},
    {Event::swappedChildrenMeet, swappedChildrenMeet},
    {Event::drawnToFosterChild, drawnToFosterChild},
    {withPlayer(Event::drawnToFosterChild), drawnToFosterChildWithPlayer},
    {awakened(Event::drawnToFosterChild), drawnToFosterChildAwakened},
};

} // namespace

Rows swappedChildrenRows() { return rows; }

} // namespace effects
