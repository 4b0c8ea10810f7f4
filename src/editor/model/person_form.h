// The typed part of a character's sheet: the name and seven numbers. A name is an entry of the name lists or, failing
// that, a custom text that everyone who bears it shares by number.
#pragma once

#include <string>
#include <vector>

class person;

namespace addp {

/// The fields as they are typed. Each name has a second field for its spelling in the language not shown.
struct PersonForm {
    std::string familyName, givenName, charm, alive, age, infamy, prestige, weddingSlot, desire;
    std::string otherFamilyName, otherGivenName;
    bool operator==(const PersonForm&) const = default;
};

/// The family name of a character as the editor shows it; empty for an unknown id. It repairs an index beyond the name
/// list.
std::string renamel1(int id);
/// The given name of a character as the editor shows it.
std::string renamef1(int id, bool ispast = false);
/// The full name of a character as the editor shows it.
std::string rename1(int id);

/// The fields that show a character.
PersonForm formOf(const person& p);
/// Refuses fields that `applyForm` would refuse for their numbers, and changes nothing.
void checkForm(const person& p, const PersonForm& form);
/// Takes the fields into a character, all of them or, with a refusal, none. Only "1" keeps the character alive.
void applyForm(person& p, const PersonForm& form);
/// Whether the fields hold anything that `formOf` does not show: edits that are not yet taken.
bool hasTypedEdits(const person& p, const PersonForm& form);
/// What saving the fields would do to names beyond the character's own, a line each for the designer to agree to:
/// the others whom a shared family name renames, and a spelling left as it was while the other is typed anew. Empty
/// when there is nothing to ask.
std::vector<std::string> nameChangeNotes(const person& p, const PersonForm& form);
/// Draws a given name, and a family name too for someone without a father to take it from.
void randomname(person& p);

} // namespace addp
