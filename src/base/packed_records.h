// Records of ints that no longer change, kept packed: a long list that is read here and there needs only the few
// blocks of it that were read lately at hand, and a fourth of its memory or less for the rest. The records go into
// blocks of a fixed number of them, each block packed on its own; a record is found by its block and its offset
// there. The last few blocks read are kept unpacked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ints.h"

class PackedRecords {
public:
    /// Records to a block: some 20,000 cells, which pack to a fifth of their size.
    static constexpr int recordsPerBlock = 2048;
    /// Blocks kept unpacked, of those read last.
    static constexpr int blocksAtHand = 16;

    PackedRecords() = default;
    PackedRecords(const PackedRecords&) = delete;
    PackedRecords& operator=(const PackedRecords&) = delete;
    ~PackedRecords();

    /// Packs the records of `cells` that start where `index` says, each ending where the next starts and the last at
    /// the end; the index must rise. Null where a block would hold more cells than an offset can tell.
    static std::unique_ptr<PackedRecords> pack(IntSpan cells, IntSpan index);

    int count() const { return static_cast<int>(offsets_.size()); }
    /// Record `i`, which must be one. It stays good until `blocksAtHand` other blocks have been read.
    IntSpan record(int i) const;
    /// All the cells, unpacked, in order.
    Ints cells() const;
    /// Where each record starts among all the cells.
    Ints index() const;
    /// The memory that it holds, unpacked blocks included.
    std::size_t bytes() const;
    /// How many blocks have been unpacked so far.
    long long unpackings() const { return unpackings_; }

private:
    struct AtHand {
        int block = -1;
        unsigned long long used = 0; ///< When it was last read
        std::vector<int> cells;
    };
    /// The cells of a block, unpacked.
    const std::vector<int>& block(int number) const;
    /// The unpacked cells of a block, into `cells`.
    void unpack(int number, std::vector<int>& cells) const;
    int blockCount() const { return static_cast<int>(blockCells_.size()); }

    std::string packed_; ///< The blocks, one after another
    std::vector<std::uint32_t> blockStarts_; ///< Where each block starts in `packed_`, and one past the last
    std::vector<std::uint32_t> blockCells_; ///< The cells of each block
    std::vector<std::uint16_t> offsets_; ///< Where each record starts within its block
    mutable std::array<AtHand, blocksAtHand> atHand_;
    mutable unsigned long long reads_ = 0;
    mutable long long unpackings_ = 0;
    mutable void* context_ = nullptr; ///< The unpacker's, made at the first unpacking
};
