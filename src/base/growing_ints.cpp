#include "base/growing_ints.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/large_pages.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define ANNALS_RESERVES_ADDRESS_SPACE 1
#endif

namespace {

/// The cells that a list takes address space for at once: 4 GB, more than a life of a court sixteen times the
/// shipped one writes. A system that grants less (a small address space, or memory that it never promises) gets a
/// smaller room, which is moved to a larger one when it is full.
constexpr std::size_t cellsReserved = std::size_t{1} << 30;
/// The least room asked for: a list that must move does so rarely.
constexpr std::size_t leastCells = std::size_t{1} << 22;

/// Address space for `cells` ints, or null. Pages are backed by memory only once written.
int* reserve(std::size_t cells) {
#ifdef ANNALS_RESERVES_ADDRESS_SPACE
    void* room =
        mmap(nullptr, cells * sizeof(int), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return room == MAP_FAILED ? nullptr : static_cast<int*>(room);
#else
    return static_cast<int*>(std::malloc(cells * sizeof(int)));
#endif
}

void unreserve(int* cells, std::size_t count) {
#ifdef ANNALS_RESERVES_ADDRESS_SPACE
    munmap(cells, count * sizeof(int));
#else
    (void)count;
    std::free(cells);
#endif
}

} // namespace

GrowingInts& GrowingInts::operator=(IntSpan values) {
    if (values.data() >= cells_ && values.data() < cells_ + size_) {
        GrowingInts copy(values);
        swap(copy);
        return *this;
    }
    size_ = 0;
    append(values);
    return *this;
}

void GrowingInts::append(IntSpan values) {
    if (values.empty()) return;
    if (capacity_ - size_ < values.size()) grow(values.size());
    std::memcpy(cells_ + size_, values.data(), values.size() * sizeof(int));
    size_ += values.size();
}

void GrowingInts::resize(std::size_t count) {
    if (count > capacity_) grow(count - size_);
    if (count > size_) {
        memory::preferLargePages(cells_ + size_, (count - size_) * sizeof(int));
        std::memset(cells_ + size_, 0, (count - size_) * sizeof(int));
    }
    size_ = count;
}

void GrowingInts::grow(std::size_t more) {
    const std::size_t needed = size_ + more;
    std::size_t wanted = std::max({cellsReserved, 2 * capacity_, needed});
    int* room = nullptr;
    while (!(room = reserve(wanted))) {
        if (wanted / 2 < std::max(leastCells, needed)) {
            wanted = std::max(leastCells, needed);
            room = reserve(wanted);
            if (!room) throw std::bad_alloc();
            break;
        }
        wanted /= 2;
    }
    if (size_ > 0) std::memcpy(room, cells_, size_ * sizeof(int));
    release();
    cells_ = room;
    capacity_ = wanted;
}

void GrowingInts::release() {
    if (cells_) unreserve(cells_, capacity_);
    cells_ = nullptr;
    capacity_ = 0;
}
