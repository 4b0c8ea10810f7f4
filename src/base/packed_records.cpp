/*
 * Cuts a list of int records into blocks of 2048, compresses each block by itself with zstd, and
 * unpacks a block again when one of its records is asked for. A lookup goes from record to block,
 * which answers from a small table of unpacked blocks or lets unpack refill the slot longest
 * unread. When the first record starts at cell 0, cells and index rebuild the two lists that pack
 * was given. The const readers change the table, the counters and the zstd context without a lock,
 * so one object must not be read from two threads at once.
 */
#include "base/packed_records.h"

#include <zstd.h>

#include <algorithm>
#include <limits>

#include "base/failure.h"
#include "base/parallel.h"

namespace {

/// How hard the blocks are packed: a life's chronicle packs in a fraction of a second at it, side by side.
constexpr int packingLevel = 3;

// zstd returns its errors in the same number as its sizes, so a result must pass through here
// before it is used as a length.
std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result)) fail(std::string("compression: ") + ZSTD_getErrorName(result));
    return result;
}

} // namespace

// The context is still null when nothing was ever unpacked; zstd takes a null here and does
// nothing.
PackedRecords::~PackedRecords() { ZSTD_freeDCtx(static_cast<ZSTD_DCtx*>(context_)); }

// The block count rounds up: 5000 records give (5000 + 2047) / 2048 = 3 blocks, of 2048, 2048 and
// 904 records. Null comes back for data that the narrow offsets or block starts cannot describe,
// while an index out of order is a failure.
std::unique_ptr<PackedRecords> PackedRecords::pack(IntSpan cells, IntSpan index) {
    auto packed = std::make_unique<PackedRecords>();
    const int records = static_cast<int>(index.size());
    const int blocks = (records + recordsPerBlock - 1) / recordsPerBlock;
    // One past the last record counts as starting at the end of the cells, so the last record and
    // the last block need no case of their own.
    const auto startOf = [&](int record) { return record < records ? index[record] : static_cast<int>(cells.size()); };
    packed->offsets_.reserve(index.size());
    for (int block = 0; block < blocks; ++block) {
        const int first = block * recordsPerBlock, end = std::min(records, first + recordsPerBlock);
        const int begins = startOf(first), ends = startOf(end);
        // Checked before the subtraction below, so that a block's length is never negative nor
        // reaches past the cells.
        if (begins < 0 || ends < begins || ends > static_cast<int>(cells.size())) fail("the records are damaged");
        if (ends - begins > std::numeric_limits<std::uint16_t>::max()) return nullptr;
        for (int record = first; record < end; ++record) {
            // Equal starts pass and make an empty record. With the starts rising from `begins` to
            // `ends`, each offset fits in 16 bits.
            if (startOf(record + 1) < index[record]) fail("the records are damaged at", record);
            packed->offsets_.push_back(static_cast<std::uint16_t>(index[record] - begins));
        }
        packed->blockCells_.push_back(static_cast<std::uint32_t>(ends - begins));
    }
    // Each block is packed side by side into its own room of one buffer, which the system backs only where written;
    // what the helpers allocate of their own would stay with them.
    std::vector<std::size_t> rooms(static_cast<std::size_t>(blocks) + 1, 0);
    // A running sum of worst-case sizes: block b owns the bytes from rooms[b] up to rooms[b + 1],
    // so no piece can run out of room or write into another's.
    for (int block = 0; block < blocks; ++block) {
        rooms[static_cast<std::size_t>(block) + 1] =
            rooms[static_cast<std::size_t>(block)] +
            ZSTD_compressBound(packed->blockCells_[static_cast<std::size_t>(block)] * sizeof(int));
    }
    // A plain new char[] leaves the bytes unset; a vector would write zeros over all of them and
    // so touch the whole buffer.
    const std::unique_ptr<char[]> buffer(new char[rooms.back()]);
    const std::vector<std::size_t> sizes = inParallel(blocks, [&](int block) {
        const auto room = static_cast<std::size_t>(block);
        const IntSpan part =
            cells.subspan(static_cast<std::size_t>(startOf(block * recordsPerBlock)), packed->blockCells_[room]);
        return checked(ZSTD_compress(buffer.get() + rooms[room], rooms[room + 1] - rooms[room], part.data(),
                                     part.size_bytes(), packingLevel));
    });
    std::size_t total = 0;
    for (const std::size_t size : sizes) total += size;
    // Block starts are kept in 32 bits, so a larger total cannot be addressed.
    if (total > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    packed->packed_.reserve(total);
    // Copying closes the gaps between the rooms: blocks that packed to 100 and 80 bytes start at 0
    // and 100, and the closing entry is 180.
    for (int block = 0; block < blocks; ++block) {
        packed->blockStarts_.push_back(static_cast<std::uint32_t>(packed->packed_.size()));
        packed->packed_.append(buffer.get() + rooms[static_cast<std::size_t>(block)],
                               sizes[static_cast<std::size_t>(block)]);
    }
    packed->blockStarts_.push_back(static_cast<std::uint32_t>(packed->packed_.size()));
    return packed;
}

void PackedRecords::unpack(int number, std::vector<int>& cells) const {
    if (!context_) {
        context_ = ZSTD_createDCtx();
        if (!context_) fail("compression: out of memory");
    }
    const auto block = static_cast<std::size_t>(number);
    cells.resize(blockCells_[block]);
    const std::size_t made = checked(
        ZSTD_decompressDCtx(static_cast<ZSTD_DCtx*>(context_), cells.data(), cells.size() * sizeof(int),
                            packed_.data() + blockStarts_[block], blockStarts_[block + 1] - blockStarts_[block]));
    // zstd reports a block too large for the buffer as an error, but a shorter one succeeds and
    // would leave cells at the end that were never unpacked.
    if (made != cells.size() * sizeof(int)) fail("the packed records are damaged in block", number);
    ++unpackings_;
}

// `reads_` serves as the clock: each call takes the next number and stamps the slot it uses.
// Unfilled slots bear 0, so they are taken before a filled one is given up. The reference holds
// only until its slot is refilled.
const std::vector<int>& PackedRecords::block(int number) const {
    ++reads_;
    AtHand* oldest = &atHand_[0];
    for (AtHand& held : atHand_) {
        if (held.block == number) {
            held.used = reads_;
            return held.cells;
        }
        if (held.used < oldest->used) oldest = &held;
    }
    // The slot is disowned before it is overwritten; if unpacking fails, it would otherwise still
    // pass for its old block with spoiled cells.
    oldest->block = -1;
    unpack(number, oldest->cells);
    oldest->block = number;
    oldest->used = reads_;
    return oldest->cells;
}

IntSpan PackedRecords::record(int i) const {
    if (i < 0 || i >= count()) fail("no record", i);
    const int number = i / recordsPerBlock;
    const std::vector<int>& cells = block(number);
    const std::size_t start = offsets_[static_cast<std::size_t>(i)];
    // The next offset ends this record only within the same block. Record 2047 is the last of
    // block 0, and the offset after it counts from block 1, so it ends with the block's cells
    // instead.
    const std::size_t end =
        (i + 1) % recordsPerBlock != 0 && i + 1 < count() ? offsets_[static_cast<std::size_t>(i) + 1] : cells.size();
    return IntSpan(cells).subspan(start, end - start);
}

// Unpacks into a buffer of its own, so a full pass pushes no block out of the table and leaves
// earlier record spans good.
Ints PackedRecords::cells() const {
    Ints all;
    std::vector<int> cells;
    for (int number = 0; number < blockCount(); ++number) {
        unpack(number, cells);
        all.insert(all.end(), cells.begin(), cells.end());
    }
    return all;
}

Ints PackedRecords::index() const {
    Ints starts;
    starts.reserve(offsets_.size());
    int blockStart = 0;
    for (int i = 0; i < count(); ++i) {
        // On entering a block, the length of the one before is added: record 2048 adds block 0's
        // cells, record 4096 adds block 1's.
        if (i > 0 && i % recordsPerBlock == 0) blockStart += static_cast<int>(blockCells_[i / recordsPerBlock - 1]);
        starts.push_back(blockStart + offsets_[static_cast<std::size_t>(i)]);
    }
    return starts;
}

// Counts capacities, since that is what is allocated; the zstd context and the object itself are
// left out.
std::size_t PackedRecords::bytes() const {
    std::size_t held = packed_.capacity() + blockStarts_.capacity() * sizeof(std::uint32_t) +
                       blockCells_.capacity() * sizeof(std::uint32_t) + offsets_.capacity() * sizeof(std::uint16_t);
    for (const AtHand& at : atHand_) held += at.cells.capacity() * sizeof(int);
    return held;
}
