// The names that come with the preset world are stored with the life, in the language in which it began. A name
// that the player typed and that one of the name lists holds is kept as that entry, so each language spells it its
// own way: "Lin" in English is 林 in Chinese. A name of her own making keeps the spelling of each language that she
// gave it, or that the creation form gave it for her.
#pragma once

#include <string>
#include <vector>

namespace root {

/// Puts the preset names of both lives, and the typed names that come from a name list, into the chosen language.
/// What the player has typed otherwise stays as it is.
void translatePresetNames();
/// Remembers whether the name the player has just typed under `key` is an entry of a name list, in either language.
void keepListedName(const std::string& key);
/// A name that the next life inherits keeps its entry of the name list.
void inheritListedName(const std::string& key);
/// Keeps beside the name just typed under `key` its spelling in the language not shown, where neither the name lists
/// nor the preset world give it that one: 婉清 typed in Chinese reads "Wanqing" in English. The language switch and
/// a load put it in place as they do a listed name.
void keepSpelling(const std::string& key, const std::string& other);
/// How the name under `key` reads in language 0 or 1 as things stand: as the spelling kept for it, the list's entry,
/// the preset world's name, or as it was typed.
std::string spellingAsItStands(int language, const std::string& key);
/// A name list of language 0 or 1, read from its dictionary once: "allnamel" the family names, "allnamef" the given
/// names of men, "allnamef1" those of women. The lists of both languages are as long, entry for entry.
const std::vector<std::string>& nameListIn(int language, const std::string& list);

} // namespace root
