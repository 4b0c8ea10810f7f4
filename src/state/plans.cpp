/*
 * Keeps pending records by key and finds them through cached lists, by due slot or by type and
 * argument. Setting a record may mark the due list stale, and the next `dueAt` refills it. The
 * type index compares the map's address and revision at each refresh, and is rebuilt only when one
 * differs.
 */
#include "state/plans.h"

#include "state/event_bands.h"

void PendingStore::set(int key, Ints record) {
    const PendingRecord replaced = get(key);
    // The replaced record counts as well as the new one, since either may belong in the cached
    // list. The cells are read before the move empties `record`.
    if (record[PendingCell::due] == dueSlot_ || (replaced && (*replaced)[PendingCell::due] == dueSlot_)) dueSlot_ = -1;
    PendingMap::set(key, std::make_shared<Ints>(std::move(record)));
}

bool PendingStore::remove(int key) {
    due_.remove(key);
    return PendingMap::remove(key);
}

void PendingStore::clear() {
    PendingMap::clear();
    due_.clear();
    dueSlot_ = -1;
}

const PendingMap& PendingStore::dueAt(int slot) const {
    // Since -1 marks a stale list, a request for slot -1 is worked out anew each time.
    if (slot != dueSlot_ || slot == -1) {
        due_.clear();
        for (const auto& [key, record] : *this) {
            if ((*record)[PendingCell::due] == slot) due_.add(key, record);
        }
        dueSlot_ = slot;
    }
    return due_;
}

void PlansByType::Groups::seal() {
    std::ranges::stable_sort(numbered_, {}, &std::pair<int, Entry>::first);
    entries_.clear();
    for (const auto& [number, entry] : numbered_) entries_.push_back(entry);
}

std::span<const PlansByType::Entry> PlansByType::Groups::of(int number) const {
    // Positions in `numbered_` fit `entries_` too: with numbers 3, 5, 5, 8, asking for 5 gives
    // offset 1 and length 2. An absent number gives an empty span.
    const auto [first, last] = std::ranges::equal_range(numbered_, number, {}, &std::pair<int, Entry>::first);
    return std::span(entries_).subspan(first - numbered_.begin(), last - first);
}

void PlansByType::refresh(const PendingMap& plans) {
    if (map_ == &plans && revision_ == plans.revision()) return;
    byType_.clear();
    byArgument_.clear();
    plans.forEach([&](const auto& entry) {
        const Ints& cells = *entry.second;
        // A record too short to have a type is no plan of any.
        const int planned = std::ssize(cells) > PendingCell::type ? baseType(cells[PendingCell::type]) : -1;
        byType_.add(planned, {entry.first, entry.second.get()});
    });
    byType_.seal();
    map_ = &plans;
    revision_ = plans.revision();
}

std::span<const PlansByType::Entry> PlansByType::of(const PendingMap& plans, int type) {
    // Most slots of a first life have no plan due at all.
    if (plans.empty()) return {};
    refresh(plans);
    return byType_.of(type);
}

std::span<const PlansByType::Entry> PlansByType::of(const PendingMap& plans, int type, int k, int value) {
    refresh(plans);
    const auto [made, isNew] = byArgument_.try_emplace({type, k});
    ByArgument& byArgument = made->second;
    if (isNew) {
        const int cell = PendingCell::type + k;
        for (const Entry& entry : byType_.of(type)) {
            // For k = 1 the cell is 5. One short plan is enough to give up the grouping, and the
            // unsealed groups are then never searched.
            if (cell < 0 || cell >= std::ssize(*entry.plan)) {
                byArgument.complete = false;
                break;
            }
            byArgument.groups.add((*entry.plan)[cell], entry);
        }
        byArgument.groups.seal();
    }
    return byArgument.complete ? byArgument.groups.of(value) : byType_.of(type);
}
