#include "sim/faults_tellings.h"

#include <cctype>
#include <string>

#include "characters/kin.h"
#include "state/event_bands.h"
#include "state/events/births_and_identities.h"
#include "state/events/lesson_notices.h"
#include "state/events/party_incidents.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/skills.h"

namespace sim {
namespace {

int argument(IntSpan record, std::size_t cell) { return cell < record.size() ? record[cell] : -1; }

bool holds(std::string_view text, const char* key) {
    if (!dns::af.contains(key)) return false;
    const std::string& words = textOf(key);
    return !words.empty() && text.find(words) != std::string_view::npos;
}

/// A lesson in dance, sword or riding told with the words for sitting over a subject.
bool sitsOverABodilyArt(int type, IntSpan record, std::string_view text) {
    const int skill = argument(record, 6);
    return type == Event::lessonHeld &&
           (skill == Skill::dance || skill == Skill::martialArts || skill == Skill::riding) &&
           holds(text, "eventt32562") && holds(text, "eventt32563");
}

/// One's own parent, child, sibling or spouse presented to someone as a friend.
bool presentsKinAsAFriend(int type, IntSpan record, std::string_view text) {
    if (type != Event::introducesFriend || text.find("a friend") == std::string_view::npos) return false;
    const person* presenter = dns::persons.find(argument(record, 5));
    const person* presented = dns::persons.find(argument(record, 12));
    return presenter && presented && closeKinRelation(*presenter, *presented) >= 0;
}

/// "the ailing the Censor's daughter X": a word for the person's state, then a title borrowed from someone else,
/// so that the word reads as the lender's.
bool statesTheLender(const Segments& line) {
    static constexpr std::string_view states[] = {"ailing ", "passing ", "病中的", "路过的"};
    bool open = false;
    for (const Segment& segment : line) {
        if (segment.isName()) {
            open = false;
            continue;
        }
        const std::string_view text = segment.text;
        std::size_t from = std::string_view::npos;
        for (const std::string_view state : states) {
            if (const std::size_t at = text.rfind(state); at != text.npos) from = at + state.size();
        }
        const std::string_view after = from != text.npos ? text.substr(from) : open ? text : std::string_view();
        if (from != text.npos) open = true;
        if (open &&
            (after.find("'s ") != after.npos || after.find("' ") != after.npos || after.find("之") != after.npos))
            return true;
    }
    return false;
}

/// "a mere Singer": a common noun after "a mere" keeps its lower case.
bool capitalisesAfterMere(std::string_view text) {
    for (std::size_t at = text.find("a mere "); at != text.npos; at = text.find("a mere ", at + 1)) {
        const std::size_t next = at + 7;
        if (next < text.size() && std::isupper(static_cast<unsigned char>(text[next]))) return true;
    }
    return false;
}

} // namespace

void countTellingFaults(IntSpan record, const Segments& line, std::string_view text, Counts& faults) {
    if (record.size() <= RecordCell::type) return;
    const int type = withoutParty(record[RecordCell::type]);
    if (sitsOverABodilyArt(type, record, text)) ++faults["an art of the body sat over at a lesson"];
    if (presentsKinAsAFriend(type, record, text)) ++faults["one's own kin presented as a friend"];
    if (statesTheLender(line)) ++faults["a word of state before a borrowed title"];
    if (capitalisesAfterMere(text)) ++faults["a calling capitalised after a mere"];
    // The record says only that the birth came while the mother was out of the house.
    if (type == Event::givesBirth && text.find("far from home") != std::string_view::npos)
        ++faults["a birth away from the house told as far from home"];
}

} // namespace sim
