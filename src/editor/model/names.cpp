#include "editor/model/names.h"

#include <array>
#include <optional>

#include "base/compression.h"
#include "base/json.h"
#include "base/resources.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

using Names = std::vector<std::string>;

/// The name lists of one language.
struct NameLists {
    Names family, men, women;
};

/// The lists of the language that is not shown come from its dictionary, read once.
const NameLists& otherLists(int language) {
    static std::array<std::optional<NameLists>, 2> read;
    if (!read[language]) {
        const auto texts =
            json::read<Dictionary>(unpackText(resources::read(language == 1 ? "preperson/afz" : "preperson/afs")));
        read[language] = {dns::splitAtCommas(texts["allnamel"]), dns::splitAtCommas(texts["allnamef"]),
                          dns::splitAtCommas(texts["allnamef1"])};
    }
    return *read[language];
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

/// The list index or the custom number of a name.
void storeName(const TypedName& typed, const TypedName& before, const Names& shownList, const Names& otherList,
               std::string_view stem, int& number, bool& isCustom) {
    const bool twoSpellings = !typed.other.empty() && typed.other != typed.shown &&
                              !(typed.shown != before.shown && typed.other == before.other);
    const std::string other = twoSpellings ? typed.other : typed.shown;
    for (int index = 0; index < std::ssize(shownList); ++index) {
        const bool otherFits = !twoSpellings || (index < std::ssize(otherList) && otherList[index] == other);
        if (shownList[index] == typed.shown && otherFits) {
            number = index;
            isCustom = false;
            return;
        }
    }
    isCustom = true;
    int custom = 0;
    for (; dns::helps.re.contains(keyOf(stem, custom)); ++custom) {
        const std::string key = keyOf(stem, custom);
        if (dns::helps[key] == typed.shown && (!twoSpellings || otherSpelling(key) == other)) {
            number = custom;
            return;
        }
    }
    setCustomName(keyOf(stem, custom), typed.shown, other);
    number = custom;
}

} // namespace

int shownLanguage() { return dns::sf["lan"] == "1" ? 1 : 0; }

std::string familyNameIn(const person& p, int language) {
    return nameIn(familyNames(language), "hnamel", p.namel, p.namels, language);
}

std::string givenNameIn(const person& p, int language) {
    return nameIn(givenNames(language, p), "hnamef", p.namef, p.namefs, language);
}

void storeFamilyName(person& p, const TypedName& typed, const TypedName& before) {
    storeName(typed, before, familyNames(shownLanguage()), familyNames(1 - shownLanguage()), "hnamel", p.namel,
              p.namels);
}

void storeGivenName(person& p, const TypedName& typed, const TypedName& before) {
    storeName(typed, before, givenNames(shownLanguage(), p), givenNames(1 - shownLanguage(), p), "hnamef", p.namef,
              p.namefs);
}

} // namespace addp
