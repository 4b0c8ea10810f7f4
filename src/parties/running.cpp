/*
 * Turns due pending records into plans and answers the lookups that party incidents share. The
 * plots and quarrels take plans from duePlans, check that the persons named are still at hand, and
 * then call close, which settles the record and tells whether the player takes part. Guest list
 * and records are shared state in dns, read directly here.
 */
#include "parties/running.h"

#include "families/recognition.h"
#include "player/treatment.h"
#include "state/matching.h"

namespace parties {
namespace {

std::optional<Plan> planAt(int key) {
    if (key == -1) return std::nullopt;
    return Plan(key, dns::prehis.at(key));
}

// The ids are copied out, so a caller can change the map while going through the result.
Ints between(const IntMap& feelings, int least, int most) {
    Ints ids;
    ids.reserve(feelings.size());
    feelings.forEach([&](const auto& feeling) {
        if (inRange(feeling.second, least, most)) ids.push_back(feeling.first);
    });
    return ids;
}

} // namespace

Titled currentPresider() {
    const int id = dns::partycontent[kindHas(dns::partycontent[0], Trait::honoursSecond) ? 2 : 1];
    // An id below 1 is no person to look up, so it is kept with title 0.
    return id >= 1 ? titled(id) : Titled{0, id};
}

int Plan::close() const { return dns::setprehiend(key_); }

std::vector<Plan> duePlans(int type) {
    // The plans are gathered before the caller sees them, so closing one inside a loop leaves the
    // loop's list intact.
    std::vector<Plan> plans;
    for (const int key : dns::checkhistorys2(type)) plans.emplace_back(key, std::as_const(dns::prehisnow).at(key));
    return plans;
}

std::optional<Plan> firstPlanFor(const Ints& list) { return planAt(dns::checkhistory3(list)); }

std::optional<Plan> lastPlanFor(const Ints& list, bool inparty) { return planAt(dns::checkhistory0(list, inparty)); }

std::optional<std::pair<person&, person&>> pairAtHand(const Plan& plan, int firstCell, int secondCell) {
    const int first = plan[firstCell], second = plan[secondCell];
    if (!isAtHand(first) || !isAtHand(second)) return std::nullopt;
    return std::pair<person&, person&>(who(first), who(second));
}

int servantOf(const person& p, int except) {
    const int servant = get3006(p, /*only3006=*/false);
    return servant == except ? -1 : servant;
}

int physicianFor(int patient, int level) {
    const int physician = dns::checkcanuse3003(level, /*checkflag10=*/true);
    return physician == patient ? -1 : physician;
}

Ints atLeast(const IntMap& feelings, int least) { return between(feelings, least, std::numeric_limits<int>::max()); }

Ints atMost(const IntMap& feelings, int most) { return between(feelings, std::numeric_limits<int>::min(), most); }

void unflagGuests(Flag first, Flag last) {
    for (const int id : dns::partyp) {
        for (int flag = static_cast<int>(first); flag <= static_cast<int>(last); ++flag) who(id).removeflag(Flag{flag});
    }
}

Turn playerOrKinStepsIn(int offset, int victim, int withlove) {
    // The player's choice rules out a relative, so no helper is sought.
    if (offset != 0) return {offset, -1};
    const int helper = dns::gettag22fami(victim, withlove);
    return {helper != -1 ? Band::awakened : 0, helper};
}

} // namespace parties
