#include "sim/reading.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "chronicle/sentence.h"
#include "offices/titles.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/parties.h"

namespace sim {
namespace {

/// The parts of a day that a phrase can be said in, as bits of `DayPart`.
constexpr int morning = 1 << DayPart::morning, noon = 1 << DayPart::noon, evening = 1 << DayPart::evening;

struct TimePhrase {
    std::string_view words;
    int fits;
};

/// Phrases that set a scene in a part of day. Those of a night may also close at the next morning.
constexpr TimePhrase englishTimes[] = {
    {"morning mirror", morning},
    {"at first light", morning},
    {"rose early", morning},
    {"came early to greet", morning},
    {"rose before dawn", morning},
    {"morning prayers", morning},
    {"morning greetings", morning},
    {"all afternoon", noon},
    {"late at night", evening},
    {"night market", evening},
    {"after dark", evening},
    {"that evening", evening},
    {"evening's", evening},
    {"tonight", evening},
    {"dead of night", evening},
    {"until midnight", evening},
    {"by the lamp", evening},
    {"lamp left burning", evening},
    {"supper", evening},
    {"lamps were put out", evening},
    {"dinner", noon | evening},
    {"count the stars", evening},
    {"night round", evening},
    {"until the candles failed", evening | morning},
    {"half the night", evening},
    {"by night", evening},
    {"until the lamps were lit", noon | evening},
    {"all night", evening | morning},
    {"through the night", evening | morning},
    {"until dawn", evening | morning},
    {"until daybreak", evening | morning},
    {"until morning", evening | morning},
};
constexpr TimePhrase chineseTimes[] = {
    {"清早", morning},           {"一早", morning},           {"一大早", morning},
    {"天不亮", morning},         {"早课", morning},           {"一下午", noon},
    {"深夜", evening},           {"夜市", evening},           {"入夜", evening},
    {"趁夜", evening},           {"半夜", evening},           {"夜里", evening},
    {"夜深", evening},           {"今夜", evening},           {"巡夜", evening},
    {"灯下", evening},           {"一盏灯", evening},         {"晚饭", evening},
    {"数星星", evening},         {"良宵", evening},           {"掌灯", noon | evening},
    {"连夜", evening | morning}, {"一夜", evening | morning}, {"整夜", evening | morning},
    {"彻夜", evening | morning}, {"天亮", evening | morning}, {"天明", evening | morning},
    {"放风筝", morning | noon},  {"爬树", morning | noon},    {"踏青", morning | noon},
    {"围猎", morning | noon},    {"日影西斜", noon},          {"逛了半日", morning | noon},
};
/// Out of doors or in the sun, by daylight only.
constexpr std::string_view byDaylight[] = {
    "半日闲",     "蹴鞠",     "纸鸢",     "风筝",     "登高望远",       "写生",   "赛马",       "跑马",       "遛马",
    "遛了几圈马", "练习骑射", "出城跑",   "骑马出城", "率众出城",       "垂钓",   "看云",       "半日的云",   "晒书",
    "晒太阳",     "采药",     "踢毽",     "荡秋千",   "荡了一会儿秋千", "放鹰",   "郊游",       "踏春",       "晌午",
    "艳阳",       "烈日",     "麻雀",     "阳光",     "日头",           "大白天", "上纵马献技", "求了一支签", "求签",
    "在朝堂上",   "廷议",     "在衙署里", "经筵",     "排起了长队",     "喂鱼",   "出门拜客"};
/// The morning sun and the morning meal.
constexpr std::string_view byMorning[] = {"朝阳", "晨光", "晨露", "早膳", "早饭"};
/// The sun going down.
constexpr std::string_view byLateDay[] = {"夕阳", "斜阳"};
/// The stars and the moon, lamps and candles, the bonfire, going to bed.
constexpr std::string_view afterDark[] = {"观星", "同观星象", "赏月", "月色", "月光", "秉烛", "夜谈", "夜宴",    "夜游",
                                          "夜话", "夜钓",     "夜读", "河灯", "篝火", "就寝", "熄灯", "烛火",    "挑灯",
                                          "灯光", "星空",     "繁星", "夜色", "夜风", "夜露", "夜半", "夜不能寐"};
/// The small hours, which may close at the next morning.
constexpr std::string_view throughTheNight[] = {"三更"};
/// Phrases that fit the same parts of day.
struct TimePhrases {
    std::span<const std::string_view> words;
    int fits;
};
/// What is done only by daylight and only after dark, by the parts of day it fits.
constexpr TimePhrases chineseActivities[] = {
    {byDaylight, morning | noon},         {byMorning, morning}, {byLateDay, noon | evening}, {afterDark, evening},
    {throughTheNight, evening | morning},
};
/// Phrases that hold a time word without setting the scene in it.
constexpr std::string_view timeless[] = {
    "night after night",
    "day and night",
    "morning and evening",
    "wedding night",
    "夜夜",
    "日夜",
    "晨昏",
    "一夜之间",
    "一夜白头",
    "夜光",
    "花烛夜",
    "新婚之夜",
    "一日一夜",
    "熬到天亮",
    "围猎后",
    "围猎归来",
    "准备举办围猎",
};

void eraseAll(std::string& text, std::string_view words) {
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at))
        text.erase(at, words.size());
}

std::string trimmed(std::string text) {
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    return text;
}

/// The words of a line after its date, without the dates it names inside and the phrases that only seem to tell
/// the time.
std::string wordsAfterDate(IntSpan record, const std::string& text) {
    std::string words = text;
    const std::string date = dns::gettimes(record[RecordCell::time], /*withtime=*/true, /*withblank=*/true,
                                           /*isnum=*/false);
    if (words.starts_with(date)) words.erase(0, date.size());
    for (int part = 0; part < slotsPerDay; ++part) {
        // A date named inside a sentence keeps its part of day: ", evening" or 日夜晚.
        eraseAll(words,
                 dns::af.get("typography.beforetime") + (typography::spaced() ? " " : "日") + textOf("time", part));
    }
    words = lowered(words);
    for (const std::string_view phrase : timeless) eraseAll(words, phrase);
    return words;
}

bool contradictsTime(IntSpan record, const std::string& text) {
    if (record[RecordCell::time] < 1) return false;
    const int part = 1 << dns::gettimenum(record[RecordCell::time]);
    const std::string words = wordsAfterDate(record, text);
    const auto contradicts = [&](std::span<const TimePhrase> phrases) {
        return std::ranges::any_of(phrases, [&](const TimePhrase& phrase) {
            return (phrase.fits & part) == 0 && words.find(phrase.words) != std::string::npos;
        });
    };
    if (typography::spaced()) return contradicts(englishTimes);
    return contradicts(chineseTimes) || std::ranges::any_of(chineseActivities, [&](const TimePhrases& group) {
               return (group.fits & part) == 0 && std::ranges::any_of(group.words, [&](const std::string_view phrase) {
                          return words.find(phrase) != std::string::npos;
                      });
           });
}

/// Phrases that set a scene in spring, the first three months.
constexpr std::string_view springScenes[] = {"spring fields", "view the blossoms", "踏青", "山寺赏花"};

bool contradictsSeason(IntSpan record, const std::string& text) {
    if (record[RecordCell::time] < 1 || dns::getmonthnum(record[RecordCell::time]) <= 3) return false;
    const std::string words = lowered(text);
    return std::ranges::any_of(springScenes, [&](std::string_view w) { return words.find(w) != std::string::npos; });
}

/// A title that only a grown-up can hold: an office, a post, a calling or a rank won in service. Pupils and students
/// are children's titles, and so are those that birth or kinship give.
bool isGrownUpsTitle(int code) {
    const auto within = [code](int low, int high) { return code >= low && code <= high; };
    return within(1, 178) || within(192, 2299) || within(3003, 3012) || within(3100, 3111) || within(4000, 4060);
}

/// Whether a name of the line is a child's with a grown-up's title before it. Titles stand in the record just before
/// the id they belong to.
bool titlesChildAsGrownUp(IntSpan record, const Segments& segments) {
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (!segments[i].isName() || segments[i - 1].isName()) continue;
        const int id = *segments[i].person;
        const person* p = dns::persons.find(id);
        if (!p || p->age() >= 16) continue;
        for (std::size_t cell = RecordCell::type + 2; cell < record.size(); ++cell) {
            if (record[cell] != id || !isGrownUpsTitle(record[cell - 1])) continue;
            try {
                const std::string title = dns::rejobints(record[cell - 1]);
                if (!title.empty() && trimmed(segments[i - 1].text).ends_with(title)) return true;
            } catch (const Failure&) {
                // A number that only looks like a title.
            }
        }
    }
    return false;
}

bool namesSomeoneThrice(const Segments& segments) {
    std::map<int, int> times;
    for (const Segment& segment : segments) {
        if (segment.isName() && *segment.person >= 1 && ++times[*segment.person] == 3) return true;
    }
    return false;
}

bool names(const Segments& segments, int id) {
    return std::ranges::any_of(segments, [id](const Segment& segment) { return segment.person == id; });
}

int cell(IntSpan record, int position) { return position < std::ssize(record) ? record[position] : 0; }

/// The party held, with the host at 6 and the one it is for at 8.
constexpr int partyHeld = 130, kindCell = 4, honouredCell = 8;
/// A relative learns of a death: the relation at 4 and the dead at 5.
constexpr int kinMourns = 231, relationCell = 4;
/// Someone at a party shields a beloved from an assassin: rescuer at 5, target at 7, beloved at 9.
constexpr int shieldsBeloved = 163;
/// An estate changes hands: the seller at 5, the buyer at 8.
constexpr int sellsEstate = 266;

bool isChild(int id) {
    const person* p = dns::persons.find(id);
    return p && !isAdult(*p);
}

/// A funeral told without its dead.
bool funeralOfNobody(IntSpan record, const Segments& segments) {
    return cell(record, kindCell) == PartyKind::funeral && cell(record, honouredCell) >= 1 &&
           !names(segments, cell(record, honouredCell));
}

/// A party with a host that is spoken of as if it were the one festival of its name.
bool partyWithFestivalsArticle(IntSpan record, const std::string& text) {
    using namespace PartyKind;
    const int kind = cell(record, kindCell);
    if (!typography::spaced() || !oneOf(kind, {flowerViewing, poetry, revel, privateFeast})) return false;
    return text.find(textOf("articlethe") + " " + textOf("apply2", kind, "0")) != std::string::npos;
}

/// A death that opens on a kin word with no one to be kin to.
bool deathOpensOnBareKinWord(IntSpan record, const Segments& segments, const std::string& text) {
    if (segments.size() < 2 || !segments[1].isName() || *segments[1].person != cell(record, 5)) return false;
    const std::string date = dns::gettimes(record[RecordCell::time], true, true, false);
    std::string opening = segments[0].text;
    if (opening.starts_with(date)) opening.erase(0, date.size());
    return !text.empty() && lowered(trimmed(opening)) == lowered(textOf("srela", cell(record, relationCell)));
}

/// Words of a feast in a line that tells of a funeral.
bool funeralAsFeast(const std::string& text) {
    static constexpr std::string_view feasting[] = {
        "understood each other well", "raised cup", "toast", "wine", "投机", "举杯", "对饮"};
    if (text.find(textOf("apply2", PartyKind::funeral, "0")) == std::string::npos) return false;
    const std::string words = lowered(text);
    return std::ranges::any_of(feasting, [&](std::string_view w) { return words.find(w) != std::string::npos; });
}

/// The sentence with its names and numbers left out, so that lines that differ only in them are the same.
std::string shapeOf(IntSpan record, const Segments& segments) {
    std::string shape;
    for (const Segment& segment : segments) shape += segment.isName() ? std::string("@") : segment.text;
    const std::string date = dns::gettimes(record[RecordCell::time], true, true, false);
    if (shape.starts_with(date)) shape.erase(0, date.size());
    std::erase_if(shape, [](char c) { return c >= '0' && c <= '9'; });
    return shape;
}

/// The words that name a person just before the name: the title the record gives the one at `id`, as the line
/// bears it. Empty where the words before the name do not end in it (a kin word stands there instead).
std::string titleBefore(IntSpan record, const std::string& words, int id) {
    const person* bearer = dns::persons.find(id);
    if (!bearer) return {};
    const std::string before = lowered(trimmed(words));
    for (std::size_t cell = RecordCell::firstArgument + 1; cell < record.size(); ++cell) {
        if (record[cell] != id) continue;
        try {
            const std::string title = lowered(chronicle::titleFor(record[cell - 1], bearer, bearer->age()));
            if (!title.empty() && before.ends_with(title)) return title;
        } catch (const Failure&) {
            // A number that only looks like a title.
        }
    }
    return {};
}

/// The numerals of Chinese amounts, which differ from gift to gift as digits do.
constexpr std::string_view chineseNumerals[] = {"零", "一", "二", "三", "四", "五", "六",
                                                "七", "八", "九", "十", "百", "千", "万"};

/// A line as a reader skimming a day of the feed takes it in: the sentence with its names, the titles just before
/// them and its numbers left out, so that a hundred guests who each "entered a gift in the book" read as one
/// sentence however their offices and amounts differ.
std::string frameOf(IntSpan record, const Segments& segments) {
    std::string frame;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].isName()) {
            frame += '@';
            continue;
        }
        std::string words = lowered(trimmed(segments[i].text));
        if (i + 1 < segments.size() && segments[i + 1].isName())
            words.resize(words.size() - titleBefore(record, words, *segments[i + 1].person).size());
        frame += words;
    }
    const std::string date = lowered(dns::gettimes(record[RecordCell::time], true, true, false));
    if (frame.starts_with(trimmed(date))) frame.erase(0, trimmed(date).size());
    std::erase_if(frame, [](char c) { return c >= '0' && c <= '9'; });
    for (const std::string_view numeral : chineseNumerals) {
        for (std::size_t at = frame.find(numeral); at != std::string::npos; at = frame.find(numeral, at))
            frame.erase(at, numeral.size());
    }
    return frame;
}

/// How a line opens, as the eye takes it in after the name that leads it: the words of its frame between its first
/// name and the next. Lines that open alike read alike whatever their endings.
std::string openingOf(const std::string& frame) {
    const std::size_t from = frame.find('@');
    if (from == std::string::npos) return frame;
    return frame.substr(from + 1, frame.find('@', from + 1) - from - 1);
}

int perMille(int part, int whole) { return whole == 0 ? 0 : static_cast<int>(1000LL * part / whole); }

template <class Map>
int largest(const Map& counts) {
    int most = 0;
    for (const auto& entry : counts) most = std::max(most, entry.second);
    return most;
}

} // namespace

void Reader::read(IntSpan record, const Segments& segments, const std::string& text, bool fed, const Ints& audience) {
    if (segments.empty()) return;
    const int type = withoutParty(record[RecordCell::type]);
    const auto count = [&](const char* fault, bool found) {
        if (found) ++faults_[fault];
    };
    count("time of day contradicted by the words", contradictsTime(record, text));
    count("season contradicted by the words", contradictsSeason(record, text));
    count("child under 16 with a grown-up's title", titlesChildAsGrownUp(record, segments));
    count("name said three times in one line", namesSomeoneThrice(segments));
    count("funeral that names no dead", type == partyHeld && funeralOfNobody(record, segments));
    count("party with a host held as 'the' party", type == partyHeld && partyWithFestivalsArticle(record, text));
    count("death opened by a bare kin word", type == kinMourns && deathOpensOnBareKinWord(record, segments, text));
    count("assassin's target as the rescuer", type == shieldsBeloved && cell(record, 5) == cell(record, 7));
    count("funeral told with a feast's words", funeralAsFeast(text));
    count("child in an estate's sale", type == sellsEstate && (isChild(cell(record, 5)) || isChild(cell(record, 8))));
    if (fed) readFeed(record, segments);
    readPages(record, segments, audience);
}

void Reader::readPages(IntSpan record, const Segments& segments, const Ints& audience) {
    if (audience.empty()) return;
    const auto [entry, added] = shapeIds_.try_emplace(shapeOf(record, segments), shapeIds_.size());
    for (const int id : audience) pageLines_.push_back(static_cast<std::uint64_t>(id) << 32 | entry->second);
}

/// How often each page repeats its commonest sentence, one figure a page, in ascending order.
std::vector<int> Reader::commonestOfPages() const {
    std::vector<std::uint64_t> lines = pageLines_;
    std::ranges::sort(lines);
    std::vector<int> commonest;
    for (std::size_t at = 0; at < lines.size();) {
        const std::uint64_t page = lines[at] >> 32;
        int most = 0;
        while (at < lines.size() && lines[at] >> 32 == page) {
            const std::size_t from = at;
            while (at < lines.size() && lines[at] == lines[from]) ++at;
            most = std::max(most, static_cast<int>(at - from));
        }
        commonest.push_back(most);
    }
    std::ranges::sort(commonest);
    return commonest;
}

void Reader::readFeed(IntSpan record, const Segments& segments) {
    const int slot = record[RecordCell::time];
    const std::string shape = shapeOf(record, segments);
    ++fedLines_;
    ++fedSentences_[shape];
    ++fedTypes_[withoutParty(record[RecordCell::type])];
    const std::string frame = frameOf(record, segments);
    ++sentencesOfDay_[{slot / slotsPerDay, frame}];
    ++openingsOfDay_[{slot / slotsPerDay, openingOf(frame)}];
    ++typesOfDay_[{slot / slotsPerDay, withoutParty(record[RecordCell::type])}];
    const auto firstName = std::ranges::find_if(segments, [](const Segment& s) { return s.isName(); });
    if (firstName == segments.end()) return;
    const std::string told = std::to_string(*firstName->person) + shape;
    const auto last = lastTold_.find(told);
    if (last != lastTold_.end() && slot - last->second <= 10 * slotsPerDay)
        ++faults_["feed: same line of the same person within ten days"];
    lastTold_[told] = slot;
}

Counts Reader::counts() const {
    Counts counts = faults_;
    counts["feed: lines"] = fedLines_;
    counts["feed: distinct sentences"] = static_cast<int>(fedSentences_.size());
    counts["feed: commonest sentence, per mille"] = perMille(largest(fedSentences_), fedLines_);
    counts["feed: commonest type, per mille"] = perMille(largest(fedTypes_), fedLines_);
    counts["feed: most lines of one sentence in a day"] = largest(sentencesOfDay_);
    counts["feed: most lines of a day that open alike"] = largest(openingsOfDay_);
    counts["feed: most lines of one type in a day"] = largest(typesOfDay_);
    // An ordinary character's page is the middle one of all pages by this measure.
    const std::vector<int> pages = commonestOfPages();
    if (!pages.empty()) {
        counts["page: commonest sentence, ordinary page"] = pages[pages.size() / 2];
        counts["page: commonest sentence, worst page"] = pages.back();
    }
    return counts;
}

} // namespace sim
