// What the checks of the daily update share: the character whose turn it is, the way a check ends that turn, and the
// few searches that nearly all of them make. Tests and draws are made in the order in which they are written.
#pragma once

#include <span>

#include "base/random.h"
#include "characters/marriage.h"
#include "characters/status.h"
#include "characters/strong_feelings.h"
#include "state/calendar.h"
#include "state/recorder.h"

namespace daily {

/// Whether a character's turn goes on to the next check.
enum class Outcome { goOn, done };

/// One character's turn. The facts are taken once, before the general checks, and may go stale during them.
struct Day {
    explicit Day(person& p) : self(p), id(p.id) {}

    person& self;
    const int id;
    int department = -1; ///< The department of the character's office.
    int head = -1; ///< The head of the character's household.
    int beloved = -1; ///< Whom the character loves most.
    Ints closeFamily;
    Ints lovedOnes; ///< Everyone at hand that the character loves; gathered just before the checks that need them.
};

using Check = Outcome (*)(Day&);

/// Runs checks in order until one ends the turn.
Outcome firstOf(Day& day, std::span<const Check> checks);
inline Outcome firstOf(Day& day, std::initializer_list<Check> checks) {
    return firstOf(day, std::span(checks.begin(), checks.size()));
}

/// Takes the facts of a `Day`.
Outcome takeStock(Day& day);

/// Records an event and ends the turn.
template <class... Arguments>
Outcome endWith(int type, const Arguments&... arguments) {
    record(type, arguments...);
    return Outcome::done;
}

inline Outcome doneIf(bool happened) { return happened ? Outcome::done : Outcome::goOn; }

/// Invites the player on an outing, which takes up the rest of the day.
Outcome invitePlayerOut(Day& day, int outing);

/// Ends the turn with nothing to tell; in the evening the day is noted as an idle one.
Outcome idle(Day& day);

/// The event as it turns out for `p`, who changes it by remembering the past life.
inline int asLivedBy(const person& p, int type) { return p.has(Tag::awakened) ? awakened(type) : type; }

/// Alive and present.
inline bool atHand(int id) { return dns::checklive(id); }
/// At hand, and not yet taken up by an event of this slot.
inline bool isFree(int id) { return atHand(id) && !who(id).has(Flag::busy); }
/// At hand and living where `p` lives.
inline bool atHandNear(const person& p, int id) { return atHand(id) && who(id).pos == p.pos; }
/// Free and living where `p` lives.
inline bool freeNear(const person& p, int id) { return isFree(id) && who(id).pos == p.pos; }
/// Lives in the inner palace.
inline bool inPalace(const person& p) { return inhougong(p, /*withjob5=*/false); }
/// A foreigner, wherever they live.
inline bool isForeign(const person& p) { return isfori(p, /*withpos=*/false); }
/// Holds a civil or military office anywhere.
inline bool holdsOffice(const person& p) { return isworker(p, /*withgen=*/true, /*onlycenter=*/false); }
/// Married, not merely betrothed.
inline bool isWed(const person& p) { return ismarried(p, /*withpre=*/false); }
/// Nothing ties the character to a place.
inline bool mayMove(const person& p) { return canmove(p, /*withoutfori=*/true); }
inline bool isEvening() { return dns::etime == DayPart::evening; }
inline bool isEngaged(const person& p) { return p.waitm >= 1; }
inline int loveOfPlayer(const person& p) { return p.getlove(Cast::player); }
inline int loyaltyToPlayer(const person& p) { return p.getloyalty(Cast::player); }
/// The player would want to be at this person's sickbed.
inline bool isDearToPlayer(const person& p) { return p.onstar() >= Star::close || loyaltyToPlayer(p) >= 1; }
inline int ageGap(const person& one, const person& other) { return std::abs(one.age() - other.age()); }
/// What the spouse is to `p`.
inline int spouseRelationOf(const person& p) { return p.sex() == Sex::female ? Relation::husband : Relation::wife; }
/// A draw against a chance given in percent.
inline bool percentChance(float percent) { return draw() * 100 < percent; }

/// Of a wealthy family, counting foreign ranks and the better callings.
bool isWealthy(int id);
/// Of a family made wealthy by the court's offices and titles.
bool isGentry(int id);
/// The ruler or the player, whom most chance events pass over.
bool isRulerOrPlayer(int id);
/// Whether `id` is one of the identities that `p` had before leaving, being lost or losing their memory.
bool isFormerSelf(const person& p, int id);
/// With child, and far enough along for it to show.
bool showsPregnancy(const person& p);

/// Whether each of two people falls for the other at a meeting.
struct Sparks {
    bool first, second;
};
Sparks sparksBetween(const person& first, const person& second);

/// Everyone who lives where `p` lives.
const Ints& neighboursOf(const person& p);

/// The first id of a list that passes `test`, or -1.
template <class List, class Test>
int firstWho(const List& ids, Test test) {
    for (const int id : ids) {
        if (test(id)) return id;
    }
    return -1;
}

/// The first id of a map of feelings that passes `test(id, feeling)`, or -1.
template <class Test>
int firstFelt(const IntMap& feelings, Test test) {
    for (const auto& [id, feeling] : feelings) {
        if (test(id, feeling)) return id;
    }
    return -1;
}
/// The same over a kept list of strong feelings, which holds them in the map's order. `test` changes no loyalty.
template <class Test>
int firstFelt(const FeltList& feelings, Test test) {
    for (const Felt& felt : feelings) {
        if (test(felt.id, felt.feeling)) return felt.id;
    }
    return -1;
}

/// Among the ids that pass `test`, the first with the highest `score` above `floor`, or -1.
template <class List, class Test, class Value, class Score>
int bestWho(const List& ids, Test test, Value floor, Score score) {
    int best = -1;
    for (const int id : ids) {
        if (!test(id)) continue;
        const Value value = score(id);
        if (value > floor) best = id, floor = value;
    }
    return best;
}

/// Among the ids that pass `test`, the one to whom `p` is most loyal, counting only loyalty above `floor`; or -1.
/// The loyalty, in `p`'s own table, is read first, and the test only of those above the floor: most of a list falls
/// short of it, and a test reads another person. `test` must change nothing and draw nothing, so that the answer is
/// the one that testing everyone first would give.
template <class List, class Test>
int mostTrusted(const person& p, const List& ids, Test test, int floor = 0) {
    int best = -1;
    for (const int id : ids) {
        const int loyalty = p.getloyalty(id);
        if (loyalty <= floor || !test(id)) continue;
        best = id;
        floor = loyalty;
    }
    return best;
}

/// The ids of a list that pass `test`, in order.
template <class List, class Test>
Ints allWho(const List& ids, Test test) {
    Ints found;
    for (const int id : ids) {
        if (test(id)) found.push_back(id);
    }
    return found;
}

} // namespace daily
