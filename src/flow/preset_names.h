// The names that come with the preset world are stored with the life, in the language in which it began. A name
// that the player typed and that one of the name lists holds is kept as that entry, so each language spells it its
// own way: "Lin" in English is 林 in Chinese. A name of her own making stays as she typed it.
#pragma once

#include <string>

namespace root {

/// Puts the preset names of both lives, and the typed names that come from a name list, into the chosen language.
/// What the player has typed otherwise stays as it is.
void translatePresetNames();
/// Remembers whether the name the player has just typed under `key` is an entry of a name list, in either language.
void keepListedName(const std::string& key);
/// A name that the next life inherits keeps its entry of the name list.
void inheritListedName(const std::string& key);

} // namespace root
