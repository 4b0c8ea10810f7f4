/*
 * Replaces the shared state with the world of one folder, then sorts, describes and repairs the
 * people it holds. The order of opening matters: the reset comes first, the folder's texts are
 * read before the world itself, and the English names come last. The other functions read
 * `dns::persons`, so they need an opened world.
 */
#include "editor/model/opening.h"

#include <climits>
#include <filesystem>

#include "base/log.h"
#include "characters/office_changes.h"
#include "editor/model/generations.h"
#include "editor/model/office_lists.h"
#include "editor/model/wording.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"

namespace addp {

void openWorld(const std::string& worldFolder, int language) {
    dns::resetAll();
    dns::onedit = true;
    dns::sf.set("lan", std::to_string(language));
    dns::init();
    setjobs();
    // A refusal here comes after the reset, so the state held before is already gone.
    if (!std::filesystem::is_directory(worldFolder + "/presave")) refuse("noWorld", worldFolder);
    loadWorkingTexts(worldFolder);
    loadf(worldFolder);
    if (language == 1) showEnglishNames();
}

Ints rosterOrder() {
    IntMap generations;
    // `INT_MAX` sorts those without a generation behind the numbered ones.
    for (const int id : dns::persons.ids()) generations.set(id, findGeneration(id).value_or(INT_MAX));
    Ints ids = dns::persons.ids();
    std::ranges::stable_sort(ids, {}, [&](int id) { return generations.get(id); });
    return ids;
}

std::string generationText(int id) {
    const std::optional<int> generation = findGeneration(id);
    return generation ? std::to_string(*generation) : "?";
}

void repairSpouseTitles() {
    for (person& p : dns::persons) {
        if (p.mjob != Office::clansmanSpouse) continue;
        setmjob(p);
        if (p.mjob != Office::clansmanSpouse) traceLine(std::to_string(p.id));
    }
}

} // namespace addp
