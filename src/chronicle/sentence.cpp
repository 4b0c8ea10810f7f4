#include "chronicle/sentence.h"

#include <algorithm>
#include <set>

#include "base/ints.h"
#include "offices/titles.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"

namespace chronicle {
namespace {

/// Stands for a name's letters in deciding on blanks.
constexpr std::string_view anyName = "A";

/// A Chinese date closed up to be read inside a sentence: the blanks that set the year, the day and the hour apart at
/// the head of a line go, and so does the one after the hour. A blank beside a letter of an era name typed in another
/// script stays.
std::string closedUp(std::string_view date) {
    const auto isHan = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    std::string closed;
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool last = i + 1 == date.size();
        if (date[i] == ' ' && (last || closed.empty() || (isHan(closed.back()) && isHan(date[i + 1])))) continue;
        closed += date[i];
    }
    return closed;
}

/// Whether `text` ends inside a noun phrase that an article has opened: "the", or "the ailing". A fragment puts only
/// a word that qualifies the person there, so a title that brings an article of its own must drop it ("the ailing
/// page Li Wei", never "the ailing the page Li Wei").
bool endsInOpenNounPhrase(std::string_view text) {
    const std::string& the = dns::af["articlethe"];
    const std::string& a = dns::af["articlea"];
    if (the.empty()) return false;
    const auto lastWord = [&text] {
        while (text.ends_with(' ')) text.remove_suffix(1);
        const std::size_t blank = text.rfind(' ');
        const std::string_view word = blank == text.npos ? text : text.substr(blank + 1);
        text.remove_suffix(word.size());
        return word;
    };
    const std::string_view last = lastWord(), before = lastWord();
    const auto isArticle = [&](std::string_view word) { return word == the || word == a; };
    return isArticle(last) || (isArticle(before) && last.find_first_of(",;:") == std::string_view::npos);
}

/// Whether a piece is the word that says an act comes back ("again", "once more").
bool isAgain(std::string_view words) {
    return !words.empty() && (words == dns::af["again1"] || words == dns::af["again1_1"]);
}

/// The auxiliary that opens `words` where "again" must follow it in English: "was again allowed", "had once more
/// brought". A composition sets "again" before the verb, which is where Chinese wants it (又获准); before "had" as
/// a verb in its own right ("had the servant keep watch", "had an hour to spare") it reads well and stays. Empty
/// where no auxiliary opens the words.
std::string_view auxiliaryBeforeAgain(std::string_view words) {
    static constexpr std::string_view irregular[] = {
        "been", "begun", "brought", "come", "done", "found", "got",   "gone", "heard", "held", "kept",
        "laid", "led",   "left",    "lost", "made", "met",   "paid",  "put",  "read",  "run",  "said",
        "sat",  "seen",  "sent",    "set",  "sold", "spent", "taken", "told", "won"};
    static constexpr std::string_view endings[] = {"ed", "en", "wn", "ne", "ught", "pt", "lt"};
    const std::size_t blank = words.find(' ');
    if (blank == words.npos) return {};
    const std::string_view verb = words.substr(0, blank);
    std::string_view next = words.substr(blank + 1);
    next = next.substr(0, next.find_first_of(" ,;"));
    if (verb == "was" || verb == "were") return next == "not" || next == "never" ? std::string_view{} : verb;
    if (verb != "had") return {};
    const bool participle = std::ranges::find(irregular, next) != std::end(irregular) ||
                            std::ranges::any_of(endings, [&](std::string_view end) { return next.ends_with(end); });
    return participle ? verb : std::string_view{};
}

/// Below this age a calling's status is worn as a child's.
constexpr int childhoodEnds = 16;
/// From this age a servant's child is in service.
constexpr int serviceBegins = 12;

} // namespace

bool isTradesChild(int titleCode, int age) {
    if (age >= childhoodEnds || !oneOf(titleCode, {Office::merchant, Office::servant})) return false;
    return titleCode != Office::servant || age < serviceBegins;
}

std::string titleFor(int titleCode, const person* p, int age) {
    if (p && age < childhoodEnds && oneOf(titleCode, {Office::merchant, Office::servant}))
        return textOf(isTradesChild(titleCode, age) ? "jobchild" : "jobyoung", titleCode, "_", p->sex());
    // A calling is a common noun, not an office: English wants "the singer Yun Ying", where an office stands bare
    // ("Minister Li Wei").
    if (const std::string* calling = dns::af.find(keyOf("jobcalling", titleCode))) return *calling;
    // A province has several prefects and magistrates at once; each is named by his seat, which his title words name.
    if (p && dns::hasSeats(titleCode)) return dns::seatedPost(titleCode, p->hjob0, p->hjob1);
    return dns::rejobints(titleCode);
}

Sentence& Sentence::text(std::string_view words) {
    // A name that ends in 和 takes 与 as the word for "and": "宋清和与妻" rather than "宋清和和妻".
    constexpr std::string_view he = "和", yu = "与";
    std::string joined;
    if (afterName_ && !typography::spaced() && lastName_.ends_with(he) && words.starts_with(he)) {
        joined = std::string(yu) + std::string(words.substr(he.size()));
        words = joined;
    }
    if (!open_) segments_.emplace_back("");
    open_ = true;
    afterName_ = false;
    pending_.reset();
    titled_ = false;
    if (words.empty()) return *this;
    // Words between a title and the name take the title from it.
    pendingTitle_ = 0;

    std::string& segment = segments_.back().text;
    std::string reordered;
    if (againAt_ && *againAt_ <= segment.size() && typography::spaced()) {
        if (const std::string_view auxiliary = auxiliaryBeforeAgain(words); !auxiliary.empty()) {
            const std::string again = last_;
            segment.erase(*againAt_);
            last_ = beforeAgain_;
            reordered = std::string(auxiliary) + ' ' + again + std::string(words.substr(auxiliary.size()));
            words = reordered;
        }
    }
    againAt_.reset();
    const bool again = !capitalDue_ && typography::spaced() && isAgain(words);
    if (again) {
        againAt_ = segment.size();
        beforeAgain_ = last_;
    }
    if (typography::needsBlank(last_, words)) segment += ' ';
    last_ = capitalDue_ ? typography::capitalised(std::string(words)) : words;
    segment += last_;
    capitalDue_ = false;
    return *this;
}

Sentence& Sentence::date(std::string_view words) {
    const bool opensLine = last_.empty();
    // Within an English sentence a comma may follow the date.
    if (!opensLine && typography::spaced() && words.ends_with(' ')) words.remove_suffix(1);
    if (!opensLine && !typography::spaced()) {
        text(closedUp(words));
    } else {
        text(words);
    }
    if (opensLine && segments_.size() == 1) dateEnds_ = segments_.back().text.size();
    capitalDue_ = opensLine;
    return *this;
}

Sentence& Sentence::opening(std::string_view words) {
    text(words);
    capitalDue_ = false;
    return *this;
}

Sentence& Sentence::title(std::string_view words, int code, Apposition how) {
    joinToPreviousName();
    const std::string article = dns::af["articlethe"] + ' ';
    if (!segments_.empty() && !segments_.back().isName() && words.starts_with(article) &&
        endsInOpenNounPhrase(segments_.back().text)) {
        words.remove_prefix(article.size());
    }
    const std::size_t from = open_ && !segments_.empty() ? segments_.back().text.size() : 0;
    text(words);
    titled_ = !words.empty();
    if (titled_) markTitle(from, std::move(how));
    // The code stays with the name even where its words were left off, a relative's kin word going before the
    // name instead: it is still the title by which the row styled the person.
    pendingTitle_ = code;
    return *this;
}

Sentence& Sentence::kin(std::string_view words, Apposition how) {
    const std::size_t from = open_ && !segments_.empty() ? segments_.back().text.size() : 0;
    text(words);
    if (!words.empty()) markTitle(from, std::move(how));
    return *this;
}

void Sentence::markTitle(std::size_t from, Apposition how) {
    if (how.kind == Apposition::Kind::bare) return;
    pending_ = Apposed{segments_.size() - 1, from, 0, std::move(how)};
}

Sentence& Sentence::shownName(int id, std::string_view shown, std::string_view title) {
    // The title written just before goes with the name that the words replace.
    if (!segments_.empty() && !segments_.back().isName() && !title.empty()) {
        std::string& segment = segments_.back().text;
        std::size_t end = segment.size();
        while (end > 0 && segment[end - 1] == ' ') --end;
        if (std::string_view(segment).substr(0, end).ends_with(title)) {
            segment.erase(end - title.size());
            last_ = segment.empty() ? std::string() : segment.substr(segment.size() - 1);
        }
    }
    name(id);
    segments_.back().text = std::string(shown);
    return *this;
}

Sentence& Sentence::name(int id) {
    const bool shows = id >= 1;
    if (pending_ && shows && pending_->segment + 1 == segments_.size() && !segments_.back().isName()) {
        pending_->name = segments_.size();
        apposed_.push_back(*std::move(pending_));
    }
    pending_.reset();
    if (shows) {
        joinToPreviousName();
        lastName_ = names ? names(id) : std::string();
        titled_ = false;
        if (typography::needsBlank(last_, anyName)) {
            if (segments_.back().isName()) segments_.emplace_back("");
            segments_.back().text += ' ';
        }
        last_ = anyName;
        capitalDue_ = false;
        afterName_ = true;
    }
    if (pendingTitle_ != 0) titleCodes_.emplace_back(segments_.size(), pendingTitle_);
    pendingTitle_ = 0;
    segments_.push_back(Segment::name(id));
    return cut();
}

int Sentence::titleCodeAt(std::size_t index) const {
    const auto found = std::ranges::find(titleCodes_, index, &std::pair<std::size_t, int>::first);
    return found != titleCodes_.end() ? found->second : 0;
}

Sentence& Sentence::titled(int titleCode, int id) {
    if (titles) {
        TitleWords words = titles(titleCode, id);
        if (words.apposition.kind == Apposition::Kind::shown)
            return title(words.words, titleCode).shownName(id, words.apposition.words, words.words);
        return title(words.words, titleCode, std::move(words.apposition)).name(id);
    }
    const person* p = dns::persons.find(id);
    return title(titleFor(titleCode, p, p ? p->age() : childhoodEnds), titleCode).name(id);
}

Sentence& Sentence::cut() {
    open_ = false;
    againAt_.reset();
    return *this;
}

Sentence& Sentence::aside(std::size_t first) {
    asides_.emplace_back(first, segments_.size());
    return *this;
}

bool Sentence::inAside(std::size_t index) const {
    return std::ranges::any_of(asides_,
                               [index](const auto& span) { return index >= span.first && index < span.second; });
}

namespace {

/// Whether `text` opens with a mark that closes or parts a clause, after which no comma is wanted.
bool opensWithAMark(std::string_view text) {
    return !text.empty() && std::string_view(",;:.!?)").find(text.front()) != std::string_view::npos;
}

/// Whether `text` ends in an article or a word that qualifies the kin word after it ("the ailing mother", "a late
/// husband", "little brother"): the noun is opened already, and no word of whose can go before it.
bool endsInAQualifier(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    const std::string_view last = text.substr(text.rfind(' ') == text.npos ? 0 : text.rfind(' ') + 1);
    if (last == dns::af["articlethe"] || last == dns::af["articlea"]) return true;
    constexpr std::string_view qualifiers[] = {"ailing", "renowned", "little", "late",         "new",
                                               "foster", "supposed", "newly",  "acknowledged", "no"};
    return std::ranges::find(qualifiers, last) != std::end(qualifiers);
}

/// Whether the words before a kin word already say whose relative it is: "Li Wei's", "her", "their".
bool saysWhose(std::string_view before) {
    while (before.ends_with(' ')) before.remove_suffix(1);
    if (before.ends_with("'s") || before.ends_with("s'")) return true;
    for (const std::string_view word : {"his", "her", "their", "its", "own"}) {
        if (before == word || (before.ends_with(word) && before[before.size() - word.size() - 1] == ' ')) return true;
    }
    return false;
}

} // namespace

std::set<std::size_t> Sentence::namesInALongList() const {
    // Two names are listed where only a comma parts them, and maybe the title of the second.
    const auto joins = [this](std::size_t at) {
        if (at == 0 || at + 1 >= segments_.size() || segments_[at].isName() || !segments_[at - 1].isName() ||
            !segments_[at + 1].isName())
            return false;
        const std::string& text = segments_[at].text;
        const std::size_t comma = text.find_first_not_of(' ');
        if (comma == std::string::npos || text[comma] != ',') return false;
        if (text.find_first_not_of(' ', comma + 1) == std::string::npos) return true;
        return std::ranges::any_of(
            apposed_, [&](const Apposed& apposed) { return apposed.segment == at && apposed.from == comma + 1; });
    };
    std::set<std::size_t> listed;
    for (std::size_t first = 0; first < segments_.size(); ++first) {
        if (!segments_[first].isName() || (first > 0 && joins(first - 1))) continue;
        std::size_t last = first;
        while (joins(last + 1)) last += 2;
        // Three or more: "Gu Yaolu, the Vice-Minister's daughter Huang Lanhuan, the Adviser's daughter Zheng Shuyi".
        if (last >= first + 4) {
            for (std::size_t at = first; at <= last; at += 2) listed.insert(at);
        }
    }
    return listed;
}

Segments Sentence::told() const {
    if (apposed_.empty() || !typography::spaced()) return segments_;
    Segments line = segments_;
    const std::string& possessive = dns::af["de"];
    const std::set<std::size_t> listed = namesInALongList();
    // From the last to the first, so that words set after one name do not move the places noted for those before it.
    for (auto each = apposed_.rbegin(); each != apposed_.rend(); ++each) {
        const Apposed& apposed = *each;
        std::string& before = line[apposed.segment].text;
        if (apposed.from > before.size()) continue;
        Segment* after = apposed.name + 1 < line.size() ? &line[apposed.name + 1] : nullptr;
        if (after && after->isName()) continue;
        const std::string_view next = after ? std::string_view(after->text) : std::string_view();
        // Before "'s" the name stays run into its words: "at her husband Ji Changxin's banquet".
        const bool owned = !possessive.empty() && (next.starts_with(possessive) || next.starts_with('\''));
        const bool runsOn = !next.empty() && !opensWithAMark(next);
        // In a list of names parted by commas, more commas would run one person into the next.
        if (listed.contains(apposed.name)) continue;
        std::string words = before.substr(apposed.from);
        const std::size_t lead = words.find_first_not_of(' ');
        if (lead == std::string::npos) continue;
        const std::string blank = words.substr(0, lead);
        words = words.substr(lead);
        while (words.ends_with(' ')) words.pop_back();
        if (apposed.how.kind == Apposition::Kind::kin) {
            // A kin word that opens the line says nobody's: the reader takes it as the page's own.
            const std::string_view said = std::string_view(before).substr(0, apposed.from);
            const bool opens = said.size() <= dateEnds_ && apposed.segment == 0;
            const bool whose = saysWhose(said) || saysWhose(words.substr(0, words.find(' ')));
            if (opens && !whose) continue;
            // "the ailing mother", "a late husband": the words before have opened the noun, which takes no "her".
            const bool opened = endsInAQualifier(said);
            // Without a word of whose, the commas would leave the kin word nobody's: "Since father, Jin Shaoze, …".
            if (!whose && !opened && apposed.how.words.empty()) continue;
            std::string kin = whose || opened ? words : apposed.how.words + ' ' + words;
            if (!owned) kin += ',';
            before = before.substr(0, apposed.from) + blank + kin + ' ';
            if (!owned && runsOn) after->text.insert(0, ",");
            continue;
        }
        if (apposed.how.kind != Apposition::Kind::after || owned || apposed.how.words.empty()) continue;
        before.erase(apposed.from);
        before += blank;
        if (!before.empty() && typography::needsBlank(before, "A")) before += ' ';
        const std::string set = ", " + apposed.how.words + (runsOn ? "," : "");
        if (after) {
            after->text.insert(0, set);
        } else {
            line.emplace_back(set);
        }
    }
    return line;
}

void Sentence::joinToPreviousName() {
    if (afterName_ && typography::spaced()) text(dns::af["he"]);
}

} // namespace chronicle
