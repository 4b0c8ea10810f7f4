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

/// Where the store of texts keeps the spelling in one language of a name that the player typed under `key`.
std::string spellingKey(int language, std::string_view key) { return keyOf("spelling", language, ":", key); }

int shownLanguage() { return dns::sf["lan"] == "1" ? 1 : 0; }

} // namespace

const std::vector<std::string>& root::nameListIn(int language, const std::string& list) {
    static dns::WorldCache<std::array<std::map<std::string, std::vector<std::string>>, 2>> read;
    auto& lists = read.value[language];
    auto found = lists.find(list);
    if (found != lists.end()) return found->second;
    const auto texts =
        json::read<Dictionary>(unpackText(resources::read(language == 1 ? "preperson/afz" : "preperson/afs")));
    return lists[list] = dns::splitAtCommas(texts[list]);
}

namespace {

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
        const std::vector<std::string>& list = root::nameListIn(language, listFor(nameKey, ispast));
        if (listed <= std::ssize(list) && names.contains(nameKey)) names.set(nameKey, list[listed - 1]);
    }
}

/// The names the player typed that keep a spelling of each language take the one of the language shown.
void respellTypedNames(mydicstring& names, int language) {
    const std::string prefix = spellingKey(language, "");
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [key, spelt] : names.re)
        if (key.starts_with(prefix) && !spelt.empty()) kept.emplace_back(key.substr(prefix.size()), spelt);
    for (auto& [key, spelt] : kept) names.set(key, std::move(spelt));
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
    respellTypedNames(dns::helps, english ? 1 : 0);
    respellTypedNames(dns::helps_past, english ? 1 : 0);
}

void root::keepSpelling(const std::string& key, const std::string& other) {
    for (const int language : {0, 1})
        if (dns::helps.contains(spellingKey(language, key))) dns::helps.set(spellingKey(language, key), "");
    const int shown = shownLanguage();
    const std::string typed = dns::helps[key];
    if (other.empty() || other == spellingAsItStands(1 - shown, key)) return;
    dns::helps.set(spellingKey(shown, key), typed);
    dns::helps.set(spellingKey(1 - shown, key), other);
}

std::string root::spellingAsItStands(int language, const std::string& key) {
    const std::string& kept = dns::helps[spellingKey(language, key)];
    if (!kept.empty()) return kept;
    const int shown = shownLanguage();
    const std::string& typed = dns::helps[key];
    if (language == shown) return typed;
    if (const int listed = dns::ints[listedKey(key)]; listed > 0) {
        const std::vector<std::string>& list = nameListIn(language, listFor(key, /*ispast=*/false));
        if (listed <= std::ssize(list)) return list[listed - 1];
    }
    return presetNames(shown == 1)[key] == typed ? presetNames(language == 1)[key] : typed;
}

void root::keepListedName(const std::string& key) {
    const std::string& typed = dns::helps[key];
    const std::string listed = listedKey(key);
    if (dns::ints.contains(listed)) dns::ints.set(listed, 0);
    // A preset name follows the language already; a name of the player's own making stays as she typed it.
    for (const bool english : {false, true})
        if (presetNames(english)[key] == typed) return;
    for (const int language : {0, 1}) {
        const std::vector<std::string>& list = root::nameListIn(language, listFor(key, /*ispast=*/false));
        const auto found = std::ranges::find(list, typed);
        if (found == list.end()) continue;
        dns::ints.set(listed, static_cast<int>(found - list.begin()) + 1);
        return;
    }
}

void root::inheritListedName(const std::string& key) {
    const std::string listed = listedKey(key);
    if (dns::ints_past[listed] > 0) dns::ints.set(listed, dns::ints_past[listed]);
    for (const int language : {0, 1}) {
        const std::string spelling = spellingKey(language, key);
        if (!dns::helps_past[spelling].empty()) dns::helps.set(spelling, dns::helps_past[spelling]);
    }
}
