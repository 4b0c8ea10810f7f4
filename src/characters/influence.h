// Influence: what a character's offices are worth, plus a share of what their supporters are worth, scaled by
// prestige. It ranks the mightiest officials (`dns::powerp`) and tells who has grown too mighty for the throne.
#pragma once

#include "base/ints.h"

class person;

/// Recomputes what the four offices are worth (`_jobeff`) and the character's weight as a supporter (`_jobeff1`).
void resetjobeff(person& p);
/// The offices' worth plus a commander's share of the army.
double jobeffwitharmy(const person& p);
/// Recomputes and returns the influence `eff`, from the office values as last computed.
int reseteff(person& p);
/// What `reseteff` would answer, without keeping it: the figure a screen shows, which looking at it does not change.
int influenceNow(const person& p);

// The reckoning of everyone's influence on every tick keeps, for each patron, the sum of its support, and redoes it
// only when the feelings toward the patron or the weight of a supporter on its list have changed.

/// What `weightOf` would answer for a person who is alive and present, or not.
double supporterWeight(const person& p);
/// Takes `weight` as what a point of the loyalty of person `id` is worth to a patron, from now on. The kept sums that
/// weighed `id` otherwise are forgotten.
void weighSupporter(int id, double weight);
/// The patrons whose kept sums have been forgotten since the last call, once or more each, as their influence may
/// have changed. Valid until the next call.
IntSpan takeUnweighed();
/// Does what `reseteff` does for one of the living, with the weights last taken, and uses a kept sum that stands.
void reckonInfluence(person& p);
/// Whether the kept sum of `p`'s support stands for the feelings toward `p` as they are: `reckonInfluence` would use it.
bool supportStands(const person& p);
/// Forgets every kept sum and takes every weight as nothing, so that what comes next is worked out afresh.
void forgetKeptSupport();
/// Enters the loyalty of `holder` in the `reloyalty` of `patron`.
void mirrorLoyalty(person& patron, int holder, int loyalty);
/// Over-mighty: one of the two mightiest officials, outweighing the ruler and not devoted to him.
bool bahu(const person& p);
/// The character, a close relative, mentor or pupil is one of the three mightiest and outweighs the ruler.
bool isbahufami(const person& p);
/// The father, the partner or a child is among the mightiest officials.
bool ispowerpfami0(const person& p);
/// As `ispowerpfami0`, also counting the father's father and the sons' children.
bool ispowerpfami(const person& p);
/// The most influential of father, partner and children among the mightiest officials; -1 for none.
int getpowerpfami0(const person& p);
/// The mightiest official of the character's male line; -1 for none.
int getpowerpfami(const person& p);
/// That official's position in `dns::powerp`; -1 for none.
int getpowerpfamiindex(const person& p);
