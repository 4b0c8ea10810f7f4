/*
 * Collects relatives by walking child lists downward from chosen roots into a Circle, which
 * carries the filters and the growing list through the recursion. The getfami functions differ in
 * where they start and how deep they go. getfami3 builds on getfami, and getfami3withpunish cuts
 * down the result of getfami3.
 */
#include "families/kin_circles.h"

#include "characters/status.h"
#include "offices/holders.h"
#include "state/persons.h"

namespace {

/// Which spouses come into a circle along with its members.
enum class Spouses { none, known, all };

/// A circle of kin while it is being gathered around one person.
struct Circle {
    int centre;
    bool withoutEnemies;
    Spouses spouses;
    bool withApprentices = false;
    Ints members = {};

    /// Adds a relative and `generations` of descendants. An enemy is left out, but not the enemy's children.
    void gather(int id, int generations) {
        // An id without a record ends the walk here, so callers may pass a missing parent
        // unchecked.
        const person* relative = dns::persons.find(id);
        if (!relative) return;
        if (!withoutEnemies || !dns::checken(id, centre)) admit(*relative);
        if (generations == 0) return;
        for (const int child : relative->cds) gather(child, generations - 1);
    }

    void admit(const person& relative) {
        members.addOnce(relative.id);
        // The spouse follows an admitted relative without an enemy test of their own; with
        // `known`, an id that has no record is skipped.
        if (spouses != Spouses::none && relative.par() != -1 && relative.waitm <= 0 &&
            (spouses == Spouses::all || dns::persons.contains(relative.par()))) {
            members.addOnce(relative.par());
        }
        if (!withApprentices) return;
        for (const int apprentice : relative.apps) members.addOnce(apprentice);
    }
};

/// Takes `generations` of a person's descendants out of a list.
void removeDescendants(Ints& list, int id, int generations) {
    const person* ancestor = dns::persons.find(id);
    if (!ancestor || generations == 0) return;
    for (const int child : ancestor->cds) {
        // The walk goes on below children who were not in the list; the ancestor stays in it.
        list.remove(child);
        removeDescendants(list, child, generations - 1);
    }
}

} // namespace

bool dns::checken(int id1, int id2) {
    const person* first = persons.find(id1);
    const person* second = persons.find(id2);
    return first && second && (first->getloyalty(id2) < -29 || second->getloyalty(id1) < -29);
}

Ints dns::getfami(int pid, bool eney, bool withpar, bool withapp) {
    const person* self = persons.find(pid);
    if (!self) return {};
    Circle circle{pid, eney, withpar ? Spouses::all : Spouses::none, withapp};
    circle.members.reserve(64);
    const auto gatherWithParents = [&](int id) {
        const person* root = persons.find(id);
        if (!root) return;
        for (const int member : {root->fa, root->mo, id}) circle.gather(member, 3);
    };
    gatherWithParents(self->fa);
    gatherWithParents(self->mo);
    // Three generations from a grandparent stop at the person's children, and from a parent at the
    // grandchildren. This walk adds the great-grandchildren, while addOnce absorbs the overlap.
    circle.gather(pid, 3);
    if (withpar && checklive1(self->par())) gatherWithParents(self->par());
    // A member of a local object is not moved implicitly; without std::move the list would be
    // copied.
    return std::move(circle.members);
}

Ints dns::getfami1(int pid, bool eney, bool withpar) {
    const person* self = persons.find(pid);
    if (!self) return {};
    Circle circle{pid, eney, withpar ? Spouses::all : Spouses::none};
    circle.gather(self->fa, 4);
    circle.gather(self->mo, 4);
    // Four generations from a parent end at the person's great-grandchildren; from the person they
    // go one further.
    if (self->fa == -1 && self->mo == -1) circle.gather(pid, 4);
    return std::move(circle.members);
}

Ints dns::getfamiold(int pid, bool eney, bool withpar) {
    const person* self = persons.find(pid);
    if (!self) return {};
    Circle circle{pid, eney, withpar ? Spouses::known : Spouses::none};
    Ints grandparents;
    Ints parentsGeneration;
    // Both parents enter the list before any grandparent, so the grandparents are set aside for a
    // second loop.
    for (const int id : {self->fa, self->mo}) {
        const person* parent = persons.find(id);
        if (!parent) continue;
        for (const int grandparent : {parent->fa, parent->mo}) {
            if (persons.contains(grandparent)) grandparents.push_back(grandparent);
        }
        circle.members.addOnce(id);
        parentsGeneration.push_back(id);
    }
    for (const int grandparent : grandparents) {
        circle.gather(grandparent, 1);
        // The parents may turn up again among these children; the repeats change nothing, since a
        // member is added once.
        parentsGeneration.append(who(grandparent).cds);
    }
    for (const int id : parentsGeneration) {
        const person* elder = persons.find(id);
        if (!elder) continue;
        for (const int child : elder->cds) circle.gather(child, 0);
    }
    return std::move(circle.members);
}

Ints dns::getfami3(int pid) {
    const person* self = persons.find(pid);
    if (!self) return {};
    Ints family = getfami(pid, /*eney=*/false, /*withpar=*/false, /*withapp=*/false);
    if (checklive1(self->par()) && self->waitm <= 0) {
        const person& spouse = who(self->par());
        for (const int id : {spouse.id, spouse.fa, spouse.mo}) {
            if (id != -1) family.addOnce(id);
        }
    }
    return family;
}

Ints dns::getfami3withpunish(int pid) {
    Ints family = getfami3(pid);
    family.addOnce(pid);
    const int ruler = kingid();
    removeDescendants(family, ruler, 3);
    std::erase_if(family, [ruler](int id) {
        // The test for life precedes who(), which is then reached just for the living. The convict
        // faces the same tests and can drop out too.
        if (id == ruler || id == Cast::player || !checklive(id)) return true;
        const person& member = who(id);
        // Without a ruler `ruler` is -1, and so is par() of someone without a partner: unguarded,
        // the comparison would strike out all of those relatives.
        return (ruler != -1 && member.par() == ruler) || isfori(member, /*withpos=*/false) || isrebel(member);
    });
    return family;
}
