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

int dayOf(int slot) { return slot < 1 ? -1 : (slot - 1) / slotsPerDay; }

Line::Line(IntSpan record, const Segments& segments, std::string text, bool fed, const Ints& audience)
    : record(record),
      segments(segments),
      text(std::move(text)),
      fed(fed),
      audience(audience),
      english(typography::spaced()),
      slot(record.size() > RecordCell::time ? record[RecordCell::time] : 0),
      type(record.size() > RecordCell::type ? withoutParty(record[RecordCell::type]) : 0),
      words(wordsWithoutNames(segments)),
      afterDate(withoutDate(slot, this->text)) {}

const person* Line::personAt(int position) const {
    return position >= 0 && position < std::ssize(record) ? dns::persons.find(record[position]) : nullptr;
}

int Line::ageAt(int position) const {
    const person* p = personAt(position);
    return p ? p->age() : -1;
}

int Line::part() const { return dns::gettimenum(slot); }

int Line::month() const { return slot < 1 ? 0 : dns::getmonthnum(slot); }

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
    return std::ranges::any_of(segments, [id](const Segment& segment) { return segment.person == id; });
}

namespace {

std::set<std::size_t> hostsInOccasions(IntSpan record, const Segments& line) {
    std::set<std::size_t> hosts;
    if (record.size() < 4) return hosts;
    const chronicle::Composer composer(record, /*ispast=*/false);
    const auto rows = chronicle::rowsOf(withoutParty(record[RecordCell::type]));
    const auto row = std::ranges::find_if(rows, [&](const chronicle::Row& each) { return composer.applies(each); });
    if (row == rows.end()) return hosts;
    for (const auto& pieces : row->segments) {
        for (const chronicle::Term& piece : pieces) {
            if (piece.op != chronicle::Op::reapply2s) continue;
            const int kind = composer.number(piece.args[1]);
            const std::string& party = chronicle::occasionName(kind, composer.partOfDay(), /*hosted=*/true);
            const int host = composer.number(piece.args[3]);
            // English names the party first where the host's title holds a possessive, and a wedding always: "the
            // wine party of the Governor's son Guo Xiujun", "the wedding feast given by Gu Shouzhuo".
            for (const char* key : {"partyof", "givenby"}) {
                const std::string* of = dns::af.find(key);
                const std::string partyFirst = !of || of->empty() ? std::string() : typography::join(party, *of);
                for (std::size_t at = 1; at < line.size() && !partyFirst.empty(); ++at) {
                    if (line[at].person == host && !line[at - 1].isName() &&
                        line[at - 1].text.find(partyFirst) != std::string::npos)
                        hosts.insert(at);
                }
            }
            for (std::size_t at = 0; at + 1 < line.size(); ++at) {
                if (line[at].person != host || line[at + 1].isName()) continue;
                std::string_view after = line[at + 1].text;
                for (const char* word : {"de", "reapply3s", "reapply3s1", "reapply3s2"}) {
                    if (!after.starts_with(textOf(word))) continue;
                    std::string_view rest = after.substr(textOf(word).size());
                    while (rest.starts_with(' ')) rest.remove_prefix(1);
                    if (rest.starts_with(party)) hosts.insert(at);
                }
            }
        }
    }
    return hosts;
}

} // namespace

const std::set<std::size_t>& Line::hosts() const {
    if (!hosts_) hosts_ = hostsInOccasions(record, segments);
    return *hosts_;
}

const std::string& Line::shape() const {
    if (!shape_) shape_ = shapeOf(slot, segments);
    return *shape_;
}

const std::string& Line::frame() const {
    if (!frame_) frame_ = frameOf(record, segments);
    return *frame_;
}

} // namespace proofreading
