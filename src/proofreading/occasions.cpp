// What a reader stumbles on in the occasions, dates and tellings of a line: a funeral told without its dead or with a
// feast's merriment, a party with a host spoken of as the one festival of its name, a date spelled out in the middle of
// a sentence, a line from before the game with a date, someone named three times, a telling whose words do not fit what
// the record holds, and the phrases that read wrongly wherever they stand.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "characters/kin.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/births_and_identities.h"
#include "state/events/lesson_notices.h"
#include "state/events/misfortunes.h"
#include "state/events/party_incidents.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/parties.h"
#include "state/vocabulary/skills.h"

namespace proofreading {
namespace {

/// A party held keeps its kind at 4 and the one it is for at 8.
constexpr int kindCell = 4, honouredCell = 8;

bool tellsOfAFuneral(const Line& line) { return line.says(textOf("apply2", PartyKind::funeral, "0")); }

/// The phrases that read wrongly wherever they stand, each counted under the class that its note names.
class WrongPhrases : public Watch {
public:
    void read(const Line& line, Tally& tally) override {
        // A line that holds two phrases of one class counts once.
        std::set<std::string_view> found;
        static const auto& list = phraseList("wrong", "wrong phrases");
        for (const Phrase& phrase : list) {
            if (holds(line.words, phrase.words)) found.insert(phrase.note);
        }
        for (const std::string_view name : found) tally.count(line, name);
    }
};

} // namespace

bool aFuneralOfNobody(const Line& line) {
    return line.type == Event::partyHeld && line.cell(kindCell) == PartyKind::funeral && line.cell(honouredCell) >= 1 &&
           !line.names(line.cell(honouredCell));
}

/// A party with a host that is spoken of as if it were the one festival of its name.
bool aHostedPartyAsTheFestival(const Line& line) {
    using namespace PartyKind;
    const int kind = line.cell(kindCell);
    if (line.type != Event::partyHeld || !line.english || !oneOf(kind, {flowerViewing, poetry, revel, privateFeast}))
        return false;
    return line.says(textOf("articlethe") + " " + textOf("apply2", kind, "0"));
}

/// A relative learns of a death, told as opening on a kin word with no one to be kin to.
bool aDeathOpenedByABareKinWord(const Line& line) {
    const Segments& segments = line.segments;
    if (line.type != Event::kinMourns || segments.size() < 2 || !segments[1].isName() ||
        *segments[1].person != line.cell(5))
        return false;
    const std::string date = dns::gettimes(line.slot, true, true, false);
    std::string opening = segments[0].text;
    if (opening.starts_with(date)) opening.erase(0, date.size());
    return !line.text.empty() && lowered(std::string(trimmedEnd(opening))) == lowered(textOf("srela", line.cell(4)));
}

/// Someone at a party shields a beloved from an assassin: the rescuer at 5 and the target at 7 are one.
bool theTargetAsTheRescuer(const Line& line) {
    return line.type == Event::shieldsBeloved && line.cell(5) == line.cell(7);
}

/// Words of a feast in a line that tells of a funeral.
bool aFuneralWithAFeastsWords(const Line& line) {
    static const auto& feasting = phrases("occasions", "words of a feast");
    return tellsOfAFuneral(line) && holdsAny(lowered(line.text), feasting);
}

/// A funeral told with what belongs at a party: jokes and laughter, courting and love at first sight, the mourners
/// "invited" to it, or bickering and blows told as they would be at a feast. Mourners who fall out in hushed voices
/// before the coffin are told as mourners.
bool aFuneralAsAParty(const Line& line) {
    static const auto& merriment = phrases("occasions", "merriment");
    static const auto& strife = phrases("occasions", "strife");
    static const auto& mourners = phrases("occasions", "among mourners");
    if (!tellsOfAFuneral(line)) return false;
    const std::string text = lowered(line.text);
    return holdsAny(text, merriment) || (holdsAny(text, strife) && !holdsAny(text, mourners));
}

/// The host's household (主家) admiring, excusing or sending off where the one who acts is the party's host or the
/// host's close kin: a gift at one's own child's feast that "主家爱不释手".
bool theHostsHouseholdAsAnother(const Line& line) {
    static const auto& household = phrases("occasions", "the host's household");
    if (line.english || !holdsAny(line.words, household)) return false;
    const std::vector<int> named = line.named();
    if (named.empty()) return false;
    const person& subject = who(named.front());
    return std::ranges::any_of(line.hosts(), [&](std::size_t at) {
        const person* host = dns::persons.find(*line.segments[at].person);
        return host && (host == &subject || closeKinRelation(subject, *host) >= 0);
    });
}

/// A second date written out inside the sentence: "announced a feast for Yongan 2, 3/23, morning".
bool aDateInsideTheSentence(const Line& line) {
    const std::string words = line.slot >= 1 ? line.afterDate : line.text;
    if (line.english) {
        for (std::size_t at = words.find('/'); at != words.npos; at = words.find('/', at + 1)) {
            if (at > 0 && at + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[at - 1])) &&
                std::isdigit(static_cast<unsigned char>(words[at + 1])))
                return true;
        }
        return false;
    }
    const std::string year = dns::af["date1"], month = dns::af["date2"];
    const auto atYear = words.find(year);
    return !year.empty() && atYear != words.npos && words.find(month, atYear) != words.npos &&
           words.find(month, atYear) < atYear + 4 * 3 + year.size();
}

bool aNameThrice(const Line& line) {
    std::map<int, int> times;
    for (const Segment& segment : line.segments) {
        if (segment.isName() && *segment.person >= 1 && ++times[*segment.person] == 3) return true;
    }
    return false;
}

/// A line about the world before the game that bears the date of the game's first day.
bool datesTheBackstory(const Line& line) {
    return line.slot < 1 && !line.segments.front().isName() &&
           line.segments.front().text.starts_with(dns::gettimes(line.slot, /*withtime=*/false, false, false));
}

/// A line about the world before the game whose opening words do not run on into its sentence: "Before these annals
/// With no one to host…" or "Before these annals The Minister's wife…", which read as a heading and a new sentence.
bool breaksTheBackstorySentence(const Line& line) {
    if (line.slot >= 1 || line.segments.front().isName()) return false;
    const std::string& opening = dns::af["beforethegame"];
    const std::string_view text = line.segments.front().text;
    if (opening.empty() || !text.starts_with(opening)) return false;
    if (!opening.ends_with(",") && !opening.ends_with("，")) return true;
    // Words that begin a sentence but never a title or a name.
    std::string_view rest = text.substr(opening.size());
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    const std::string_view word = rest.substr(0, rest.find_first_of(" ,"));
    for (const std::string_view capital : {"The", "With", "A", "An", "At", "In", "On", "When", "After"}) {
        if (word == capital) return true;
    }
    return false;
}

/// A lesson in dance, sword or riding told with the words for sitting over a subject.
bool sitsOverABodilyArt(const Line& line) {
    const int skill = line.cell(6);
    return line.type == Event::lessonHeld && oneOf(skill, {Skill::dance, Skill::martialArts, Skill::riding}) &&
           line.readKey("eventt32562") && line.readKey("eventt32563");
}

/// One's own parent, child, sibling or spouse presented to someone as a friend.
bool presentsKinAsAFriend(const Line& line) {
    if (line.type != Event::introducesFriend || !line.says("a friend")) return false;
    const person* presenter = line.personAt(5);
    const person* presented = line.personAt(12);
    return presenter && presented && closeKinRelation(*presenter, *presented) >= 0;
}

/// The record says only that the birth came while the mother was out of the house.
bool aBirthFarFromHome(const Line& line) { return line.type == Event::givesBirth && line.says("far from home"); }

std::unique_ptr<Watch> wrongPhrases() { return std::make_unique<WrongPhrases>(); }

/// Someone presented to another at a funeral, as at a party.
bool anIntroductionAtAFuneral(const Line& line) {
    static const auto& presenting = phrases("occasions", "introductions");
    return tellsOfAFuneral(line) && holdsAny(lowered(line.text), presenting);
}

/// A wedding feast named by a host who is not the one wed, as if it were theirs: "at husband Gu Shouzhuo's wedding
/// feast".
bool aWeddingAsTheHostsOwn(const Line& line) {
    if (!line.english) return false;
    const std::string owned = textOf("de") + " " + textOf("apply2", PartyKind::wedding, "0");
    for (const std::size_t host : line.hosts()) {
        if (host + 1 < line.segments.size() && line.segments[host + 1].text.starts_with(owned)) return true;
    }
    return false;
}

} // namespace proofreading
