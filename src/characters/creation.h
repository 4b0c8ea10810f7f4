// New characters: strangers drawn at random, newborn children, and those who come back from the past life, with the
// faces they get.
#pragma once

#include "state/vocabulary/places.h"

class person;

/// Gives an unskilled character two talents of level 2 to 7, scaled by `maturity`.
void drawTalents(person& p, float maturity);
/// Draws the second hobby and its level.
void drawSecondHobby(person& p);

namespace dns {

/// Makes and registers a random character and returns the id. -1 draws the sex or the age, or takes a new id.
int creatperson(int sex, int nation, int age, int id = -1);
/// The first id that neither life has used; `save` reserves it.
int getapersonid(bool save = false);
/// Makes the fresh character `cid` the newborn child of `fa` and `mo`; returns `cid`.
int creatson(int fa, int mo, int cid);
/// Gives a newborn the next given name of its list while a parent or a living brother or sister already bears its full
/// name: two of one family called alike could be told apart neither at home nor in the chronicle. A name typed by the player, or one
/// that the past life knew, stays.
void nameApartFromSiblings(person& child);
/// Brings the past life's character `pid` into this life at the given age, unless it is here already.
void creatpastperson(int pid, int age);
/// This life's `pid` takes the looks, schedule, traits and names that it had in the past life.
void copypastperson(int pid);

/// Draws a face for character `id`.
void creatface(int id, int sex, int nation);
/// Gives a newborn the features of one parent and the colours of the other.
void creatsonface(int pid);
/// Replaces the plain features of a face by beautiful ones.
void beauty(int id);
/// Gives a face plain eyes or a plain mouth.
void ugly(int id);
/// Marks a face to be written at the next save.
void savenewface(int id);

} // namespace dns
