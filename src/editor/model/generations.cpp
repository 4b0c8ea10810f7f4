#include "editor/model/generations.h"

#include "base/log.h"
#include "state/persons.h"
#include "state/stores.h"

namespace addp {
namespace {

int generationOf(int id, Ints& path);

/// `path` holds the descendants through whom the walk has come.
int generationByAncestry(int id, Ints& path) {
    if (path.contains(id)) fail("a loop of parents and mentors runs through person", id);
    path.push_back(id);
    int generation = 0;
    for (const int elder : {who(id).fa, who(id).mo, who(id).ma}) {
        if (elder != -1) generation = std::max(generation, generationOf(elder, path) + 1);
    }
    path.pop_back();
    return generation;
}

int generationOf(int id, Ints& path) {
    const int generation = generationByAncestry(id, path);
    return generation != 0 || who(id).par() == -1 ? generation : generationByAncestry(who(id).par(), path);
}

} // namespace

int regen(int id) {
    Ints path;
    return generationOf(id, path);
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
    return generationByAncestry(id, path);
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
