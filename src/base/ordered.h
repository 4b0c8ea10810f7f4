// Maps and sets whose order decides the course of a life. They walk in insertion order, and a new entry takes
// the slot that was freed last: add A, B, C; remove A, then C; add D, E, and the order is E, B, D.
//
// A walk goes by slot number, so it survives changes made on the way, but a reference to an entry does not
// outlive the next insertion. Walk `keys()` or `items()` when the body may change the container.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/ints.h"

namespace ordered {

/// What a key is looked up by: texts need no copy.
template <class Key>
using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

inline std::size_t hashOf(int key) { return (static_cast<std::uint32_t>(key) * 2654435769U) >> 8; }
inline std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>()(key); }
[[noreturn]] inline void missing(int key) { fail("no entry", key); }
[[noreturn]] inline void missing(std::string_view key) { fail("no entry \"" + std::string(key) + '"'); }

/// The last revision given out, to any table.
alignas(std::atomic_ref<std::uint64_t>::required_alignment) inline std::uint64_t lastRevision = 0;

/// The slots and their hash chains. `Entry` is the key itself or a pair that starts with it.
template <class Key, class Entry>
class Table {
    struct Slot {
        Entry entry;
        int next; ///< The next slot of the hash chain, -1 at its end; below -1 for a freed slot (see `freeLink`).
    };

    template <class Owner, class Reference>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Reference>*;
        using reference = Reference;

        Walker() = default;
        Walker(Owner* table, int slot) : table_(table), slot_(slot) { settle(); }
        Reference operator*() const { return table_->slots_[slot_].entry; }
        pointer operator->() const { return &**this; }
        Walker& operator++() {
            ++slot_;
            settle();
            return *this;
        }
        Walker operator++(int) { return std::exchange(*this, Walker(table_, slot_ + 1)); }
        bool operator==(const Walker& other) const { return slot_ == other.slot_; }

    private:
        friend Table;
        void settle() {
            const int end = table_->slotCount();
            while (slot_ < end && table_->slots_[slot_].next < -1) ++slot_;
            if (slot_ >= end) slot_ = -1;
        }
        Owner* table_ = nullptr;
        int slot_ = -1;
    };

public:
    using value_type = Entry;
    using const_iterator = Walker<const Table, const Entry&>;
    using iterator = std::conditional_t<std::is_same_v<Key, Entry>, const_iterator, Walker<Table, Entry&>>;

    Table() = default;
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;
    Table(Table&& other) noexcept { *this = std::move(other); }
    Table& operator=(Table&& other) noexcept {
        slots_ = std::exchange(other.slots_, {});
        buckets_ = std::exchange(other.buckets_, {});
        slotCount_ = std::exchange(other.slotCount_, 0);
        lastFreed_ = std::exchange(other.lastFreed_, -1);
        size_ = std::exchange(other.size_, 0);
        revision_ = std::exchange(other.revision_, 0);
        return *this;
    }

    iterator begin() {
        revise();
        return {this, 0};
    }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {}; }

    /// A quicker walk for a `visit` that leaves the container alone.
    void forEach(auto&& visit) const {
        for (const Slot& slot : slots_) {
            if (slot.next >= -1) visit(slot.entry);
        }
    }
    /// The same, with each entry's slot, as `slotOf` gives it.
    void forEachSlot(auto&& visit) const {
        for (int slot = 0; slot < slotCount(); ++slot) {
            if (slots_[slot].next >= -1) visit(slot, slots_[slot].entry);
        }
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool contains(Lookup<Key> key) const { return slotOf(key) >= 0; }

    /// Two tables with the same revision have the same entries, so a result computed from one may be kept. It changes
    /// whenever a table is changed or hands out access that could change it.
    std::uint64_t revision() const { return revision_; }

    /// Empties the container and forgets its freed slots.
    void clear() {
        slots_.clear();
        buckets_.clear();
        slotCount_ = 0;
        lastFreed_ = -1;
        size_ = 0;
        revise();
    }

    /// Removes an entry; false when there is none.
    bool remove(Lookup<Key> key) {
        const int slot = slotOf(key);
        if (slot < 0) return false;
        if (!buckets_.empty()) {
            int* link = &buckets_[bucketOf(key)];
            while (*link != slot) link = &slots_[*link].next;
            *link = slots_[slot].next;
        }
        slots_[slot] = {Entry(), freeLink(lastFreed_)};
        lastFreed_ = slot;
        --size_;
        revise();
        return true;
    }

    /// The slot that holds `key`, or -1. Slots are numbered in walking order.
    int slotOf(Lookup<Key> key) const {
        if (buckets_.empty()) {
            for (int slot = 0; slot < slotCount(); ++slot) {
                if (holds(slot, key)) return slot;
            }
            return -1;
        }
        int slot = buckets_[bucketOf(key)];
        while (slot >= 0 && keyOf(slots_[slot].entry) != key) slot = slots_[slot].next;
        return slot;
    }

    /// Whether a remembered slot still holds `key`.
    bool holds(int slot, Lookup<Key> key) const {
        return slot >= 0 && slot < slotCount() && keyOf(slots_[slot].entry) == key && slots_[slot].next >= -1;
    }

    /// Asks the memory early for the hash bucket of `key`, or for the first slots of a table too small to hash.
    void prefetchBucket(Lookup<Key> key) const {
        if (!buckets_.empty()) {
            __builtin_prefetch(&buckets_[bucketOf(key)]);
        } else if (!slots_.empty()) {
            __builtin_prefetch(slots_.data());
        }
    }
    /// Then for the slot that the bucket leads to; the bucket should be at hand by now.
    void prefetchSlot(Lookup<Key> key) const {
        if (buckets_.empty()) return;
        if (const int slot = buckets_[bucketOf(key)]; slot >= 0) __builtin_prefetch(&slots_[slot]);
    }

    /// The entry of a slot that `slotOf` gave.
    const Entry& entryAt(int slot) const { return slots_[slot].entry; }

    /// Equal entries in equal order.
    bool operator==(const Table& other) const {
        return size_ == other.size_ && std::equal(begin(), end(), other.begin());
    }

protected:
    void revise() { revision_ = ++lastRevision; }
    Entry& mutableEntryAt(int slot) {
        revise();
        return slots_[slot].entry;
    }

    /// Stores an entry whose key is not there yet.
    int insert(Entry entry) {
        const int slot = place(std::move(entry));
        revise();
        return slot;
    }

    /// Replaces the entries by `count` new ones, `entryOf(i)` in order, as that many insertions into an empty table
    /// would, but with room made for them at once. A key that is there already is passed over, or fails with
    /// `failOnDouble`. Tables are filled so when the persons are read side by side, so the revision is taken once
    /// for them all, and safely from any thread.
    template <class EntryOf>
    void refill(std::size_t count, EntryOf entryOf, bool failOnDouble) {
        slots_.clear();
        buckets_.clear();
        slotCount_ = 0;
        lastFreed_ = -1;
        size_ = 0;
        slots_.reserve(count);
        if (count > smallSize) buckets_.assign(std::max<std::size_t>(32, std::bit_ceil(count)), -1);
        for (std::size_t i = 0; i < count; ++i) {
            Entry entry = entryOf(i);
            if (slotOf(keyOf(entry)) < 0) {
                place(std::move(entry));
            } else if (failOnDouble) {
                fail("a key is doubled");
            }
        }
        revision_ = std::atomic_ref(lastRevision).fetch_add(1, std::memory_order_relaxed) + 1;
    }

    /// A snapshot of the keys in walking order.
    auto keyList() const {
        std::conditional_t<std::is_same_v<Key, int>, Ints, std::vector<Key>> keys;
        keys.reserve(size_);
        for (const Entry& entry : *this) keys.push_back(keyOf(entry));
        return keys;
    }

private:
    /// Up to this many slots a search beats a hash.
    static constexpr std::size_t smallSize = 8;

    /// Freed slots form a stack; this turns a slot number (or -1) into a link below -1, and back.
    static int freeLink(int slot) { return -3 - slot; }
    static const Key& keyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entry;
        } else {
            return entry.first;
        }
    }
    /// Stores an entry whose key is not there yet, and leaves the revision as it is.
    int place(Entry entry) {
        int slot = lastFreed_;
        if (slot >= 0) {
            lastFreed_ = freeLink(slots_[slot].next);
            slots_[slot] = {std::move(entry), -1};
        } else {
            slots_.push_back({std::move(entry), -1});
            slot = slotCount_++;
        }
        ++size_;
        if (slots_.size() > smallSize && slots_.size() > buckets_.size()) {
            rehash();
        } else if (!buckets_.empty()) {
            link(slot);
        }
        return slot;
    }

    int slotCount() const { return slotCount_; }
    std::size_t bucketOf(Lookup<Key> key) const { return hashOf(key) & (buckets_.size() - 1); }
    void link(int slot) { slots_[slot].next = std::exchange(buckets_[bucketOf(keyOf(slots_[slot].entry))], slot); }
    void rehash() {
        buckets_.assign(std::max<std::size_t>(32, buckets_.size() * 2), -1);
        for (int slot = 0; slot < slotCount(); ++slot) {
            if (slots_[slot].next >= -1) link(slot);
        }
    }

    std::uint64_t revision_ = 0; ///< First, so that a look at the revision alone reads the table's first bytes.
    std::vector<Slot> slots_;
    std::vector<int> buckets_;
    int slotCount_ = 0; ///< The size of `slots_`, which every step of a walk asks for.
    int lastFreed_ = -1;
    int size_ = 0;
};

} // namespace ordered

template <class Key>
class OrderedSet : public ordered::Table<Key, Key> {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) add(key);
    }

    /// Adds a member; false when it was one already.
    bool add(Key key) {
        if (this->contains(key)) return false;
        this->insert(std::move(key));
        return true;
    }
    /// Replaces the members by these, in order, as adding them one by one would; a member listed twice counts once.
    template <class List>
    void assign(const List& members) {
        this->refill(
            std::size(members), [&](std::size_t i) { return Key(members[i]); }, /*failOnDouble=*/false);
    }
    /// A snapshot of the members.
    auto items() const { return this->keyList(); }
};

/// Walks as (key, value) pairs. There is no `[]`: nothing is inserted by reading.
template <class Key, class Value>
class OrderedMap : public ordered::Table<Key, std::pair<Key, Value>> {
    using Lookup = ordered::Lookup<Key>;

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }

    /// The value under `key`, or null.
    const Value* find(Lookup key) const {
        const int slot = this->slotOf(key);
        return slot < 0 ? nullptr : &this->entryAt(slot).second;
    }
    Value* find(Lookup key) {
        this->revise();
        return const_cast<Value*>(std::as_const(*this).find(key));
    }

    /// The value under `key`; fails when there is none.
    const Value& at(Lookup key) const {
        const Value* value = find(key);
        if (!value) [[unlikely]]
            ordered::missing(key);
        return *value;
    }
    Value& at(Lookup key) {
        this->revise();
        return const_cast<Value&>(std::as_const(*this).at(key));
    }

    /// The value under `key`, or `otherwise`.
    Value get(Lookup key, Value otherwise = Value()) const {
        const Value* value = find(key);
        return value ? *value : otherwise;
    }

    /// The value under `key`, made empty first when there is none.
    Value& ensure(Lookup key) {
        int slot = this->slotOf(key);
        if (slot < 0) slot = this->insert({Key(key), Value()});
        return this->mutableEntryAt(slot).second;
    }
    /// Inserts or overwrites; an overwritten entry keeps its place.
    void set(Lookup key, Value value) { ensure(key) = std::move(value); }
    /// Inserts; fails when the key is there already.
    void add(Lookup key, Value value) {
        if (this->contains(key)) fail("a key is doubled");
        this->insert({Key(key), std::move(value)});
    }
    /// Replaces the entries by the pairs of these keys and values, in order, as adding them one by one would.
    template <class Keys, class Values>
    void assign(const Keys& keys, const Values& values) {
        this->refill(
            std::size(keys),
            [&](std::size_t i) { return std::pair<Key, Value>(keys[i], ::at(values, static_cast<long long>(i))); },
            /*failOnDouble=*/true);
    }
    /// A snapshot of the keys.
    auto keys() const { return this->keyList(); }
};

using IntSet = OrderedSet<int>;
using IntMap = OrderedMap<int, int>;
