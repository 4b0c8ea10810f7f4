// What sets the kinds of party apart. (Those to which the player brings a gift are `dns::partywithgift`.)
#pragma once

#include <array>

#include "base/ints.h"
#include "state/vocabulary/parties.h"

namespace parties {

namespace Trait {
constexpr int honoursSecond = 1 << 0; ///< The incidents name the second person, not the host.
constexpr int needsSecond = 1 << 1; ///< Called off when the second person is gone.
constexpr int familyRite = 1 << 2; ///< The player is asked to a lowly person's only when that person likes her.
constexpr int neverAbroad = 1 << 3; ///< Not held in the foreign realms.
constexpr int outsidePalace = 1 << 4; ///< Those who live in the inner palace stay away.
constexpr int entertainers = 1 << 5; ///< The entertainers of the place are there without being guests.
constexpr int encounters = 1 << 6; ///< Large enough for two guests to slip away, or to be trapped.
constexpr int wellWishers = 1 << 7; ///< A guest's gift may stand out.
constexpr int sport = 1 << 8; ///< Contests and accidents; no place for the pregnant.
constexpr int plots = 1 << 9; ///< Rivals and enemies may use the occasion.
constexpr int solemn = 1 << 10; ///< No courting or contest that was foretold takes place.
} // namespace Trait

/// The traits of each `PartyKind`.
inline constexpr auto kindTraits = [] {
    using namespace Trait;
    using namespace PartyKind;
    std::array<int, dowagerBirthday + 1> traits{};
    traits[newYear] = neverAbroad;
    traits[loversFestival] = neverAbroad | sport;
    traits[yearEnd] = neverAbroad;
    traits[flowerViewing] = neverAbroad | outsidePalace | encounters;
    traits[poetry] = neverAbroad | outsidePalace | sport;
    traits[welcome] = needsSecond | neverAbroad | outsidePalace | plots;
    traits[revel] = neverAbroad | outsidePalace | plots;
    traits[wedding] = needsSecond | encounters | wellWishers | plots;
    traits[jubilee] = honoursSecond | needsSecond | familyRite | entertainers | encounters | wellWishers | plots;
    traits[victory] =
        honoursSecond | needsSecond | neverAbroad | outsidePalace | entertainers | encounters | wellWishers | plots;
    traits[firstBirthday] = traits[victory] | familyRite;
    traits[funeral] = honoursSecond | familyRite | plots | solemn;
    traits[hunt] = outsidePalace | sport;
    traits[privateFeast] = needsSecond | neverAbroad | outsidePalace | solemn;
    traits[hairpinRite] = honoursSecond | needsSecond | familyRite | plots;
    traits[cappingRite] = traits[hairpinRite];
    traits[dowagerBirthday] = plots;
    return traits;
}();

/// Whether a kind of party has a trait; an unknown kind has none.
constexpr bool kindHas(int kind, int trait) {
    return inRange(kind, 0, PartyKind::dowagerBirthday) && (kindTraits[kind] & trait) != 0;
}

/// The cells of a planned party.
namespace Cell {
constexpr int slot = 0, place = 1, kind = 2, host = 3, second = 4, third = 5;
}

/// A cell of a planned party; 0 when the record is shorter.
inline int cellOf(const Ints& party, int cell) { return cell < party.count() ? party[cell] : 0; }

} // namespace parties
