/*
 * Gathers what the checks ask about one line of the chronicle. The constructor works out the date,
 * type and word forms once, and the accessors then read the record, the segments or the composer's
 * notes. Notes are matched to segments by index, and the record, segments, audience and
 * composition are held by reference, so they must outlive the line.
 */
#include "proofreading/line.h"

#include <algorithm>

#include "chronicle/composer.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"

namespace proofreading {

// Slot 0 needs the guard: division truncates toward zero, so it could otherwise land on day 0
// beside slot 1.
int dayOf(int slot) { return slot < 1 ? -1 : (slot - 1) / slotsPerDay; }

// Members initialise in the header's order, so `slot` and `text` are ready for `afterDate`; it
// reads `this->text` because the parameter has been moved from.
Line::Line(IntSpan record, const Segments& segments, std::string text, bool fed, const Ints& audience,
           const chronicle::Composition* told)
    : record(record),
      segments(segments),
      text(std::move(text)),
      fed(fed),
      audience(audience),
      english(typography::spaced()),
      slot(record.size() > RecordCell::time ? record[RecordCell::time] : 0),
      type(record.size() > RecordCell::type ? withoutParty(record[RecordCell::type]) : 0),
      words(wordsWithoutNames(segments)),
      afterDate(withoutDate(slot, this->text)),
      told_(told) {
    for (std::size_t at = 0; told && at < told->notes.size(); ++at) {
        if (told->notes[at].host) hosts_.insert(at);
    }
}

const person* Line::personAt(int position) const {
    return position >= 0 && position < std::ssize(record) ? dns::persons.find(record[position]) : nullptr;
}

int Line::ageAt(int position) const {
    const person* p = personAt(position);
    return p ? p->age() : -1;
}

int Line::part() const { return dns::gettimenum(slot); }

int Line::month() const { return slot < 1 ? 0 : dns::getmonthnum(slot); }

// The search through `ids` keeps first-appearance order: names 7, 3, 7 give 7, 3.
std::vector<int> Line::named() const {
    std::vector<int> ids;
    for (const Segment& segment : segments) {
        if (segment.isName() && dns::persons.contains(*segment.person) &&
            std::ranges::find(ids, *segment.person) == ids.end())
            ids.push_back(*segment.person);
    }
    return ids;
}

bool Line::names(int id) const {
    // A segment without a person holds an empty optional, which equals no id.
    return std::ranges::any_of(segments, [id](const Segment& segment) { return segment.person == id; });
}

const std::set<std::size_t>& Line::hosts() const { return hosts_; }

int Line::titleCodeOf(int id) const {
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].person != id) continue;
        return told_ && at < told_->notes.size() ? told_->notes[at].title : 0;
    }
    return -1;
}

// The view points into the composer's note, not a copy.
std::string_view Line::kinWordBefore(std::size_t at) const {
    return told_ && at < told_->notes.size() ? std::string_view(told_->notes[at].kinWord) : std::string_view();
}

bool Line::readKey(std::string_view key) const {
    return told_ && std::ranges::find(told_->keys, key) != told_->keys.end();
}

const chronicle::Row* Line::row() const { return told_ ? told_->row : nullptr; }

const std::vector<std::string>& Line::keysRead() const {
    // Static, so the returned reference stays valid.
    static const std::vector<std::string> none;
    return told_ ? told_->keys : none;
}

const std::string& Line::shape() const {
    // Computed on first use and kept; later changes to the segments would not show.
    if (!shape_) shape_ = shapeOf(slot, segments);
    return *shape_;
}

const std::string& Line::frame() const {
    if (!frame_) frame_ = frameOf(record, segments);
    return *frame_;
}

} // namespace proofreading
