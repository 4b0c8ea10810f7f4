// What a Chinese reader stops at in a line put together from several fragments: a conspicuous word that two of them
// both bring (难得清静…难得这般自在), an ending that belongs to another kind of scene than the one it closes (a talk by
// candlelight at home that ends 流连忘返, as an outing would), one's own spouse met as a new love, the married pledging
// themselves as the unwed do, the reigning Emperor called on at his door, a word out of the chronicle's register, and
// the small slips where a name meets the words around it.
#include <algorithm>
#include <map>
#include <ranges>
#include <regex>
#include <string>
#include <string_view>

#include "characters/names.h"
#include "offices/holders.h"
#include "proofreading/checks.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/relations.h"

namespace proofreading {
namespace {

/// A list of chinese.txt. Each check asks for its lists on every line, so they are kept at hand by name.
const std::vector<std::string>& chinese(std::string_view list) {
    static std::map<std::string, const std::vector<std::string>*, std::less<>> lists;
    const auto found = lists.find(list);
    if (found != lists.end()) return *found->second;
    return *lists.emplace(std::string(list), &phrases("chinese", list)).first->second;
}

/// Whether the text of some segment just before a name, in a Chinese line, shows what `test` looks for.
template <class Test>
bool beforeAnyName(const Line& line, Test test) {
    if (line.english) return false;
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        if (line.segments[at].isName() && !line.segments[at - 1].isName() &&
            test(trimmedEnd(line.segments[at - 1].text), at))
            return true;
    }
    return false;
}

/// Whether a Chinese line says a character twice in a row that it does not mean to: where two of the texts it read
/// meet, or inside one text where Chinese does not double the character (越谈越投投机). A line whose texts are not
/// known is read by the doublings alone.
bool aCharacterTwiceInARow(const Line& line) {
    static const auto& meant = phrases("chinese", "doublings on purpose");
    static const auto& idioms = phrases("chinese", "doublings of an idiom");
    // Each idiom gives way to a mark, so that the words on either side of it do not meet.
    std::string words = line.shape();
    for (const std::string& idiom : idioms) {
        std::string marked;
        std::size_t from = 0;
        for (std::size_t at = words.find(idiom); at != std::string::npos; at = words.find(idiom, from)) {
            marked.append(words, from, at - from).push_back('|');
            from = at + idiom.size();
        }
        words = marked.append(words, from);
    }
    // The words that the composer wrote before each name, a kin word (姐姐) or a title (楚宗之之妻), are pieces of
    // their own, whose doublings are the language's or a name's.
    std::vector<std::string> ownWords;
    for (std::size_t at = 0; at < line.segments.size(); ++at) {
        if (!line.segments[at].isName()) continue;
        if (const std::string_view kin = line.kinWordBefore(at); !kin.empty()) ownWords.emplace_back(kin);
        if (const person* p = dns::persons.find(*line.segments[at].person))
            ownWords.push_back(titleWords(line.titleCodeOf(p->id), *p));
    }
    const auto insideOne = [](std::string_view pair, const std::vector<std::string>& pieces) {
        return std::ranges::any_of(pieces, [&](const std::string& piece) { return holds(piece, pair); });
    };
    const auto insideOneText = [&](std::string_view pair) {
        const std::vector<std::string>& keys = line.keysRead();
        return keys.empty() || std::ranges::any_of(keys, [&](const std::string& key) {
                   const std::string* text = dns::af.find(key);
                   return text && holds(*text, pair);
               });
    };
    // The ideographs take three bytes in UTF-8; a pair is two alike, one after the other.
    constexpr std::size_t width = 3;
    for (std::size_t at = 0; at + 2 * width <= words.size(); ++at) {
        const auto lead = static_cast<unsigned char>(words[at]);
        if (lead < 0xE4 || lead > 0xE9 || words.compare(at, width, words, at + width, width) != 0) continue;
        const std::string_view pair = std::string_view(words).substr(at, 2 * width);
        if (insideOne(pair, ownWords)) continue;
        if (!insideOneText(pair) || std::ranges::find(meant, pair) == meant.end()) return true;
    }
    return false;
}

} // namespace

/// Words that a reader notices: adverbs of manner and feeling and stock phrases. One is colour; the same one twice in
/// a line, brought by two fragments that do not know of each other, reads as a slip of the brush.
/// A word said twice in a row, where two fragments meet or a title runs on from a verb: "the the", 在在, 写信给给事中.
/// Names are left out, and so are the doublings a language makes on purpose: English "had had", Chinese 谢谢 and
/// 渐渐. Chinese doubles a character on purpose only inside one text; where two texts meet, any character said twice is
/// the two running into each other, whatever it is.
bool aWordTwiceInARow(const Line& line) {
    if (!line.english) return aCharacterTwiceInARow(line);
    static const auto& meant = phrases("english", "words said twice on purpose");
    static const std::regex twice(R"(\b([A-Za-z']+) \1\b)", std::regex::icase);
    const std::string text = lowered(line.shape());
    for (auto at = std::sregex_iterator(text.begin(), text.end(), twice); at != std::sregex_iterator(); ++at) {
        if (std::ranges::find(meant, at->str()) == meant.end()) return true;
    }
    return false;
}

bool aMarkedWordTwice(const Line& line) {
    if (line.english) return anEnglishWordTwice(line);
    // An entry of several words, blanks between, is one mark in any of its forms: 方歇 and 方休 close alike.
    return std::ranges::any_of(chinese("marked words"), [&](std::string_view entry) {
        int times = 0;
        for (const auto form : std::views::split(entry, ' ')) {
            const std::string_view word(form.begin(), form.end());
            for (std::size_t at = word.empty() ? line.words.npos : line.words.find(word); at != line.words.npos;
                 at = line.words.find(word, at + word.size()))
                ++times;
        }
        return times >= 2;
    });
}

/// An ending that the scene it closes contradicts: a few rounds of the paddock that "went a long way before turning
/// back". The list of each language gives the ending and, after it, the scene.
bool anEndingItsSceneContradicts(const Line& line) {
    static const auto& english = phraseList("english", "endings a scene contradicts");
    static const auto& chinese = phraseList("chinese", "endings a scene contradicts");
    return std::ranges::any_of(line.english ? english : chinese, [&](const Phrase& each) {
        return holds(line.words, each.words) && holds(line.words, each.note);
    });
}

bool anOutingsEndingAtHome(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("endings of an outing")) &&
           holdsAny(line.words, chinese("scenes at home"));
}

/// 散场 closes a party or a show, never a temple visit, a stroll or a market: there is nothing there to break up.
bool aShowsEndingOnAQuietOuting(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("endings of a show")) &&
           holdsAny(line.words, chinese("outings without a show"));
}

/// One's own husband or wife met as a new love: "其夫某某在洗尘宴上技压群英，从此念念不忘".
bool ownSpouseAsANewLove(const Line& line) {
    return !line.english && holdsAny(line.words, chinese("new love")) && holdsAny(line.words, chinese("spouse words"));
}

/// A private betrothal of someone who is married.
bool aBetrothalOfTheMarried(const Line& line) {
    if (line.english || !holdsAny(line.words, chinese("betrothals"))) return false;
    return std::ranges::any_of(line.segments, [](const Segment& segment) {
        const person* p = segment.isName() ? dns::persons.find(*segment.person) : nullptr;
        return p && p->par() >= 0 && p->waitm <= 0 && dns::persons.contains(p->par()) && who(p->par()).live;
    });
}

/// The reigning Emperor called on at his door, or brought along by his family.
bool theEmperorCalledOnAtTheDoor(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    const std::vector<std::string>& calls = chinese("calls at the door");
    const std::vector<std::string>& broughtBy = chinese("brought along by family");
    const int ruler = dns::kingid();
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].person != ruler) continue;
        const auto near = [&](std::size_t index) { return index < segments.size() && !segments[index].isName(); };
        if ((at >= 1 && near(at - 1) && holdsAny(segments[at - 1].text, calls)) ||
            (near(at + 1) && std::ranges::any_of(broughtBy, [&](const std::string& words) {
                 return segments[at + 1].text.starts_with(words);
             })))
            return true;
    }
    return false;
}

/// A name that ends in 和 runs into the connective 和.
bool aNameRunningIntoAnd(const Line& line) { return !line.english && line.says("和和"); }

/// 上官 ("a superior") right before a name, where it reads as the name's own family name.
bool aSuperiorReadAsASurname(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) { return before.ends_with("上官"); });
}

/// 等 both before and after a name ("等妻子某某等了大半日"): the verb said twice around its object.
bool waitsOnBothSides(const Line& line) {
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        if (at + 1 >= line.segments.size() || line.segments[at + 1].isName()) return false;
        const std::string_view tail = before.substr(before.size() > 9 ? before.size() - 9 : 0);
        return tail.find("等") != tail.npos && line.segments[at + 1].text.starts_with("等");
    });
}

/// A cousin on the father's side (从兄, 从姐…) who bears another family name than the one whose cousin they are
/// said to be: a cousin of another name is a 表 cousin.
bool aFathersCousinOfAnotherName(const Line& line) {
    const auto first = std::ranges::find_if(line.segments, [](const Segment& s) { return s.isName(); });
    if (first == line.segments.end()) return false;
    return beforeAnyName(line, [&](std::string_view before, std::size_t at) {
        if (line.segments[at].person == first->person) return false;
        return std::ranges::any_of(chinese("cousins on the father's side"),
                                   [&](const std::string& word) { return before.ends_with(word); }) &&
               dns::renamel(*line.segments[at].person) != dns::renamel(*first->person);
    });
}

/// Western digits in a Chinese line: sums and counts are written in Chinese numerals.
bool westernDigitsInChinese(const Line& line) {
    if (line.english) return false;
    const std::string words = line.slot >= 1 ? line.afterDate : line.text;
    return std::ranges::any_of(words, [](unsigned char c) { return c >= '0' && c <= '9'; });
}

/// 练 is for what the body drills: dance, swordplay, riding, archery. Letters, strategy, painting and the like are
/// studied, read or gone over.
bool drillForBookLearning(const Line& line) {
    return !line.english && std::ranges::any_of(chinese("book arts"),
                                                [&](const std::string& art) { return line.says("练了一堂" + art); });
}

/// The onlookers can hardly hold their tongues where they have just laughed, or been told the tale themselves.
bool onlookersSilentAfterASharedScene(const Line& line) {
    return !line.english && line.says("不敢作声") && holdsAny(line.text, chinese("scenes the onlookers shared"));
}

/// 妃 standing alone before a name, where a consort is named by her rank or her title ("贵妃", "景平王妃").
bool aConsortsWordBare(const Line& line) {
    return beforeAnyName(line, [](std::string_view before, std::size_t) {
        if (!before.ends_with("妃")) return false;
        before.remove_suffix(std::string_view("妃").size());
        return before.empty() || holdsAny(before.substr(before.size() >= 3 ? before.size() - 3 : 0),
                                          {"，", "、", "。", "了", "和", "与", "的", "为", "向", "对", "将", "把"});
    });
}

/// A person named a second time where 他 or 她, or no word at all, would do: the subject who goes on acting named
/// again ("甲做了点心给乙，甲却…"), or anyone named again inside a clause ("拜访乙，专拣乙最爱的诗文来谈"), with no
/// one of the same sex named between, whom the pronoun could mean. Someone else who opens a clause as its new subject
/// is named ("甲向乙寻衅，乙却连眼皮也没抬一下"), since 他 there would read as 甲; so is one of two who acted together,
/// and anyone in a new sentence. A host named again is counted as such.
bool aNameRepeatedWhereAPronounWould(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    const auto personOf = [&](std::size_t at) {
        return segments[at].person ? dns::persons.find(*segments[at].person) : nullptr;
    };
    // The subject is the one named first, unless two act together ("甲与乙比试投壶") or the player, whom the record
    // holds, is told by her title alone ("公主见丫鬟乙眼圈发红").
    const std::string_view opening = segments.front().isName() ? std::string_view() : std::string_view(line.afterDate);
    const bool playerByTitle =
        !line.names(Cast::player) && (opening.starts_with("公主") || opening.starts_with("长公主"));
    const person* subject = nullptr;
    bool subjectRead = playerByTitle;
    for (std::size_t again = 0; again < segments.size(); ++again) {
        const person* p = personOf(again);
        if (!p) continue;
        if (!subjectRead) {
            subjectRead = true;
            const bool joined = again + 1 < segments.size() && !segments[again + 1].isName() &&
                                std::ranges::any_of(chinese("joining two persons"), [&](const std::string& word) {
                                    return segments[again + 1].text.starts_with(word);
                                });
            subject = joined ? nullptr : p;
        }
        if (line.hosts().contains(again)) continue;
        const std::string_view before =
            again > 0 && !segments[again - 1].isName() ? trimmedEnd(segments[again - 1].text) : std::string_view();
        const bool opensAClause =
            again == 0 || std::ranges::any_of(std::initializer_list<std::string_view>{"，", "；", "："},
                                              [&](std::string_view mark) { return before.ends_with(mark); });
        for (std::size_t first = again; first-- > 0;) {
            const person* between = personOf(first);
            if (!between) {
                // A new sentence may name anyone again, and so may a clause after one that both did ("四目相对").
                if (holds(segments[first].text, "。") || holdsAny(segments[first].text, chinese("two as one"))) break;
                continue;
            }
            if (between == p) {
                if (!line.hosts().contains(first) && (p == subject || !opensAClause)) return true;
                break;
            }
            if (between->sex() == p->sex()) break;
        }
    }
    return false;
}

/// 他 or 她 opening a clause after two persons of that sex are named: "甲(女)给乙(女)带了一份心意，谁知她转手便赏了下人"
/// leaves the reader to guess which lady turned away. The princess told by her title alone counts as one of them.
bool aPronounAfterTwoOfItsSex(const Line& line) {
    if (line.english) return false;
    const Segments& segments = line.segments;
    const std::vector<std::string>& openings = chinese("clause openings");
    const std::vector<std::string>& notAlone = chinese("words that hold a pronoun");
    const bool playerByTitle = !line.names(Cast::player) && holds(line.afterDate, "公主");
    const auto opensAClause = [&](std::string_view before) {
        return std::ranges::any_of(openings, [&](const std::string& word) { return before.ends_with(word); });
    };
    for (std::size_t at = 0; at < segments.size(); ++at) {
        if (segments[at].isName()) continue;
        const std::string& text = segments[at].text;
        using Mention = std::pair<std::string_view, int>;
        for (const auto& [pronoun, sex] : {Mention{"他", Sex::male}, Mention{"她", Sex::female}}) {
            for (std::size_t found = text.find(pronoun); found != std::string::npos;
                 found = text.find(pronoun, found + pronoun.size())) {
                const std::string_view before = std::string_view(text).substr(0, found);
                // 其他, 他们: the pronoun inside a longer word.
                if (std::ranges::any_of(notAlone, [&](const std::string& word) {
                        const std::size_t end = found + pronoun.size();
                        const std::size_t hit = text.find(word, end > word.size() ? end - word.size() : 0);
                        return hit != std::string::npos && hit <= found && hit + word.size() >= end;
                    }))
                    continue;
                const bool atStart =
                    found == 0 ? at > 0 && !segments[at - 1].isName() && opensAClause(trimmedEnd(segments[at - 1].text))
                               : opensAClause(before);
                if (!atStart) continue;
                std::vector<int> ofSex;
                if (sex == Sex::female && playerByTitle) ofSex.push_back(Cast::player);
                for (std::size_t named = 0; named < at; ++named) {
                    const person* p = segments[named].person ? dns::persons.find(*segments[named].person) : nullptr;
                    if (p && p->sex() == sex && std::ranges::find(ofSex, p->id) == ofSex.end()) ofSex.push_back(p->id);
                }
                if (ofSex.size() >= 2) return true;
            }
        }
    }
    return false;
}

/// A passive after a scene that someone saw: "公主看见甲责打别家的仆人，被乙上前拦下" reads as the princess stopped.
bool aPassiveAfterASceneSeen(const Line& line) {
    if (line.english) return false;
    const std::vector<std::string>& sights = chinese("verbs of seeing");
    return std::ranges::any_of(sights, [&](const std::string& sight) {
        const std::size_t seen = line.words.find(sight);
        return seen != std::string::npos && line.words.find("，被", seen) != std::string::npos;
    });
}

/// A matter made the subject ("甲遇刺一事震动朝野") and a clause after it that someone must do, with no one named to
/// do it ("，亲自责令刑部…"): the deed falls to the matter.
bool aDeedWithoutADoerAfterAMatter(const Line& line) {
    if (line.english) return false;
    const std::vector<std::string>& deeds = chinese("deeds that want a doer");
    for (std::size_t at = line.words.find("一事"); at != std::string::npos; at = line.words.find("一事", at + 1)) {
        const std::size_t comma = line.words.find("，", at);
        if (comma == std::string::npos) return false;
        std::string_view next = std::string_view(line.words).substr(comma + std::string_view("，").size());
        if (std::ranges::any_of(deeds, [&](const std::string& deed) { return next.starts_with(deed); })) return true;
    }
    return false;
}

/// A wish for a long old age (福寿绵长) in a line about someone young: the gifts at a girl's coming of age.
bool aWishForTheOldToTheYoung(const Line& line) {
    if (line.english || !holdsAny(line.words, chinese("wishes for the old"))) return false;
    return std::ranges::any_of(line.named(), [](int id) { return who(id).age() < 20; });
}

} // namespace proofreading
