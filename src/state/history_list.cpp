#include "state/history_list.h"

namespace {
constexpr std::size_t cellsOfALife = 32 << 20, recordsOfALife = 4 << 20;
}

int myhislist::Add(IntSpan temp, int readnum) {
    // A life fills some 19 million cells in some 2 million records. Room for all of them is taken at the first record
    // added, since a list that grows copies what it holds, and the copy of a full chronicle stalls a tick for tens of
    // milliseconds. Room that is never written costs no memory. A longer life grows in large steps.
    if (index.capacity() < recordsOfALife) {
        index.reserve(recordsOfALife);
        readable.reserve(recordsOfALife);
    }
    index.push_back(content.count());
    readable.push_back(readnum);
    if (content.size() + temp.size() > content.capacity())
        content.reserve(std::max(cellsOfALife, 8 * content.size() + temp.size()));
    content.insert(content.end(), temp.begin(), temp.end());
    return Count() - 1;
}

IntSpan myhislist::st(int i) const {
    if (i < 0 || i >= Count()) return {};
    const int start = index[i];
    const int end = i + 1 < Count() ? index[i + 1] : content.count();
    if (start < 0 || start > end || end > content.count()) fail("the chronicle is damaged at record", i);
    return IntSpan(content).subspan(start, end - start);
}

int myhislist::gettime(int num) const {
    const IntSpan record = st(num);
    return record.empty() ? 0 : record[RecordCell::time];
}

void myhislist::assign(Ints newContent, Ints newIndex, Ints newReadable) {
    if (newIndex.size() != newReadable.size()) fail("the chronicle's lists differ in length");
    int end = newContent.count();
    for (int i = newIndex.count() - 1; i >= 0; --i) {
        const int start = newIndex[i];
        if (start < 0 || end - start < RecordCell::firstArgument) fail("the chronicle is damaged at record", i);
        end = start;
    }
    if (end != 0) fail("the chronicle holds cells of no record");
    content = std::move(newContent);
    index = std::move(newIndex);
    readable = std::move(newReadable);
    revision.renew();
}
