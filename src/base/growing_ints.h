// A list of ints that only grows at its end and never moves: it takes address space for all it may ever hold at its
// first append, and the system backs that space with memory only where it is written. So appending never copies what
// the list holds, however long it grows, and a span of it stays good until the list is cleared or replaced.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/ints.h"

class GrowingInts {
public:
    using value_type = int;

    GrowingInts() = default;
    GrowingInts(IntSpan values) { append(values); }
    GrowingInts(const GrowingInts& other) : GrowingInts(IntSpan(other)) {}
    GrowingInts(GrowingInts&& other) noexcept { swap(other); }
    GrowingInts& operator=(const GrowingInts& other) {
        if (this != &other) *this = IntSpan(other);
        return *this;
    }
    GrowingInts& operator=(GrowingInts&& other) noexcept {
        GrowingInts gone(std::move(other));
        swap(gone);
        return *this;
    }
    /// Holds a copy of `values` in place of what it held.
    GrowingInts& operator=(IntSpan values);
    ~GrowingInts() { release(); }

    void swap(GrowingInts& other) noexcept {
        std::swap(cells_, other.cells_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    operator IntSpan() const { return {cells_, size_}; }
    const int* data() const { return cells_; }
    const int* begin() const { return cells_; }
    const int* end() const { return cells_ + size_; }
    std::size_t size() const { return size_; }
    int count() const { return static_cast<int>(size_); }
    bool empty() const { return size_ == 0; }

    int& operator[](long long index) {
        if (static_cast<std::size_t>(index) >= size_) [[unlikely]]
            fail("no element", index);
        return cells_[index];
    }
    const int& operator[](long long index) const { return ::at(IntSpan(*this), index); }

    void push_back(int value) {
        if (size_ == capacity_) [[unlikely]]
            grow(1);
        cells_[size_++] = value;
    }
    void append(IntSpan values);
    /// Makes it hold `count` cells, those added being zeros, for a reader that fills the list in place through
    /// `cells`; the block added is marked for large pages before it is first written.
    void resize(std::size_t count);
    int* cells() { return cells_; }
    void clear() { *this = GrowingInts(); }

    friend bool operator==(const GrowingInts& list, IntSpan values) {
        return std::ranges::equal(IntSpan(list), values);
    }

private:
    /// Makes room for `more` cells beyond those held.
    void grow(std::size_t more);
    void release();

    int* cells_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
};
