// Everything that waits for its time: pending events, deferred happenings, parties, cases, petitions and lessons.
// The rules that run them live in their own folders; here is only what they keep.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "base/ordered.h"

/// The cells of a pending record: a history record with a `Pending` state in front.
namespace PendingCell {
constexpr int state = 0, due = 1, place = 2, parent = 3, type = 4, firstArgument = 5;
}

/// A pending record; the store and the list of those due share it.
using PendingRecord = std::shared_ptr<Ints>;
using PendingMap = OrderedMap<int, PendingRecord>;

/// The pending records by key: negative for offers, else the number of the past life's record.
class PendingStore : private PendingMap {
public:
    using PendingMap::at, PendingMap::begin, PendingMap::end, PendingMap::contains, PendingMap::empty, PendingMap::get,
        PendingMap::keys, PendingMap::size;

    /// The cells of an entry; fails when there is none.
    Ints& operator[](int key) const { return *at(key); }
    /// Stores a record, in the place of one that has the key.
    void set(int key, Ints record);
    bool remove(int key);
    void clear();
    /// The entries due in a slot, in the store's order. An entry's due slot never changes while it is stored.
    const PendingMap& dueAt(int slot) const;
    /// The whole map, as it is saved.
    const PendingMap& all() const { return *this; }

private:
    mutable PendingMap due_;
    mutable int dueSlot_ = -1; ///< The slot that `due_` was made for; -1 when it is stale.
};

/// The plans of a map by their base type, those of each type in the map's order, and within a type by the value of one
/// of their arguments. The rules ask many times in a slot for the plans of one type among all those due in it, often
/// for those of one person; the index stands while the map's revision does, and a plan never changes its type or its
/// arguments while it is stored.
class PlansByType {
public:
    struct Entry {
        int key;
        Ints* plan;
    };

    /// The plans of `plans` whose base type is `type`.
    std::span<const Entry> of(const PendingMap& plans, int type);
    /// Of those, the ones whose argument `k` (cell `PendingCell::type + k`) holds `value`. When a plan of the type is too
    /// short to have that argument, all of the type, so that whoever reads it meets it where it stands.
    std::span<const Entry> of(const PendingMap& plans, int type, int k, int value);

private:
    /// Entries under numbers, those under each number in the order they were added.
    class Groups {
    public:
        void clear() {
            numbered_.clear();
            entries_.clear();
        }
        void add(int number, Entry entry) { numbered_.push_back({number, entry}); }
        /// Sorts what was added; `of` may be asked from here on.
        void seal();
        std::span<const Entry> of(int number) const;

    private:
        std::vector<std::pair<int, Entry>> numbered_;
        std::vector<Entry> entries_; ///< As `numbered_`, sorted, without the numbers.
    };
    struct ByArgument {
        bool complete = true;
        Groups groups;
    };

    void refresh(const PendingMap& plans);

    const PendingMap* map_ = nullptr;
    std::uint64_t revision_ = 0;
    Groups byType_;
    std::map<std::pair<int, int>, ByArgument> byArgument_; ///< By type and argument, made when first asked for.
};

namespace dns {

/// The pending events: offers, invitations and planned events waiting for their date, by key.
inline PendingStore prehis;
inline PendingMap prehisnow; ///< The entries due in this slot; the tick refills it.
inline Ints fpasthistory; ///< The past life's records that the player follows.
inline std::vector<Ints> tohappen; ///< Deferred happenings, as effect lists [slot, place, type, due slot, ...].
inline std::vector<Ints> sch; ///< The player's lessons: with whom, what, and on which days.
inline bool didact = false; ///< The player has spent this slot.

inline std::array<std::vector<Ints>, 2> cases; ///< Open cases of officials and of the harem.
inline std::vector<Ints> tempapply; ///< Petitions queued during the tick.

inline OrderedMap<int, Ints> preparties; ///< Planned parties [slot, place, kind, host, ...] by party key.
inline OrderedMap<int, Ints> partiesp; ///< The extra guests of the planned parties, by party key.
inline OrderedMap<int, bool> didparties; ///< The parties already held in this tick.
inline Ints partycontent; ///< The record of the running party. Its guest list is in `parties/`.
inline bool onparty = false; ///< A party is running: what is recorded gets the party offset.
inline bool withhid = false; ///< The player is at the running party.
/// A substitute took that side of the running wedding.
inline bool marrychange1 = false;
/// A substitute took that side of the running wedding.
inline bool marrychange2 = false;

/// Whether a plan in this state can still come true: open, accepted or blocked.
inline bool cando(int state) { return state == 0 || state == 1 || inRange(state, 20, 29); }

} // namespace dns
