#include "editor/model/generations.h"

#include "base/log.h"
#include "state/persons.h"
#include "state/stores.h"

namespace addp {
namespace {

/// How a walk up the tree meets a link to someone no longer in the world: as a failure, or as the end of that branch.
enum class Gone { fails, endsTheBranch };

int generationOf(int id, Ints& path, Gone gone);

/// `path` holds the descendants through whom the walk has come.
int generationByAncestry(int id, Ints& path, Gone gone) {
    if (path.contains(id)) fail("a loop of parents and mentors runs through person", id);
    const person* p = gone == Gone::fails ? &who(id) : dns::persons.find(id);
    if (!p) return 0;
    path.push_back(id);
    int generation = 0;
    for (const int elder : {p->fa, p->mo, p->ma}) {
        if (elder != -1) generation = std::max(generation, generationOf(elder, path, gone) + 1);
    }
    path.pop_back();
    return generation;
}

int generationOf(int id, Ints& path, Gone gone) {
    const int generation = generationByAncestry(id, path, gone);
    if (generation != 0) return generation;
    const person* p = gone == Gone::fails ? &who(id) : dns::persons.find(id);
    return !p || p->par() == -1 ? generation : generationByAncestry(p->par(), path, gone);
}

} // namespace

int regen(int id) {
    Ints path;
    return generationOf(id, path, Gone::fails);
}

std::optional<int> findGeneration(int id) {
    try {
        return regen(id);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

int regen0(int id) {
    Ints path;
    return generationByAncestry(id, path, Gone::fails);
}

bool closesLoop(int id) {
    Ints path;
    try {
        generationOf(id, path, Gone::endsTheBranch);
        return false;
    } catch (const Failure&) {
        return true;
    }
}

void testc() {
    traceLine("testc");
    for (const person& parent : dns::persons) {
        if (!parent.live) continue;
        for (const int child : parent.cds) {
            if (parent.age() - who(child).age() < person::adultAge) traceLine(keyOf(parent.id, "_", child));
        }
    }
}

} // namespace addp
