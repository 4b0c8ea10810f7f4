// Pregnancy and birth. `pregnum` is set 1080 slots ahead at conception and the child comes 180 slots before it; after
// a birth or a loss it marks the end of 90 slots of rest. A birth foreseen from the past life brings the same child.
#pragma once

class person;

/// What is already settled about a birth; -1 leaves a matter to chance.
struct BirthPlan {
    int cid = -1; ///< The child's id
    int cid1 = -1; ///< the child of a second mother, born in the same slot
    int isout = -1; ///< 1: born away from home
    int temp1500 = 0; ///< 1500 when the player attends
    /// The sex that the child had in the past life, which a foretold birth repeats; -1 for none.
    int tempsex = -1;
    int islier = -1; ///< 1: the mother lies about the father
    int isdead = -1; ///< 1: the birth goes wrong
    int oldtype = -1; ///< The kind of birth to repeat
};

/// The chance of conceiving.
float pregran(const person& p);
/// Pregnant. `c20` also counts the rest afterwards, `c3` also the first months, before it shows.
bool checkpreg(const person& p, bool c20, bool c3);
/// So near her time that the birth may come early.
bool canbirth(const person& p);
/// Ends a pregnancy without a child; true when the mother's life is in danger. `withlog` records the loss itself,
/// `pasthappend` allows only what was foreseen, and `isdead` (1, 0, or -1 for chance) fixes the outcome.
bool dispreg(person& p, int eventnum, bool withlog, bool pasthappend, int isdead);
/// Clears the marks of a pregnancy once its birth has taken effect.
void birthend(person& p);
/// The mother's time has come. Returns the child's id, or -1 when it was lost.
int birth0(person& p);
/// Makes the child and records the birth; returns the record's number.
int birth(person& p, BirthPlan plan);
/// Reserves an id for a newborn with a record that is not yet alive.
int getcid();
