/*
 * Picks the head of a household, a wide family or a great clan by offering candidates one at a
 * time to a MostInfluential tally and taking its choice. The four clan heads are kept in
 * file-level Clan records, so a clan is searched again only when its stored head is no longer
 * present or a caller asks for a new choice. Two functions stand apart: one climbs the father
 * links to the topmost ancestor, the other moves a person and notes what that means for the one
 * they love.
 */
#include "families/heads.h"

#include <climits>

#include "characters/influence.h"
#include "characters/love.h"
#include "characters/status.h"
#include "families/kin_circles.h"
#include "families/most_influential.h"
#include "offices/holders.h"
#include "state/recorder.h"

namespace {

/// A great clan, and the man last found to head it.
struct Clan {
    int founder;
    int head = -1;

    int chooseHead() { return head = dns::getpboss(founder); }
    int presentHead() { return dns::checklive(head) ? head : chooseHead(); }
};

Clan xiao{Cast::marquisClanFounder};
Clan wang{Cast::chancellorClanFounder};
Clan yuan{Cast::secondClanFounder};
Clan xie{Cast::firstClanFounder};

bool isGrownMan(const person& p) { return p.sex() == Sex::male && p.age() >= 18; }

/// Appends the grown men of a person's male line. Nobody is listed twice, so a looped family tree ends.
void appendMaleLine(Ints& line, int id) {
    // The walk goes on only through sons who pass the test, so a grown grandson behind an excluded
    // son is not reached by this path. Dead sons are not filtered here; getpboss does that.
    for (const int son : who(id).cds) {
        if (!isGrownMan(who(son)) || line.contains(son)) continue;
        line.push_back(son);
        appendMaleLine(line, son);
    }
}

} // namespace

int dns::getboss(int id) {
    const person* self = persons.find(id);
    if (!self || bahu(*self)) return id;
    MostInfluential head(INT_MIN);
    const auto offer = [&](const person& candidate) {
        if (!isfori(candidate, /*withpos=*/false)) head.offer(candidate);
    };
    const auto offerIfTitled = [&](int mother) {
        if (checklive(mother) && (who(mother).hjob > 0 || who(mother).pjob > 0)) offer(who(mother));
    };
    offer(*self);
    constexpr int generations = 4;
    // Climbs from the father up to the fourth generation, passing through dead elders to reach
    // living ones above them. The break comes before the fourth elder's mother is offered. The
    // nearest living elder for whom bahu holds is returned at once, whatever influence the others
    // have.
    for (int elder = self->fa, generation = 1; elder != -1; ++generation) {
        if (checklive(elder)) {
            if (bahu(who(elder))) return elder;
            offer(who(elder));
        }
        if (generation == generations) break;
        offerIfTitled(who(elder).mo);
        elder = who(elder).fa;
    }
    if (self->fa != -1) {
        for (const int brother : who(self->fa).cds) {
            if (!checklive(brother) || !isGrownMan(who(brother))) continue;
            if (bahu(who(brother))) return brother;
            offer(who(brother));
        }
    }
    offerIfTitled(self->mo);
    return head.chosen(id);
}

int dns::getbigboss(int id) {
    MostInfluential head(-1);
    for (const int relative : getfami(id, /*eney=*/true, /*withpar=*/true, /*withapp=*/false)) {
        if (relative == kingid() || !checklive(relative)) continue;
        const person& man = who(relative);
        if (man.age() >= 16 && man.sex() == Sex::male && !isfori(man, /*withpos=*/false)) head.offer(man);
    }
    return head.chosen(id);
}

int dns::getpboss(int id) {
    MostInfluential head(0);
    for (const int descendant : getpboss1(id)) {
        if (!checklive(descendant)) continue;
        // Influence is refreshed before the comparison, so asking for a clan head can also change
        // the records of its living members.
        reseteff(who(descendant));
        head.offer(who(descendant));
    }
    return head.chosen();
}

Ints dns::getpboss1(int id) {
    Ints line;
    appendMaleLine(line, id);
    return line;
}

int dns::xiaoboss() { return xiao.presentHead(); }
int dns::wangboss() { return wang.presentHead(); }
int dns::yuanboss() { return yuan.presentHead(); }
int dns::xieboss() { return xie.presentHead(); }

void dns::setXiaoboss(int id) { xiao.head = id; }

int dns::resetwangboss() { return wang.chooseHead(); }
int dns::resetxieboss() { return xie.chooseHead(); }

void dns::forgetClanHeads() { xiao.head = wang.head = yuan.head = xie.head = -1; }

int dns::getancestor(int id) {
    // No line is longer than the world is large, unless it loops.
    for (int steps = persons.size(); steps > 0 && who(id).fa != -1; --steps) id = who(id).fa;
    return id;
}

void dns::changefamipos(int pid, int pos, int eventnum, bool checkpos, bool /*leavepos0child*/) {
    // The id is noted before the other checks, so even a call that then moves nobody uses up this
    // person's turn.
    if (didchangepos.contains(pid)) return;
    didchangepos.push_back(pid);
    person* mover = persons.find(pid);
    if (!mover || (pos != Place::capital && pid == kingid()) || (checkpos && mover->pos == pos)) return;
    const int oldPlace = std::exchange(mover->pos, pos);

    const int beloved = findlove(*mover, /*notleave=*/true);
    if (beloved == -1 || beloved == mover->par() || beloved == mover->master || mover->employee.contains(beloved))
        return;
    // On a move from place 1 to place 3, a beloved at 1 gives a parting, one at 3 a reunion, and
    // one elsewhere no record.
    if (who(beloved).pos == oldPlace) {
        recordUnder(eventnum, Event::movesAwayFromBeloved, titled(beloved), pos, titled(*mover));
    } else if (who(beloved).pos == pos) {
        recordUnder(eventnum, Event::movesToBeloved, pos, titled(beloved), titled(*mover));
    }
}
