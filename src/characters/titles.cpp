/*
 * Finds the title code that styles a character and reads the relation digit of a borrowed one
 * back. `rejobint` takes the character's own code and otherwise falls back on `getmjob`, which
 * tries the spouse, then a parent, then a child, and stops at the first that qualifies. For a
 * borrowed title, `lendsTitle` tests the digit against the family links, `borrowFromOnePerson`
 * uses that test to seek one lender for two bearers, and `lenderRelation` turns the digit round.
 */
#include "characters/titles.h"

#include "characters/status.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace {

/// What the bearer of a kin title is to the holder of the title. A child's digit is its sex code.
namespace KinDigit {
constexpr int wife = 0, father = 1, mother = 2, husband = 5;
}

/// From this level on, a title styles no relative.
constexpr int unranked = 40;

// A holder's code of 23 gives 10230 for the wife and 10235 for the husband; the digit must stay
// below 10 or it would run into the code.
int kinTitle(person& holder, int digit, bool ispast) { return 10000 + 10 * dns::jobtoi(holder, ispast) + digit; }

/// The parent `id` when a child may be styled by them: a living title holder, or kin of the ruling house.
person* stylingParent(int id, bool ispast) {
    person* parent = dns::personsOf(ispast).find(id);
    if (!parent) return nullptr;
    const bool holdsTitle = dns::checklive(id, {.ispast = ispast}) && tjob(*parent) >= 1;
    // A dead office holder lends nothing, but a clansman passes even when dead; `getmjob` still
    // checks the level before it uses either.
    return holdsTitle || parent->pjob == Office::clansman ? parent : nullptr;
}

person* highestChild(const person& p, bool ispast) {
    person* best = nullptr;
    int bestLevel = unranked;
    for (const int id : p.cds) {
        if (!dns::checklive(id, {.ispast = ispast})) continue;
        const int level = tjobl(who(id, ispast));
        // Lower levels rank higher and ties keep the earlier child: of 30, 12 and 12 the first 12
        // wins, while 40 or more never gets in.
        if (level >= bestLevel) continue;
        best = &who(id, ispast);
        bestLevel = level;
    }
    return best;
}

} // namespace

int rejobint(person& p, bool ispast) {
    const int own = dns::jobtoi(p, ispast);
    return own != 0 ? own : getmjob(p, ispast);
}

int getmjob(person& p, bool ispast) {
    if (p.mjob != 0) return p.mjob;
    person* spouse = p.waitm <= 0 ? dns::personsOf(ispast).find(p.par()) : nullptr;
    // Leaving out consort posts and spouse-held titles keeps a rank gained by marriage from being
    // lent back to the partner who gave it.
    if (spouse && dns::getjobl(tjob(*spouse, /*withoutm=*/true)) < unranked) {
        return kinTitle(*spouse, p.sex() == Sex::male ? KinDigit::husband : KinDigit::wife, ispast);
    }
    person* parent = stylingParent(p.fa, ispast);
    person* mother = stylingParent(p.mo, ispast);
    // The mother must rank strictly higher: at 9 against his 12 her title is taken, at equal
    // levels the father's.
    if (mother && (!parent || tjobl(*mother) < tjobl(*parent))) parent = mother;
    if (parent && tjobl(*parent) < unranked) return kinTitle(*parent, p.sex(), ispast);
    if (person* child = highestChild(p, ispast)) {
        return kinTitle(*child, p.sex() == Sex::female ? KinDigit::mother : KinDigit::father, ispast);
    }
    return 0;
}

std::string rejobints(person& p, bool ispast) { return dns::rejobints(rejobint(p, ispast)); }

std::string lateTitle(person& p, bool ispast) {
    if (p.live) return {};
    const person* princess = dns::personsOf(ispast).find(Cast::player);
    // Matched by id ahead of the switch, because his own code need not be the ruler's.
    if (princess && p.id == princess->fa) return dns::af["infolateruler"];
    switch (rejobint(p, ispast)) {
    case Office::ruler: return dns::af["infolateruler"];
    case Office::empressDowager: return dns::af["infolatedowager"];
    case Office::empress: return dns::af["infolateempress"];
    default: return {};
    }
}

bool lendsTitle(const person& lender, const person& bearer, int relation) {
    switch (relation) {
    case KinDigit::wife:
    case KinDigit::husband: return bearer.par() == lender.id;
    case KinDigit::father:
    case KinDigit::mother: return lender.fa == bearer.id || lender.mo == bearer.id;
    // Sex codes share this switch with the kin digits, so neither may be 0, 1, 2 or 5.
    case Sex::male:
    case Sex::female: return bearer.fa == lender.id || bearer.mo == lender.id;
    default: return false;
    }
}

bool borrowFromOnePerson(const person& first, int firstRelation, const person& second, int secondRelation) {
    // The relatives that a wife, husband, son or daughter can borrow from; a parent's lender is among the children.
    const auto lendsToBoth = [](const person& bearer, int relation, const person& other, int otherRelation) {
        for (const int lender : {bearer.par(), bearer.fa, bearer.mo}) {
            const person* candidate = lender >= 1 ? dns::persons.find(lender) : nullptr;
            if (candidate && lendsTitle(*candidate, bearer, relation) && lendsTitle(*candidate, other, otherRelation))
                return true;
        }
        return false;
    };
    // For a minister's father and daughter, the first pass misses the minister, who is the
    // father's child; the second finds him as the daughter's father.
    return lendsToBoth(first, firstRelation, second, secondRelation) ||
           lendsToBoth(second, secondRelation, first, firstRelation);
}

int lenderRelation(int relation, const person& lender) {
    switch (relation) {
    case KinDigit::wife: return KinDigit::husband;
    case KinDigit::husband: return KinDigit::wife;
    case KinDigit::father:
    case KinDigit::mother: return lender.sex() == Sex::female ? Sex::female : Sex::male;
    default: return lender.sex() == Sex::female ? KinDigit::mother : KinDigit::father;
    }
}
