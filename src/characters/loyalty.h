// Loyalty, from -100 to 100, is kept on both sides of a pair. The world changes it through `addlo`, which applies
// both characters' traits and then spreads a share to everyone who sides with the one whose feeling changed.
//
// DEFAULTS: canheat = TRUE, check47 = FALSE, checkeff = TRUE. Name only what differs, in this order:
//     addlo(p, target, -10);
//     addlo(p, target, +5, {.canheat = false, .check47 = true});
#pragma once

class person;

/// How a change of loyalty is applied.
struct LoyaltyOptions {
    bool canheat = true; ///< A loss may go past -29, into enmity
    bool check47 = false; ///< The change counts toward the staged attachment to the player
    bool checkeff = true; ///< The mighty warm to the player more slowly (`addlo0` always does this)
};

/// Stores a loyalty exactly, without range or traits; 0 forgets the pair.
void setloyalty0(person& p, int id0, int value);
/// Moves a loyalty to `value`, within the range and the stop at -29. `oncreat` admits a holder who is not living.
void setloyalty(person& p, int id0, int value, bool oncreat = false, bool canheat = true);
/// The same for a living holder, by `change` from the present value.
void shiftLoyalty(person& p, int id0, int change, bool canheat);
/// Changes `p`'s loyalty toward `id0` and spreads a share of the change to kin, mentors and pupils.
void addlo(person& p, int id0, int add, LoyaltyOptions options = {});
/// Changes `p`'s loyalty toward `id0`, and nobody else's.
void addlo0(person& p, int id0, int add, LoyaltyOptions options = {});
/// Changes `p`'s loyalty toward the parents of `id0` and their kin of that name, but not toward `id0`.
void addfamilo(person& p, int id0, int add);
/// Lets a change of loyalty toward the player advance, hold or drop the staged attachment.
void checkflag47(person& p, int id0, int add);

/// `faid` recognises `p` as his child, who inherits half his friendships and enmities. With `checkapply` a consort may
/// accuse the mother of a ruler's child; with `addlo` father and child become devoted to each other.
void setfalo(person& p, int faid, int eventnum, bool checkapply = true, bool addlo = true);
/// A parent and a new child become devoted to each other.
void bondParentAndChild(person& parent, person& child);
/// What `getfalo` answers for a character without elders.
inline constexpr int noFamilyStance = -999;
/// The stance of `p`'s nearest elders toward `pid`, or `noFamilyStance`.
int getfalo(const person& p, int pid);
/// The skill that is a hobby of both; -1 for none.
int hassamehobby(const person& p, int id0);
