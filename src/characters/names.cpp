/*
 * Looks up what a person is called and turns skill points into levels and gains. A name is kept as
 * a number: rename and renamel find the person in the life asked for, and a flag on the person
 * sends the number either to the helps texts or to the shared name lists.
 */
#include "characters/names.h"

#include "base/random.h"
#include "offices/holders.h"
#include "state/name_join.h"
#include "state/persons.h"
#include "state/tables.h"
#include "state/texts.h"

namespace dns {
namespace {

const std::string& customName(std::string_view stem, int number, bool ispast) {
    return (ispast ? helps_past : helps)[keyOf(stem, number)];
}

const std::string& givenName(person& p, bool ispast) {
    if (p.namefs) return customName("hnamef", p.namef, ispast);
    const auto& names = p.sex() == Sex::male ? namef3 : namef4;
    // A number past the end of the list is drawn anew and stored, so the name stays the same
    // afterwards.
    if (p.namef >= std::ssize(names)) p.namef = drawInt(0, static_cast<int>(names.size()));
    return at(names, p.namef);
}

} // namespace

std::string rename(int id, bool ispast) {
    person* p = personsOf(ispast).find(id);
    return p ? typography::joinName(renamel(id, ispast), givenName(*p, ispast)) : std::string();
}

bool isReigning(int id) { return id != -1 && id == kingid() && checklive(id); }

std::string addressedName(int id) { return isReigning(id) ? af["majesty"] : rename(id); }

std::string renamel(int id, bool ispast) {
    person* p = personsOf(ispast).find(id);
    if (!p) return {};
    if (p->namels) return customName("hnamel", p->namel, ispast);
    if (p->namel >= std::ssize(namel)) p->namel = 0;
    return at(namel, p->namel);
}

// Each entry of sexp is the cost of one level, used up in turn. With a first entry of 200, 50
// points give 0 + 25 / 100 = 0.25. Points beyond the last entry give 10.
float skill0(int exp) {
    for (int level = 0; level < std::ssize(sexp); ++level) {
        if (exp <= sexp[level]) return static_cast<float>(level) + static_cast<float>(100 * exp / sexp[level]) / 100;
        exp -= sexp[level];
    }
    return 10;
}

int relearnadd(int id, int t, int add) {
    const person* p = persons.find(id);
    if (!p) return 0;
    const bool bodily = t == Skill::martialArts || t == Skill::riding;
    if (bodily && p->has(Tag::robust)) add = add * 3 / 2;
    if (bodily && p->has(Tag::frail)) add /= 2;
    if (p->has(Tag::clever)) add = add * 3 / 2;
    if (p->has(Tag::dull)) add /= 2;
    if ((t == Skill::strategy && p->has(Tag::bornGeneral)) || (t == Skill::intrigue && p->has(Tag::bornSchemer)))
        add *= 2;
    // Halving rounds down, so an add of 1 for a dull person becomes 0 and is lifted back to 1.
    return std::max(add, 1);
}

} // namespace dns
