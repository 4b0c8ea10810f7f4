// Who can hide an event from the player, and who can turn a planned one by remembering the past life.
#include "base/failure.h"
#include "events/reacthistory.h"
#include "families/heads.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

constexpr int nobody = -1;

/// A rule reads only the cells that its record has.
int cell(std::span<const int> record, int index) { return cellOf(record, index, PastTheEnd::fails); }

/// Of two who share a secret, the better schemer keeps it; the second when they are equal.
int shrewder(int one, int other) { return who(one).e(Skill::intrigue) > who(other).e(Skill::intrigue) ? one : other; }

int decidingPerson(int type, std::span<const int> record) {
    using namespace Event;
    // Not a person but a second special answer, given when babies are swapped and argument 6 is 0.
    // Callers must tell it from the -1 of `nobody`.
    constexpr int needsLevelFive = -5;
    // Slot, place and parent stand before the type, so argument 1 is the type in cell 3 and
    // argument 3 is in cell 5.
    const auto a = [&](int k) { return cell(record, k + 2); };
    switch (type) {
    case debtsForgiven:
    case rulerPlotsWithLoyalist: return a(2);
    case consortPoisonsRival:
    case consortBribesPhysician:
    case informantFindsMentor:
    case consortSlandersRival:
    case informantInheritsNetwork:
    case informantStudiesAlone:
    case palaceMiscarriage:
    case servantCarriesNote:
    case plotsAgainstPregnantGuest:
    case plotsPoisoning:
    case plotsMishap:
    case enemyPlotsMurder:
    case enemyArrangesAccident:
    case bastardBetraysArmy:
    case avengerKills: return a(3);
    case servantAbandonsChild: return a(4);
    case schemerSetsTrap: return a(6);
    case palaceTryst:
    case clanHeadVisitsMusicHouse:
    case maidBetraysMistress: return shrewder(a(3), a(5));
    case servantWritesPoem: return shrewder(a(3), a(7));
    case babiesSwapped: return a(6) != 0 ? a(5) : needsLevelFive;
    case avengerStrikesClanHead: return a(6) == 0 ? a(3) : nobody;
    case maidPoisonsDowager:
    case awakenedFeignsIllness: return dns::xiaoboss();
    default: return nobody;
    }
}

// A pending entry has one more cell ahead of its type than a record, so argument 3 is in cell 6
// here. For the four child events the person in argument 3 is asked first: when that person and
// the one in argument 8 both remember, the offset is `Band::awakened`.
int awakenedOffset(int type, std::span<const int> pending) {
    constexpr int byActor = Band::awakened, byOther = Band::awakenedOther;
    const auto a = [&](int k) { return cell(pending, k + 3); };
    const auto remembers = [&](int k) { return who(a(k)).has(Tag::awakened); };
    switch (type) {
    case Event::suspectsSwappedChild:
    case Event::warmsToSwappedChild:
    case Event::suspectsLostChild:
    case Event::warmsToLostChild:
        if (remembers(3)) return byActor;
        return remembers(8) ? byOther : 0;
    case Event::trueFatherAcknowledges: return remembers(5) && who(a(5)).getloyalty(a(3)) < 0 ? byActor : 0;
    default: return 0;
    }
}

} // namespace

// -1 also answers for a record too short to hold a type and for a rule that fails, for example by
// reading a cell its record lacks: `decider` then keeps its first value.
int reacthistory::re(std::span<const int> record) {
    if (record.size() < 4) return nobody;
    const int type = baseType(record[3]);
    int decider = nobody;
    swallow("decider of event", type, [&] { decider = decidingPerson(type, record); });
    return decider;
}

// Here -1 and 0 differ: -1 means an entry too short to hold a type, 0 an entry that nobody turns
// or whose rule failed.
int reacthistory::checktag22(std::span<const int> pending) {
    if (pending.size() < 5) return -1;
    const int type = baseType(pending[4]);
    int offset = 0;
    swallow("awakened variant of event", type, [&] { offset = awakenedOffset(type, pending); });
    return offset;
}
