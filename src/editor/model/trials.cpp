/*
 * Runs a generator on the live world, compares each person with a copy taken beforehand, and
 * writes the copies back. The seed kept in the `Trial` links the two entry points: `runAsTried`
 * repeats the draws of `tryOut`. That gives the same changes only if the generator and the world
 * are the same as at the trial.
 */
#include "editor/model/trials.h"

#include <climits>

#include "base/random.h"
#include "editor/model/validator.h"
#include "offices/holders.h"
#include "state/persons.h"

namespace addp {
namespace {

/// What the generators change, in the order in which the question names it.
struct Aspect {
    std::string_view key;
    // True when the aspect is unchanged.
    bool (*same)(const person& before, const person& after);
};

// A change to a field that no entry compares is undone but not counted.
constexpr Aspect aspects[] = {
    {"changedPrestige", [](const person& a, const person& b) { return a.pre() == b.pre(); }},
    {"changedRank", [](const person& a, const person& b) { return a.pjob == b.pjob && a.hjob == b.hjob; }},
    {"changedOffice", [](const person& a, const person& b) { return a.job() == b.job(); }},
    {"changedLoyalty",
     [](const person& a, const person& b) { return a.loyalty == b.loyalty && a.reloyalty == b.reloyalty; }},
    {"changedLove", [](const person& a, const person& b) { return a.love == b.love && a.relove == b.relove; }},
    {"changedRecords", [](const person& a, const person& b) { return a.history == b.history; }},
};

} // namespace

Trial tryOut(const std::function<void()>& generate) {
    Trial trial{.seed = static_cast<std::uint64_t>(drawInt(0, INT_MAX))};
    std::vector<person> before;
    before.reserve(dns::persons.size());
    for (const person& p : dns::persons) before.push_back(p);

    // Seeded directly before the generator, as in `runAsTried`; a draw in between would shift all
    // that follow.
    seedRandom(trial.seed);
    generate();

    std::vector<ChangedAspect> found(std::size(aspects));
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Found by id, so the generator must not remove anyone.
        const person& now = who(before[i].id);
        bool changed = false;
        for (std::size_t a = 0; a < std::size(aspects); ++a) {
            if (aspects[a].same(before[i], now)) continue;
            changed = true;
            found[a].characters++;
            if (isStoryCast(now.id)) found[a].storyCast.push_back(now.id);
        }
        // Counts a person once, however many aspects changed: a new rank and a new office add 1 to
        // each aspect but 1 here.
        trial.characters += changed ? 1 : 0;
    }
    for (std::size_t a = 0; a < std::size(aspects); ++a) {
        found[a].key = aspects[a].key;
        if (found[a].characters > 0) trial.aspects.push_back(found[a]);
    }

    for (const person& p : before) who(p.id) = p;
    dns::cjobnum(); // the holders follow the offices as they were
    return trial;
}

void runAsTried(const Trial& trial, const std::function<void()>& generate) {
    seedRandom(trial.seed);
    generate();
}

} // namespace addp
