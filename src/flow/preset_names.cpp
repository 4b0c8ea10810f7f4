#include "flow/preset_names.h"

#include <array>
#include <map>

#include "base/compression.h"
#include "base/json.h"
#include "base/resources.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/stores.h"
#include "state/texts.h"
#include "state/vocabulary/relations.h"

namespace {

mydicstring presetNames(bool english) {
    mydicstring names;
    if (!names.setre(resources::read("preperson/hk"), resources::read(english ? "chztext/hv" : "chstext/hv")))
        fail("the preset world's names are damaged");
    return names;
}

/// Where the store of numbers keeps the place in its name list of a name that the player typed under `key`.
std::string listedKey(std::string_view key) { return keyOf("listedname:", key); }

/// A name list of one language, read from its dictionary once: "allnamel" the family names, "allnamef" the given
/// names of men, "allnamef1" those of women. The lists of both languages are as long, entry for entry.
const std::vector<std::string>& nameList(int language, const std::string& list) {
    static dns::WorldCache<std::array<std::map<std::string, std::vector<std::string>>, 2>> read;
    auto& lists = read.value[language];
    auto found = lists.find(list);
    if (found != lists.end()) return found->second;
    const auto texts =
        json::read<Dictionary>(unpackText(resources::read(language == 1 ? "preperson/afz" : "preperson/afs")));
    return lists[list] = dns::splitAtCommas(texts[list]);
}

/// The list that a name typed under `key` may come from: the family names, or the given names of the player's sex.
std::string listFor(std::string_view key, bool ispast) {
    if (key.starts_with("hnamel")) return "allnamel";
    const person* player = (ispast ? dns::persons_past : dns::persons).find(Cast::player);
    return player && player->sex() == Sex::male ? "allnamef" : "allnamef1";
}

/// The names the player typed that came from a name list take that entry's spelling in the language shown.
void respellListedNames(mydicstring& names, const mydicint& numbers, bool ispast, int language) {
    for (const auto& [key, listed] : numbers.re) {
        if (!key.starts_with("listedname:") || listed < 1) continue;
        const std::string nameKey = key.substr(std::string_view("listedname:").size());
        const std::vector<std::string>& list = nameList(language, listFor(nameKey, ispast));
        if (listed <= std::ssize(list) && names.contains(nameKey)) names.set(nameKey, list[listed - 1]);
    }
}

} // namespace

void root::translatePresetNames() {
    const bool english = dns::sf["lan"] == "1";
    const mydicstring chosen = presetNames(english), other = presetNames(!english);
    for (mydicstring* names : {&dns::helps, &dns::helps_past}) {
        for (const auto& [key, name] : other.re)
            if (names->contains(key) && (*names)[key] == name) names->set(key, chosen[key]);
    }
    respellListedNames(dns::helps, dns::ints, /*ispast=*/false, english ? 1 : 0);
    respellListedNames(dns::helps_past, dns::ints_past, /*ispast=*/true, english ? 1 : 0);
}

void root::keepListedName(const std::string& key) {
    const std::string& typed = dns::helps[key];
    const std::string listed = listedKey(key);
    if (dns::ints.contains(listed)) dns::ints.set(listed, 0);
    // A preset name follows the language already; a name of the player's own making stays as she typed it.
    for (const bool english : {false, true})
        if (presetNames(english)[key] == typed) return;
    for (const int language : {0, 1}) {
        const std::vector<std::string>& list = nameList(language, listFor(key, /*ispast=*/false));
        const auto found = std::ranges::find(list, typed);
        if (found == list.end()) continue;
        dns::ints.set(listed, static_cast<int>(found - list.begin()) + 1);
        return;
    }
}

void root::inheritListedName(const std::string& key) {
    const std::string listed = listedKey(key);
    if (dns::ints_past[listed] > 0) dns::ints.set(listed, dns::ints_past[listed]);
}
