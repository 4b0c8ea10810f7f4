// The chronicle of a life: every record in the order of its recording, packed into one list.
// A record is [slot, place, parent record or -1, event type, arguments...]; its number is its position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/failure.h"
#include "base/growing_ints.h"
#include "base/ints.h"
#include "base/packed_records.h"

/// The cells of a history record.
namespace RecordCell {
constexpr int time = 0, place = 1, parent = 2, type = 3, firstArgument = 4;
}

/// What a read past the end of a record gives.
enum class PastTheEnd {
    readsZero, ///< 0, as the chronicle reads a record: a record may leave off the cells that its type does not use
    fails, ///< a failure, as a rule reads one: the index it asks for is wrong
};

/// A cell of a record, or past the record's end what `pastTheEnd` says.
inline int cellOf(IntSpan record, std::size_t cell, PastTheEnd pastTheEnd = PastTheEnd::readsZero) {
    if (cell < record.size()) return record[cell];
    if (pastTheEnd == PastTheEnd::fails) fail("the record has no cell", static_cast<long long>(cell));
    return 0;
}

/// Who may read a record.
namespace Readable {
constexpr int known = 0; ///< The player.
constexpr int concealed = 1; ///< Nobody: a shrewder mind hid it.
constexpr int informantOnly = 2; ///< The informant, until he shares what he knows.
} // namespace Readable

/// A number that a list takes anew whenever it is replaced as a whole: cleared, read from a file, or handed from one
/// life to the next. What is worked out from a list and kept beside it (how often an act has come before) compares it
/// to see whether it still holds; appending leaves it as it is, since what was worked out stays true.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) : value_(next()) {}
    Revision(Revision&& other) noexcept : value_(next()) { other.value_ = next(); }
    Revision& operator=(const Revision&) {
        value_ = next();
        return *this;
    }
    Revision& operator=(Revision&& other) noexcept {
        value_ = next();
        other.value_ = next();
        return *this;
    }
    void renew() { value_ = next(); }
    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t next() {
        static std::uint64_t last = 0;
        return ++last;
    }
    std::uint64_t value_ = next();
};

/// A chronicle: the records of one life, packed into one list, with who may read each. Once the life has passed, the
/// list is sealed: its records are packed in blocks and read through `st`, `gettime` and `readableOf` alone.
class myhislist {
public:
    GrowingInts content; ///< All records, one after another; empty once sealed.
    GrowingInts index; ///< Where each starts; empty once sealed.
    GrowingInts readable; ///< The `Readable` code of each; empty once sealed.
    int saveindex = 0; ///< How many records the save files hold.
    Revision revision; ///< Changes whenever the list is replaced as a whole

    /// Appends a record and returns its number.
    int Add(IntSpan temp, int readnum);
    /// A copy of a record; empty when there is none.
    Ints operator[](int i) const { return Ints(st(i)); }
    /// A record without a copy, good until the next one is added, or in a sealed list until a few other records far
    /// from it have been read; empty when there is none. A long record is read whole, never dropped for its length.
    IntSpan st(int i) const {
        if (sealed_) [[unlikely]]
            return sealedRecord(i);
        return plainRecord(i);
    }
    /// The slot of a record; 0 when there is none.
    int gettime(int num) const;
    /// The `Readable` code of a record, which must be one.
    int readableOf(int i) const {
        if (sealed_) [[unlikely]]
            return ::at(sealed_->readable, i);
        return readable[i];
    }
    int Count() const { return sealed_ ? sealed_->records->count() : index.count(); }
    void Clear() { *this = {}; }
    /// Packs the list, which is to grow no more: it then takes a fourth of its memory. A list whose records do not fit
    /// the packed form (a slot or a code beyond its range) stays as it is.
    void seal();
    bool sealed() const { return sealed_ != nullptr; }
    /// All the cells, the starts of the records and their codes, as the plain lists hold them.
    Ints allCells() const;
    Ints allStarts() const;
    Ints allReadable() const;
    /// The memory that the records hold.
    std::size_t bytes() const;
    /// Takes three lists from a file; fails, unchanged, when they do not fit together.
    void assign(IntSpan newContent, IntSpan newIndex, IntSpan newReadable);
    /// The same without a copy, for lists read straight into their rooms.
    void assign(GrowingInts&& newContent, GrowingInts&& newIndex, GrowingInts&& newReadable);

private:
    /// The packed form: the records, and beside them the slot and the code of each, which are read without the record.
    struct Sealed {
        std::unique_ptr<PackedRecords> records;
        std::vector<std::uint16_t> times;
        std::vector<std::uint8_t> readable;
    };

    /// Fails unless the lists fit together: each record within the content and long enough for its cells.
    static void requireFit(IntSpan newContent, IntSpan newIndex, IntSpan newReadable);
    IntSpan plainRecord(int i) const;
    IntSpan sealedRecord(int i) const;

    std::shared_ptr<const Sealed> sealed_; ///< Shared by copies, which read the same records
};

namespace dns {
/// This life's chronicle: every record in the order of its recording.
inline myhislist allhistory;
/// The past life's chronicle, which returns as foreknowledge.
inline myhislist allhistory_past;
} // namespace dns
