// What the editor's lists offer besides persons, and what a choice from them does: offices, places, tags and loyalties.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/ints.h"
#include "state/vocabulary/places.h"
#include "state/vocabulary/tags.h"

class person;

namespace addp {

/// The slots of a character that the office picker fills.
enum class OfficeSlot { job, pjob, hjob };

/// The places offered as a home province and as a residence.
inline constexpr std::array placeChoices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, Place::firstRealm, Place::secondRealm};

/// The codes offered for a slot, highest first.
const Ints& officeChoices(OfficeSlot slot);
/// An office's name, its level if it is a ranked one, and "holders/capacity", as cells parted by tabs.
std::string officeRowText(int code);
/// Puts a code into a slot, however many hold it already. An office of adults is refused to a child.
void giveOffice(person& p, OfficeSlot slot, int code);

/// The tags on offer that `p` lacks.
Ints missingTags(const person& p);
/// Sets a tag with its consequences. A pregnancy is refused to a child.
void giveTag(person& p, Tag tag);

/// One line of the feelings editor.
struct TypedLoyalty {
    int id;
    std::string value;
};

/// `p`'s loyalty toward everyone else: first those for whom there is an entry, then the rest.
std::vector<TypedLoyalty> loyaltiesOf(const person& p);
/// Sets every loyalty that is not 0. If one is no whole number, none is set.
void applyLoyalties(person& p, const std::vector<TypedLoyalty>& lines);

} // namespace addp
