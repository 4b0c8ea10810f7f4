// A table that gives each event type a short list of argument slots.
#pragma once

#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

/// Lists of slots, found by event type without a search.
class SlotTable {
public:
    /// Types that have the same slots.
    struct Row {
        std::initializer_list<int> types;
        std::initializer_list<int> slots;
    };

    SlotTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            for (const int type : row.types) {
                if (type >= std::ssize(byType_)) byType_.resize(type + 1);
                byType_[type] = row.slots;
            }
        }
    }

    /// The slots of a type; none for a type that no row lists.
    std::span<const int> operator[](int type) const {
        if (type < 0 || type >= std::ssize(byType_)) return {};
        return byType_[type];
    }

private:
    std::vector<std::vector<int>> byType_;
};
