// A character's names in both of the game's languages. A name from the lists has its two spellings there, at one
// index; a custom name keeps its two spellings under one key of the custom texts, so the designer may give both.
#pragma once

#include <string>
#include <vector>

class person;

namespace addp {

/// The language that the editor shows, 0 or 1.
int shownLanguage();
/// The family name in language 0 or 1; empty for an index beyond the list, which the game would repair.
std::string familyNameIn(const person& p, int language);
/// The given name in language 0 or 1.
std::string givenNameIn(const person& p, int language);

/// A name as the form has it: the spelling of the shown language and that of the other one.
struct TypedName {
    std::string shown, other;
    bool operator==(const TypedName&) const = default;
};

/// Gives `p` this family name, where `before` is the name as the form showed it. A name of the lists is matched
/// exactly; any other name becomes a custom text, shared by number with everyone who bears it. An other spelling left
/// empty, equal to the shown one, or left as it stood while the shown one changed, is taken to be the shown one. The
/// player's name is always her own custom text, with both spellings, where each new life's creation form writes it.
void storeFamilyName(person& p, const TypedName& typed, const TypedName& before);
/// The same for the given name, matched against the list of the character's sex.
void storeGivenName(person& p, const TypedName& typed, const TypedName& before);

/// Who else a new family name renames: the player's family name is an entry that her house bears with her, and
/// changes for all of them; anyone else's is the character's alone. Empty when the name is as it was.
std::vector<int> renamedWith(const person& p, const TypedName& typed, const TypedName& before);
/// Whether one spelling, of either script, is typed anew while the other stays as it was and differed from it, so that
/// the two may no longer be one name ("Lin" with 皇甫, or "Shouyang" with 守岳).
bool leavesOtherSpelling(const TypedName& typed, const TypedName& before);

} // namespace addp
