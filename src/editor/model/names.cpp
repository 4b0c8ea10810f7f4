#include "editor/model/names.h"

#include <array>
#include <optional>

#include "base/compression.h"
#include "base/json.h"
#include "base/resources.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

using Names = std::vector<std::string>;

/// The custom numbers of the player's family and given names, under which the creation form stores them.
constexpr int playersFamilyName = 0, playersGivenName = 2;

/// The name lists of one language.
struct NameLists {
    Names family, men, women;
};

/// The lists of the language that is not shown come from its dictionary, read once.
const NameLists& otherLists(int language) {
    static dns::WorldCache<std::array<std::optional<NameLists>, 2>> read;
    std::optional<NameLists>& lists = read.value[language];
    if (!lists) {
        const auto texts =
            json::read<Dictionary>(unpackText(resources::read(language == 1 ? "preperson/afz" : "preperson/afs")));
        lists = {dns::splitAtCommas(texts["allnamel"]), dns::splitAtCommas(texts["allnamef"]),
                 dns::splitAtCommas(texts["allnamef1"])};
    }
    return *lists;
}

const Names& familyNames(int language) {
    return language == shownLanguage() ? dns::namel : otherLists(language).family;
}

const Names& givenNames(int language, const person& p) {
    const bool man = p.sex() == Sex::male;
    if (language == shownLanguage()) return man ? dns::namef3 : dns::namef4;
    return man ? otherLists(language).men : otherLists(language).women;
}

std::string customIn(const std::string& key, int language) {
    return language == shownLanguage() ? dns::helps[key] : otherSpelling(key);
}

std::string nameIn(const Names& list, std::string_view stem, int number, bool isCustom, int language) {
    if (isCustom) return customIn(keyOf(stem, number), language);
    return number >= 0 && number < std::ssize(list) ? list[number] : std::string();
}

/// The custom number of a name with these spellings: one that has them already, else a new one. With `anyOther` a
/// name given in one spelling takes a custom text that has it, whatever its other spelling. `mine` is not taken.
int customNumber(std::string_view stem, const std::string& shown, const std::string& other, bool anyOther, int mine) {
    int custom = 0;
    for (; dns::helps.re.contains(keyOf(stem, custom)); ++custom) {
        const std::string key = keyOf(stem, custom);
        if (custom != mine && dns::helps[key] == shown && (anyOther || otherSpelling(key) == other)) return custom;
    }
    setCustomName(keyOf(stem, custom), shown, other);
    return custom;
}

/// Where a list has the name, in the shown spelling and in the other one if it is given; -1 where none has.
int listIndexOf(const std::string& shown, const std::string& other, const Names& shownList, const Names& otherList) {
    for (int index = 0; index < std::ssize(shownList); ++index) {
        const bool otherFits = other == shown || (index < std::ssize(otherList) && otherList[index] == other);
        if (shownList[index] == shown && otherFits) return index;
    }
    return -1;
}

/// The name's two spellings as the form gives them: what each field holds. The other spelling follows the shown one
/// only while it is left empty, or left as it was where it was the same as the shown one; one that differed, from the
/// lists or typed, stays when only the shown one is typed anew, as 林 must not become "Montgomery" unseen.
std::string otherSpellingOf(const TypedName& typed, const TypedName& before) {
    const bool following = typed.other.empty() || (typed.other == before.other && before.other == before.shown);
    return following ? typed.shown : typed.other;
}

/// The list index or the custom number of a name.
void storeName(const TypedName& typed, const TypedName& before, const Names& shownList, const Names& otherList,
               std::string_view stem, int& number, bool& isCustom) {
    const std::string other = otherSpellingOf(typed, before);
    const bool twoSpellings = other != typed.shown;
    if (const int index = listIndexOf(typed.shown, other, shownList, otherList); index != -1) {
        number = index;
        isCustom = false;
        return;
    }
    isCustom = true;
    number = customNumber(stem, typed.shown, other, /*anyOther=*/!twoSpellings, /*mine=*/-1);
}

/// The player's names stay under her own keys, since the creation form of every new life writes what the player
/// types there: the editor writing them elsewhere would leave the form's name with one spelling. A name of the lists
/// takes its other spelling from there. Her family name is her house's, who bear it under the same key, as the form
/// makes it; whoever else bore the key of her given name keeps it as it was, under another key.
void storePlayersName(person& player, const TypedName& typed, const TypedName& before, const Names& shownList,
                      const Names& otherList, std::string_view stem, int own, int person::*number,
                      bool person::*isCustom, bool shared) {
    const std::string key = keyOf(stem, own);
    std::string other = otherSpellingOf(typed, before);
    const int listed = listIndexOf(typed.shown, other, shownList, otherList);
    if (listed != -1 && listed < std::ssize(otherList)) other = otherList[listed];
    const bool unchanged =
        player.*isCustom && player.*number == own && dns::helps[key] == typed.shown && otherSpelling(key) == other;
    if (unchanged) return;
    if (!shared && dns::helps.re.contains(key)) {
        const std::string formerShown = dns::helps[key], formerOther = otherSpelling(key);
        int moved = -1;
        for (person& bearer : dns::persons) {
            if (bearer.id == player.id || !(bearer.*isCustom) || bearer.*number != own) continue;
            if (moved == -1) moved = customNumber(stem, formerShown, formerOther, /*anyOther=*/false, own);
            bearer.*number = moved;
        }
    }
    setCustomName(key, typed.shown, other);
    player.*number = own;
    player.*isCustom = true;
}

} // namespace

std::vector<int> renamedWith(const person& p, const TypedName& typed, const TypedName& before) {
    if (p.id != Cast::player || (typed.shown == before.shown && otherSpellingOf(typed, before) == before.other))
        return {};
    std::vector<int> bearers;
    for (const person& bearer : dns::persons)
        if (bearer.id != p.id && bearer.namels && bearer.namel == playersFamilyName) bearers.push_back(bearer.id);
    return bearers;
}

bool leavesOtherSpelling(const TypedName& typed, const TypedName& before) {
    // Either script may be the one typed anew: the shown one over a set other, or the other one alone, as in an editor
    // shown in Chinese the English given name retyped (Shouyue to Shouyang) while 守岳 stays. An other spelling emptied
    // follows the shown one, and is no spelling left behind.
    const auto leaves = [](const std::string& keptBefore, const std::string& kept, const std::string& changedBefore,
                           const std::string& changed) {
        return changed != changedBefore && !changed.empty() && kept == keptBefore && !keptBefore.empty() &&
               keptBefore != changedBefore && kept != changed;
    };
    return leaves(before.other, typed.other, before.shown, typed.shown) ||
           leaves(before.shown, typed.shown, before.other, typed.other);
}

int shownLanguage() { return dns::sf["lan"] == "1" ? 1 : 0; }

std::string familyNameIn(const person& p, int language) {
    return nameIn(familyNames(language), "hnamel", p.namel, p.namels, language);
}

std::string givenNameIn(const person& p, int language) {
    return nameIn(givenNames(language, p), "hnamef", p.namef, p.namefs, language);
}

void storeFamilyName(person& p, const TypedName& typed, const TypedName& before) {
    const Names &shownList = familyNames(shownLanguage()), &otherList = familyNames(1 - shownLanguage());
    if (p.id == Cast::player)
        return storePlayersName(p, typed, before, shownList, otherList, "hnamel", playersFamilyName, &person::namel,
                                &person::namels, /*shared=*/true);
    storeName(typed, before, shownList, otherList, "hnamel", p.namel, p.namels);
}

void storeGivenName(person& p, const TypedName& typed, const TypedName& before) {
    const Names &shownList = givenNames(shownLanguage(), p), &otherList = givenNames(1 - shownLanguage(), p);
    if (p.id == Cast::player)
        return storePlayersName(p, typed, before, shownList, otherList, "hnamef", playersGivenName, &person::namef,
                                &person::namefs, /*shared=*/false);
    storeName(typed, before, shownList, otherList, "hnamef", p.namef, p.namefs);
}

} // namespace addp
