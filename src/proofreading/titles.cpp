// How a line styles the persons it names by their titles. A relative who bears a title borrowed from someone named in
// the same line is named by the relation ("Minister Li Wei and wife Kong Ruorui"), never as a stranger ("the Minister's
// wife Kong Ruorui"); the player's close kin are met as kin; the reigning ruler is never named bare; a composed title
// shows both its words, and each once.
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "characters/kin.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "chronicle/composer.h"
#include "chronicle/sentence.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "proofreading/checks.h"
#include "proofreading/names.h"
#include "proofreading/phrases.h"
#include "proofreading/words.h"
#include "state/events/turning_points.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/relations.h"

namespace proofreading {
namespace {

/// From this code on, a title is an office with the two words of its name.
constexpr int firstNamedTitle = 50110000;

/// Whether `lender` lends `bearer` the title that the record gives her.
bool lendsItsTitle(const Line& line, const person& lender, const person& bearer,
                   int (*relationOf)(int code, const person& bearer)) {
    const int code = line.titleCodeOf(bearer.id), lenderCode = line.titleCodeOf(lender.id);
    const int relation = relationOf(code, bearer);
    if (relation < 0 || !lendsTitle(lender, bearer, relation)) return false;
    // A spouse's title is lent only by one wed to the bearer then, which the two frozen titles may deny.
    return (relation != 0 && relation != 5) ||
           (bearer.waitm <= 0 && (lenderCode <= 0 || dns::lentBySpouse(code, lenderCode).value_or(true)));
}

/// Whether `bearer` may be named by a word of kinship after `named`: one borrows the other's title, or one of them is
/// the player and the other her close kin.
bool kinToNamed(const Line& line, const person& named, const person& bearer,
                int (*relationOf)(int code, const person& bearer)) {
    return lendsItsTitle(line, named, bearer, relationOf) || lendsItsTitle(line, bearer, named, relationOf);
}

/// Whether a reader ties a word of kinship before the name of segment `at` to the person of segment `owner`: the
/// subject of the line, or the one named just before, right after "and" in English and anywhere in Chinese, where 其
/// points back. A relative of anyone else is rightly styled by the title ("vouched to Grand Marshal Cui Wendu for
/// the Grand Marshal's wife Bai Hanying"), since a bare kin word would make her the subject's.
bool tiesKinWordTo(const Line& line, std::size_t owner, std::size_t at) {
    const Segments& segments = line.segments;
    std::vector<std::size_t> named;
    for (std::size_t before = 0; before < at; ++before) {
        if (segments[before].person && segments[before].person != segments[at].person && !line.hosts().contains(before))
            named.push_back(before);
    }
    if (named.empty()) return false;
    std::string_view words = segments[at - 1].text;
    // "Jin Ningrong, wife of the Grand Steward, and Gu Shouzhuo": the title set after the owner's name comes first.
    if (at >= 2 && segments[at - 2].isName())
        words.remove_prefix(appositionAfter(line.record, *segments[at - 2].person, words));
    while (words.starts_with(' ')) words.remove_prefix(1);
    const std::string& conjunction = dns::af["he"];
    const bool rightAfterOwner =
        line.english && owner + 2 == at && !conjunction.empty() && words.starts_with(conjunction + ' ');
    return chronicle::kinTie(named, owner, rightAfterOwner) != chronicle::KinTie::none;
}

int borrowedRelation(int code, const person& /*bearer*/) { return dns::borrowedRelation(code); }
int houseRelation(int code, const person& bearer) { return dns::houseRelation(code, bearer.sex()); }
/// A child still under age when counted was one on the record's date too, so this misses only a few who have grown up.
int tradesChildRelation(int code, const person& bearer) {
    return chronicle::isTradesChild(code, bearer.age()) ? bearer.sex() : -1;
}

/// Whether the composer wrote a bare word of kinship before the name of segment `at`, one that a reader ties to someone
/// by its place: "husband", 其妻, but not 杨采漪之兄, which names whose brother he is.
bool bareKinWordBefore(const Line& line, std::size_t at) {
    const std::string_view kin = line.kinWordBefore(at);
    const std::vector<int> named = line.named();
    return !kin.empty() && std::ranges::none_of(named, [&](int id) { return holds(kin, dns::rename(id)); });
}

/// Whether the one who opens the line, at segment `at`, is styled there by a title that someone named later by a kin
/// word lends her: "The Minister's wife Kong Ruorui surprised husband Li Wei" makes a stranger of her own husband.
bool lenderNamedLaterAsKin(const Line& line, std::size_t at, const person& bearer,
                           int (*relationOf)(int code, const person& bearer)) {
    const Segments& segments = line.segments;
    for (std::size_t before = 0; before < at; ++before) {
        if (segments[before].person && *segments[before].person >= 1) return false;
    }
    // The lender holds the very office that the title names, unless it is a spouse's or a house's: the Ensign's father
    // who speaks to his daughter has the title from a son.
    const int code = line.titleCodeOf(bearer.id);
    const int relation = relationOf(code, bearer);
    const std::string lent = titleText(dns::lentTitle(code));
    const auto holdsIt = [&](const person& lender) {
        return relation == 0 || relation == 5 || lent.empty() ||
               titleText(dns::jobtoi(const_cast<person&>(lender))) == lent;
    };
    // Only the next one named: with someone between, the title says whose relative the kin word means.
    for (std::size_t after = at + 1; after < segments.size(); ++after) {
        const person* lender = segments[after].person ? dns::persons.find(*segments[after].person) : nullptr;
        if (!lender || lender == &bearer) continue;
        return !segments[after - 1].isName() && !line.hosts().contains(after) && bareKinWordBefore(line, after) &&
               lendsItsTitle(line, *lender, bearer, relationOf) && holdsIt(*lender);
    }
    return false;
}

/// Whether the name of segment `at` is styled by the title `words`: just before it, or after it where English sets a
/// relation or a long title ("Kong Ruorui, wife of the Minister of War").
bool styledAt(const Line& line, std::size_t at, int code, const std::string& words) {
    const Segments& segments = line.segments;
    if (!segments[at - 1].isName() && endsWith(segments[at - 1].text, words)) return true;
    if (!line.english || words.empty() || at + 1 >= segments.size() || segments[at + 1].isName()) return false;
    const std::string_view after = segments[at + 1].text;
    const int relation = dns::borrowedRelation(code);
    const std::string of =
        relation >= 0 ? typography::join(textOf("fjobsof", relation), titleText(dns::lentTitle(code))) : words;
    return after.starts_with(", " + words) || after.starts_with(", " + of);
}

/// A relative styled by a title borrowed from someone whom the line names too: "Minister Li Wei and the Minister's
/// wife Kong Ruorui" and "the Minister's wife Kong Ruorui and Minister Li Wei" both read as two strangers, and so does
/// "the Minister's wife Kong Ruorui and husband Li Wei", where the kin word has told the relation already.
bool stylesKinAsStranger(const Line& line, int (*relationOf)(int code, const person& bearer)) {
    const Segments& segments = line.segments;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].person || segments[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*segments[at].person);
        const int code = line.titleCodeOf(*segments[at].person);
        if (!bearer || code <= 0 || !styledAt(line, at, code, titleWords(code, *bearer))) continue;
        if (relationOf(code, *bearer) >= 0 && lenderNamedLaterAsKin(line, at, *bearer, relationOf)) return true;
        // A host named only inside the party's phrase cannot be the one a kin word is taken for.
        for (std::size_t before = 0; before < at; ++before) {
            const person* named = segments[before].person ? dns::persons.find(*segments[before].person) : nullptr;
            if (named && named != bearer && !line.hosts().contains(before) && tiesKinWordTo(line, before, at) &&
                kinToNamed(line, *named, *bearer, relationOf))
                return true;
        }
    }
    return false;
}

/// The person whom segment `at` names, styled there by the borrowed title that the record gives them; null for anyone
/// else.
const person* styledByBorrowedTitle(const Line& line, std::size_t at, int& code) {
    const Segments& segments = line.segments;
    if (at == 0 || !segments[at].isName() || segments[at - 1].isName()) return nullptr;
    code = line.titleCodeOf(*segments[at].person);
    const std::string words = dns::borrowedRelation(code) >= 0 ? titleText(code) : std::string();
    if (words.empty() || !styledAt(line, at, code, words)) return nullptr;
    return dns::persons.find(*segments[at].person);
}

/// Who is who, in either language: a title borrowed from an office beside another holder of that office, who is not
/// the relative it comes from ("Investigating Censor Ning Binghan and the Investigating Censor's wife Feng Nianjun"),
/// and one borrowed title on two who are not kin.
struct Strangers {
    bool besideHolder = false, onTwo = false;
};

Strangers strangersOfOneTitle(const Line& line) {
    const Segments& segments = line.segments;
    Strangers found;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        int code = 0;
        const person* bearer = styledByBorrowedTitle(line, at, code);
        if (!bearer) continue;
        const std::string lent = titleText(dns::lentTitle(code));
        for (std::size_t other = 1; other < segments.size(); ++other) {
            if (other == at || !segments[other].isName() || segments[other - 1].isName()) continue;
            const person* named = dns::persons.find(*segments[other].person);
            if (!named || named == bearer) continue;
            const std::string_view before = trimmedEnd(segments[other - 1].text);
            const int relation = dns::borrowedRelation(code);
            // Styled by the very words: "Justice" is not "Chief Justice".
            if (!lent.empty() && before.ends_with(lent) && titleText(line.titleCodeOf(named->id)) == lent &&
                !lendsTitle(*named, *bearer, relation))
                found.besideHolder = true;
            int otherCode = 0;
            if (other > at && styledByBorrowedTitle(line, other, otherCode) &&
                dns::borrowFromOneTitle(code, otherCode) && closeKinRelation(*named, *bearer) < 0 &&
                !borrowFromOnePerson(*named, dns::borrowedRelation(otherCode), *bearer, relation))
                found.onTwo = true;
        }
    }
    return found;
}

/// A title that only a grown-up can hold: an office, a post, a calling or a rank won in service. Pupils and students
/// are children's titles, and so are those that birth or kinship give.
bool isGrownUpsTitle(int code) {
    const auto within = [code](int low, int high) { return code >= low && code <= high; };
    return within(1, 178) || within(192, 2299) || within(3003, 3012) || within(3100, 3111) || within(4000, 4060);
}

} // namespace

bool styledByATitleBorrowedFromOneNamed(const Line& line) { return stylesKinAsStranger(line, borrowedRelation); }

bool styledByAHouseTitleOfOneNamed(const Line& line) { return stylesKinAsStranger(line, houseRelation); }

bool aTradesChildBesideTheParent(const Line& line) { return stylesKinAsStranger(line, tradesChildRelation); }

/// Two relatives styled by one borrowed title, the second not by what they are to the first: "the Minister's daughter
/// Yuan Ruolan spilled tea on the Minister's son Yuan Ziqian" reads as two strangers.
bool twoRelativesStyledByOneBorrowedTitle(const Line& line) {
    const Segments& segments = line.segments;
    const auto borrows = [](int code, const person& bearer) {
        return dns::borrowedRelation(code) >= 0 || dns::houseRelation(code, bearer.sex()) >= 0;
    };
    for (std::size_t at = 1; at < segments.size(); ++at) {
        if (!segments[at].person || segments[at - 1].isName()) continue;
        const person* bearer = dns::persons.find(*segments[at].person);
        const int code = line.titleCodeOf(*segments[at].person);
        if (!bearer || code <= 0 || !borrows(code, *bearer) || !styledAt(line, at, code, titleText(code))) continue;
        // A relative named only inside the party's phrase lends no kin word, so the title rightly stands there.
        for (std::size_t before = 0; before < at; ++before) {
            const person* named = segments[before].person ? dns::persons.find(*segments[before].person) : nullptr;
            if (!named || named == bearer || line.hosts().contains(before) || !tiesKinWordTo(line, before, at))
                continue;
            const int namedCode = line.titleCodeOf(named->id);
            if (namedCode > 0 && borrows(namedCode, *named) && dns::borrowFromOneTitle(code, namedCode) &&
                closeKinRelation(*named, *bearer) >= 0)
                return true;
        }
    }
    return false;
}

/// The player and a parent, child, sibling or spouse of hers, the second of them styled by a title after the first is
/// named, as a stranger would be.
bool thePlayersKinMetAsAStranger(const Line& line) {
    const Segments& segments = line.segments;
    const person* player = dns::persons.find(Cast::player);
    // A memorial against her is a matter of state, which her mother shelves or sentences by her office as anyone else
    // would.
    const int type = line.cell(RecordCell::type);
    if (!player || type == Event::chargeAgainstPlayerShelved || type == Event::playerPunishedOnCharge) return false;
    for (std::size_t at = 1; at < segments.size(); ++at) {
        const person* named = segments[at].person ? dns::persons.find(*segments[at].person) : nullptr;
        if (!named || segments[at - 1].isName() || named->id == dns::kingid()) continue;
        const auto kin = [&](std::size_t index) {
            const person* before = segments[index].person ? dns::persons.find(*segments[index].person) : nullptr;
            if (!before || before == named || line.hosts().contains(index) || !tiesKinWordTo(line, index, at))
                return false;
            // One only betrothed to her is no husband yet, and is rightly met by his title.
            const auto kinNow = [](const person& p, const person& relative) {
                const int relation = closeKinRelation(p, relative);
                const bool spouse = relation == Relation::wife || relation == Relation::husband;
                return relation >= 0 && (!spouse || (p.waitm <= 0 && relative.waitm <= 0));
            };
            if (before == player) return kinNow(*player, *named);
            return named == player && kinNow(*before, *player);
        };
        bool anyKin = false;
        for (std::size_t index = 0; index < at; ++index) anyKin = anyKin || kin(index);
        if (!anyKin) continue;
        const int code = line.titleCodeOf(named->id);
        const std::string title = code > 0 ? titleText(code) : rejobints(*const_cast<person*>(named));
        if (endsWith(segments[at - 1].text, title)) return true;
    }
    return false;
}

/// Her husband styled by the title that says whose consort he is, in a line that names her too: "长公主驸马林廷卿与
/// 皇甫明昭" reads as the Princess Royal's consort beside someone else.
bool herConsortStyledAsHersBesideHer(const Line& line) {
    // Her feed may open with her title alone in place of her name.
    const auto namesHer = [&](const std::string& style) {
        return std::ranges::any_of(line.segments, [](const Segment& s) { return s.person == Cast::player; }) ||
               (line.titleCodeOf(Cast::player) > 0 && line.afterDate.starts_with(textOf("job5000")) &&
                !line.afterDate.starts_with(style));
    };
    static const auto& styles = phrases("titles", "a consort's title that says whose");
    for (std::size_t at = 1; at < line.segments.size(); ++at) {
        const std::optional<int> named = line.segments[at].person;
        if (!named || line.titleCodeOf(*named) != Office::royalConsort) continue;
        const std::string& before = line.segments[at - 1].text;
        for (const std::string& style : styles) {
            if (endsWith(before, style) && namesHer(style)) return true;
        }
    }
    return false;
}

/// A word of kinship that the reader takes as relative to the subject, where the relative is named only inside the
/// phrase of the party: "X, at the Princess's hairpin rite, met mother Y", Y being the Princess's mother.
bool aKinWordOfAHostAside(const Line& line) {
    const Segments& segments = line.segments;
    if (line.hosts().empty()) return false;
    const person* player = dns::persons.find(Cast::player);
    for (std::size_t at = 1; at < segments.size(); ++at) {
        const person* bearer = segments[at].person ? dns::persons.find(*segments[at].person) : nullptr;
        // "the Minister's wife" ends in a kin word, and is the title itself.
        const std::string_view words = segments[at - 1].text;
        if (!bearer || segments[at - 1].isName() || !bareKinWordBefore(line, at) ||
            endsWith(words, titleWords(line.titleCodeOf(bearer->id), *bearer)))
            continue;
        const auto kin = [&](std::size_t before) {
            const person* named = segments[before].person ? dns::persons.find(*segments[before].person) : nullptr;
            if (!named || named == bearer) return false;
            if (kinToNamed(line, *named, *bearer, borrowedRelation) ||
                kinToNamed(line, *named, *bearer, houseRelation) ||
                kinToNamed(line, *named, *bearer, tradesChildRelation))
                return true;
            return (named == player || bearer == player) && bearer->id != dns::kingid() &&
                   closeKinRelation(*named, *bearer) >= 0;
        };
        bool aside = false, outside = false;
        for (std::size_t before = 0; before < at; ++before) {
            if (kin(before)) (line.hosts().contains(before) ? aside : outside) = true;
        }
        if (aside && !outside) return true;
    }
    return false;
}

/// A party's host named in the party's phrase and again elsewhere in the line: "at wife Qiao Bizhen's welcome banquet
/// … waited on wife Qiao Bizhen".
bool namesAHostTwice(const Line& line) {
    for (const std::size_t host : line.hosts()) {
        for (std::size_t at = 0; at < line.segments.size(); ++at) {
            if (at != host && line.segments[at].person == line.segments[host].person) return true;
        }
    }
    return false;
}

/// The reigning ruler named by his bare personal name where the line first names him.
bool namesTheRulerBare(const Line& line) {
    const person* ruler = dns::persons.find(dns::kingid());
    if (!ruler || line.slot < 1) return false;
    const std::string title = titleText(dns::jobtoi(*const_cast<person*>(ruler)));
    for (std::size_t at = 0; at < line.segments.size(); ++at) {
        if (line.segments[at].person != ruler->id) continue;
        // Words that stand for his title and name (皇上) do not name him bare.
        if (!line.segments[at].text.empty()) return false;
        return at == 0 || line.segments[at - 1].isName() ||
               !endsWith(lowered(line.segments[at - 1].text), lowered(title));
    }
    return false;
}

bool aBorrowedTitleBesideAnotherHolder(const Line& line) { return strangersOfOneTitle(line).besideHolder; }

bool oneBorrowedTitleOnTwoStrangers(const Line& line) { return strangersOfOneTitle(line).onTwo; }

/// Whether the line names the holder of a post of a province by the words that another of its living holders bears
/// too: "Jiaozhou Prefect Xiao Yanqian" while Yin Chengxuan is a prefect of Jiaozhou as well. A province holds several
/// prefects and magistrates at once, and a reader cannot tell which one is meant, or takes two for one.
bool aProvincialPostAlikeForTwoHolders(const Line& line) {
    for (const Segment& segment : line.segments) {
        const person* bearer = segment.isName() ? dns::persons.find(*segment.person) : nullptr;
        if (!bearer) continue;
        const int code = line.titleCodeOf(bearer->id);
        if (!inRange(code, Office::firstGovernor, Office::lastProvincial)) continue;
        // A governor just dead keeps his title in the line that tells his death, and his successor holds it already.
        if (!bearer->live || !dns::jobp(code).contains(bearer->id)) continue;
        const std::string words = titleWords(code, *bearer);
        for (const int other : dns::jobp(code)) {
            const person* holder = other != bearer->id ? dns::persons.find(other) : nullptr;
            if (holder && holder->live && !holder->leave() && titleWords(code, *holder) == words) return true;
        }
    }
    return false;
}

/// A composed title whose two words are one and the same ("庆庆县君", "Qingqing County Dame").
bool doublesATitleWord(const Line& line) {
    const IntSpan record = line.record;
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        const int code = record[position];
        if (code < firstNamedTitle || code >= 10 * firstNamedTitle) continue;
        const int first = code % 10000 / 100, second = code % 100;
        if (first >= std::ssize(dns::aname0) || second >= std::ssize(dns::aname1)) continue;
        const std::string& word = dns::aname0[first];
        const std::string& again = dns::aname1[second];
        if (dns::oneTitleWord(first, second) && titleText(code).find(word + again) != std::string::npos) return true;
    }
    return false;
}

/// A composed title of two different words that shows only one of them: 清庆 is "of Qingqing", never "of Qing".
bool dropsATitleWord(const Line& line) {
    const IntSpan record = line.record;
    for (std::size_t position = RecordCell::firstArgument; position + 1 < record.size(); ++position) {
        const int code = record[position], first = code % 10000 / 100, second = code % 100;
        if (code < firstNamedTitle || code >= 10 * firstNamedTitle || dns::oneTitleWord(first, second) ||
            first >= std::ssize(dns::aname0) || second >= std::ssize(dns::aname1))
            continue;
        const std::string words = dns::aname0[first] + dns::aname1[second];
        const std::string title = titleText(code);
        // A state lady is named after her first word alone.
        if (!title.empty() && title.find(dns::aname0[first]) != title.npos && title.find(words) == title.npos &&
            code / 10000 != Office::stateLady)
            return true;
    }
    return false;
}

/// Whether a name of the line is a child's with a grown-up's title before it. Titles stand in the record just before
/// the id they belong to.
bool titlesAChildAsGrownUp(const Line& line) {
    const Segments& segments = line.segments;
    const IntSpan record = line.record;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (!segments[i].isName() || segments[i - 1].isName()) continue;
        const int id = *segments[i].person;
        const person* p = dns::persons.find(id);
        if (!p || p->age() >= 16) continue;
        for (std::size_t cell = RecordCell::type + 2; cell < record.size(); ++cell) {
            if (record[cell] != id || !isGrownUpsTitle(record[cell - 1])) continue;
            const std::string title = titleText(record[cell - 1]);
            if (!title.empty() && trimmedEnd(segments[i - 1].text).ends_with(title)) return true;
        }
    }
    return false;
}

/// A name styled by a title that the record gives someone else: the composer wrote, before the name, the title of
/// another cell than the one before the person in the record ("the Minister of Rites' daughter Wan Shenran" for the
/// Minister of War). The note of each name is the title that the composer wrote; the record says whose title it is.
bool styledByAnothersTitle(const Line& line) {
    const IntSpan record = line.record;
    for (std::size_t at = 0; at < line.segments.size(); ++at) {
        if (!line.segments[at].isName()) continue;
        const int id = *line.segments[at].person, written = line.titleCodeOf(id);
        if (written <= 0) continue;
        // The titles the record gives the person, before each cell that holds them; none where it names them bare.
        bool given = false, theirs = false;
        for (std::size_t cell = RecordCell::firstArgument + 1; cell < record.size(); ++cell) {
            if (record[cell] != id || record[cell - 1] <= 0) continue;
            given = true;
            theirs = theirs || record[cell - 1] == written;
        }
        bool anothers = false;
        for (std::size_t cell = RecordCell::firstArgument; cell + 1 < record.size(); ++cell) {
            const int next = record[cell + 1];
            anothers = anothers || (record[cell] == written && next != id && dns::persons.contains(next));
        }
        if (given && !theirs && anothers) return true;
    }
    return false;
}

/// A telling whose texts say whom they fit, told of persons they do not fit: a grown-up's words for a child, a call at
/// the door of a palace physician. The marks name the roles of the texts' own type; a row that borrows another type's
/// text has other persons in those cells, and is not held to its marks.
bool aTellingItsPersonsDoNotFit(const Line& line) {
    const chronicle::Row* row = line.row();
    if (!row) return false;
    const std::string own = "eventt" + std::to_string(row->type);
    std::vector<std::string> keys;
    std::ranges::copy_if(line.keysRead(), std::back_inserter(keys),
                         [&](const std::string& key) { return key.starts_with(own); });
    return !keys.empty() && !chronicle::Composer(line.record, /*ispast=*/false).fitsMarks(*row, keys);
}

} // namespace proofreading
