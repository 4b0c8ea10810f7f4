#include "state/plans.h"

#include "state/event_bands.h"

void PendingStore::set(int key, Ints record) {
    const PendingRecord replaced = get(key);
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
    if (slot != dueSlot_ || slot == -1) {
        due_.clear();
        for (const auto& [key, record] : *this) {
            if ((*record)[PendingCell::due] == slot) due_.add(key, record);
        }
        dueSlot_ = slot;
    }
    return due_;
}

std::span<const PlansByType::Entry> PlansByType::of(const PendingMap& plans, int type) {
    if (map_ != &plans || revision_ != plans.revision()) {
        byType_.clear();
        entries_.clear();
        plans.forEach([&](const auto& entry) {
            const Ints& cells = *entry.second;
            // A record too short to have a type is no plan of any.
            const int planned = std::ssize(cells) > PendingCell::type ? baseType(cells[PendingCell::type]) : -1;
            byType_.push_back({planned, {entry.first, entry.second.get()}});
        });
        std::ranges::stable_sort(byType_, {}, &std::pair<int, Entry>::first);
        for (const auto& [planned, entry] : byType_) entries_.push_back(entry);
        map_ = &plans;
        revision_ = plans.revision();
    }
    const auto [first, last] = std::ranges::equal_range(byType_, type, {}, &std::pair<int, Entry>::first);
    return std::span(entries_).subspan(first - byType_.begin(), last - first);
}
