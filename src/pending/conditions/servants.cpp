// When the past life's events come again: maids, servants and stewards.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/purse.h"

namespace planned {
namespace {

/// Whether a palace maid serves this mistress, or no one who is still there.
bool maidAtDisposal(int maid, int mistress) {
    return live(maid, mistress) && (!live(masterOf(maid)) || masterOf(maid) == mistress) &&
           job(maid) == Office::palaceMaid;
}

/// Whether a personal servant is still in this master's service and at hand.
bool waitsOn(int servant, int master) {
    return together(master, servant) && masterOf(servant) == master && job(servant) == Office::servant;
}

/// The dowager gives a trusted servant an errand.
void dowagerInstructsServant(Plan& plan) {
    const int dowager = plan[6], servant = plan[8];
    plan.block();
    if (!live(dowager, servant) || masterOf(servant) != dowager) return plan.cancel();
    plan.end();
}

/// A palace servant is scolded by a mistress.
void maidScolded(Plan& plan) {
    const int maid = plan[6], mistress = plan[8];
    if (!maidAtDisposal(maid, mistress) || awake(maid)) return plan.cancel();
    plan.end();
}

/// A mistress rewards a palace servant.
void maidRewarded(Plan& plan) {
    const int mistress = plan[6], maid = plan[8];
    plan.block();
    if (!maidAtDisposal(maid, mistress)) return plan.cancel();
    plan.end();
}

/// A palace servant bullies the servant of a lesser consort.
void maidBulliesMaid(Plan& plan) {
    const int bully = plan[6], consort = plan[8], maid = plan[9];
    if (!live(bully, maid)) return plan.cancel();
    const int mistress = masterOf(bully);
    if (!liveConsorts(mistress, consort) || masterOf(maid) != consort || job(maid) != Office::palaceMaid ||
        job(bully) != Office::palaceMaid)
        return plan.cancel();
    if (loyalty(mistress, consort) > 0 || loyalty(bully, maid) > 9 || awake(maid)) return plan.cancel();
    plan.end();
}

/// Two palace servants talk, or at manner 2 quarrel.
void maidsGossip(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!workTogether(one, other) || ishougong(who(one)) || ishougong(who(other)) || loyalty(one, other) < 0 ||
        awake(one, other))
        return plan.cancel();
    plan.end();
}

/// A master gives a disliked servant away.
void servantChangesMaster(Plan& plan) {
    const int master = plan[6], servant = plan[7], buyer = plan[8];
    if (root::money() <= 4) plan.block();
    if (!live(master, servant, buyer) || masterOf(servant) != master || loyalty(master, servant) >= -29 ||
        job(servant) != Office::servant)
        return plan.cancel();
    if (loyalty(buyer, servant) < -29 || !wealthy(buyer)) return plan.cancel();
    plan.end();
}

/// A master looks after a sick servant.
void masterTendsServant(Plan& plan) {
    const int master = plan[6], servant = plan[8];
    plan.block();
    if (!together(master, servant) || masterOf(servant) != master || loyalty(master, servant) < -10 || !sick(servant))
        return plan.cancel();
    plan.end();
}

/// A young master torments a servant.
void youngMasterBullies(Plan& plan) {
    const int master = plan[6], servant = plan[7];
    if (!waitsOn(servant, master) || age(master) > 24 || awake(master, servant)) return plan.cancel();
    plan.end();
}

/// A child plays with a servant.
void playsWithServant(Plan& plan) {
    const int master = plan[6], servant = plan[7];
    plan.block();
    if (!waitsOn(servant, master) || age(master) > 15 || loyalty(master, servant) < 0 || awake(master))
        return plan.cancel();
    plan.end();
}

/// An errand stands while the servant lives and is in service.
void servantRunsErrand(Plan& plan) {
    const int servant = plan[5];
    plan.block();
    if (!live(servant) || job(servant) != Office::servant) return plan.cancel();
    if (awake(servant)) plan.carry(6, 0);
    plan.end();
}

/// A master rewards a servant who waits on him and whom he does not dislike.
void masterRewardsServant(Plan& plan) {
    const int master = plan[6], servant = plan[7];
    plan.block();
    if (!waitsOn(servant, master) || loyalty(master, servant) < 0) return plan.cancel();
    plan.end();
}

/// The player's steward reports to her spouse.
void stewardServesSpouse(Plan& plan) {
    const int steward = plan[6], spouse = plan[8];
    plan.block();
    if (!together(steward, spouse) || job(steward) != Office::steward || partner(spouse) != player)
        return plan.cancel();
    plan.end();
}

/// The player's steward goes through the accounts.
void stewardKeepsAccounts(Plan& plan) {
    const int steward = plan[6];
    if (!live(steward) || job(steward) != Office::steward) return plan.cancel();
    if (loyalty(steward, player) < 0) plan.block();
    plan.end();
}

/// The player's steward runs the household; kind 3 does her credit.
void stewardRunsHousehold(Plan& plan) {
    const int steward = plan[6];
    plan.block();
    if (!live(steward) || job(steward) != Office::steward) return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::dowagerInstructsServant, dowagerInstructsServant},
    {Event::maidScolded, maidScolded},
    {Event::maidRewarded, maidRewarded},
    {Event::maidBulliesMaid, maidBulliesMaid},
    {Event::maidsGossip, maidsGossip},
    {Event::servantChangesMaster, servantChangesMaster},
    {Event::masterTendsServant, masterTendsServant},
    {Event::youngMasterBullies, youngMasterBullies},
    {Event::playsWithServant, playsWithServant},
    {Event::servantRunsErrand, servantRunsErrand},
    {Event::masterRewardsServant, masterRewardsServant},
    {Event::stewardServesSpouse, stewardServesSpouse},
    {Event::stewardKeepsAccounts, stewardKeepsAccounts},
    {Event::stewardRunsHousehold, stewardRunsHousehold},
};

} // namespace

Conditions servantsConditions() { return conditions; }

} // namespace planned
