// Who is at the running party.
#pragma once

#include "base/ints.h"
#include "base/ordered.h"

/// Person ids in the order in which the incidents walk them. A festival holds the whole capital, so membership is
/// looked up, not searched. Effects add and remove guests in mid-walk; a walk goes by position and sees that.
class GuestList {
public:
    void assign(const Ints& ids);
    void clear() { assign({}); }
    void push_back(int id);
    /// Removes the first `id`, if there is one.
    void remove(int id);

    bool contains(int id) const { return seats_.get(id) > 0; }
    int count() const { return ids_.count(); }
    /// A snapshot.
    Ints ids() const { return ids_; }
    /// A guest drawn at random; fails when there is none.
    int anyone() const;

    struct Walker {
        const Ints* ids;
        int index;
        int operator*() const { return (*ids)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= ids->count(); }
    };
    Walker begin() const { return {&ids_, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Ints ids_;
    IntMap seats_; ///< How often each id is listed.
};

namespace dns {

/// The guest list of the running party.
inline GuestList partyp;

/// Whether `pid` is at the running party; the player counts when `withhid`. At the great celebrations the entertainers
/// of the place count too, unless an incident (`checkflag4`) or the current pass (`checkflag35`) has taken them up.
bool partypContains(int pid, bool withhid, bool checkflag4 = false, bool checkflag35 = false);
/// Where a running party [kind, host, ...] is: with its host, or else in the capital.
int getpartypos(const Ints& content);

} // namespace dns
