// Loyalty built from the ties of the world. Someone reached along several ties gains from each.
#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/loyalty_spread.h"
#include "editor/model/relations.h"
#include "state/persons.h"

namespace addp {
namespace {

// The spread stays the same however small the amount, so about(8) can come out below zero and
// lower a loyalty.
int about(int amount) { return amount + drawInt(-10, 10); }

int roughly(int amount) { return amount + drawInt(-20, 20); }

/// Raises `p`'s loyalty toward `id`. A tie naming someone missing from the world fails before anything is written, so
/// the generator stops there as it always did, but leaves no loyalty without its mirror in the other's record.
void raise(person& p, int id, int amount) { setloyalty(p, id, p.getloyalty(id) + amount, /*oncreat=*/true); }

void raiseEach(person& p, const IntSet& ids, int amount) {
    for (const int id : ids) raise(p, id, about(amount));
}

void towardChild(person& p, const person& child) {
    raise(p, child.id, about(80));
    if (child.par() != -1) {
        // An in-law who is also an apprentice has the greater part already.
        const person& inLaw = who(child.par());
        const bool isApprentice = p.apps.contains(inLaw.id);
        // An in-law who is an apprentice gets a fixed 16 instead of some 64, and the quarter
        // applies to the in-law's parents and mentor as well: 8, 8 and 3.
        for (const auto& [id, amount] : {std::pair(inLaw.id, 64), {inLaw.fa, 32}, {inLaw.mo, 32}, {inLaw.ma, 12}}) {
            raise(p, id, isApprentice ? amount / 4 : about(amount));
        }
    }
    raiseEach(p, child.apps, 8);
    raiseEach(p, child.cds, 40);
    raise(p, child.ma, about(24));
}

void towardApprentice(person& p, const person& apprentice) {
    raise(p, apprentice.id, about(60));
    raise(p, apprentice.fa, about(36));
    raise(p, apprentice.mo, about(36));
    // This one test on the partner also decides whether the children gain anything.
    if (!p.isr(apprentice.par())) {
        raise(p, apprentice.par(), about(36));
        raiseEach(p, apprentice.cds, 24);
    }
    raiseEach(p, apprentice.apps, 8);
}

void towardSibling(person& p, const person& sibling) {
    raise(p, sibling.id, about(60));
    if (!p.isr(sibling.par())) {
        raise(p, sibling.par(), about(18));
        raiseEach(p, sibling.cds, 36);
    }
    if (!p.isr(sibling.ma)) raise(p, sibling.ma, about(18));
    for (const int apprentice : sibling.apps) {
        if (!p.isr(apprentice)) raise(p, apprentice, about(9));
    }
}

// Needs a relation with a mentor, since the mentor's record is read for the fellow apprentices;
// setlo1 checks that. With an `add` of 80 the mentor gains around 24 and each fellow around 16.
void towardSchoolOf(person& p, const person& relation, int add) {
    raise(p, relation.ma, about(shareOf(add, 0.3F)));
    for (const int fellow : who(relation.ma).apps) {
        if (fellow != relation.id && !p.isr(fellow)) raise(p, fellow, about(shareOf(add, 0.2F)));
    }
}

// `amount` already carries its random part, so the shares follow that one draw: 40 for the
// apprentice means 24 for the partner and 12 for each child.
void towardHouseholdOf(person& p, const person& apprentice, int amount) {
    raise(p, apprentice.id, amount);
    if (!p.isr(apprentice.par())) raise(p, apprentice.par(), shareOf(amount, 0.6F));
    for (const int child : apprentice.cds) raise(p, child, shareOf(amount, 0.3F));
}

void towardLineOf(person& p, const person& elder, int amount) {
    raise(p, elder.id, amount);
    for (const int child : elder.cds) {
        raise(p, child, shareOf(amount, 0.7F));
        for (const int grandchild : who(child).cds) raise(p, grandchild, shareOf(amount, 0.4F));
    }
}

} // namespace

void setlo() {
    for (person& p : dns::persons) {
        for (IntMap* feelings : {&p.loyalty, &p.reloyalty, &p.love, &p.relove}) feelings->clear();
    }
    // This is a second pass because raise also writes the mirror into the other's record: clearing
    // and building in one loop would wipe what earlier characters had left in later ones.
    for (person& p : dns::persons) setlo0(p);
}

void setlo0(person& p0) {
    setlo1(p0, p0.fa, 80);
    setlo1(p0, p0.mo, 80);
    setlo1(p0, p0.ma, 70);
    setlo1(p0, p0.par(), 70);
    for (const int child : p0.cds) towardChild(p0, who(child));
    for (const int apprentice : p0.apps) towardApprentice(p0, who(apprentice));
    // Siblings are found through the father's children alone, so a character without a father gets
    // none, even if the mother has other children.
    if (p0.fa == -1) return;
    for (const int sibling : who(p0.fa).cds) {
        if (sibling != p0.id) towardSibling(p0, who(sibling));
    }
}

// For an `add` of 80 the relation gains about 80 and its parents about 64 each; its apprentices
// start from 40 and its father's children from 48, both give or take 20.
void setlo1(person& p0, int p1id, int add) {
    if (p1id == -1) return;
    const person& relation = who(p1id);
    raise(p0, p1id, about(add));
    if (relation.ma != -1 && relation.ma != p0.ma) towardSchoolOf(p0, relation, add);
    for (const int apprentice : relation.apps) towardHouseholdOf(p0, who(apprentice), roughly(shareOf(add, 0.5F)));
    if (relation.fa != -1) {
        raise(p0, relation.fa, about(shareOf(add, 0.8F)));
        for (const int sibling : who(relation.fa).cds) towardLineOf(p0, who(sibling), roughly(shareOf(add, 0.6F)));
    }
    if (relation.mo != -1) raise(p0, relation.mo, about(shareOf(add, 0.8F)));
}

} // namespace addp
