// Masters and servants, parents and children, and moving house.
#include "characters/kin.h"
#include "characters/status.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/heads.h"

namespace effects {
namespace {

/// Someone of good family is given a personal servant.
void takesServant(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(4);
    employ(servant, master);
    who(servant).setJob(Office::servant);
    who(servant).pos = who(master).pos;
    if (has(master, Flag::metPlayer)) {
        meetQuietly(servant);
        mark(servant, Flag::serviceKnown);
    }
}

/// An entertainer or servant unfit for the post loses it.
void losesPost(const Effect& e) {
    const int servant = e.arg(4);
    who(servant).setJob(who(servant).master != -1 ? Office::servant : Office::none);
}

/// The player buys the servant's freedom, or takes it from the master.
void losesPostWithPlayer(const Effect& e) {
    const int servant = e.arg(4);
    const int master = who(servant).master;
    who(servant).setJob(Office::none);
    gratitude(servant, +40);
    meet(servant);
    if (master == -1) {
        pay(1000);
        return;
    }
    removemaster(who(servant));
    if (master != player) loyalty(master, player, -10, mild);
}

/// A servant passes from one master to another.
void handOver(const Effect& e, int servant, int from, int to) {
    employ(servant, to);
    mutual(servant, to, +10);
    who(from).employee.remove(servant);
    loyalty(servant, from, -10);
    who(servant).pos = who(to).pos;
    e.move(servant, who(to).pos);
}

/// A master gives a disliked servant away.
void servantChangesMaster(const Effect& e) {
    const int master = e.known(3), servant = e.known(4), newMaster = e.known(5);
    handOver(e, servant, master, newMaster);
}

/// The player buys the servant.
void servantChangesMasterWithPlayer(const Effect& e) {
    const int master = e.known(3), servant = e.known(4);
    pay(5);
    handOver(e, servant, master, player);
}

/// A young master torments a servant.
void youngMasterBullies(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(4);
    loyalty(servant, master, -10, mild);
}

/// The player stands up for the servant.
void youngMasterBulliesWithPlayer(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(4);
    meet(master, servant);
    gratitude(servant, +12);
    mayGrowFond(servant, player, +20);
}

/// A child plays with a servant.
void playsWithServant(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(4);
    mutual(master, servant, +3);
}

/// A reward binds a servant to the master, and the master a little to the servant.
void masterRewardsServant(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(4);
    loyalty(master, servant, +3);
    loyalty(servant, master, +10);
}

/// Someone moves to where another lives.
void followsSomeone(const Effect& e) {
    const int mover = e.arg(3), followed = e.arg(5);
    e.move(mover, who(followed).pos);
}

/// Travels to another place.
void setsOutOnJourney(const Effect& e) {
    const int traveller = e.arg(3), place = e.arg(4);
    e.move(traveller, place);
}

/// The player asks someone not to move away.
void askedToStay(const Effect& e) {
    const int mover = e.arg(3);
    meet(mover);
    mark(mover, Flag::askedToStay);
}

/// Moves with the head of the household.
void movesWithHousehold(const Effect& e) {
    const int mover = e.arg(3), place = e.arg(7);
    dns::changefamipos(mover, place, e.number(), /*checkpos=*/false);
}

/// The player frees a servant who would have had to follow the master.
void movesWithHouseholdWithPlayer(const Effect& e) {
    const int servant = e.arg(3), master = e.arg(5);
    meet(servant);
    if (!isjian(who(servant))) return;
    who(servant).setJob(Office::none);
    who(master).employee.remove(servant);
    // Freed means freed on both sides: the servant no longer names the old master either, so nobody calls them back.
    removemaster(who(servant));
    loyalty(servant, player, +60);
    meet(master);
    if (inLove(master, servant)) loyalty(master, player, -30);
}

/// Goes about with a respected parent or mentor.
void accompaniesElder(const Effect& e) {
    const int youth = e.arg(3), elder = e.arg(5), renown = e.arg(7);
    loyalty(youth, elder, +3);
    loyalty(elder, youth, +2);
    prestige(youth, renown);
}

/// A step-parent's kindness warms the step-parent and the child to each other.
void kindToStepchild(const Effect& e) {
    const int stepParent = e.arg(3), child = e.arg(4);
    mutual(stepParent, child, +10);
}

/// A step-parent's cruelty sours them both, the child most, and the household's talk stains the child.
void mistreatsStepchild(const Effect& e) {
    const int stepParent = e.arg(3), child = e.arg(4);
    loyalty(stepParent, child, -5);
    loyalty(child, stepParent, -10);
    infamy(child, +5);
}

/// The player stands up for the stepchild.
void mistreatsStepchildWithPlayer(const Effect& e) {
    const int stepParent = e.arg(3), child = e.arg(4);
    meet(stepParent, child);
    loyalty(stepParent, player, -5);
    gratitude(child, +12);
    mayLove(child, player, +10);
}

/// A relative is turned against someone by a sibling.
void relativeTakesRivalsSide(const Effect& e) {
    const int slighted = e.arg(2), relative = e.arg(4), sibling = e.arg(5);
    ownLoyalty(slighted, relative, -5, mild);
    ownLoyalty(slighted, sibling, -5, mild);
}

/// The player comforts the slighted one.
void relativeTakesRivalsSideWithPlayer(const Effect& e) {
    const int slighted = e.arg(2);
    meet(slighted);
    relativeTakesRivalsSide(e);
    gratitude(slighted, +6);
    mayGrowFond(slighted, player, +5);
}

/// Resents a relative's preference for a sibling.
void envyOfFavouredSibling(const Effect& e) {
    const int envious = e.arg(2), sibling = e.arg(3), relative = e.arg(5);
    loyalty(envious, relative, -5, mild);
    loyalty(envious, sibling, -5, mild);
    infamy(envious, +5);
}

/// The player comforts the envious one.
void envyOfFavouredSiblingWithPlayer(const Effect& e) {
    const int envious = e.arg(2), sibling = e.arg(3), relative = e.arg(5);
    loyalty(envious, relative, -5, mild);
    loyalty(envious, sibling, -5, mild);
    gratitude(envious, +6);
    meet(envious);
    mayGrowFond(envious, player, +5);
}

/// The awakened sibling no longer cares for the favour.
void envyOfFavouredSiblingAwakened(const Effect& e) {
    const int envious = e.arg(2), sibling = e.arg(3), relative = e.arg(5);
    ownLoyalty(sibling, relative, -5, mild);
    ownLoyalty(sibling, envious, -5, mild);
    ownLoyalty(relative, envious, +3);
}

/// Squabbles with a sibling or cousin.
void siblingsSquabble(const Effect& e) {
    const int one = e.arg(3), sibling = e.arg(5), cause = e.arg(6);
    if (cause == 5) loyalty(one, sibling, -5, mild);
    loyalty(sibling, one, -5, mild);
}

/// The player takes the sibling's side.
void siblingsSquabbleWithPlayer(const Effect& e) {
    const int sibling = e.arg(5);
    siblingsSquabble(e);
    meet(sibling);
    gratitude(sibling, +6);
    mayGrowFond(sibling, player, +5);
}

/// An elder does a younger relative a kindness.
void elderCares(const Effect& e) {
    const int elder = e.arg(2), younger = e.arg(4);
    loyalty(younger, elder, +10);
    loyalty(elder, younger, +5);
    mayLove(younger, elder, +10);
}

/// The player does the nursing, or only detains the elder.
void elderNursesSickWithPlayer(const Effect& e) {
    const int elder = e.arg(2), younger = e.arg(4), dear = e.arg(5);
    if (dear == 0) {
        meet(elder);
        return;
    }
    meet(younger);
    gratitude(younger, +6);
    mayLove(younger, player, +10);
}

/// The player listens too.
void elderGuidesYoungerWithPlayer(const Effect& e) {
    const int elder = e.arg(2), younger = e.arg(4);
    meet(elder, younger);
    gratitude(younger, +3);
    gratitude(elder, +3);
    elderCares(e);
}

/// An elder scolds a younger relative.
void elderScolds(const Effect& e) {
    const int elder = e.arg(2), younger = e.arg(4);
    loyalty(younger, elder, -3, mild);
}

/// The player comforts the one scolded.
void elderScoldsWithPlayer(const Effect& e) {
    const int younger = e.arg(4);
    elderScolds(e);
    meet(younger);
    gratitude(younger, +6);
    mayGrowFond(younger, player, +10);
}

/// An old admirer of a lost parent takes to the child; the more embittered, the likelier it turns to love.
void seesLostParentInChild(const Effect& e) {
    const int admirer = e.arg(3), child = e.arg(5);
    loyalty(admirer, child, +20);
    if (draw() * 100 < static_cast<float>(who(admirer).blacknum)) mayLove(admirer, child, +50);
}

/// A child's defiance costs each of them some of the other's regard.
void defiesParent(const Effect& e) {
    const int child = e.arg(3), parent = e.arg(4);
    ownLoyalty(child, parent, -5, mild);
    ownLoyalty(parent, child, -5, mild);
}

/// The player takes the child's side.
void defiesParentWithPlayer(const Effect& e) {
    const int child = e.arg(3);
    defiesParent(e);
    meet(child);
    gratitude(child, +12);
    mayGrowFond(child, player, +10);
}

/// Is taunted by a better-placed sibling or cousin.
void taunted(const Effect& e) {
    const int victim = e.arg(3), taunter = e.arg(5);
    ownLoyalty(victim, taunter, -10);
    infamy(victim, +5);
    ownLoyalty(taunter, victim, -5, mild);
}

/// The player stands up for the victim.
void tauntedWithPlayer(const Effect& e) {
    const int victim = e.arg(3), taunter = e.arg(5);
    ownLoyalty(victim, taunter, -10);
    ownLoyalty(taunter, victim, -5, mild);
    meet(victim, taunter);
    gratitude(victim, +6);
    loyalty(taunter, player, -5, personal);
    mayLove(victim, player, +5);
}

/// The awakened victim answers back.
void tauntedAwakened(const Effect& e) {
    const int victim = e.arg(3), taunter = e.arg(5);
    ownLoyalty(victim, taunter, -10);
    ownLoyalty(taunter, victim, -10, mild);
    prestige(taunter, -3);
}

constexpr Row rows[] = {
    {Event::takesServant, takesServant},
    {Event::losesPost, losesPost},
    {withPlayer(Event::losesPost), losesPostWithPlayer},
    {Event::servantChangesMaster, servantChangesMaster},
    {withPlayer(Event::servantChangesMaster), servantChangesMasterWithPlayer},
    {Event::youngMasterBullies, youngMasterBullies},
    {withPlayer(Event::youngMasterBullies), youngMasterBulliesWithPlayer},
    {Event::playsWithServant, playsWithServant},
    {Event::masterRewardsServant, masterRewardsServant},
    {Event::movesToJoinKin, followsSomeone},
    {Event::followsToPlace, followsSomeone},
    {Event::setsOutOnJourney, setsOutOnJourney},
    {withPlayer(Event::movesToJoinKin), askedToStay},
    {withPlayer(Event::followsToPlace), askedToStay},
    {withPlayer(Event::setsOutOnJourney), askedToStay},
    {Event::movesWithHousehold, movesWithHousehold},
    {withPlayer(Event::movesWithHousehold), movesWithHouseholdWithPlayer},
    {Event::accompaniesElder, accompaniesElder},
    {Event::kindToStepchild, kindToStepchild},
    {Event::mistreatsStepchild, mistreatsStepchild},
    {withPlayer(Event::mistreatsStepchild), mistreatsStepchildWithPlayer},
    {Event::relativeTakesRivalsSide, relativeTakesRivalsSide},
    {withPlayer(Event::relativeTakesRivalsSide), relativeTakesRivalsSideWithPlayer},
    {Event::envyOfFavouredSibling, envyOfFavouredSibling},
    {withPlayer(Event::envyOfFavouredSibling), envyOfFavouredSiblingWithPlayer},
    {awakened(Event::envyOfFavouredSibling), envyOfFavouredSiblingAwakened},
    {Event::siblingsSquabble, siblingsSquabble},
    {withPlayer(Event::siblingsSquabble), siblingsSquabbleWithPlayer},
    {Event::elderNursesSick, elderCares},
    {Event::elderGuidesYounger, elderCares},
    {Event::elderMakesKeepsake, elderCares},
    {withPlayer(Event::elderNursesSick), elderNursesSickWithPlayer},
    {withPlayer(Event::elderGuidesYounger), elderGuidesYoungerWithPlayer},
    {Event::elderScolds, elderScolds},
    {withPlayer(Event::elderScolds), elderScoldsWithPlayer},
    {Event::seesLostParentInChild, seesLostParentInChild},
    {Event::defiesParent, defiesParent},
    {withPlayer(Event::defiesParent), defiesParentWithPlayer},
    {Event::taunted, taunted},
    {withPlayer(Event::taunted), tauntedWithPlayer},
    {awakened(Event::taunted), tauntedAwakened},
};

} // namespace

Rows householdRows() { return rows; }

} // namespace effects
