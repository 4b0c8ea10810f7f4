// A small world with a past life to foresee.
#pragma once

#include "characters/loyalty.h"
#include "flow/phases.h"
#include "pending/choices.h"
#include "pending/foreknowledge.h"
#include "pending/store.h"
#include "state/plans.h"
#include "support/world_fixture.h"

class PendingFixture : public WorldFixture {
protected:
    /// The slot on which the tests' events fall due.
    static constexpr int soon = 5;

    PendingFixture() {
        neverByChance();
        dns::allhistory_past.Add(Ints{0, 0, -1, Event::idleDay, Cast::player}, Readable::known);
    }

    /// Writes an event into the past life's chronicle and returns its number.
    static int remember(const Ints& event, int slot = soon, int parent = -1, int readable = Readable::known) {
        Ints cells{slot, 0, parent};
        cells.append(event);
        return dns::allhistory_past.Add(cells, readable);
    }
    /// Remembers an event, follows it and has it offered.
    static int foresee(const Ints& event, int parent = -1) {
        const int key = remember(event, soon, parent);
        toggleFollow(key);
        root::checkprehis();
        return key;
    }
    static int stateOf(int key) { return dns::prehis[key][PendingCell::state]; }
    /// Runs the tick's passes over the store in a slot.
    static void evaluateAt(int slot) {
        dns::setTime(slot);
        dns::prehisnow = dns::prehis.dueAt(slot);
        phase::pendingEvents();
    }
    static person& woman(int job = 0, int age = 30) { return add({.age = age, .sex = Sex::female, .job = job}); }
    static void befriend(person& one, person& other, int loyalty) {
        setloyalty0(one, other.id, loyalty);
        setloyalty0(other, one.id, loyalty);
    }
};
