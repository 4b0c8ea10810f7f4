// What the incidents of a party share: the running party, the plans that foretell an incident, and the usual questions
// about a guest. Most incidents come in two forms. The foretold one replays a plan that is due, as far as it still fits
// the world; the chance one draws, and is mostly left out at a party that was itself foretold.
#pragma once

#include <limits>
#include <optional>

#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "parties/guests.h"
#include "parties/kinds.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace parties {

constexpr int player = Cast::player;
/// The player, where a record names her by the title she was born to.
constexpr Titled princess{Office::royalPrincess, player};

/// How many incidents of each sort the party has seen. The foretold ones count toward the caps on the chance ones.
struct Tally {
    int meetings = 0, taunts = 0, notes = 0, courtings = 0, crushes = 0, entertainerCrushes = 0, fineGifts = 0;
    int scholarsHelped = 0, contests = 0, manners = 0, talks = 0, bickerings = 0, strangers = 0, introductions = 0;
    int disputes = 0, servantsStruck = 0, mishaps = 0, injuries = 0, runaways = 0;
};

/// The party that is being held.
struct Party {
    int key; ///< In `dns::preparties`.
    Ints plan; ///< Its record there.
    int kind, place;
    Titled presider; ///< Whose party the incidents call it; 0, 0 at a festival.
    bool foretold; ///< It was held in the past life too.
    Tally tally;

    /// How a record says where it happened: the kind, then the presider.
    std::array<int, 3> occasion() const { return {kind, presider.title, presider.id}; }
    bool has(int trait) const { return kindHas(kind, trait); }
    int host() const { return dns::partycontent[1]; }
    /// The one it is held for; at a wedding the groom, and `third` the bride, or whoever took their place.
    int second() const { return dns::partycontent[2]; }
    int third() const { return dns::partycontent[3]; }
    bool isBeingWed(int id) const { return kind == PartyKind::wedding && (id == second() || id == third()); }
};

/// The running party's presider, with the title borne at this moment.
Titled currentPresider();

/// A pending record that is due now. Its cells go by their place in the record: the arguments start at 5.
class Plan {
public:
    Plan(int key, PendingRecord cells) : key_(key), cells_(std::move(cells)) {}
    int operator[](int cell) const { return (*cells_)[cell]; }
    /// Settles it, and gives the offset of the event's type: not 0 when the player had chosen to take part.
    int close() const;

private:
    int key_;
    PendingRecord cells_;
};

/// The open plans of this slot for an event type.
std::vector<Plan> duePlans(int type);
/// The first open plan of this slot that an event list would fulfil.
std::optional<Plan> firstPlanFor(const Ints& list);
/// The last one; `inparty` asks for one whose persons are at this party.
std::optional<Plan> lastPlanFor(const Ints& list, bool inparty = false);

/// At the party; the player does not count.
inline bool isGuest(int id) { return dns::partypContains(id, /*withhid=*/false); }
/// At the party, as the player is when she attends.
inline bool isPresent(int id) { return dns::partypContains(id, dns::withhid); }
/// The same, but not an entertainer who is taken up already.
inline bool isAtHand(int id) {
    return dns::partypContains(id, dns::withhid, /*checkflag4=*/true, /*checkflag35=*/true);
}
/// The persons in two cells of a plan, when both are at hand.
std::optional<std::pair<person&, person&>> pairAtHand(const Plan& plan, int firstCell, int secondCell);

inline bool isAwakened(const person& p) { return p.has(Tag::awakened); }
/// Has had an incident that leaves room for no other.
inline bool isTakenUp(const person& p) { return p.has(Flag::partyIncident); }
/// Neither taken up nor picked in the current pass.
inline bool isUnoccupied(const person& p) { return !isTakenUp(p) && !p.has(Flag::partyChosen); }
inline bool isRuler(int id) { return id == dns::kingid(); }
inline bool aged(const person& p, int youngest, int oldest) { return inRange(p.age(), youngest, oldest); }
inline bool loves(const person& p, int id) { return p.getlove(id) >= 70; }
/// Married, not merely betrothed.
inline bool isWedTo(const person& p, int id) { return p.par() == id && p.waitm <= 0; }
/// The servant at hand, or -1; never `except`.
int servantOf(const person& p, int except = -1);
/// The physician whom the player would send for an injury of this level, or -1; nobody treats himself.
int physicianFor(int patient, int level);

/// The first guest who suits, or null.
person* firstGuest(auto&& suits) {
    for (const int id : dns::partyp) {
        if (person& guest = who(id); suits(guest)) return &guest;
    }
    return nullptr;
}

/// The first person of a list who suits, or null.
person* firstOf(const auto& ids, auto&& suits) {
    for (const int id : ids) {
        if (person* p = dns::persons.find(id); p && suits(*p)) return p;
    }
    return nullptr;
}

/// The first person whose feeling in a map of love or loyalty lies between `least` and `most`, and who suits, or null.
/// It walks the map itself, as a large guest list asks it of every guest, so `suits` must leave the map alone.
person* firstFeeling(const IntMap& feelings, int least, int most, auto&& suits) {
    for (const auto& [id, value] : feelings) {
        if (!inRange(value, least, most)) continue;
        if (person* p = dns::persons.find(id); p && suits(*p)) return p;
    }
    return nullptr;
}

/// The ids of a map of love or loyalty whose value is at least `least`.
Ints atLeast(const IntMap& feelings, int least);
/// Those whose value is at most `most`.
Ints atMost(const IntMap& feelings, int most);
/// Who is in love with `p`.
inline Ints admirersOf(const person& p) { return atLeast(p.relove, 70); }
/// Who bears `p` a grudge.
inline Ints enemiesOf(const person& p) { return atMost(p.reloyalty, -1); }

/// Sets a flag on each of the persons.
void flagEach(Flag flag, auto&... persons) { (persons.addflag(flag), ...); }
/// Clears a flag, or a run of flags, on every guest.
void unflagGuests(Flag first, Flag last);
inline void unflagGuests(Flag flag) { unflagGuests(flag, flag); }

/// Puts the player on the guest list, if she attends, for as long as it lives.
class PlayerMingles {
public:
    PlayerMingles() {
        if (dns::withhid) dns::partyp.push_back(player);
    }
    ~PlayerMingles() { dns::partyp.remove(player); }
    PlayerMingles(const PlayerMingles&) = delete;
    PlayerMingles& operator=(const PlayerMingles&) = delete;
};

/// How a foretold harm turns out: the offset of its type, and the awakened person who steps in, or -1.
struct Turn {
    int offset, helper;
};
/// An awakened relative of `victim` steps in, unless the player does (`offset`). `withlove` is as for `gettag22fami`.
Turn playerOrKinStepsIn(int offset, int victim, int withlove = 1);

} // namespace parties
