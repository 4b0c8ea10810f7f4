#include "state/plans.h"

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
