// The conditions under which a pending event comes about, one function for each base type, in files by subject. Each
// tests the present world, marks the entry as cancelled or blocked, and on its date writes the outcome.
#pragma once

#include <span>

class Plan;

namespace planned {

struct Condition {
    int type;
    void (*test)(Plan&);
};
using Conditions = std::span<const Condition>;

// Each is defined in the file of its name.
Conditions birthsConditions();
Conditions callingsConditions();
Conditions courtConditions();
Conditions courtshipConditions();
Conditions entertainersConditions();
Conditions familyConditions();
Conditions haremConditions();
Conditions identitiesConditions();
Conditions justiceConditions();
Conditions learningConditions();
Conditions marriedLifeConditions();
Conditions matchesConditions();
Conditions medicineConditions();
Conditions misfortunesConditions();
Conditions partiesConditions();
Conditions playerConditions();
Conditions rescuesConditions();
Conditions servantsConditions();
Conditions simpleConditions();
Conditions societyConditions();
Conditions storiesConditions();
Conditions invitationConditions();

/// All of them.
inline constexpr Conditions (*subjects[])() = {
    birthsConditions,      callingsConditions,  courtConditions,      courtshipConditions,   entertainersConditions,
    familyConditions,      haremConditions,     identitiesConditions, justiceConditions,     learningConditions,
    marriedLifeConditions, matchesConditions,   medicineConditions,   misfortunesConditions, partiesConditions,
    playerConditions,      rescuesConditions,   servantsConditions,   simpleConditions,      societyConditions,
    storiesConditions,     invitationConditions};

} // namespace planned
