#include "chronicle/composer.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "characters/kin.h"
#include "characters/names.h"
#include "characters/standing.h"
#include "characters/titles.h"
#include "chronicle/history.h"
#include "chronicle/row_keys.h"
#include "events/adults_only.h"
#include "flow/tick.h"
#include "offices/armies.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "state/calendar.h"
#include "state/event_bands.h"
#include "state/events/court_life.h"
#include "state/events/court_notices.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/justice.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/relations.h"
#include "state/words.h"

namespace chronicle {

/// The text of data/chronicle/, which the build compiles in.
extern const char compositionSource[];

namespace {

/// What stands behind each of `personWords`.
constexpr std::string (*wordFor[])(int, bool) = {dns::ta,    dns::renamel,  dns::muqin,    dns::nver, dns::nvzi,
                                                 dns::sunnv, dns::waisunnv, dns::jiemei,   dns::qizi, dns::jimu,
                                                 dns::jizi,  dns::weihunqi, dns::xinniang, dns::zi,   dns::keqi};
static_assert(std::size(wordFor) == std::size(personWords));

/// Whether a title code is a widow's: the ruler's mother or widow, a late ruler's consort, a house's dowager.
bool isWidowsTitle(int code) {
    return oneOf(dns::officeOfTitle(code), {Office::empressDowager, Office::dowagerConsort, Office::housePrinceWidow,
                                            Office::dukeWidow, Office::marquisWidow, Office::earlWidow});
}

/// Whether a piece names an office through its key, as T"job5000" does; "jobt" keys name departments.
bool isOfficeKey(const Term& piece) {
    if (piece.op != Op::key) return false;
    const std::string& stem = piece.args[0].text;
    return stem.starts_with("job") && !stem.starts_with("jobt");
}

/// Whether a term, or one inside it, asks how the record's act came before.
bool readsPrecedent(const Term& term) {
    if (term.op == Op::nth || term.op == Op::since || term.op == Op::lately || term.op == Op::turn) return true;
    return std::ranges::any_of(term.args, readsPrecedent);
}

} // namespace

struct Composer::Telling {
    std::vector<std::pair<int, int>> titled; ///< The row's titles with their bearers, as (code, id)
    std::vector<int> named; ///< Whom the row's name pieces name
    /// Whom the row names after a word of kinship of its own ("husband"), and whether that word is a spouse's
    std::vector<std::pair<int, bool>> kinNamed;
    /// Relatives who go without their borrowed titles, since their lenders are named after them by the relation
    std::set<int> untitled;
    /// Relatives whose lenders the line has named after them by the relation, as a kin word tied to them
    std::set<int> toldLater;
    std::vector<std::string> keys; ///< The keys of the texts read
    std::set<std::size_t> hosts; ///< The segments that name a party's host inside the party's phrase
    /// The words of kinship written before a name, with whom they name
    std::vector<std::pair<int, std::string>> kinWritten;
};

namespace {
/// Whether the rows of a type ask how its act came before, so that a composer of its records works it out once.
bool rowsReadPrecedent(int type) {
    static const std::vector<int> reading = [] {
        std::vector<int> types;
        for (const Row& row : allRows()) {
            const auto reads = [](const std::vector<Term>& terms) {
                return std::ranges::any_of(terms, readsPrecedent);
            };
            bool any = std::ranges::any_of(row.segments, reads);
            for (const auto& tests : row.alternatives) {
                for (const Test& test : tests) any = any || readsPrecedent(test.left) || reads(test.right);
            }
            if (any && (types.empty() || types.back() != row.type)) types.push_back(row.type);
        }
        return types;
    }();
    return std::ranges::binary_search(reading, type);
}
} // namespace

const AgeNames& namedAges() {
    static const AgeNames ages = agesIn(compositionSource, "data/chronicle");
    return ages;
}

int namedAge(std::string_view name) {
    const auto age = namedAges().find(name);
    if (age == namedAges().end()) fail("data/chronicle names no age " + std::string(name));
    return age->second;
}

const std::vector<Row>& allRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> parsed = parseRows(compositionSource, "data/chronicle", &namedAges());
        std::ranges::stable_sort(parsed, {}, &Row::type);
        return parsed;
    }();
    return rows;
}

std::span<const Row> rowsOf(int type) { return std::ranges::equal_range(allRows(), type, {}, &Row::type); }

Composer::Composer(std::span<const int> record, bool ispast, int number)
    : record_(record.first(std::min<std::size_t>(record.size(), lastPosition + 1))),
      past_(ispast),
      number_(number),
      whole_(record) {
    if (record.size() > RecordCell::type && rowsReadPrecedent(withoutParty(record[RecordCell::type])))
        precedent_ = precedentOf(whole_, past_, number_);
}

int Composer::at(int position) const { return position < std::ssize(record_) ? record_[position] : 0; }

int Composer::partOfDay() const {
    const int slot = at(RecordCell::time);
    return slot >= 1 ? dns::gettimenum(slot) : anyPartOfDay;
}

Precedent Composer::precedent() const { return precedent_ ? *precedent_ : precedentOf(whole_, past_, number_); }

int Composer::number(const Term& term) const {
    switch (term.op) {
    case Op::constant: return term.number;
    case Op::position:
        return (term.modulus != 0 ? at(term.number) % term.modulus : at(term.number)) * term.scale + term.offset;
    case Op::past: return past_;
    case Op::player: return Cast::player;
    case Op::ruler: return dns::kingid();
    case Op::army1id: return dns::army1id();
    case Op::sex: return dns::sex(number(term.args[0]), past_);
    case Op::age: return ageThen(number(term.args[0]));
    case Op::standing: {
        const int cell = term.args.size() > 1 ? number(term.args[1]) : -1;
        return static_cast<int>(standingThen(number(term.args[0]), cell >= 0 ? at(cell) : 0));
    }
    case Op::kin: {
        const person* player = past_ ? nullptr : dns::persons.find(Cast::player);
        const person* p = dns::persons.find(number(term.args[0]));
        return player && p && closeKinRelation(*player, *p) >= 0;
    }
    case Op::getprov: return dns::getprov(number(term.args[0]), past_);
    case Op::onename: return dns::renamel(number(term.args[0]), past_) == dns::renamel(number(term.args[1]), past_);
    case Op::month: return dns::getmonthnum(number(term.args[0]));
    case Op::exists: return dns::persons.contains(number(term.args[0]));
    case Op::job: return character(term.args[0]).job();
    case Op::hjob0: return character(term.args[0]).hjob0;
    case Op::hjob1: return character(term.args[0]).hjob1;
    case Op::rejobint: return rejobint(character(term.args[0]), number(term.args[1]) != 0);
    case Op::nth: return precedent().ordinal;
    case Op::since: return precedent().daysSince;
    case Op::lately: return precedent().daysSince <= lateDays;
    case Op::turn: {
        const int tellings = number(term.args[0]);
        if (tellings < 1) fail("a turn among tellings needs at least one, not", tellings);
        // The act's own number picks where its first telling starts, so that two persons doing the same thing on
        // the same day are not told alike either.
        const Precedent before = precedent();
        return static_cast<int>(
            (before.seed + static_cast<unsigned>(before.ordinal) - 1 + static_cast<unsigned>(offset_)) %
            static_cast<unsigned>(tellings));
    }
    case Op::inSlot: {
        const int tellings = number(term.args[0]);
        if (tellings < 1) fail("a place among tellings needs at least one, not", tellings);
        return ((assumed_ ? precedent_->placeInSlot : placeInSlotOf(whole_, past_, number_)) + offset_) % tellings;
    }
    case Op::mirror: return assumed_ ? precedent_->mirrors : mirrorsOneBefore(whole_, past_, number_);
    case Op::answers:
        return assumed_ ? precedent_->mirrors
                        : answersOneBefore(whole_, past_, number_, number(term.args[0]), number(term.args[1]));
    default: fail("a composition has no number in term", static_cast<int>(term.op));
    }
}

person& Composer::character(const Term& term) const { return who(number(term.args[0]), term.op == Op::pastCharacter); }

std::string Composer::keyName(const Term& key) const {
    std::string name;
    for (const Term& part : key.args) name += part.op == Op::literal ? part.text : std::to_string(number(part));
    return name;
}

std::string Composer::lookUp(const Term& key, Telling& telling) const {
    const std::string name = keyName(key);
    telling.keys.push_back(name);
    return standIn && !dns::af.contains(name) ? standIn(name) : dns::af[name];
}

std::string Composer::text(const Term& term, Telling& telling) const {
    const auto arg = [&](int index) { return number(term.args[index]); };
    switch (term.op) {
    case Op::literal: return typography::literal(term.text);
    case Op::key: return lookUp(term, telling);
    case Op::date: return dns::gettimes(arg(0), /*withtime=*/true, /*withblank=*/true, /*isnum=*/false);
    case Op::gettimes: return dns::gettimes(arg(0), arg(1) != 0, arg(2) != 0, arg(3) != 0);
    case Op::title: return titleOf(term.args[0]);
    case Op::rejobints: {
        person& p = character(term.args[0]);
        return titleFor(rejobint(p, arg(1) != 0), &p, ageThen(p.id));
    }
    case Op::reinfojobs: return dns::reinfojobs(arg(0), arg(1), arg(2));
    case Op::repjob: return dns::repjob(arg(0), arg(1));
    case Op::num: return typography::numeral(arg(0));
    case Op::party: return occasionName(arg(0), partOfDay(), /*hosted=*/false);
    case Op::dynasty: return dns::helps["dname"];
    case Op::word: return wordFor[term.number](arg(0), past_);
    case Op::repos: return dns::repos(arg(0));
    case Op::reposs: return dns::reposs(arg(0));
    case Op::relocations: return dns::relocations(arg(0));
    case Op::rekingdomname: return dns::rekingdomname(arg(0));
    default: fail("a composition has no text in term", static_cast<int>(term.op));
    }
}

bool Composer::holds(const Test& test) const {
    const int left = number(test.left);
    const auto isLeft = [&](const Term& right) { return number(right) == left; };
    switch (test.comparison) {
    case Comparison::equal: return std::ranges::any_of(test.right, isLeft);
    case Comparison::unequal: return std::ranges::none_of(test.right, isLeft);
    case Comparison::less: return left < number(test.right[0]);
    case Comparison::atMost: return left <= number(test.right[0]);
    case Comparison::greater: return left > number(test.right[0]);
    case Comparison::atLeast: return left >= number(test.right[0]);
    }
    return false;
}

bool Composer::applies(const Row& row) const {
    return std::ranges::any_of(row.alternatives, [&](const std::vector<Test>& tests) {
        return std::ranges::all_of(tests, [&](const Test& test) { return holds(test); });
    });
}

Petition Composer::petition(int kind, const Term& call, int first) const {
    const auto arg = [&](int index) { return number(call.args[first + index]); };
    return {kind, arg(0), {arg(1), arg(2)}, {arg(3), arg(4)}, {arg(5), arg(6)}};
}

void Composer::addNames(Sentence& sentence, int first) const {
    for (int position = first; position < std::ssize(record_); ++position) {
        if (position > first) sentence.text(typography::literal("，"));
        sentence.name(at(position));
    }
}

void Composer::addTitledNames(Sentence& sentence, int first) const {
    for (int position = first; position + 1 < std::ssize(record_); position += 2) {
        if (!typography::spaced()) sentence.text(" ");
        sentence.titled(at(position), at(position + 1));
    }
}

int Composer::ageThen(int id) const {
    if (playersAge_ > 0 && id == Cast::player) return playersAge_;
    const person* p = dns::personsOf(past_).find(id);
    const int slotsSince = std::max(0, (past_ ? root::endOfLife : dns::time()) - at(RecordCell::time));
    return p ? p->age() - (slotsSince + slotsPerYear - 1) / slotsPerYear : unknownAge;
}

Standing Composer::standingThen(int id, int title) const {
    // The title the record gives them says where they stood that day; a later promotion does not raise an old line.
    if (!past_ && id >= 1 && id == dns::kingid() && at(RecordCell::time) >= 1) return Standing::sovereign;
    if (title != 0) return standingOfTitle(title);
    if (id == Cast::player) return Standing::imperial;
    person* p = dns::personsOf(past_).find(id);
    return p ? standingOf(*p) : Standing::common;
}

bool Composer::mayHaveBeenChild(int id) const { return ageThen(id) < person::adultAge; }

namespace {
/// The cell of the person who bears the title in cell `position` of a record of `type`. A title stands just before
/// the person who bears it, except in the moves between offices, which keep the one who moves and the offices he
/// leaves and takes: [the one who moves, the old office, the new] and [his office, he, the new office, the kind].
int bearerCell(int type, int position) {
    switch (baseType(type)) {
    case Event::movesToOffice:
    case Event::promotedInArmy: return RecordCell::firstArgument;
    case Event::rulerAppoints: return position == RecordCell::firstArgument + 2 ? position - 1 : position + 1;
    default: return position + 1;
    }
}
} // namespace

std::string Composer::titleOf(const Term& code) const {
    if (code.op != Op::position) return dns::rejobints(number(code));
    const int id = at(bearerCell(at(RecordCell::type), code.number));
    return titleFor(number(code), dns::personsOf(past_).find(id), ageThen(id));
}

namespace {
/// Whether the line has named this person already.
bool hasNamed(const Sentence& sentence, int id) {
    return std::ranges::any_of(sentence.segments(), [id](const Segment& segment) { return segment.person == id; });
}
} // namespace

void Composer::addOccasion(Sentence& sentence, int kind, TitledPerson presider, Telling& telling) const {
    // "Li Wei, at the banquet that Li Wei gave" says the host twice, and so does "at wife Qiao Bizhen's welcome
    // banquet … waited on wife Qiao Bizhen": once is enough.
    const int dayPart = partOfDay();
    if (presider.id >= 0 &&
        (hasNamed(sentence, presider.id) || std::ranges::find(telling.named, presider.id) != telling.named.end()))
        return namelessOccasion(sentence, kind, dayPart);
    if (isRomantic(at(RecordCell::type)) && mayHaveBeenChild(presider.id))
        return namelessOccasion(sentence, kind, dayPart);
    const std::size_t first = sentence.segments().size();
    reapply2s(sentence, kind, presider, dayPart);
    sentence.aside(first);
    for (std::size_t at = first; at < sentence.segments().size(); ++at) {
        if (sentence.segments()[at].person == presider.id) telling.hosts.insert(at);
    }
}

std::string Composer::titleOf(const Sentence& sentence, int code, int bearer, Telling& telling) const {
    // The world before the game is told with the titles of its first day; a widow's title cannot have been hers when
    // she bore her children or married, so there she goes without one.
    if (at(RecordCell::time) < 1 && isWidowsTitle(code)) return {};
    if (auto kin = kinWord(sentence, code, bearer, telling)) {
        telling.kinWritten.emplace_back(bearer, *kin);
        return *std::move(kin);
    }
    // The one she borrows her title from comes later in the line by what he is to her ("Mu Lanyi rode out with father
    // Mu Chengxuan"), so the title would make a stranger of her own relative.
    if (telling.untitled.contains(bearer)) {
        if (const person* bearing = dns::personsOf(past_).find(bearer); bearing && relationOf(code, *bearing) >= 0)
            return {};
    }
    // Her husband's title says whose consort he is; in a line that names her too, before him or after, that is plain,
    // and a chronicle calls him the consort alone ("驸马林廷卿与皇甫明昭", never "长公主驸马林廷卿与皇甫明昭").
    if (code == Office::royalConsort &&
        (hasNamed(sentence, Cast::player) || std::ranges::find(telling.named, Cast::player) != telling.named.end()))
        return dns::af["shorttitle5007"];
    if (dns::borrowedRelation(code) >= 0)
        return sharesATitleWithAStranger(sentence, code, bearer, telling) ? std::string() : dns::titleInLine(code);
    return titleFor(code, dns::personsOf(past_).find(bearer), ageThen(bearer));
}

namespace {
/// The words of a title code; empty where the number before a name in the record is not one.
std::string wordsOfCode(int code) try {
    return code > 0 ? dns::rejobints(code) : std::string();
} catch (const Failure&) {
    return {};
}
} // namespace

TitleWords Composer::titleWordsOf(const Sentence& sentence, int code, int bearer, Telling& telling) const {
    const std::size_t kinBefore = telling.kinWritten.size();
    std::string words = titleOf(sentence, code, bearer, telling);
    const bool kin = telling.kinWritten.size() > kinBefore;
    Apposition how = appositionOf(sentence, code, bearer, words, kin, telling);
    return {std::move(words), std::move(how)};
}

int Composer::kinOwner(const Sentence& sentence, const Telling& telling) const {
    const Segments& line = sentence.segments();
    // "Li Wei and wife Kong Ruorui": the word after "and" is the one just named's, written or about to be.
    if (!line.empty() && line.back().isName()) return *line.back().person;
    if (line.size() >= 2 && line[line.size() - 2].isName()) {
        std::string_view words = line.back().text;
        while (words.ends_with(' ')) words.remove_suffix(1);
        while (words.starts_with(' ')) words.remove_prefix(1);
        if (words == dns::af["he"]) return *line[line.size() - 2].person;
    }
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at].person && *line[at].person >= 1 && !sentence.inAside(at)) return *line[at].person;
    }
    // Nobody named yet: the subject is the one the row names next after the relative ("Since his father, Jin
    // Shaoze, had been exposed, Wan Shenran …").
    return telling.named.size() >= 2 ? telling.named[1] : -1;
}

Apposition Composer::appositionOf(const Sentence& sentence, int code, int bearer, const std::string& words, bool kin,
                                  const Telling& telling) const {
    if (words.empty()) return {};
    const PersonTable& life = dns::personsOf(past_);
    const person* bearing = life.find(bearer);
    if (!bearing) return {};
    const int held = code > 0 ? code : titleCodeOf(bearer);
    if (!typography::spaced()) {
        // Her children call the Empress Dowager 母后, not 母亲 and her name.
        const bool dowager =
            held > 0 ? dns::officeOfTitle(held) == Office::empressDowager : bearing->job() == Office::empressDowager;
        if (kin && words == textOf("srela", Relation::mother) && dowager) {
            if (const std::string& shown = dns::af["shownmother5001"]; !shown.empty())
                return {Apposition::Kind::shown, shown};
        }
        return {};
    }
    if (kin) {
        const int owner = kinOwner(sentence, telling);
        const person* owning = owner != bearer ? life.find(owner) : nullptr;
        return {Apposition::Kind::kin, owning ? textOf("kinof", owning->sex()) : std::string()};
    }
    // A relation borrowed from an office follows the name with the office after it; a trade's, as it is.
    if (const int relation = dns::borrowedRelation(code); relation >= 0 && words == dns::titleInLine(code)) {
        const int lent = dns::lentTitle(code);
        if (dns::af.contains(keyOf("jobtrade", lent))) return {Apposition::Kind::after, words};
        const std::string lender = wordsOfCode(lent);
        if (lender.empty()) return {};
        return {Apposition::Kind::after, typography::join(textOf("fjobsof", relation), lender)};
    }
    if (isTradesChild(code, ageThen(bearer)) && words.find(dns::af["de"]) != std::string::npos)
        return {Apposition::Kind::after, words};
    // A title of a place is long before a name: "Huangfu Baozhu, Commandery Princess of Qingguang", and so is a post
    // at its seat: "Xiao Yanqian, Prefect of Qingguang in Jiaozhou".
    const std::string of = ' ' + dns::af["typography.titleof"] + ' ';
    const bool ofAPlace = dns::officeOfTitle(code) > 0 && (code >= Office::princess * 10000 || dns::hasSeats(code));
    if (ofAPlace && words.find(of) != std::string::npos) return {Apposition::Kind::after, words};
    return {};
}

bool Composer::sharesATitleWithAStranger(const Sentence& sentence, int code, int bearer, const Telling& telling) const {
    const PersonTable& life = dns::personsOf(past_);
    const person* bearing = life.find(bearer);
    if (!bearing) return false;
    const int relation = dns::borrowedRelation(code);
    const std::string lent = wordsOfCode(dns::lentTitle(code));
    // Someone else who bears the very title, and is not the relative it comes from: "Investigating Censor Ning Binghan
    // and the Investigating Censor's wife Feng Nianjun" makes her his wife.
    for (const auto& [title, id] : telling.titled) {
        const person* holder = id != bearer ? life.find(id) : nullptr;
        if (holder && !lent.empty() && wordsOfCode(title) == lent && !lendsTitle(*holder, *bearing, relation))
            return true;
    }
    // Someone named before who borrows the same title and is no close kin: two strangers read as relatives.
    for (const Segment& segment : sentence.segments()) {
        const person* named = segment.person && *segment.person != bearer ? life.find(*segment.person) : nullptr;
        const int namedCode = named ? titleCodeOf(named->id) : 0;
        if (named && dns::borrowFromOneTitle(code, namedCode) && closeKinRelation(*named, *bearing) < 0 &&
            !borrowFromOnePerson(*named, dns::borrowedRelation(namedCode), *bearing, relation))
            return true;
    }
    return false;
}

int Composer::relationOf(int code, const person& bearer) const {
    // A merchant's son of five wears his parent's calling as a son, just as a minister's son wears the office.
    if (isTradesChild(code, ageThen(bearer.id))) return bearer.sex();
    return std::max(dns::borrowedRelation(code), dns::houseRelation(code, bearer.sex()));
}

bool Composer::wedThen(const person& p, int code, const person& spouse, int spouseCode) const {
    const auto throughSpouse = [this](int title, const person& bearer) {
        const int relation = relationOf(title, bearer);
        return relation == 0 || relation == 5;
    };
    if (p.par() != spouse.id || p.waitm > 0) return false;
    // The record's titles were frozen on its date, so a title borrowed through a spouse says whom one was wed to then.
    std::optional<bool> told;
    if (spouseCode > 0 && throughSpouse(code, p)) told = dns::lentBySpouse(code, spouseCode);
    if (!told && code > 0 && throughSpouse(spouseCode, spouse)) told = dns::lentBySpouse(spouseCode, code);
    if (told) return *told;
    return wedOn(p, spouse, at(RecordCell::time), past_ ? root::endOfLife : dns::time());
}

int Composer::kinThen(const person& p, int code, const person& relative, int relativeCode) const {
    const int kin = closeKinRelation(p, relative);
    const bool spouse = kin == Relation::wife || kin == Relation::husband;
    return spouse && !wedThen(p, code, relative, relativeCode) ? -1 : kin;
}

namespace {
/// The segment that names the one the line is about: the first that names anyone outside an aside.
std::size_t firstNamed(const Sentence& sentence) {
    const Segments& line = sentence.segments();
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at].person && *line[at].person >= 1 && !sentence.inAside(at)) return at;
    }
    return line.size();
}

/// Whether the line has named anyone in an aside, such as a party's host.
bool hasAside(const Sentence& sentence) {
    for (std::size_t at = 0; at < sentence.segments().size(); ++at) {
        if (sentence.inAside(at)) return true;
    }
    return false;
}
} // namespace

bool Composer::bearsAnothersTitleOrATrade(int code, const person& bearer, const Telling& telling) const {
    if (code <= 0) return false;
    // Where the line names the one she has the title from, the title says so already.
    const PersonTable& life = dns::personsOf(past_);
    const int relation = relationOf(code, bearer);
    const bool lenderNamed = relation >= 0 && std::ranges::any_of(telling.named, [&](int id) {
                                 const person* lender = id != bearer.id ? life.find(id) : nullptr;
                                 return lender && lendsTitle(*lender, bearer, relation);
                             });
    if (lenderNamed) return false;
    // A merchant's standing passes to his family; a servant serves in his own right.
    return dns::borrowedRelation(code) >= 0 || isTradesChild(code, ageThen(bearer.id)) || code == Office::merchant;
}

std::optional<std::string> Composer::kinWord(const Sentence& sentence, int code, int bearer, Telling& telling) const {
    const PersonTable& life = dns::personsOf(past_);
    const person* bearing = life.find(bearer);
    if (!bearing) return std::nullopt;
    const int relation = relationOf(code, *bearing);
    const person* player = life.find(Cast::player);
    for (std::size_t at = 0; at < sentence.segments().size(); ++at) {
        // The host named only in the party's phrase is not whom the reader takes the kin word for: "X, at the
        // Princess's hairpin rite, met mother Y" reads as X's mother.
        const Segment& segment = sentence.segments()[at];
        const person* named = segment.person && !sentence.inAside(at) ? life.find(*segment.person) : nullptr;
        if (!named || named == bearing) continue;
        // The bearer's title is borrowed from someone named before: "Minister Li Wei and wife Kong Ruorui", "the Duke
        // of Jianshan and wife Deng Qingmei".
        // A spouse's title counts only where the two were wed on the record's date.
        const int namedCode = titleCodeOf(*segment.person);
        const auto spouse = [](int digit) { return digit == 0 || digit == 5; };
        if (relation >= 0 && lendsTitle(*named, *bearing, relation) &&
            (!spouse(relation) || wedThen(*bearing, code, *named, namedCode))) {
            if (auto word =
                    tiedTo(sentence, at, bearer, relationWord(sentence, at, relation), /*relation=*/-1, telling))
                return word;
            continue;
        }
        // Or the bearer lends a title to someone named before: "the Minister's wife Kong Ruorui and husband Li Wei".
        const int borrowed = relationOf(namedCode, *named);
        if (borrowed >= 0 && lendsTitle(*bearing, *named, borrowed) &&
            (!spouse(borrowed) || wedThen(*named, namedCode, *bearing, code))) {
            const std::string word = relationWord(sentence, at, lenderRelation(borrowed, *bearing));
            if (auto tied = tiedTo(sentence, at, bearer, word, /*relation=*/-1, telling)) {
                // "Yan Bige and Xu Youqing, at husband Ji Changxin's banquet" needs her title to say whose husband.
                const auto between = std::ranges::subrange(
                    sentence.segments().begin() + static_cast<std::ptrdiff_t>(at) + 1, sentence.segments().end());
                const bool alone = std::ranges::none_of(between, [&](const Segment& segment) {
                    return segment.person && *segment.person >= 1 && *segment.person != named->id;
                });
                if (alone) telling.toldLater.insert(named->id);
                return tied;
            }
            continue;
        }
        // Or both bear one borrowed title, and are kin to each other: "the Minister's daughter Yuan Ruolan spilled tea
        // on brother Yuan Ziqian", not on a second stranger's son of the same minister.
        if (relation >= 0 && borrowed >= 0 && (namedCode == code || dns::borrowFromOneTitle(code, namedCode))) {
            if (const int kin = kinThen(*named, namedCode, *bearing, code); kin >= 0) {
                if (auto word = tiedTo(sentence, at, bearer, textOf("srela", kin), kin, telling)) return word;
                continue;
            }
        }
        // The player and her parents, children, siblings and spouse meet as kin ("called on mother Yuan Lingyi",
        // "summoned daughter Huangfu Mingzhao"); the ruler keeps his title even to his family. So does anyone's own
        // family beside the one the line is about, where the title would only say whose relative or what trade it is:
        // one's mother is no "Governor's daughter" to her son, nor a sister "the merchant" to her brother. At a party
        // whose host is kin to the relative too, the title says which family is meant.
        const bool family =
            at == firstNamed(sentence) && !hasAside(sentence) && bearsAnothersTitleOrATrade(code, *bearing, telling);
        if ((named != player && bearing != player && !family) || bearer == dns::kingid()) continue;
        if (const int kin = kinThen(*named, namedCode, *bearing, code); kin >= 0) {
            if (auto word = tiedTo(sentence, at, bearer, textOf("srela", kin), kin, telling)) return word;
        }
    }
    return std::nullopt;
}

KinTie kinTie(std::span<const std::size_t> named, std::size_t owner, bool rightAfterOwner) {
    if (named.empty() || named.front() == owner || rightAfterOwner) return KinTie::bare;
    // 其妻 points back to the one just named, so a bare 姐姐 becomes 其姐.
    return !typography::spaced() && named.back() == owner ? KinTie::pointingBack : KinTie::none;
}

std::optional<std::string> Composer::tiedTo(const Sentence& sentence, std::size_t owner, int bearer, std::string word,
                                            int relation, const Telling& telling) const {
    // A reader ties a bare kin word to the subject of the line, or, right after "and", to the one just named:
    // "vouched to daughter Ren Jinling for mother Huo Miaoqing" makes Huo Miaoqing the subject's mother.
    const Segments& line = sentence.segments();
    std::vector<std::size_t> named;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at].person && !sentence.inAside(at)) named.push_back(at);
    }
    // The word goes right after the owner's name, with "and" between.
    const KinTie tie = kinTie(named, owner, /*rightAfterOwner=*/owner + 1 == line.size() && line[owner].isName());
    if (tie == KinTie::bare) return word;
    const PersonTable& life = dns::personsOf(past_);
    const person* owning = life.find(*line[owner].person);
    if (!owning) return std::nullopt;
    if (!typography::spaced()) {
        // 其妻 points back to the one just named, so a bare 姐姐 becomes 其姐; for anyone named earlier the title stands.
        if (tie != KinTie::pointingBack) return std::nullopt;
        const std::string* tied = relation < 0 ? &word : dns::af.find(keyOf("srelaof", relation));
        if (!tied) return std::nullopt;
        // But the line began with someone else, whom 其 may as well mean: the relative is said to be the owner's by
        // name ("甲找到乙，为其引见了乙之妻丙").
        constexpr std::string_view qi = "其", of = "之";
        if (!tied->starts_with(qi)) return *tied;
        return dns::rename(owning->id, past_) + std::string(of) + tied->substr(qi.size());
    }
    // "his daughter" is plain where no one else of his sex has been named, inside the line or in the names to come.
    const auto sameSex = [&](int id) {
        const person* p = id != owning->id && id != bearer ? life.find(id) : nullptr;
        return p && p->sex() == owning->sex();
    };
    const bool alone = std::ranges::none_of(named, [&](std::size_t at) { return sameSex(*line[at].person); }) &&
                       std::ranges::none_of(telling.named, sameSex);
    if (!alone) return std::nullopt;
    return typography::join(textOf("kinof", owning->sex()), word);
}

std::string Composer::relationWord(const Sentence& sentence, std::size_t relative, int relation) const {
    // "为其引见了其妻" reads as the wife of the one just named; the relative is the one the line began with.
    const Segments& line = sentence.segments();
    const auto isPerson = [](const Segment& segment) { return segment.person.has_value(); };
    const auto first = std::ranges::find_if(line, isPerson);
    const bool opensLine =
        first != line.end() && first - line.begin() == static_cast<std::ptrdiff_t>(relative) &&
        std::any_of(line.begin() + static_cast<std::ptrdiff_t>(relative) + 1, line.end(),
                    [&](const Segment& segment) { return segment.person && segment.person != line[relative].person; });
    const std::string self = keyOf("fjobsself", relation);
    if (!opensLine || !dns::af.contains(self)) return textOf("fjobsnamed", relation);
    if (typography::spaced()) return dns::af[self];
    // 自己 binds to whoever a clause makes its subject: after "A和B" that is both, so the relative is said to be A's
    // by name ("A和B在A之妻C举办的洗尘宴上"); 其 would point to B.
    // A name that ends in 和 is followed by 与 instead.
    const auto joins = [](std::string_view text) { return text.starts_with(dns::af["he"]) || text.starts_with("与"); };
    const bool paired = relative + 1 < line.size() && !line[relative + 1].isName() && joins(line[relative + 1].text);
    if (paired) return dns::rename(*line[relative].person, past_) + textOf("fjobs", relation);
    return dns::af[self];
}

void Composer::addName(Sentence& sentence, int id) const {
    // Before the game he may not have reigned yet, and was perhaps not yet born.
    const bool reigns = !past_ && id >= 1 && id == dns::kingid() && at(RecordCell::time) >= 1;
    person* ruler = reigns ? dns::persons.find(id) : nullptr;
    // Chinese running text calls the reigning Emperor 皇上, in place of 皇帝 and his personal name; a line that styles
    // him by another title keeps it. Before the game, a line that calls him 皇帝 says that he reigned then.
    // A title piece of 皇帝 just before the name says he reigned on the record's date, whoever he is.
    const bool styledRuler = ruler || titleCodeOf(id) == Office::ruler;
    if (!typography::spaced() && id >= 1) {
        const std::string& shown = dns::af["shown5003"];
        const std::string title = dns::rejobints(Office::ruler);
        const Segments& line = sentence.segments();
        const bool saysTitle = !line.empty() && !line.back().isName() && line.back().text.ends_with(title);
        const bool called = saysTitle ? styledRuler || sentence.followsTitle() || (!past_ && id == dns::kingid())
                                      : styledRuler && !sentence.followsTitle();
        if (!shown.empty() && called) {
            sentence.shownName(id, shown, title);
            return;
        }
    }
    if (ruler && !sentence.followsTitle() && !hasNamed(sentence, id)) {
        // "皇帝皇甫珩准了", never "皇甫珩准了"; and not twice where the words before have said "the emperor".
        const std::string title = rejobints(*ruler);
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        const Segments& line = sentence.segments();
        const std::string before = line.empty() || line.back().isName() ? std::string() : line.back().text;
        if (!title.empty() && !lower(before).ends_with(lower(title))) sentence.title(title);
    }
    sentence.name(id);
}

std::string Composer::officeKeyTitle(const Term& piece, int bearer, Telling& telling) const {
    // A calling named through its key reads as it does anywhere before a name ("the musician Ren Cairong"), and a
    // trade's child wears it as a child.
    const std::string name = keyName(piece);
    const std::string_view code = std::string_view(name).substr(std::string_view("job").size());
    const bool numeric = !code.empty() && code.find_first_not_of("-0123456789") == std::string_view::npos;
    if (!numeric || !dns::af.contains(keyOf("jobcalling", code))) return text(piece, telling);
    return titleFor(std::stoi(std::string(code)), dns::personsOf(past_).find(bearer), ageThen(bearer));
}

int Composer::titleCodeOf(int id) const {
    for (int position = RecordCell::firstArgument; position + 1 < std::ssize(record_); ++position) {
        if (at(position + 1) == id) return at(position);
    }
    return 0;
}

void Composer::addDate(Sentence& sentence, const Term& piece, Telling& telling) const {
    const bool beforeTheGame = (piece.op == Op::date ? at(RecordCell::time) : number(piece.args[0])) < 1;
    if (beforeTheGame && sentence.segments().empty()) {
        sentence.opening(dns::af["beforethegame"]);
    } else {
        sentence.date(text(piece, telling));
    }
}

namespace {
/// Whether a piece is the word for a husband or wife, which the row writes only for one wed on the record's date.
bool isSpousePiece(const Term& piece) { return piece.op == Op::word && personWords[piece.number] == "qizi"; }

/// Whether a piece is a word of kinship that the row writes before a name ("husband", "mother").
bool isKinPiece(const Term& piece) {
    constexpr std::string_view kinWords[] = {"muqin", "nver", "sunnv",    "waisunnv", "jiemei", "qizi",
                                             "jimu",  "jizi", "weihunqi", "xinniang", "zi"};
    if (piece.op == Op::word) return std::ranges::find(kinWords, personWords[piece.number]) != std::end(kinWords);
    return piece.op == Op::key && !piece.args.empty() && piece.args[0].op == Op::literal &&
           piece.args[0].text == "srela";
}
} // namespace

namespace {
/// Whether a piece is a word of the schoolroom before a name: a fellow pupil, a master, a pupil.
bool isSchoolroomPiece(const Term& piece, const Composer& composer) {
    if (piece.op != Op::key || piece.args.size() != 2 || piece.args[0].op != Op::literal ||
        piece.args[0].text != "srela")
        return false;
    constexpr int schoolroom[] = {3, 4, 5, 10, 11, 16};
    return std::ranges::find(schoolroom, composer.number(piece.args[1])) != std::end(schoolroom);
}

/// Whether the line's last piece is person `id`, called by words that stand for the name.
bool shownJustNow(const Sentence& sentence, int id) {
    const Segments& line = sentence.segments();
    return !line.empty() && line.back().person == id && !line.back().text.empty();
}
} // namespace

void Composer::add(Sentence& sentence, const Term& piece, const Term* next, Telling& telling) const {
    const auto arg = [&](int index) { return number(piece.args[index]); };
    // The petition phrases take the life flag as their argument 0 and do not read it.
    switch (piece.op) {
    case Op::name:
        // The name is written already where words stand for it and the title before it (皇上, 母后).
        if (!shownJustNow(sentence, arg(0))) addName(sentence, arg(0));
        break;
    case Op::names: addNames(sentence, arg(0)); break;
    case Op::titledNames: addTitledNames(sentence, arg(0)); break;
    case Op::reapply0s: reapply0s(sentence, petition(PetitionKind::official, piece, 1)); break;
    case Op::reapplys2: reapplys2(sentence, petition(arg(1), piece, 2)); break;
    case Op::reapply2s: addOccasion(sentence, arg(1), {arg(2), arg(3)}, telling); break;
    case Op::reapply2_1s: reapply2_1s(sentence, arg(1), arg(2), arg(3)); break;
    case Op::date:
    case Op::gettimes: addDate(sentence, piece, telling); break;
    case Op::title: {
        const int id = next && next->op == Op::name ? number(next->args[0]) : 0;
        if (id == 0) {
            sentence.title(text(piece, telling));
        } else {
            const int code = arg(0);
            if (lenderComesAsKin(sentence, code, id, telling)) {
                sentence.title(std::string(), code);
                break;
            }
            TitleWords words = titleWordsOf(sentence, code, id, telling);
            if (words.apposition.kind == Apposition::Kind::shown) {
                sentence.title(words.words, code).shownName(id, words.apposition.words, words.words);
            } else {
                sentence.title(words.words, code, std::move(words.apposition));
            }
        }
        break;
    }
    case Op::rejobints:
    case Op::repjob: sentence.title(text(piece, telling)); break;
    default:
        if (isOfficeKey(piece)) {
            const int id = next && next->op == Op::name ? number(next->args[0]) : 0;
            const auto kin = id != 0 ? kinWord(sentence, 0, id, telling) : std::nullopt;
            if (kin) telling.kinWritten.emplace_back(id, *kin);
            // The office's code, where the key names one ("job5000"), is the title the name is styled by.
            const std::string name = keyName(piece);
            const std::string_view code = std::string_view(name).substr(std::string_view("job").size());
            const bool numeric = !code.empty() && code.find_first_not_of("-0123456789") == std::string_view::npos;
            const int styledBy = numeric && id != 0 ? std::stoi(std::string(code)) : 0;
            if (kin) {
                sentence.title(*kin, styledBy, appositionOf(sentence, 0, id, *kin, /*kin=*/true, telling));
            } else {
                sentence.title(id != 0 ? officeKeyTitle(piece, id, telling) : text(piece, telling), styledBy);
            }
        } else if (next && next->op == Op::name && isKinPiece(piece)) {
            const int id = number(next->args[0]);
            const person* named = dns::personsOf(past_).find(id);
            // Her schoolfellows do not style the Princess Royal, or the Emperor, as their junior: each keeps a title.
            if (named && isSchoolroomPiece(piece, *this) && (id == Cast::player || id == dns::kingid())) {
                sentence.title(rejobints(*const_cast<person*>(named)));
                return;
            }
            const std::string words = text(piece, telling);
            telling.kinWritten.emplace_back(id, words);
            Apposition how = appositionOf(sentence, 0, id, words, /*kin=*/true, telling);
            if (how.kind == Apposition::Kind::shown) {
                sentence.kin(words, {}).shownName(id, how.words, words);
            } else {
                sentence.kin(words, std::move(how));
            }
        } else {
            const std::string words = text(piece, telling);
            // A fragment may end in the word for her mother itself ("新年伊始，母亲"), which gives way as the kin word does.
            const std::string& mother = textOf("srela", Relation::mother);
            const int id = next && next->op == Op::name && !typography::spaced() ? number(next->args[0]) : 0;
            const Apposition how = id >= 1 && !mother.empty() && words.ends_with(mother)
                                       ? appositionOf(sentence, 0, id, mother, /*kin=*/true, telling)
                                       : Apposition{};
            sentence.text(words);
            if (how.kind == Apposition::Kind::shown) sentence.shownName(id, how.words, mother);
        }
    }
}

bool Composer::lenderComesAsKin(const Sentence& sentence, int code, int bearer, const Telling& telling) const {
    // Only the one who opens the line is whom a bare kin word later in it is read for.
    const auto namesSomeone = [](const Segment& segment) { return segment.person && *segment.person >= 1; };
    if (std::ranges::any_of(sentence.segments(), namesSomeone)) return false;
    const PersonTable& life = dns::personsOf(past_);
    const person* bearing = life.find(bearer);
    const int relation = bearing ? relationOf(code, *bearing) : -1;
    if (relation < 0) return false;
    // Anyone named between the two could as well be the one the kin word is read for.
    const std::vector<int>& named = telling.named;
    const auto namedBetween = [&](int id) {
        const auto from = std::ranges::find(named, bearer), to = std::ranges::find(named, id);
        return from >= to || std::any_of(from, to, [&](int other) { return other != bearer && other >= 1; });
    };
    return std::ranges::any_of(telling.kinNamed, [&](const std::pair<int, bool>& kin) {
        const auto [id, wed] = kin;
        const person* lender = id != bearer && !namedBetween(id) ? life.find(id) : nullptr;
        if (!lender || !lendsTitle(*lender, *bearing, relation)) return false;
        // The row gives the lender no title of his own, only the kin word; "husband" says they were wed then.
        const auto titled = std::ranges::find(telling.titled, id, &std::pair<int, int>::second);
        const int lenderCode = titled != telling.titled.end() ? titled->first : 0;
        return (relation != 0 && relation != 5) || wed || wedThen(*bearing, code, *lender, lenderCode);
    });
}

std::vector<std::string> Composer::keysNamed(const Row& row) const {
    std::vector<std::string> keys;
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            if (piece.op == Op::key) keys.push_back(keyName(piece));
        }
    }
    return keys;
}

int Composer::titleBefore(const Row& row, int cell) const {
    const Term* before = nullptr;
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            const bool names = piece.op == Op::name && piece.args[0].op == Op::position && piece.args[0].number == cell;
            if (names && before && before->op == Op::title) return number(before->args[0]);
            before = &piece;
        }
    }
    return 0;
}

bool Composer::fitsMarks(const Row& row, const std::vector<std::string>& keys) const {
    const auto person = [&](int role) -> std::optional<RolePerson> {
        const int id = role == playerRole ? Cast::player : at(role);
        if (id < 1 || !dns::personsOf(past_).contains(id)) return std::nullopt;
        const int title = role == playerRole ? 0 : titleBefore(row, role);
        return RolePerson{ageThen(id), dns::sex(id, past_), standingThen(id, title)};
    };
    return std::ranges::all_of(keys, [&](const std::string& key) {
        return std::ranges::all_of(marksOf(key), [&](const Mark& mark) { return fits(mark, person); });
    });
}

Composition Composer::compose(const Row& row) const {
    // Who the line will name by what title, so that a title can be chosen in view of someone named after it.
    Telling plan;
    const Term* title = nullptr;
    const Term* kinBefore = nullptr;
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            if (piece.op == Op::name) plan.named.push_back(number(piece.args[0]));
            if (piece.op == Op::name && title) plan.titled.emplace_back(number(title->args[0]), number(piece.args[0]));
            if (piece.op == Op::name && kinBefore)
                plan.kinNamed.emplace_back(number(piece.args[0]), isSpousePiece(*kinBefore));
            if (piece.op == Op::reapply2s) plan.titled.emplace_back(number(piece.args[2]), number(piece.args[3]));
            title = piece.op == Op::title ? &piece : nullptr;
            kinBefore = isKinPiece(piece) ? &piece : nullptr;
        }
    }
    Telling first = plan;
    Composition line = composeOnce(row, first);
    // A relative whose lender the line names later by the relation goes without the borrowed title; leaving it off
    // changes no one's kin word, which the check below makes sure of. Otherwise the first telling stands.
    if (first.toldLater.empty()) return line;
    Telling second = plan;
    second.untitled = first.toldLater;
    Composition untitled = composeOnce(row, second);
    return std::ranges::includes(second.toldLater, second.untitled) ? untitled : line;
}

Composition Composer::composeOnce(const Row& row, Telling& telling) const {
    Sentence sentence;
    sentence.titles = [&](int code, int id) { return titleWordsOf(sentence, code, id, telling); };
    sentence.names = [this](int id) { return dns::rename(id, past_); };
    for (std::size_t segment = 0; segment < row.segments.size(); ++segment) {
        const std::vector<Term>& pieces = row.segments[segment];
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const bool lastOfSegment = piece + 1 == pieces.size();
            const bool lastOfRow = segment + 1 == row.segments.size() || row.segments[segment + 1].empty();
            const Term* next = !lastOfSegment ? &pieces[piece + 1]
                               : !lastOfRow   ? &row.segments[segment + 1].front()
                                              : nullptr;
            add(sentence, pieces[piece], next, telling);
        }
        sentence.cut();
    }
    // What was decided for each name: the title that styled it, the host, the kin word written just before it.
    Composition told{sentence.told(), &row, telling.keys, {}};
    told.notes.resize(told.segments.size());
    for (std::size_t at = 0; at < told.segments.size(); ++at) {
        if (!told.segments[at].isName()) continue;
        told.notes[at].title = sentence.titleCodeAt(at);
        told.notes[at].host = telling.hosts.contains(at);
        if (at == 0 || told.segments[at - 1].isName()) continue;
        std::string_view before = told.segments[at - 1].text;
        // English sets a kin word apart from the name: "her mother, Yuan Lingyi".
        while (before.ends_with(' ') || before.ends_with(',')) before.remove_suffix(1);
        for (const auto& [id, word] : telling.kinWritten) {
            if (id == *told.segments[at].person && !word.empty() && before.ends_with(word))
                told.notes[at].kinWord = word;
        }
    }
    return withPlayersOpening(sentence, std::move(told));
}

namespace {
/// Whether a row opens with the date, a title and the player's name: the lines whose head takes turns on her page.
bool opensWithTitledPlayer(const Composer& composer, const Row& row) {
    if (row.segments.size() < 2 || row.segments[0].size() != 2 || row.segments[1].size() != 1) return false;
    const Term &date = row.segments[0][0], &title = row.segments[0][1], &name = row.segments[1][0];
    return date.op == Op::date && (title.op == Op::title || isOfficeKey(title)) && name.op == Op::name &&
           composer.number(name.args[0]) == Cast::player;
}

/// The styles that a line of her page opening with her takes in turn: the title alone, the title and name, the
/// short title, the name alone. Within a day the next line takes the next, and the day's first line the day's own.
enum class Style { title, titleAndName, shortTitle, name };
constexpr Style styles[] = {Style::title, Style::titleAndName, Style::shortTitle,
                            Style::name,  Style::title,        Style::shortTitle};
} // namespace

Composition Composer::withPlayersOpening(const Sentence& sentence, Composition told) const {
    const Segments& line = sentence.segments();
    const std::size_t dateEnds = sentence.dateEnds();
    if (dateEnds == 0 || line.size() < 3 || line[1].person != Cast::player || line[2].isName()) return told;
    // Only the style that is hers alone can stand without the name: "the Princess Royal" is one person.
    const std::string& title = dns::af["job5000"];
    std::string_view opening = std::string_view(line[0].text).substr(dateEnds);
    while (opening.ends_with(' ')) opening.remove_suffix(1);
    if (title.empty() || opening != title) return told;
    const auto before = beforeOnPageOf(whole_, past_, number_, Cast::player);
    if (!before) return told;
    // Her place among the lines of the day that open with her.
    int place = 0;
    const myhislist& chronicle = past_ ? dns::allhistory_past : dns::allhistory;
    for (const int number : *before) {
        const std::span<const int> earlier = chronicle.st(number);
        const Composer composer(earlier, past_, number);
        const auto rows = rowsOf(withoutParty(earlier[RecordCell::type]));
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return composer.applies(each); });
        if (row != rows.end() && opensWithTitledPlayer(composer, *row)) ++place;
    }
    const int day = (at(RecordCell::time) - 1) / slotsPerDay;
    Style style = styles[(place + day) % std::size(styles)];
    if (style == Style::titleAndName) return told;
    Segments& opened = told.segments;
    std::string& head = opened[0].text;
    head.resize(dateEnds);
    if (style == Style::name) return told;
    // The short title is hers only where the line names no other princess.
    const std::string& shortTitle = dns::af["shorttitle5000"];
    const auto names = [&](const std::string& word) {
        return std::ranges::any_of(line.begin() + 2, line.end(), [&](const Segment& segment) {
            return segment.text.find(word) != std::string::npos;
        });
    };
    if (style == Style::shortTitle && (shortTitle.empty() || names(shortTitle))) style = Style::title;
    // The title alone, closed up with the words after the name: "The Princess Royal went to see mother Yuan Lingyi".
    // The segments after the two that it takes the place of move up by two, and their notes with them.
    const std::string& words = style == Style::shortTitle ? shortTitle : title;
    head += typography::capitalised(typography::join(dns::af["articlethe"], words)) + opened[2].text;
    opened.erase(opened.begin() + 1, opened.begin() + 3);
    told.notes.erase(told.notes.begin() + 1, told.notes.begin() + 3);
    return told;
}

} // namespace chronicle

namespace chronicle {

Composition composedLine(std::span<const int> record, bool ispast, int number) {
    if (record.size() < 4) return {};
    const int type = withoutParty(record[3]);
    Composition told;
    const Composer composer(record, ispast, number);
    swallow("text of event", type, [&] {
        const auto rows = rowsOf(type);
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return composer.applies(each); });
        if (row != rows.end()) told = composer.compose(*row);
    });
    return told;
}

} // namespace chronicle

Segments history::re(std::span<const int> record, bool ispast, int number) {
    return chronicle::composedLine(record, ispast, number).segments;
}
