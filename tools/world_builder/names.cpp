#include <array>
#include <map>

#include "characters/kin.h"
#include "editor/model/names.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "world_builder/steps.h"

namespace {

using Bearers = std::array<std::map<std::string, Ints>, 2>;

std::string fullName(const person& p, int language) {
    return addp::familyNameIn(p, language) + '|' + addp::givenNameIn(p, language);
}

/// Whether a living relative of `p` bears the full name that `p` has now, in either language; only those before `p`
/// when `earlierOnly`.
bool sharesAName(const person& p, const Bearers& bearers, bool earlierOnly) {
    for (const int language : {0, 1}) {
        const auto found = bearers[language].find(fullName(p, language));
        if (found == bearers[language].end()) continue;
        for (const int id : found->second) {
            if (id != p.id && (!earlierOnly || id < p.id) && ofOneFamily(p, who(id))) return true;
        }
    }
    return false;
}

} // namespace

void nameKinApart() {
    Bearers bearers;
    for (const person& p : dns::persons) {
        for (const int language : {0, 1}) {
            if (p.live) bearers[language][fullName(p, language)].push_back(p.id);
        }
    }
    for (person& p : dns::persons) {
        // The cast's names are written by hand.
        if (!p.live || p.namefs || !sharesAName(p, bearers, /*earlierOnly=*/true)) continue;
        for (const int language : {0, 1}) bearers[language][fullName(p, language)].remove(p.id);
        const int count = static_cast<int>((p.sex() == Sex::male ? dns::namef3 : dns::namef4).size());
        for (int tries = 1; tries < count && sharesAName(p, bearers, /*earlierOnly=*/false); ++tries)
            p.namef = (p.namef + 1) % count;
        for (const int language : {0, 1}) bearers[language][fullName(p, language)].push_back(p.id);
    }
}
