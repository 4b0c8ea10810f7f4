// Runs single checks of the daily update on hand-built characters.
#pragma once

#include "characters/love.h"
#include "characters/loyalty.h"
#include "daily/checks/checks.h"
#include "support/world_fixture.h"

class DailyChecks : public WorldFixture {
protected:
    /// The type of the first event that `check` records for `p`, or -1.
    static int firstEvent(daily::Check check, person& p) {
        const int before = recordedTypes().count();
        daily::Day day(p);
        daily::takeStock(day);
        daily::recallLovedOnes(day);
        check(day);
        const Ints types = recordedTypes();
        return types.count() > before ? types[before] : -1;
    }

    /// Sets what `p` feels for `other`, without spreading it.
    static void feel(person& p, const person& other, int loyalty, int love = 0) {
        setloyalty0(p, other.id, loyalty);
        if (love > 0) setlove(p, other.id, love);
    }

    /// Frees everyone, as the next time slot would.
    static void nextSlot() {
        for (person& p : dns::persons) p.removeflag(Flag::busy);
    }
};
