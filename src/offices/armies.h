// The court's two armies and their opponents: who leads them, marching out and home, and the rewards of a victory.
#pragma once

namespace dns {

/// The commander of army 0, or -1.
int army0id();
/// The commander of army 1, or -1.
int army1id();
/// The ruler of foreign realm 0, or -1.
int kingdom0id();
/// The ruler of foreign realm 1, or -1.
int kingdom1id();
/// Who leads realm 0's army: its commander, else its ruler, else -1.
int kingdom0armyid();
/// Who leads realm 1's army: its commander, else its ruler, else -1.
int kingdom1armyid();

/// The loyalty of an army's commander toward the ruler; 0 without one.
int getarmylo(int num);
/// The loyalty of a foreign realm's ruler toward ours; 0 without one.
int getkingdomlo(int num);

/// Sends an army's officers to the front (`tofori`) or brings them home.
void movearmy(int army, bool tofori);

/// Rewards an army's officers after a victory and promotes the junior ones. `eventnum` has no effect.
void allarmyjobup(int army, int eventnum);

/// The triumph of the victor `pid`: the homecoming, a title for mother or wife, admirers, and a feast for `leaderid`.
void reportsuc(int pid, int leaderid, int army, int eventnum);

} // namespace dns
