// The few a character feels strongly about, out of the hundreds it has met: its friends and its foes, and those who
// are devoted to it. The daily checks ask for them on every character's day; they are kept beside the maps of loyalty,
// in the maps' own order, and follow each change that the loyalty setters make, so that a check walks a short list
// instead of the whole map. A list is drawn up anew from its map whenever the map has changed in another way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/ordered.h"
#include "state/person.h"

/// One feeling of a kept list: the other person and the value.
struct Felt {
    int id;
    int feeling;
};

/// A kept list: the slots of some entries of one map of feelings, in the map's order, read as `Felt`. Valid until the
/// next change of that map.
class FeltList {
public:
    FeltList(const IntMap& map, std::span<const int> slots) : map_(&map), slots_(slots) {}

    class Walker {
    public:
        Walker(const IntMap* map, const int* slot) : map_(map), slot_(slot) {}
        Felt operator*() const {
            const auto& [id, feeling] = map_->entryAt(*slot_);
            return {id, feeling};
        }
        Walker& operator++() {
            ++slot_;
            return *this;
        }
        bool operator==(const Walker& other) const { return slot_ == other.slot_; }

    private:
        const IntMap* map_;
        const int* slot_;
    };
    Walker begin() const { return {map_, slots_.data()}; }
    Walker end() const { return {map_, slots_.data() + slots_.size()}; }
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }

private:
    const IntMap* map_;
    std::span<const int> slots_;
};

/// From this loyalty on someone is a friend, whom a check may single out.
inline constexpr int friendlyFrom = 30;

/// Those toward whom `p` feels a loyalty of `friendlyFrom` or more, in the order of `p.loyalty`.
FeltList friendsOf(const person& p);
/// Those toward whom `p` feels a loyalty below 0, likewise.
FeltList foesOf(const person& p);
/// Those who feel a loyalty of `friendlyFrom` or more toward `p`, in the order of `p.reloyalty`.
FeltList devotedTo(const person& p);

/// The two maps of loyalty that the lists are kept for.
enum class Feelings { loyalty, reloyalty };

namespace strong_feelings {
/// For each id, the revisions of the two maps that its lists were drawn from, or `stale`. Every change of loyalty
/// asks for them twice, once for each side, so they lie apart from the lists.
struct Stamps {
    std::uint64_t loyalty, reloyalty;
};
/// A revision that no map ever has: the lists are drawn up anew at the next question.
inline constexpr std::uint64_t stale = UINT64_MAX;
inline std::vector<Stamps> stamps;

inline std::uint64_t* stampOf(const person& p, Feelings map);
/// The lists take an entry in or out.
void cross(const person& p, Feelings map, int id, int before, int after);
} // namespace strong_feelings

/// Tells the lists of one of `p`'s maps how a setter writes its entry for one person: made before the write, told
/// after it. The lists follow the change when they stood for the map before it, and are drawn up anew otherwise.
class FeelingWrite {
public:
    FeelingWrite(const person& p, Feelings map, int id);
    /// The entry went from `before` to `after`; 0 stands for an entry that was not there.
    void written(int before, int after) const;
    /// The entry, which held `before`, is gone.
    void removed(int before) const;

private:
    const person& p_;
    Feelings map_;
    int id_;
    std::uint64_t* stamp_; ///< Null unless the lists stood before the write.
};

inline std::uint64_t* strong_feelings::stampOf(const person& p, Feelings map) {
    const auto index = static_cast<std::size_t>(p.id);
    if (index >= stamps.size()) return nullptr;
    return map == Feelings::loyalty ? &stamps[index].loyalty : &stamps[index].reloyalty;
}

inline FeelingWrite::FeelingWrite(const person& p, Feelings map, int id) : p_(p), map_(map), id_(id) {
    std::uint64_t* stamp = strong_feelings::stampOf(p, map);
    const IntMap& feelings = map == Feelings::loyalty ? p.loyalty : p.reloyalty;
    stamp_ = stamp && *stamp == feelings.revision() ? stamp : nullptr;
}

inline void FeelingWrite::written(int before, int after) const {
    if (!stamp_) return;
    const bool friendly = (before >= friendlyFrom) != (after >= friendlyFrom);
    const bool hostile = map_ == Feelings::loyalty && (before < 0) != (after < 0);
    if (friendly || hostile) return strong_feelings::cross(p_, map_, id_, before, after);
    *stamp_ = (map_ == Feelings::loyalty ? p_.loyalty : p_.reloyalty).revision();
}

inline void FeelingWrite::removed(int before) const {
    if (!stamp_) return;
    // Its slot is gone with it: a list that held it is drawn up anew, which a removal, being rare, can afford.
    const bool held = before >= friendlyFrom || (map_ == Feelings::loyalty && before < 0);
    *stamp_ = held ? strong_feelings::stale : (map_ == Feelings::loyalty ? p_.loyalty : p_.reloyalty).revision();
}
