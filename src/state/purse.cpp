/*
 * Reads and writes the player's money as a sealed text in `helps`, prices items and counts them in
 * `ints`.
 */
#include "state/purse.h"

#include "base/random.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/stores.h"

namespace {

const HotKey moneyKey{"m5"};

float factorOf(Pricing pricing) {
    switch (pricing) {
    case Pricing::any: return drawFloat(0.5F, 1.5F);
    case Pricing::low: return drawFloat(0.5F, 1.0F);
    case Pricing::high: return drawFloat(1.0F, 1.5F);
    case Pricing::half: return 0.5F;
    case Pricing::halfAgain: return 1.5F;
    default: return 1;
    }
}

} // namespace

int root::money() {
    static dns::WorldCache<SealedInt> cache;
    return cache.value.open(dns::helps[moneyKey]);
}

void root::setMoney(long long value) {
    // Clamped while still wide: 2'000'000'400 becomes 2'000'000'000, and -50 becomes 0.
    const int now = static_cast<int>(std::clamp<long long>(value, 0, dns::moneymaxnum));
    const int before = money();
    dns::helps.set(moneyKey.name, SealedInt::seal(now));
    if (now != before) screens().refreshmoney(now < before ? 1 : 0);
}

int dns::getitemcost(int item, Pricing type) {
    // The remainder by 3 sets the worth: item 7 leaves 1, so 400, and at `halfAgain` it costs 600.
    // Fractions are cut off.
    const float worth = item % 3 == 0 ? 1000 : item % 3 == 1 ? 400 : 100;
    return static_cast<int>(worth * factorOf(type));
}

void dns::additem(int num) { ints.add(keyOf("item", num), 1); }

void dns::getmoneys() {
    // This overwrites any sealed money with the plain counter, so it must run only on a life that
    // is not yet sealed.
    helps.set(moneyKey.name, SealedInt::seal(ints["money"]));
    person& player = thePlayer();
    for (int skill = 0; skill < person::skillCount; ++skill) player.sete(skill, player.plainExperience(skill));
}
