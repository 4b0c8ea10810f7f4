/*
 * Searches the tables of title holders, the family links and the department lists for groups of
 * people and for a bride. The consort and subordinate lists start from offices, while
 * getfamidaughter and getchild walk the child links. The bride search filters candidates with
 * couldMarryRuler and ranks those left with suitability.
 */
#include "families/households.h"

#include <cstdlib>

#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/tables.h"

namespace {

/// Whether a person is an unattached young woman who could be offered to the ruler.
bool couldMarryRuler(int id, const person& ruler) {
    if (!dns::checklive(id) || id == Cast::player) return false;
    const person& woman = who(id);
    return woman.sex() == Sex::female && isAdult(woman) && canmarry(woman) &&
           std::abs(woman.age() - ruler.age()) <= 11 && !checkpreg(woman, /*c20=*/true, /*c3=*/true);
}

/// How well a woman would suit the ruler, by her looks and the nearness of their ages.
int suitability(const person& woman, const person& ruler) {
    // A beautiful woman 4 years from the ruler's age scores 19 - 4 = 15. A plain one without that
    // tag scores 11 - 4 - 8 = -1, which getfamidaughter rejects, because a score must be above 0.
    return (woman.has(Tag::beautiful) ? 19 : 11) - std::abs(woman.age() - ruler.age()) -
           (woman.has(Tag::plain) ? 8 : 0);
}

} // namespace

Ints dns::getallhougong() {
    Ints ladies;
    for (const int title : hougongpjob) {
        for (const int id : jobp(title)) {
            if (checklive(id, {.check10 = true})) ladies.addOnce(id);
        }
    }
    return ladies;
}

Ints dns::getallwife(bool checkleave) {
    Ints wives;
    for (const int title : wifepjob) {
        for (const int id : jobp(title)) {
            const person& wife = who(id);
            // The partner test leaves out women who hold such a title through someone other than
            // the present ruler.
            if (wife.live && !(checkleave && wife.leave()) && wife.par() == kingid()) wives.push_back(id);
        }
    }
    return wives;
}

int dns::getfamidaughter(int tid) {
    const person* head = persons.find(tid);
    if (!head || kingid() == -1) return -1;
    const person& ruler = who(kingid());
    int best = -1;
    int bestScore = 0;
    const auto consider = [&](int id) {
        if (!couldMarryRuler(id, ruler)) return;
        const int score = suitability(who(id), ruler);
        // On equal scores the earlier candidate stays, so siblings win ties over children and
        // grandchildren.
        if (score <= bestScore) return;
        best = id;
        bestScore = score;
    };
    if (head->fa != -1) {
        for (const int sibling : who(head->fa).cds) {
            if (checklive(sibling) && !who(sibling).has(Tag::adopted)) consider(sibling);
        }
    }
    for (const int id : head->cds) {
        consider(id);
        const person* child = persons.find(id);
        // Grandchildren are sought through sons alone, and the son himself need not be alive.
        if (!child || child->sex() != Sex::male) continue;
        for (const int grandchild : child->cds) consider(grandchild);
    }
    return best;
}

Ints dns::getchild(int pid) {
    const person& self = who(pid);
    Ints descendants = self.cds.items();
    for (const int child : self.cds) {
        descendants.append(who(child).cds);
        for (const int grandchild : who(child).cds) descendants.append(who(grandchild).cds);
    }
    return descendants;
}

Ints dns::getunder(int pid, bool /*eney*/, bool /*withpar*/) {
    const person* self = persons.find(pid);
    if (!self) return {};
    Ints subordinates;
    for (const int id : getdepart(getjobt(self->job()))) {
        // The strict comparison also keeps the person off their own list.
        if (who(id).eff < self->eff) subordinates.addOnce(id);
    }
    return subordinates;
}
