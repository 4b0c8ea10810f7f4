// The ways in which the editor adds characters to the world. Each returns the new id, for the screens to list. `id`
// asks for a certain id, which must be free; -1 takes the next one.
#pragma once

namespace addp {

/// An unrelated character of 10 to 39 years.
int creatperson(int sex, int nation, int id = -1);
/// A child of `parentId` and their partner, younger than their last one; -1 when there is no partner.
int creatson(int parentId, int sex, int id = -1);
/// A young man as the apprentice of `mentorId`; he is 18 when the mentor is under 30.
int creatapp(int mentorId, int id = -1);
/// A household servant of `mid`'s sex and about `mid`'s age.
int createmploy(int mid, int id = -1);
/// Draws all skills anew, after those of father and mother or mentor where there are any, and the second hobby.
void randomskill(int id);
/// An experience value drawn from within a level of 0 to 10.
int drawExperience(int level);

} // namespace addp
