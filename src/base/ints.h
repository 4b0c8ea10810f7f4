// The list that the rules pass around: person ids, record cells, arguments. It is a vector whose element
// access is checked, so that a short record ends a rule with a `Failure` instead of reading out of range.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "base/failure.h"

/// Element `index` of any array-like thing; fails outside it.
template <class List>
constexpr decltype(auto) at(List&& list, long long index) {
    if (static_cast<std::size_t>(index) >= std::size(list)) [[unlikely]]
        fail("no element", index);
    return std::data(list)[index];
}

/// Whether `value` is in `list`.
template <class List>
constexpr bool contains(const List& list, int value) {
    for (const int element : list) {
        if (element == value) return true;
    }
    return false;
}

/// Whether `value` is one of the listed ones: `oneOf(p.job(), {Office::maid, Office::eunuch})`.
constexpr bool oneOf(int value, std::initializer_list<int> values) { return contains(values, value); }

/// Whether `value` lies in `low`..`high`, both included.
constexpr bool inRange(int value, int low, int high) { return value >= low && value <= high; }

/// A borrowed run of ints.
using IntSpan = std::span<const int>;

class Ints : public std::vector<int> {
public:
    using std::vector<int>::vector;
    Ints(std::vector<int> values) : std::vector<int>(std::move(values)) {}
    explicit Ints(IntSpan values) : std::vector<int>(values.begin(), values.end()) {}

    int& operator[](long long index) { return ::at(*this, index); }
    const int& operator[](long long index) const { return ::at(*this, index); }

    /// The size as an int.
    int count() const { return static_cast<int>(size()); }
    bool contains(int value) const { return std::find(begin(), end(), value) != end(); }
    /// The position of the first `value`, or -1.
    int indexOf(int value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    /// Removes the first `value`; false when there is none.
    bool remove(int value) {
        const int index = indexOf(value);
        if (index >= 0) erase(begin() + index);
        return index >= 0;
    }
    /// Removes the element at `index`; fails outside the list.
    void removeAt(int index) { erase(begin() + (&(*this)[index] - data())); }
    /// Appends `value` unless it is there already.
    void addOnce(int value) {
        if (!contains(value)) push_back(value);
    }
    /// Appends every element of another list or set.
    template <class List>
    void append(const List& values) {
        for (const int value : values) push_back(value);
    }
};

/// Reads a whole text as a decimal int; fails on anything else.
int parseInt(std::string_view text);
