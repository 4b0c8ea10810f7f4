/*
 * Reads the notation of the composition rows into `Row` values: a type, the alternatives of a
 * condition, and segments made of `Term` trees. Ages are gathered from a text first, because a row
 * turns a named age into its number while it is being read. Each remaining line then goes to a
 * `RowReader` of its own, whose methods call one another along the grammar and cut what they
 * accept from the front of the same unread rest. The first thing that does not fit throws a
 * `NotationError` with the source, the line number and the unread text.
 */
#include "chronicle/notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "state/vocabulary/standing.h"

namespace chronicle {
namespace {

/// What a term yields, and so where it may stand.
enum class Kind { number, character, text, run };

/// A service that a row may call. In `parameters`, `n` is a number and `c` a character.
struct Service {
    std::string_view name;
    Op op;
    Kind kind;
    // One letter for each argument, in order; `arguments` reads the call by it. "cn" takes
    // `rejobint(P[p5],2)`.
    std::string_view parameters;
};

// `call` finds a service by its whole name and refuses it where its kind does not fit the place,
// so an entry's kind decides whether it may stand in a number, as a piece of text or after `*`.
constexpr Service services[] = {
    {"army1id", Op::army1id, Kind::number, ""},
    {"sex", Op::sex, Kind::number, "n"},
    {"age", Op::age, Kind::number, "n"},
    {"standing", Op::standing, Kind::number, "n"},
    {"kin", Op::kin, Kind::number, "n"},
    {"getprov", Op::getprov, Kind::number, "n"},
    {"onename", Op::onename, Kind::number, "nn"},
    {"month", Op::month, Kind::number, "n"},
    {"job", Op::job, Kind::number, "c"},
    {"hjob0", Op::hjob0, Kind::number, "c"},
    {"hjob1", Op::hjob1, Kind::number, "c"},
    {"rejobint", Op::rejobint, Kind::number, "cn"},
    {"nth", Op::nth, Kind::number, ""},
    {"since", Op::since, Kind::number, ""},
    {"lately", Op::lately, Kind::number, ""},
    {"turn", Op::turn, Kind::number, "n"},
    {"inSlot", Op::inSlot, Kind::number, "n"},
    {"mirror", Op::mirror, Kind::number, ""},
    {"answers", Op::answers, Kind::number, "nn"},
    {"gettimes", Op::gettimes, Kind::text, "nnnn"},
    {"rejobints", Op::rejobints, Kind::text, "cn"},
    {"reinfojobs", Op::reinfojobs, Kind::text, "nnn"},
    {"repjob", Op::repjob, Kind::text, "nn"},
    {"num", Op::num, Kind::text, "n"},
    {"party", Op::party, Kind::text, "n"},
    {"repos", Op::repos, Kind::text, "n"},
    {"reposs", Op::reposs, Kind::text, "n"},
    {"relocations", Op::relocations, Kind::text, "n"},
    {"rekingdomname", Op::rekingdomname, Kind::text, "n"},
    {"names", Op::names, Kind::run, "n"},
    {"titledNames", Op::titledNames, Kind::run, "n"},
    {"reapply0s", Op::reapply0s, Kind::run, "nnnnnnnn"},
    {"reapplys2", Op::reapplys2, Kind::run, "nnnnnnnnnnn"},
    {"reapply2s", Op::reapply2s, Kind::run, "nnnn"},
    {"reapply2_1s", Op::reapply2_1s, Kind::run, "nnnn"},
};

Term constant(int value) { return {.op = Op::constant, .number = value}; }
Term literal(std::string text) { return {.op = Op::literal, .text = std::move(text)}; }
Term apply(Op op, Term argument) { return {.op = op, .args = {std::move(argument)}}; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads one line, from left to right.
class RowReader {
public:
    // Keeps a view of the line and a reference to the ages, so both must outlive the reader.
    RowReader(std::string_view line, std::string place, const AgeNames& ages)
        : rest_(line), place_(std::move(place)), ages_(ages) {}

    Row row() {
        Row row;
        // The type is kept in `type_` as well, since `ownKey` builds the row's own keys from it
        // later in the line.
        row.type = type_ = integer();
        expect(" | ");
        // Copies the condition as written without consuming it; the loop below reads the same
        // characters again into tests.
        row.when = rest_.substr(0, rest_.find(" | "));
        do {
            row.alternatives.push_back(alternative());
        } while (accept(" or "));
        expect(" | ");
        // A row marked "no text" keeps an empty list of segments.
        if (!accept("no text")) {
            do {
                row.segments.push_back(segment());
            } while (accept(" · "));
        }
        if (!rest_.empty()) fail("expected the end of the row");
        // The condition stands before the segments, so the titles it depends on are known only
        // once the whole row has been read.
        for (std::vector<Test>& tests : row.alternatives) {
            for (Test& test : tests) {
                giveTitleCells(test.left, row.segments);
                for (Term& right : test.right) giveTitleCells(right, row.segments);
            }
        }
        return row;
    }

    /// Gives each `standing(pN)` the cell of the title that the row writes before the name at `pN` (`J4 · N5`), so that
    /// a person stands where the record's title puts them that day; -1 where the row writes none.
    static void giveTitleCells(Term& term, const std::vector<std::vector<Term>>& segments) {
        for (Term& arg : term.args) giveTitleCells(arg, segments);
        // A `standing` that has its cell already holds two arguments and is left alone, so no
        // third is ever added.
        if (term.op != Op::standing || term.args.size() != 1) return;
        int cell = -1;
        // Not reset between segments, because a title and its name usually stand in neighbouring
        // ones. For `J4 · N5`, `standing(p5)` gains the cell 4; with a quoted text between the two
        // it gains -1. If several names of the same cell have titles, the last one counts.
        const Term* before = nullptr;
        for (const std::vector<Term>& pieces : segments) {
            for (const Term& piece : pieces) {
                const bool names = piece.op == Op::name && piece.args[0].op == Op::position &&
                                   term.args[0].op == Op::position && piece.args[0].number == term.args[0].number;
                if (names && before && before->op == Op::title && before->args[0].op == Op::position)
                    cell = before->args[0].number;
                before = &piece;
            }
        }
        term.args.push_back(constant(cell));
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw NotationError(place_ + ": " + problem + " at '" + std::string(rest_) + "'");
    }

    // Consumes nothing unless the whole token matches, so callers can try one token after another.
    // Where one token begins another, the longer must be tried first.
    bool accept(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail("expected '" + std::string(token) + "'");
    }

    /// Accepts `token` only where a digit follows it.
    bool acceptBeforeDigit(std::string_view token) {
        // The digit keeps `p` or `K` from being split off the front of a longer word, such as the
        // service name `party`.
        return rest_.size() > token.size() && isDigit(rest_[token.size()]) && accept(token);
    }

    template <class Predicate>
    std::string takeWhile(Predicate wanted) {
        const std::string taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), wanted));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // A leading minus is read, a leading plus or space is not, and a number too large for an int
    // fails like a missing one.
    int integer() {
        int value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail("expected a number");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    /// A quoted text whose opening quote has been read.
    std::string quoted() {
        // There is no escape for a quote, so a text ends at the next one; if none follows, the row
        // fails.
        std::string text = takeWhile([](char c) { return c != '"'; });
        expect("\"");
        return text;
    }

    Term position() {
        const int index = integer();
        // A minus can still arrive here from `J` or `N`, which do not ask for a digit first, hence
        // the test for a negative index.
        if (index < 0 || index > lastPosition) fail("no record has position " + std::to_string(index));
        return {.op = Op::position, .number = index};
    }

    Term numberUntil(std::string_view closer) {
        Term inner = number();
        expect(closer);
        return inner;
    }

    // Tries the fixed words and forms first and a service last, because `call` fails on a name it
    // does not know instead of giving it back.
    Term number() {
        if (accept("past")) return {.op = Op::past};
        if (accept("H")) return {.op = Op::player};
        if (acceptBeforeDigit("p")) {
            Term term = position();
            // The suffixes are read in this order alone: `p8%10*2+1` sets modulus 10, scale 2 and
            // offset 1, whereas `p8*2%10` leaves "%10" unread and the row fails. A modulus of 0 is
            // refused here, before anything could divide by it.
            if (acceptBeforeDigit("%") && (term.modulus = integer()) == 0) fail("nothing is taken modulo 0");
            if (acceptBeforeDigit("*")) term.scale = integer();
            if (acceptBeforeDigit("+")) term.offset = integer();
            return term;
        }
        if (!rest_.empty() && (isDigit(rest_[0]) || rest_[0] == '-')) return constant(integer());
        if (auto named = namedNumber()) return *named;
        return call(Kind::number);
    }

    /// A named age or band of standing, which stands for its number: `youth`, `serving`.
    std::optional<Term> namedNumber() {
        const std::string_view name = rest_.substr(0, identifierLength());
        // A parenthesis after the name makes it a call, so `age(p5)` is never taken for a named
        // number.
        if (name.empty() || rest_.substr(name.size()).starts_with("(")) return std::nullopt;
        const auto age = ages_.find(name);
        const auto band = std::ranges::find(standingNames, name, &StandingName::name);
        if (age == ages_.end() && band == std::end(standingNames)) return std::nullopt;
        rest_.remove_prefix(name.size());
        // An age wins over a band of standing with the same name. The number is fixed now, and the
        // term keeps no trace of the name.
        return constant(age != ages_.end() ? age->second : static_cast<int>(band->standing));
    }

    std::size_t identifierLength() const {
        const auto end =
            std::find_if_not(rest_.begin(), rest_.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        return static_cast<std::size_t>(end - rest_.begin());
    }

    Term character() {
        if (accept("PP[")) return apply(Op::pastCharacter, numberUntil("]"));
        expect("P[");
        return apply(Op::character, numberUntil("]"));
    }

    Term call(Kind kind) {
        // Takes the whole identifier before looking it up, so a longer name that begins like a
        // service is not mistaken for it.
        const std::string name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (const auto* word = std::ranges::find(personWords, name);
            word != std::end(personWords) && kind == Kind::text) {
            // The term stores the word's index in `personWords`, so its meaning hangs on the order
            // of that table.
            return {.op = Op::word, .number = static_cast<int>(word - personWords), .args = arguments("n")};
        }
        const Service* service = std::ranges::find(services, name, &Service::name);
        if (service == std::end(services)) fail("there is no service '" + name + "'");
        if (service->kind != kind) fail("'" + name + "' cannot stand here");
        return {.op = service->op, .args = arguments(service->parameters)};
    }

    // The parentheses are required even when there are no parameters, as in `nth()`. The separator
    // is a bare comma: a space after it makes the next argument fail, unlike in `keyParts`.
    std::vector<Term> arguments(std::string_view parameters) {
        std::vector<Term> args;
        expect("(");
        for (const char parameter : parameters) {
            if (!args.empty()) expect(",");
            args.push_back(parameter == 'c' ? character() : number());
        }
        expect(")");
        return args;
    }

    /// Adds the quoted texts and numbers up to `closer` to a key.
    void keyParts(Term& key, std::string_view closer) {
        do {
            // At least one part is needed. Quoted parts become literals, and anything else is read
            // as a number.
            key.args.push_back(accept("\"") ? literal(quoted()) : number());
        } while (accept(", ") || accept(","));
        expect(closer);
    }

    // The type and the digits after `K` are joined with nothing between them: in a row of type 0,
    // `K2_9_0` names `eventt02_9_0`. Parts in brackets follow as further arguments of the key.
    Term ownKey() {
        const std::string line = takeWhile([](char c) { return isDigit(c) || c == '_'; });
        Term key = apply(Op::key, literal("eventt" + std::to_string(type_) + line));
        if (accept("[")) keyParts(key, "]");
        return key;
    }

    // The forms with a parenthesis are tried before the bare letter, since a plain `D` or `J`
    // would match them as well and leave the parenthesis unread.
    Term piece() {
        if (accept("\"")) return literal(quoted());
        if (acceptBeforeDigit("K")) return ownKey();
        if (accept("T\"")) return apply(Op::key, literal(quoted()));
        if (accept("T(")) {
            Term key{.op = Op::key};
            keyParts(key, ")");
            return key;
        }
        if (accept("D(")) return apply(Op::date, numberUntil(")"));
        // A bare `D` reads position 0, the record's slot.
        if (accept("D")) return apply(Op::date, {.op = Op::position, .number = 0});
        if (accept("J(")) return apply(Op::title, numberUntil(")"));
        if (accept("J")) return apply(Op::title, position());
        if (accept("helps[\"dname\"]")) return {.op = Op::dynasty};
        return call(Kind::text);
    }

    /// The id behind an `N`.
    Term named() {
        if (accept("H")) return {.op = Op::player};
        if (accept("R")) return {.op = Op::ruler};
        if (accept("#")) return constant(integer());
        if (accept("(")) return numberUntil(")");
        // A bare cell takes no suffixes here; arithmetic on it needs the parentheses, as in
        // `N(p5+1)`.
        return position();
    }

    // A name or a run fills a segment by itself: after either, a "+" is left unread and fails the
    // row. Other pieces may be joined with "+".
    std::vector<Term> segment() {
        if (accept("N")) return {apply(Op::name, named())};
        if (accept("*")) return {call(Kind::run)};
        std::vector<Term> pieces;
        do {
            pieces.push_back(piece());
        } while (accept("+"));
        return pieces;
    }

    std::vector<Test> alternative() {
        std::vector<Test> tests;
        // "always" gives an alternative without tests, which is distinct from having no
        // alternative at all.
        if (accept("always")) return tests;
        do {
            addTest(tests);
        } while (accept(", "));
        return tests;
    }

    void addTest(std::vector<Test>& tests) {
        // Truth is written as a comparison with 0: `past` becomes "past unequal 0" and `not past`
        // becomes "past equal 0". "not " may stand only before these two forms; `not in` is read
        // further down, after the left side.
        const Comparison truth = accept("not ") ? Comparison::equal : Comparison::unequal;
        if (accept("past")) return tests.push_back({{.op = Op::past}, truth, {constant(0)}});
        if (accept("P has ")) return tests.push_back({apply(Op::exists, number()), truth, {constant(0)}});
        if (truth == Comparison::equal) fail("expected 'past' or 'P has'");

        Term left = number();
        // A set test stays a single test with all members on its right side: equal for `in`,
        // unequal for `not in`.
        if (accept(" in ")) return tests.push_back({left, Comparison::equal, numberSet()});
        if (accept(" not in ")) return tests.push_back({left, Comparison::unequal, numberSet()});
        const Comparison how = comparison();
        const Term right = number();
        // A range becomes two tests that share the middle term: `small<=age(p5)<child` gives
        // `small<=age(p5)` and `age(p5)<child`. Only `<` and `<=` can be continued so; after
        // another comparison a second one stays unread and fails the row.
        tests.push_back({left, how, {right}});
        // A range: `small<=age(p5)<child`, `4<=p8<=5`.
        if (how != Comparison::atMost && how != Comparison::less) return;
        if (accept("<=")) return tests.push_back({right, Comparison::atMost, {number()}});
        if (accept("<")) tests.push_back({right, Comparison::less, {number()}});
    }

    /// A set in braces, whose members are numbers or named sets (`{servants,5003}`), or a named set alone.
    std::vector<Term> numberSet() {
        std::vector<Term> members;
        if (!accept("{")) {
            addNamedSet(members);
            return members;
        }
        do {
            // The named set is tried first because `number` would take its name for a service and
            // fail. `{servants,5003}` yields the codes of `servants` followed by 5003, while empty
            // braces fail.
            if (!addNamedSet(members, /*optional=*/true)) members.push_back(number());
        } while (accept(","));
        expect("}");
        return members;
    }

    /// Adds the codes of the named set of titles that follows; fails where none does, unless `optional`.
    bool addNamedSet(std::vector<Term>& members, bool optional = false) {
        const std::string_view name = rest_.substr(0, identifierLength());
        const auto set = std::ranges::find(titleSets, name, &TitleSet::name);
        if (set == std::end(titleSets) || name.empty()) {
            if (optional) return false;
            fail("expected a set");
        }
        rest_.remove_prefix(name.size());
        for (const int code : set->codes) members.push_back(constant(code));
        return true;
    }

    // `<=` and `>=` come before `<` and `>`, which would otherwise match their first character and
    // leave "=" behind.
    Comparison comparison() {
        if (accept("=")) return Comparison::equal;
        if (accept("!=")) return Comparison::unequal;
        if (accept("<=")) return Comparison::atMost;
        if (accept(">=")) return Comparison::atLeast;
        if (accept("<")) return Comparison::less;
        if (accept(">")) return Comparison::greater;
        fail("expected a comparison");
    }

    // What is still unread: a view into the caller's line that only ever shrinks from the front.
    std::string_view rest_;
    std::string place_;
    const AgeNames& ages_;
    int type_ = 0;
};

/// Calls `each(line, place)` for every line of a text that is neither blank nor a comment.
template <class Each>
void forEachLine(std::string_view text, std::string_view source, Each each) {
    // Skipped lines are counted too, so the number in an error is the line's true place in the
    // source.
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a line break; the minimum keeps the cut from running past the end
        // of the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A comment must have its `#` in the first column, and a line of spaces is not blank here:
        // it is handed on and fails as a row.
        if (line.empty() || line.starts_with('#')) continue;
        each(line, std::string(source) + ":" + std::to_string(lineNumber));
    }
}

/// A line that names an age rather than telling a type: "age youth = 12".
constexpr std::string_view ageLine = "age ";

} // namespace

// Picks out the age lines and passes over the rest, so it can read a text that holds rows as well.
// "age youth = 12" enters `youth` with 12.
AgeNames agesIn(std::string_view text, std::string_view source) {
    AgeNames ages;
    forEachLine(text, source, [&](std::string_view line, const std::string& place) {
        if (!line.starts_with(ageLine)) return;
        line.remove_prefix(ageLine.size());
        const std::size_t equals = line.find(" = ");
        const std::string_view name = line.substr(0, equals);
        const bool wellNamed =
            !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::islower(c) != 0; });
        // Stays negative when no value is read, and the test below refuses a negative age in any
        // case.
        int years = -1;
        const std::string_view value = equals == line.npos ? std::string_view() : line.substr(equals + 3);
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), years);
        if (!wellNamed || error != std::errc() || end != value.data() + value.size() || years < 0)
            throw NotationError(place + ": expected 'age NAME = YEARS' with a name in small letters");
        // `emplace` leaves an existing entry untouched and reports it, so a second naming fails
        // even with the same number of years.
        if (!ages.emplace(name, years).second)
            throw NotationError(place + ": the age '" + std::string(name) + "' is named twice");
    });
    return ages;
}

// With `ages` given, those alone are used, and age lines in this text are skipped unchecked.
// Without them, the text's own ages are collected in a first pass, so a row may use an age that is
// named below it. The rows come back in the order of the text.
std::vector<Row> parseRows(std::string_view text, std::string_view source, const AgeNames* ages) {
    const AgeNames own = ages ? AgeNames() : agesIn(text, source);
    std::vector<Row> rows;
    forEachLine(text, source, [&](std::string_view line, const std::string& place) {
        if (!line.starts_with(ageLine)) rows.push_back(RowReader(line, place, ages ? *ages : own).row());
    });
    return rows;
}

} // namespace chronicle
