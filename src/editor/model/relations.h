// The generators that settle feelings and standing across the whole edited world.
#pragma once

class person;

namespace addp {

/// Erases all love and loyalty, and builds loyalty anew from the ties of family and teaching.
void setlo();
/// Raises `p0`'s loyalty toward kin, mentor, partner, apprentices and their circles.
void setlo0(person& p0);
/// Raises `p0`'s loyalty toward one direct relation by about `add`, and toward that one's circle by shares of it.
void setlo1(person& p0, int p1id, int add);

/// Makes partners love each other, and lets single adults fall for someone they already know.
void setfriends();
/// Changes `id0`'s loyalty toward `id1` by `add`, and toward `id1`'s family and apprentices by shares of it.
void addfr(int id0, int id1, int add);
/// Draws the prestige of everyone below 80 from age and office.
void setpre();
/// Empties everyone's list of chronicle records.
void sethis();

} // namespace addp
