// The outing list and the lesson list are kept alike: entry k is `dns::ints` under a stem followed by k, up to the
// first value below 1, and `dns::flags` under the stem followed by the entry itself says that it is switched off.
#pragma once

#include <string_view>

#include "base/ints.h"

class StoredList {
public:
    explicit constexpr StoredList(std::string_view stem) : stem_(stem) {}

    /// The entries, in order.
    Ints entries() const;
    /// Adds an entry at the end.
    void append(int entry) const;
    /// Takes out the entry at `position`; those behind it move up.
    void removeAt(int position) const;
    /// Swaps the entry at `position` with its neighbour in `direction`, when both exist.
    void move(int position, int direction) const;
    /// Whether an entry is switched off.
    bool isOff(int entry) const;
    /// Switches an entry off, or on again.
    void toggle(int entry) const;

private:
    int get(int position) const;
    void set(int position, int entry) const;

    std::string_view stem_;
};
