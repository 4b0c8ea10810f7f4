// A world in which a party can be held with chosen guests, and an incident foretold for it.
#pragma once

#include "characters/love.h"
#include "characters/loyalty.h"
#include "parties/guests.h"
#include "parties/party.h"
#include "parties/planning.h"
#include "parties/running.h"
#include "state/plans.h"
#include "support/world_fixture.h"

/// Nothing happens by chance unless a test says so. Adding a person recomputes all influence: set `eff` last.
class PartyFixture : public WorldFixture {
protected:
    PartyFixture() {
        setDate(2, 3, 4);
        neverByChance();
    }

    static person& addWoman(int age = 20) { return add({.age = age, .sex = Sex::female}); }

    /// The record of a party in the capital, in this slot.
    static Ints partyNow(int kind, const Ints& named = {}) {
        Ints party{dns::time(), Place::capital, kind};
        party.append(named);
        return party;
    }

    /// Holds a party with these guests beside those whom it invites itself.
    static void hold(int kind, const Ints& named, const Ints& guests = {}, bool withPlayer = false) {
        dns::preparties.set(0, partyNow(kind, named));
        dns::partiesp.set(0, guests);
        dns::cparty(0, withPlayer);
    }

    /// Seats these guests at a party whose incidents a test runs one at a time.
    static parties::Party seat(int kind, const Ints& guests) {
        person& host = add({.age = 60});
        dns::partycontent = {kind, host.id, 0, 0, 0};
        dns::partyp.assign(guests);
        return {0, partyNow(kind, {host.id}), kind, Place::capital, titled(host), /*foretold=*/false, {}};
    }
    static person& addEnemyOf(const person& victim) {
        person& enemy = add();
        setloyalty(enemy, victim.id, -50);
        return enemy;
    }

    /// Makes an event list due now, and answers its key.
    static int foretell(const Ints& list, int state = Pending::open) {
        Ints plan{state, dns::time(), Place::capital, -1};
        plan.append(list);
        const int key = 100 + static_cast<int>(dns::prehis.size());
        dns::prehis.set(key, plan);
        dns::prehisnow = dns::prehis.dueAt(dns::time());
        return key;
    }
    static bool isOpen(int key) { return dns::cando(dns::prehis[key][PendingCell::state]); }

    /// How often a type was recorded, at a party or not.
    static int timesRecorded(int type) {
        return static_cast<int>(
            std::ranges::count_if(recordedTypes(), [=](int stored) { return withoutParty(stored) == type; }));
    }
    /// Matches the arguments of a record, given as to `record`.
    static auto areArguments(const auto&... arguments) {
        const Ints list = eventList(0, arguments...);
        return testing::ElementsAreArray(list.begin() + 1, list.end());
    }
};
