#include "state/matching.h"

#include "characters/titles.h"
#include "events/reacthistory.h"
#include "parties/guests.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace dns {
namespace {

using StateFilter = bool (*)(int state);

bool notCancelled(int state) { return !inRange(state, Pending::cancelled, Pending::blocked - 1); }

/// The plan's cell for index `k` of an event list.
int argumentOf(const Ints& plan, int k) { return plan[PendingCell::type + k]; }

bool isPlanOf(const Ints& plan, int type, StateFilter filter = cando) {
    return baseType(plan[PendingCell::type]) == type && filter(plan[PendingCell::state]);
}

bool agrees(const Ints& plan, IntSpan list, IntSpan keys) {
    for (const int k : keys) {
        if (argumentOf(plan, k) != at(list, k)) return false;
    }
    return true;
}

bool guestsPresent(const Ints& plan, IntSpan guestIndexes) {
    for (const int k : guestIndexes) {
        const int id = argumentOf(plan, k);
        if (!partypContains(id, withhid, false, false) || !persons.contains(id) || who(id).has(Flag::partyIncident))
            return false;
    }
    return true;
}

/// What tells one party from another: an argument of the event, and the place of one of its persons.
struct PartyLocator {
    PartyLocator(IntSpan list, int lowestId) {
        const IntSpan indexes = reacthistory::recheck(list, PlanKey::partyLocator);
        index = at(indexes, 0);
        value = at(list, index);
        const int id = at(list, at(indexes, 1));
        place = id >= lowestId ? who(id).pos : Place::capital;
    }
    bool locates(const Ints& plan) const {
        return argumentOf(plan, index) == value && plan[PendingCell::place] == place;
    }

    int index, value, place;
};

/// Settles a plan and gives the offset of the event's type.
int close(Ints& plan) {
    int& state = plan[PendingCell::state];
    if (state == Pending::accepted) {
        state = Pending::happenedWithPlayer;
        return Band::withPlayer;
    }
    state = cando(state) ? Pending::happened : Pending::happenedOtherwise;
    return 0;
}

/// As `close`, but an awakened character who steps in comes before the player.
int closeOrIntervene(Ints& plan) {
    const int intervention = reacthistory::checktag22(plan);
    if (intervention == 0) return close(plan);
    plan[PendingCell::state] = Pending::happened;
    return intervention;
}

/// The plans due now, and those the store holds for now, by type: every record that may have been foretold looks
/// among them.
PlansByType dueNowByType, storedForNowByType;

std::span<const PlansByType::Entry> dueNowOf(int type) { return dueNowByType.of(prehisnow, type); }

/// The plans of a type that may agree with the event, and the arguments on which they must.
struct Candidates {
    std::span<const PlansByType::Entry> plans;
    IntSpan keys;
};

/// Those of the plans that share the event's first argument to agree on, since the rest would fail at it. A few are
/// walked rather than indexed.
Candidates mayAgree(PlansByType& index, const PendingMap& plans, int type, IntSpan list, int question) {
    constexpr std::size_t few = 8;
    const std::span ofType = index.of(plans, type);
    if (ofType.empty()) return {};
    const IntSpan keys = reacthistory::recheck(list, question);
    if (ofType.size() <= few || keys.empty() || keys[0] < 0 || keys[0] >= std::ssize(list)) return {ofType, keys};
    return {index.of(plans, type, keys[0], list[keys[0]]), keys};
}

int findPlan(IntSpan list, bool inparty, int type, StateFilter filter) {
    const int wanted = baseType(at(list, 0));
    int found = -1;
    std::vector<PlansByType::Entry> candidates;
    const auto [plans, matched] =
        mayAgree(dueNowByType, prehisnow, wanted, list, type == 0 ? PlanKey::match : PlanKey::typedMatch);
    const IntSpan guests = inparty && !plans.empty() ? reacthistory::recheck(list, PlanKey::guests) : IntSpan();
    for (const auto& [key, plan] : plans) {
        if (!isPlanOf(*plan, wanted, filter) || !agrees(*plan, list, matched)) continue;
        if (inparty && !guestsPresent(*plan, guests)) continue;
        if (!inparty || (withhid && (*plan)[PendingCell::state] == Pending::accepted)) {
            found = key;
        } else {
            candidates.push_back({key, plan});
        }
    }
    if (found != -1 || candidates.empty()) return found;
    const PartyLocator party(list, 1);
    for (const auto& [key, plan] : candidates) {
        if (party.locates(*plan)) return key;
    }
    return -1;
}

/// A player who has spent the slot cannot also keep an appointment; only her word in a case still counts.
void lapseIfBusy(int key, IntSpan list, bool inparty) {
    if (key == -1 || !didact || inparty) return;
    const int type = baseType(list[0]);
    int& state = (*std::as_const(prehisnow).at(key))[PendingCell::state];
    if (state == Pending::accepted && !contains(prehistype3, type) && !contains(prehistype0, type))
        state = Pending::open;
}

void refreshTitles(Ints& list, IntSpan personIndexes) {
    for (const int k : personIndexes) {
        if (k >= list.count()) continue;
        if (person* p = persons.find(list[k])) list[k - 1] = rejobint(*p);
    }
}

} // namespace

int setprehiend(int eid) {
    const int offset = close(prehis[eid]);
    if (offset != 0 && onparty) withhid = true;
    return offset;
}

int checkhistory3(IntSpan list) {
    const auto [plans, matched] = mayAgree(storedForNowByType, prehis.dueAt(time()), at(list, 0), list, PlanKey::match);
    for (const auto& [key, plan] : plans) {
        if (isPlanOf(*plan, at(list, 0)) && agrees(*plan, list, matched)) return key;
    }
    return -1;
}

bool checkhistory(Ints list, int eventnum, int type) {
    int offset = 0;
    if (const int key = checkhistory3(list); key != -1) {
        Ints& plan = prehis[key];
        const int planned = list[0];
        offset = closeOrIntervene(plan);
        // The player's own two events have no separate outcome with her.
        const bool playersOwn =
            offset == Band::withPlayer && oneOf(planned, {Event::visitRequestAnswered, Event::playerMeetsPair});
        if (!playersOwn) list[0] += offset;
        if (offset == Band::withPlayer && onparty &&
            !oneOf(planned,
                   {Event::keptAsFosterChild, Event::refusesToLeaveFosterHome, Event::consortsAffairExposed})) {
            withhid = true;
        }
        for (const int k : reacthistory::recheck(list, type == 1 ? PlanKey::typedCopied : PlanKey::copied))
            list[k] = argumentOf(plan, k);
    }
    addhistory(list, eventnum);
    return offset == 0;
}

int checkhistory0(IntSpan list, bool inparty, int type) {
    const int key = findPlan(list, inparty, type, cando);
    lapseIfBusy(key, list, inparty);
    return key;
}

int checkhistory4(IntSpan list, bool inparty, int type) {
    const int key = findPlan(list, inparty, type, notCancelled);
    if (key != -1 && oneOf((*std::as_const(prehisnow).at(key))[PendingCell::state],
                           {Pending::happened, Pending::happenedWithPlayer}))
        return -2;
    lapseIfBusy(key, list, inparty);
    return key;
}

Ints checkhistorys0(IntSpan list) {
    const int wanted = baseType(at(list, 0));
    Ints keys;
    const auto [plans, matched] = mayAgree(dueNowByType, prehisnow, wanted, list, PlanKey::match);
    for (const auto& [key, plan] : plans) {
        if (isPlanOf(*plan, wanted) && agrees(*plan, list, matched)) keys.push_back(key);
    }
    return keys;
}

Ints checkhistorys2(int num) {
    Ints keys;
    for (const auto& [key, plan] : dueNowOf(num)) {
        if (isPlanOf(*plan, num)) keys.push_back(key);
    }
    return keys;
}

int checkhistorysinparty(Ints list) {
    const int type = baseType(list[0]);
    const IntSpan guests = reacthistory::recheck(list, PlanKey::guests);
    const IntSpan copied = reacthistory::recheck(list, PlanKey::copied);
    const IntSpan titles = reacthistory::rejobs(list[0]);
    const PartyLocator party(list, 2);
    int recorded = 0;
    // A copy: the records made here run effects, which may look up further plans.
    const std::span dueOfType = dueNowOf(type);
    const std::vector<PlansByType::Entry> ofType(dueOfType.begin(), dueOfType.end());
    for (const auto& [key, plan] : ofType) {
        if (!isPlanOf(*plan, type) || !party.locates(*plan) || !guestsPresent(*plan, guests)) continue;
        for (const int k : copied) list[k] = argumentOf(*plan, k);
        list[0] = type + closeOrIntervene(*plan);
        refreshTitles(list, titles);
        addhistory(list);
        for (const int k : guests) who(list[k]).addflag(Flag::partyChosen);
        ++recorded;
    }
    return recorded;
}

} // namespace dns
