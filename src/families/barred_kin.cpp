/*
 * Decides whether kinship bars a match, in two independent ways. For a given pair,
 * checkcanlovefami builds ancestor tables with getfamirela and compares them with comparerela, by
 * birth and, where a person has a second family, also by law. For one person, getfamicantlove
 * walks down from the ancestors and lists the relatives. Neither calls the other, so a change to
 * the rule has to be made in both.
 */
#include "families/barred_kin.h"

#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

/// Slots of the father's father's line in an ancestor table; each man's wife stands in the slot after his.
constexpr int grandfatherSlot = 3, greatGrandfatherSlot = 7, topSlot = 15;

/// Whether the owner of the first table, or a parent, is anywhere in the second.
bool nearKinAmong(const AncestorTable& near, const AncestorTable& all) {
    // The first three slots are the person, the father and the mother. Unknown ancestors may be 0
    // or -1, and two unknowns must not count as a match.
    return std::any_of(near.begin(), near.begin() + 3, [&](int id) { return id >= 1 && contains(all, id); });
}

/// Whether a person's family by law may be another than the one by birth, as far as `other` is concerned.
bool hasSecondFamily(const person& p, int other) {
    // A life before lost memory matters only when the other person is the player.
    return p.has(Tag::awakened) || p.fakeid != -1 || p.beforleaveid != -1 ||
           (other == Cast::player && p.beforlostmemoryid != -1);
}

/// Adds a person's descendants, leaving out the adopted with all below them.
void addDescendants(Ints& list, const PersonTable& life, const person& ancestor, int generations, bool sonsLineOnly) {
    // In the sons' line a daughter is listed by her father's call, but her own call ends here, so
    // her children are not.
    if (generations == 0 || (sonsLineOnly && ancestor.sex() != Sex::male)) return;
    for (const int id : ancestor.cds) {
        const person* child = life.find(id);
        if (!child || child->has(Tag::adopted)) continue;
        list.addOnce(id);
        addDescendants(list, life, *child, generations - 1, sonsLineOnly);
    }
}

} // namespace

AncestorTable dns::getfamirela(int id1, bool ispast, bool notblood) {
    const PersonTable& life = personsOf(ispast);
    AncestorTable table{life.at(id1).id};
    // Parents have higher slots than their child, so each slot is filled before it is visited. The
    // last one, 7, fills 15 and 16, the end of the table; slots 8 to 14 are not followed further.
    for (int slot = 0; slot <= greatGrandfatherSlot; ++slot) {
        const person* p = table[slot] >= 1 ? life.find(table[slot]) : nullptr;
        if (!p) continue;
        // Chosen anew for each ancestor, so one table can follow birth at an adopted grandfather
        // and law elsewhere.
        const bool byBirth = !notblood && (p->has(Tag::adopted) || p->beforleaveid != -1 || p->fakeid != -1);
        table[2 * slot + 1] = byBirth ? p->fa0 : p->fa;
        table[2 * slot + 2] = byBirth ? p->mo0 : p->mo;
    }
    return table;
}

bool dns::comparerela(const AncestorTable& rela1, const AncestorTable& rela2) {
    // Tested both ways, since one person's parent may be the other's more distant ancestor. This
    // also bars siblings, who share a parent.
    if (nearKinAmong(rela1, rela2) || nearKinAmong(rela2, rela1)) return false;
    for (const int first : {grandfatherSlot, greatGrandfatherSlot, topSlot}) {
        for (const int second : {grandfatherSlot, greatGrandfatherSlot, topSlot}) {
            if (first == topSlot && second == topSlot) continue; // Third cousins may marry.
            for (const int wife : {0, 1}) {
                // Husbands are compared with husbands and wives with wives, so a shared wife is
                // enough to bar. If a man's grandfather in slot 3 is the woman's mother's father
                // in slot 5, nothing matches and the cousins are free.
                if (rela1[first + wife] >= 1 && rela1[first + wife] == rela2[second + wife]) return false;
            }
        }
    }
    return true;
}

bool dns::checkcanlovefami(int id1, int id2, bool ispast) {
    const person* first = personsOf(ispast).find(id1);
    const person* second = personsOf(ispast).find(id2);
    // getfamirela expects a known person, so this test must come before the tables are built.
    if (!first || !second) return false;
    const AncestorTable firstByBirth = getfamirela(id1, ispast, /*notblood=*/false);
    const AncestorTable secondByBirth = getfamirela(id2, ispast, /*notblood=*/false);
    if (!comparerela(firstByBirth, secondByBirth)) return false;

    AncestorTable firstByLaw{}; // An empty table bars nobody.
    if (hasSecondFamily(*first, id2)) {
        firstByLaw = getfamirela(id1, ispast, /*notblood=*/true);
        if (!comparerela(firstByLaw, secondByBirth)) return false;
    }
    if (!hasSecondFamily(*second, id1)) return true;
    const AncestorTable secondByLaw = getfamirela(id2, ispast, /*notblood=*/true);
    // Completes the four pairings of birth and law. If the first person has no second family,
    // firstByLaw is still empty and the last comparison passes.
    return comparerela(firstByBirth, secondByLaw) && comparerela(firstByLaw, secondByLaw);
}

Ints dns::getfamicantlove(int pid, bool ispast, bool isblood) {
    const PersonTable& life = personsOf(ispast);
    const person* self = life.find(pid);
    if (!self) return {};
    Ints barred;
    Ints lineHeads;
    // Birth counts only for the person's own parents here; further up, the legal fa and mo are
    // followed. An unknown birth father gives way to the legal one.
    if (const person* father = life.find(isblood && self->fa0 != -1 ? self->fa0 : self->fa)) {
        lineHeads.addOnce(father->id);
        if (const person* grandfather = life.find(father->fa)) {
            lineHeads.addOnce(grandfather->id);
            if (life.contains(grandfather->fa)) lineHeads.addOnce(grandfather->fa);
            // One generation adds the grandfather's children, aunts included, but not their
            // children.
            addDescendants(barred, life, *grandfather, 1, /*sonsLineOnly=*/false);
        }
        if (life.contains(father->mo)) barred.addOnce(father->mo);
    }
    if (const person* mother = life.find(isblood && self->mo0 != -1 ? self->mo0 : self->mo)) {
        (isblood ? lineHeads : barred).addOnce(mother->id);
        if (const person* grandfather = life.find(mother->fa)) {
            barred.addOnce(grandfather->id);
            addDescendants(barred, life, *grandfather, 1, /*sonsLineOnly=*/false);
        }
        if (life.contains(mother->mo)) barred.addOnce(mother->mo);
    }
    // The person's own descendants are barred through daughters as well as sons.
    addDescendants(barred, life, *self, 4, /*sonsLineOnly=*/false);
    barred.addOnce(pid);
    // Four generations below the great-grandfather reach second cousins, in the third, and their
    // children. A mother among the heads adds only herself, because the sons' line stops at a
    // woman.
    for (const int id : lineHeads) {
        const person& head = life.at(id);
        if (head.has(Tag::adopted)) continue;
        barred.addOnce(id);
        addDescendants(barred, life, head, 4, /*sonsLineOnly=*/true);
    }
    return barred;
}

bool dns::ispa(int id0, int id1) {
    if (id0 == id1) return true;
    const person& self = who(id0);
    for (const int id : {self.fa, self.mo}) {
        if (id == -1) continue;
        const person& parent = who(id);
        // A grandparent field may hold -1, so without the first test an id1 of -1 would match an
        // unknown grandparent.
        if (id1 != -1 && oneOf(id1, {id, parent.fa, parent.mo})) return true;
    }
    return false;
}
