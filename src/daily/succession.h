#pragma once

// Who takes a dead character's place: the throne, an army, a province, a trade or the headship of a titled house.

#include "state/person.h"

/// The most influential son who is fit to inherit a post, or -1.
int getbestchild(person& p);

/// The most influential male pupil who is fit to inherit a post, or -1.
int getbestapp(person& p);

/// Names a new ruler and moves the titles of the court on by one generation.
void passThrone(person& lateRuler, int eventnum);

/// Finds heirs for the posts that pass within a family or a school.
void passPosts(person& deceased, int eventnum);

/// When `rank` is that of the head of a titled house, the first living child who is its heir becomes the head.
void passHeadship(person& head, int rank);

/// Whether a peerage is that of the head of one of the four titled houses.
bool isHouseHeadRank(int rank);

/// Whether a peerage is that of the heir of one of the four titled houses.
bool isHouseHeirRank(int rank);

/// Whether the character bears the player's family name, which is that of the ruling house.
bool bearsPlayersSurname(person& p);
