#include "flow/name_spellings.h"

#include <unicode/translit.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/failure.h"
#include "base/utf.h"
#include "flow/preset_names.h"
#include "state/reset.h"
#include "state/texts.h"

namespace {

using Names = std::vector<std::string>;

const char* listOf(NameKind kind) {
    switch (kind) {
    case NameKind::family: return "allnamel";
    case NameKind::man: return "allnamef";
    case NameKind::woman: return "allnamef1";
    }
    return "allnamel";
}

bool isHan(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

constexpr char32_t umlautU = U'ü';

bool isPinyinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || c == umlautU; }

/// Letters in lower case, ü among them; nothing else is changed.
std::u32string lowered(std::u32string_view text) {
    std::u32string lower(text);
    for (char32_t& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        if (c == U'Ü') c = umlautU;
    }
    return lower;
}

/// A syllable without its tone mark, as the lists write it: the ü stays only where it tells lü from lu and nü from nu.
std::string toneless(const icu::UnicodeString& marked) {
    static const std::map<char32_t, char32_t> bare = {
        {U'ā', 'a'},     {U'á', 'a'},     {U'ǎ', 'a'},     {U'à', 'a'}, {U'ē', 'e'}, {U'é', 'e'}, {U'ě', 'e'},
        {U'è', 'e'},     {U'ī', 'i'},     {U'í', 'i'},     {U'ǐ', 'i'}, {U'ì', 'i'}, {U'ō', 'o'}, {U'ó', 'o'},
        {U'ǒ', 'o'},     {U'ò', 'o'},     {U'ū', 'u'},     {U'ú', 'u'}, {U'ǔ', 'u'}, {U'ù', 'u'}, {U'ǖ', umlautU},
        {U'ǘ', umlautU}, {U'ǚ', umlautU}, {U'ǜ', umlautU}, {U'ń', 'n'}, {U'ň', 'n'}, {U'ǹ', 'n'}, {U'ḿ', 'm'}};
    std::string bytes;
    marked.toUTF8String(bytes);
    std::u32string syllable;
    for (char32_t c : lowered(utf::decode(bytes))) {
        if (const auto found = bare.find(c); found != bare.end()) c = found->second;
        if (isPinyinLetter(c)) syllable += c;
    }
    if (syllable == U"lüe" || syllable == U"nüe") syllable.erase(1, 1).insert(1, 1, 'u');
    return utf::encode(syllable);
}

/// ICU's reading of one character, toneless; a family name is read as family names are (单 as shan). Empty when ICU
/// has none.
std::string icuReading(char32_t c, bool family) {
    static std::array<std::unique_ptr<icu::Transliterator>, 2> readers;
    std::unique_ptr<icu::Transliterator>& reader = readers[family ? 1 : 0];
    if (!reader) {
        UErrorCode status = U_ZERO_ERROR;
        reader.reset(
            icu::Transliterator::createInstance(family ? "Han-Latin/Names" : "Han-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !reader) fail("the transliteration of Chinese names is missing");
    }
    icu::UnicodeString text(static_cast<UChar32>(c));
    reader->transliterate(text);
    const std::string reading = toneless(text);
    return reading.empty() || isHan(utf::decode(reading).front()) ? std::string() : reading;
}

/// What is counted for one reading or one character: how often, and where it was first met, which breaks a tie.
struct Tally {
    int count = 0, first = 0;
};

template <class Key>
struct Votes {
    std::map<Key, Tally> tallies;
    int seen = 0;
    void add(const Key& key) {
        Tally& tally = tallies[key];
        if (tally.count++ == 0) tally.first = seen++;
    }
    const Key* best() const {
        const Key* chosen = nullptr;
        Tally top;
        for (const auto& [key, tally] : tallies) {
            if (chosen && (tally.count < top.count || (tally.count == top.count && tally.first > top.first))) continue;
            chosen = &key;
            top = tally;
        }
        return chosen;
    }
};

/// The syllables of a name of the lists, one for each of its characters: where the apostrophes part them, or where
/// ICU's readings tell them apart, one of them at most read otherwise than ICU reads it (长 as chang, not zhang).
/// Empty where they cannot be told apart.
std::vector<std::string> syllablesOf(const std::u32string& characters, const std::string& spelling, bool family) {
    std::vector<std::string> pieces{""};
    for (const char32_t c : lowered(utf::decode(spelling))) {
        if (c == '\'') {
            pieces.emplace_back();
        } else if (isPinyinLetter(c)) {
            pieces.back() += utf::encode(std::u32string(1, c));
        }
    }
    const std::size_t count = characters.size();
    if (pieces.size() == count) return pieces;
    if (pieces.size() != 1) return {};
    const std::string& whole = pieces.front();
    if (count == 1) return {whole};
    std::vector<std::string> read;
    for (const char32_t c : characters) read.push_back(icuReading(c, family));
    std::string joined;
    for (const std::string& syllable : read) joined += syllable;
    if (joined == whole) return read;
    if (count != 2) return {};
    if (whole.size() > read[0].size() && whole.starts_with(read[0])) return {read[0], whole.substr(read[0].size())};
    if (whole.size() > read[1].size() && whole.ends_with(read[1]))
        return {whole.substr(0, whole.size() - read[1].size()), read[1]};
    return {};
}

/// What the lists of one kind teach: how they read each character, and which character they write for a syllable.
struct Lessons {
    std::map<char32_t, Votes<std::string>> readings;
    std::map<std::string, Votes<char32_t>> characters;
};

Lessons learnt(NameKind kind) {
    Lessons lessons;
    const Names &chinese = root::nameListIn(0, listOf(kind)), &english = root::nameListIn(1, listOf(kind));
    for (std::size_t entry = 0; entry < chinese.size() && entry < english.size(); ++entry) {
        const std::u32string characters = utf::decode(chinese[entry]);
        if (!std::ranges::all_of(characters, isHan)) continue;
        const std::vector<std::string> syllables =
            syllablesOf(characters, english[entry], /*family=*/kind == NameKind::family);
        for (std::size_t k = 0; k < syllables.size(); ++k) {
            lessons.readings[characters[k]].add(syllables[k]);
            lessons.characters[syllables[k]].add(characters[k]);
        }
    }
    return lessons;
}

const Lessons& lessonsOf(NameKind kind) {
    static dns::WorldCache<std::array<std::optional<Lessons>, 3>> kept;
    std::optional<Lessons>& lessons = kept.value[static_cast<int>(kind)];
    if (!lessons) lessons = learnt(kind);
    return *lessons;
}

/// The kinds whose lists are asked, in turn: a family name's own first, then given names of either sex.
std::vector<NameKind> kindsFor(NameKind kind) {
    switch (kind) {
    case NameKind::family: return {NameKind::family, NameKind::woman, NameKind::man};
    case NameKind::man: return {NameKind::man, NameKind::woman};
    case NameKind::woman: return {NameKind::woman, NameKind::man};
    }
    return {kind};
}

} // namespace

std::string root::pinyinOf(std::string_view name, NameKind kind) {
    const std::u32string characters = utf::decode(name);
    if (characters.empty() || !std::ranges::all_of(characters, isHan)) return {};
    std::string spelt;
    for (const char32_t c : characters) {
        std::string syllable;
        for (const NameKind asked : kindsFor(kind)) {
            const auto found = lessonsOf(asked).readings.find(c);
            if (found == lessonsOf(asked).readings.end()) continue;
            syllable = *found->second.best();
            break;
        }
        if (syllable.empty()) syllable = icuReading(c, /*family=*/kind == NameKind::family);
        if (syllable.empty()) return {};
        if (!spelt.empty() && std::string_view("aeo").find(syllable.front()) != std::string_view::npos) spelt += '\'';
        spelt += syllable;
    }
    std::u32string letters = utf::decode(spelt);
    if (letters.front() == umlautU) {
        letters.front() = U'Ü';
    } else {
        letters.front() += 'A' - 'a';
    }
    return utf::encode(letters);
}

namespace {

/// Every syllable of Mandarin as pinyin writes it, without tones; a name in letters is read as pinyin only where it
/// parts into these.
bool isSyllable(std::u32string_view syllable) {
    static const std::set<std::u32string> syllables = [] {
        constexpr std::string_view all =
            "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce "
            "cen "
            "ceng cha chai chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang chui chun chuo ci "
            "cong cou cu cuan cui cun cuo da dai dan dang dao de den deng di dian diao die ding diu dong dou du duan "
            "dui "
            "dun duo e ei en eng er fa fan fang fei fen feng fiao fo fou fu ga gai gan gang gao ge gei gen geng gong "
            "gou "
            "gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang "
            "hui "
            "hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke kei ken keng "
            "kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lia lian liang liao lie "
            "lin "
            "ling liu lo long lou lu luan lue lun luo lü ma mai man mang mao me mei men meng mi mian miao mie min ming "
            "miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan "
            "nue "
            "nun nuo nü o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang "
            "qiao "
            "qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo sa "
            "sai "
            "san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuan "
            "shuang "
            "shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te teng ti tian tiao tie ting tong tou "
            "tu "
            "tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan "
            "xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng "
            "zha "
            "zhai zhan zhang zhao zhe zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou "
            "zu zuan zui zun zuo";
        std::set<std::u32string> read;
        for (std::size_t start = 0; start < all.size();) {
            const std::size_t end = std::min(all.find(' ', start), all.size());
            read.insert(utf::decode(all.substr(start, end - start)));
            start = end + 1;
        }
        return read;
    }();
    return syllables.contains(std::u32string(syllable));
}

/// The syllables of a run of pinyin, each as long as it can be while the rest still parts: "xian" is one syllable,
/// as pinyin writes "xi'an" for two. Empty where the run is no pinyin.
std::vector<std::u32string> syllablesIn(std::u32string_view run) {
    constexpr std::size_t longest = 6;
    if (run.empty()) return {};
    for (std::size_t length = std::min(longest, run.size()); length > 0; --length) {
        if (!isSyllable(run.substr(0, length))) continue;
        if (length == run.size()) return {std::u32string(run)};
        std::vector<std::u32string> rest = syllablesIn(run.substr(length));
        if (rest.empty()) continue;
        rest.insert(rest.begin(), std::u32string(run.substr(0, length)));
        return rest;
    }
    return {};
}

/// The characters of a name typed in pinyin, each the one the lists most often spell so, or empty where it is no
/// pinyin, has a syllable the lists never spell, or would take more characters than a Chinese name has: two for a
/// given name, and one for a family name that is not in the lists, as the lists' own two-syllable ones are.
std::string inCharacters(std::string_view name, NameKind kind) {
    const std::size_t longestName = kind == NameKind::family ? 1 : 2;
    std::vector<std::u32string> syllables;
    std::u32string run;
    const auto endRun = [&syllables, &run] {
        const std::vector<std::u32string> parted = syllablesIn(run);
        syllables.insert(syllables.end(), parted.begin(), parted.end());
        const bool parts = !parted.empty();
        run.clear();
        return parts;
    };
    for (const char32_t c : lowered(utf::decode(name))) {
        if (c == '\'') {
            if (!endRun()) return {};
        } else if (isPinyinLetter(c)) {
            run += c;
        } else {
            return {};
        }
    }
    if (!endRun() || syllables.size() > longestName) return {};
    std::u32string written;
    for (const std::u32string& syllable : syllables) {
        std::optional<char32_t> character;
        for (const NameKind asked : kindsFor(kind)) {
            const auto& characters = lessonsOf(asked).characters;
            if (const auto found = characters.find(utf::encode(syllable)); found != characters.end()) {
                character = *found->second.best();
                break;
            }
        }
        if (!character) return {};
        written += *character;
    }
    return utf::encode(written);
}

} // namespace

std::string root::spellingIn(int language, std::string_view typed, NameKind kind) {
    const std::string name = typography::trimmedName(typed);
    for (const int listed : {0, 1}) {
        const Names& list = nameListIn(listed, listOf(kind));
        const auto found = std::ranges::find(list, name);
        if (found == list.end()) continue;
        const Names& spelt = nameListIn(language, listOf(kind));
        const auto index = static_cast<std::size_t>(found - list.begin());
        if (index < spelt.size()) return spelt[index];
    }
    const std::string other = language == 1 ? pinyinOf(name, kind) : inCharacters(name, kind);
    return other.empty() ? name : other;
}
