/*
 * Keeps a chronicle in one of two forms: three plain lists that grow, or, once sealed, shared
 * packed records that are only read. `Add` and both `assign` write the plain form, `seal` turns it
 * into the packed one, and the readers look at `sealed_` to choose between them. A plain record
 * has no stored length: it ends where the next one starts, so `content` and `index` must change
 * together.
 */
#include "state/history_list.h"

int myhislist::Add(IntSpan temp, int readnum) {
    if (sealed_) fail("a sealed chronicle takes no records");
    // The start is taken before the cells go in: with 9 cells held, the new record starts at 9.
    index.push_back(content.count());
    readable.push_back(readnum);
    content.append(temp);
    return Count() - 1;
}

IntSpan myhislist::plainRecord(int i) const {
    if (i < 0 || i >= Count()) return {};
    const int start = index[i];
    const int end = i + 1 < Count() ? index[i + 1] : content.count();
    if (start < 0 || start > end || end > content.count()) fail("the chronicle is damaged at record", i);
    return IntSpan(content).subspan(start, end - start);
}

IntSpan myhislist::sealedRecord(int i) const {
    if (i < 0 || i >= Count()) return {};
    return sealed_->records->record(i);
}

int myhislist::gettime(int num) const {
    if (sealed_) return num < 0 || num >= Count() ? 0 : sealed_->times[static_cast<std::size_t>(num)];
    const IntSpan record = st(num);
    return record.empty() ? 0 : record[RecordCell::time];
}

void myhislist::seal() {
    if (sealed_) return;
    auto packed = std::make_shared<Sealed>();
    packed->times.reserve(index.size());
    packed->readable.reserve(readable.size());
    // The plain lists stay whole until all is packed, so a slot above 65535 or a code above 255
    // can leave from here at any record.
    for (int i = 0; i < Count(); ++i) {
        const int time = plainRecord(i)[RecordCell::time], code = readable[i];
        if (!inRange(time, 0, 0xFFFF) || !inRange(code, 0, 0xFF)) return;
        packed->times.push_back(static_cast<std::uint16_t>(time));
        packed->readable.push_back(static_cast<std::uint8_t>(code));
    }
    packed->records = PackedRecords::pack(content, index);
    if (!packed->records) return;
    sealed_ = std::move(packed);
    content.clear();
    index.clear();
    readable.clear();
}

Ints myhislist::allCells() const { return sealed_ ? sealed_->records->cells() : Ints(IntSpan(content)); }

Ints myhislist::allStarts() const { return sealed_ ? sealed_->records->index() : Ints(IntSpan(index)); }

Ints myhislist::allReadable() const {
    if (!sealed_) return Ints(IntSpan(readable));
    return Ints(std::vector<int>(sealed_->readable.begin(), sealed_->readable.end()));
}

std::size_t myhislist::bytes() const {
    if (!sealed_) return (content.size() + index.size() + readable.size()) * sizeof(int);
    return sealed_->records->bytes() + sealed_->times.capacity() * sizeof(std::uint16_t) + sealed_->readable.capacity();
}

void myhislist::requireFit(IntSpan newContent, IntSpan newIndex, IntSpan newReadable) {
    if (newIndex.size() != newReadable.size()) fail("the chronicle's lists differ in length");
    // Walks back from the last record, each start serving as the end of the record before it. With
    // 9 cells and starts 0 and 4, the lengths are 5 and 4, and `end` comes down to 0; starting at
    // 1 instead would leave a cell that belongs to no record.
    int end = static_cast<int>(newContent.size());
    for (int i = static_cast<int>(newIndex.size()) - 1; i >= 0; --i) {
        const int start = newIndex[i];
        if (start < 0 || end - start < RecordCell::firstArgument) fail("the chronicle is damaged at record", i);
        end = start;
    }
    if (end != 0) fail("the chronicle holds cells of no record");
}

void myhislist::assign(IntSpan newContent, IntSpan newIndex, IntSpan newReadable) {
    requireFit(newContent, newIndex, newReadable);
    // Past the check nothing is refused, so a failure leaves the old list. Copies that share the
    // packed records keep them.
    sealed_.reset();
    content = newContent;
    index = newIndex;
    readable = newReadable;
    revision.renew();
}

void myhislist::assign(GrowingInts&& newContent, GrowingInts&& newIndex, GrowingInts&& newReadable) {
    requireFit(newContent, newIndex, newReadable);
    sealed_.reset();
    content = std::move(newContent);
    index = std::move(newIndex);
    readable = std::move(newReadable);
    revision.renew();
}
