// What a character of either life is called, and the arithmetic of skills.
#pragma once

#include <string>

#include "state/segments.h"

namespace dns {

/// Family name and given name; empty when that life has no such character.
std::string rename(int id, bool ispast = false);
/// What a line's name piece shows: the words it calls the person by, or else the name.
inline std::string shownName(const Segment& segment, bool ispast = false) {
    return segment.text.empty() ? rename(*segment.person, ispast) : segment.text;
}
/// The family name alone.
std::string renamel(int id, bool ispast = false);
/// How her own dialogs and the answers they bring name someone of this life: the reigning Emperor as the court
/// addresses him, 皇上, His Majesty, never by his name; anyone else by name.
std::string addressedName(int id);
/// Whether `id` is the Emperor on the throne, whom she waits on rather than calls on or gives to.
bool isReigning(int id);
/// The level, 0 to 10 in hundredths, that a skill value stands for.
float skill0(int exp);
/// What practising skill `t` by `add` brings character `id`, after their talents; at least 1.
int relearnadd(int id, int t, int add);

} // namespace dns
