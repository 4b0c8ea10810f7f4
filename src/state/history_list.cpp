#include "state/history_list.h"

int myhislist::Add(IntSpan temp, int readnum) {
    index.push_back(content.count());
    readable.push_back(readnum);
    content.append(temp);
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

void myhislist::requireFit(IntSpan newContent, IntSpan newIndex, IntSpan newReadable) {
    if (newIndex.size() != newReadable.size()) fail("the chronicle's lists differ in length");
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
    content = newContent;
    index = newIndex;
    readable = newReadable;
    revision.renew();
}

void myhislist::assign(GrowingInts&& newContent, GrowingInts&& newIndex, GrowingInts&& newReadable) {
    requireFit(newContent, newIndex, newReadable);
    content = std::move(newContent);
    index = std::move(newIndex);
    readable = std::move(newReadable);
    revision.renew();
}
