#include "chronicle/sample_records.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "offices/holders.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace chronicle {
namespace {

/// Values for some positions of a record. The positions below 0 stand for how the act came before: the ordinal, the
/// days since the last time, the act's own number, which sets its turn, its place among its type in its slot, and
/// whether it mirrors one before it there. Another stands for the player's age.
using Values = std::map<int, int>;
constexpr int ordinalAt = -1, daysSinceAt = -2, seedAt = -3, placeAt = -4, playersAgeAt = -5, mirrorAt = -6;

int playersAgeIn(const Values& values) {
    const auto found = values.find(playersAgeAt);
    return found == values.end() ? 0 : found->second;
}

Precedent precedentIn(const Values& values) {
    const auto valueAt = [&](int position, int otherwise) {
        const auto found = values.find(position);
        return found == values.end() ? otherwise : found->second;
    };
    return {valueAt(ordinalAt, 1), valueAt(daysSinceAt, neverBefore), static_cast<unsigned>(valueAt(seedAt, 0)),
            valueAt(placeAt, 0), valueAt(mirrorAt, 0) != 0};
}

/// The position of the values that a term of precedent reads; 0 for any other term.
int precedentPosition(Op op) {
    if (op == Op::lately) return daysSinceAt;
    if (op == Op::inSlot) return placeAt;
    if (op == Op::mirror || op == Op::answers) return mirrorAt;
    return op == Op::nth ? ordinalAt : op == Op::since ? daysSinceAt : op == Op::turn ? seedAt : 0;
}

constexpr int sampleSlot = 1318, sampleYear = 2;

/// Each position has a man and a woman of its own, a boy and a girl, a small boy and girl, and a boy and girl in
/// between, whose lines a child's telling may give in words of their own; and a youth and an old man and woman, for
/// the lines that tell those ages otherwise.
int personAt(int position, int sex) { return 2000 + 2 * position + (sex == Sex::female); }
int childAt(int position, int sex) { return personAt(position, sex) + 2 * (lastPosition + 1); }
int smallChildAt(int position, int sex) { return childAt(position, sex) + 2 * (lastPosition + 1); }
int youngChildAt(int position, int sex) { return smallChildAt(position, sex) + 2 * (lastPosition + 1); }
int youthAt(int position, int sex) { return youngChildAt(position, sex) + 2 * (lastPosition + 1); }
int elderAt(int position, int sex) { return youthAt(position, sex) + 2 * (lastPosition + 1); }
/// A kinsman or kinswoman of the usual person at a position, of that person's family name.
int kinAt(int position, int sex) { return elderAt(position, sex) + 2 * (lastPosition + 1); }
/// Below this age a person bears a child's title, never an office.
constexpr int grownUpAt = 16;
constexpr int childsAge = 8, smallChildsAge = 2, youngChildsAge = 5, youthsAge = 14, eldersAge = 70;
/// The sexes take turns along a record's (title, person) pairs.
int usualSex(int position) { return position / 2 % 2 == 0 ? Sex::male : Sex::female; }

int titleAt(int position) {
    constexpr int daughterOfMinister = 10000 + 10 * Office::ritesMinister + Sex::female;
    constexpr int men[] = {Office::chiefCensor, Office::warMinister, Office::hanlinScholar};
    constexpr int women[] = {Office::clansman, daughterOfMinister, Office::consort};
    return (usualSex(position + 1) == Sex::male ? men : women)[(position + 1) / 4 % 3];
}

/// A value that has a text in a shared family of keys.
int usualMember(const std::string& stem) {
    static const std::map<std::string, int> members = {
        {"job", Office::warMinister},    {"jobt", Department::justice}, {"srela", Relation::elderBrother},
        {"apply0", Offence::bribery},    {"apply2", PartyKind::poetry}, {"punish", Punishment::exile},
        {"province", Place::firstFront}, {"snvzi", Sex::male},          {"n", 3}};
    const auto found = members.find(stem);
    return found == members.end() ? 0 : found->second;
}

/// What each argument of a service is, a letter each: t title, p person, k kind of party, c offence, d date,
/// o office, l place, m amount, and a dash for any other.
std::string_view rolesOf(Op op) {
    switch (op) {
    case Op::name:
    case Op::word:
    case Op::sex:
    case Op::age:
    case Op::kin:
    case Op::getprov:
    case Op::exists:
    case Op::character:
    case Op::pastCharacter: return "p";
    case Op::onename: return "pp";
    case Op::title:
    case Op::reinfojobs: return "t";
    case Op::repjob: return "o";
    case Op::date:
    case Op::month:
    case Op::gettimes: return "d";
    case Op::repos:
    case Op::reposs:
    case Op::relocations: return "l";
    case Op::num: return "m";
    case Op::reapply0s: return "-ctptptp";
    case Op::reapplys2: return "--ctptptp";
    case Op::reapply2s: return "-ktp";
    case Op::party: return "k";
    case Op::reapply2_1s: return "-kpp";
    default: return "";
    }
}

int usualValue(char role, int position) {
    switch (role) {
    case 'p': return personAt(position, usualSex(position));
    case 't': return titleAt(position);
    case 'o': return Office::consort;
    case 'k': return PartyKind::poetry;
    case 'c': return Offence::sellingOffices;
    case 'd': return sampleSlot + 3 * position;
    case 'l': return Place::firstFront;
    case 'm': return 12000;
    default: return 0;
    }
}

bool isEventKey(const Term& term) { return term.op == Op::key && term.args[0].text.find("event") != std::string::npos; }

/// Whether a composed key's value is the line's single digit; more digits would make it another type's line.
bool hasLineDigit(const Term& family) { return !family.args[0].text.ends_with('_'); }

/// Whether some row of the type names the key outright, so that it is no variant.
bool isFixedLine(int type, std::string_view key) {
    for (const Row& row : rowsOf(type)) {
        for (const Term& piece : row.segments | std::views::join) {
            if (piece.op == Op::key && piece.args.size() == 1 && piece.args[0].text == key) return true;
        }
    }
    return false;
}

/// The values that make a composed key read `key`, if any do.
std::optional<Values> match(const Term& family, std::string_view key) {
    Values values;
    for (const Term& part : family.args) {
        if (part.op == Op::literal) {
            if (!key.starts_with(part.text)) return std::nullopt;
            key.remove_prefix(part.text.size());
            continue;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        if (error != std::errc() || (hasLineDigit(family) && end != key.data() + 1)) return std::nullopt;
        key.remove_prefix(end - key.data());
        if (part.op == Op::position) values[part.number] = (value - part.offset) / part.scale;
        if (part.op == Op::lately)
            values[daysSinceAt] = value == 1 ? lateDays : neverBefore;
        else if (precedentPosition(part.op) != 0)
            values[precedentPosition(part.op)] = value;
        if (part.op == Op::sex) values[part.args[0].number] = personAt(part.args[0].number, value);
    }
    return key.empty() ? std::optional(values) : std::nullopt;
}

std::string spell(const Term& family) {
    std::string spelling;
    for (const Term& part : family.args) {
        spelling += part.op == Op::literal  ? part.text
                    : part.op == Op::sex    ? "[sex]"
                    : part.op == Op::turn   ? "[turn]"
                    : part.op == Op::lately ? "[lately]"
                                            : keyOf("[p", part.number, "]");
    }
    return spelling;
}

/// Adds to `reads` the positions of the values whose values the term reads: the record's cells and, below 0, how
/// the act came before and the player's age. False where it reads what no position holds.
bool readsOf(const Term& term, std::set<int>& reads) {
    switch (term.op) {
    case Op::constant:
    case Op::past:
    case Op::player:
    case Op::ruler:
    case Op::army1id: return true;
    case Op::position: reads.insert(term.number); break;
    // How old someone was on the record's date; the player as old as the record takes her.
    case Op::age: reads.insert({RecordCell::time, playersAgeAt}); break;
    case Op::standing:
        // The sovereign stands as such from the record's date on; a title is read from the cell that the term names.
        reads.insert(RecordCell::time);
        if (term.args.size() > 1 && term.args[1].op != Op::constant) return false;
        if (term.args.size() > 1 && term.args[1].number >= 0) reads.insert(term.args[1].number);
        break;
    case Op::nth:
    case Op::since:
    case Op::lately:
    case Op::turn:
    case Op::inSlot:
    case Op::mirror:
    case Op::answers: reads.insert({ordinalAt, daysSinceAt, seedAt, placeAt, mirrorAt}); break;
    case Op::sex:
    case Op::kin:
    case Op::getprov:
    case Op::onename:
    case Op::month:
    case Op::exists:
    case Op::job:
    case Op::hjob0:
    case Op::hjob1:
    case Op::rejobint:
    case Op::character:
    case Op::pastCharacter: break;
    default: return false;
    }
    return std::ranges::all_of(term.args, [&](const Term& arg) { return readsOf(arg, reads); });
}

class Sampler {
public:
    explicit Sampler(const Row& row) : row_(row), usual_(lastPosition + 1) {
        usual_[3] = row.type;
        for (const auto& pieces : row.segments) {
            for (const Term& piece : pieces) study(piece);
        }
        for (const Term* family : families_) findVariants(*family);
        for (const auto& tests : row.alternatives) {
            for (const Test& test : tests) study(test);
        }
    }

    RowSamples samples() {
        studyTheSearch();
        for (const Values& seed : seeds_) addCompletion(seed);
        if (samples_.records.empty()) addCompletion({});
        samples_.steps = steps_;
        return samples_;
    }

private:
    /// Learns from a piece what its positions should hold.
    void study(const Term& term) {
        if (isEventKey(term) && term.args.size() > 1) families_.push_back(&term);
        const std::string_view roles = rolesOf(term.op);
        for (std::size_t i = 0; i < term.args.size(); ++i) {
            const Term& arg = term.args[i];
            study(arg);
            if (arg.op != Op::position) continue;
            if (i < roles.size()) usual_[arg.number] = usualValue(roles[i], arg.number);
            if (i < roles.size() && roles[i] == 't') titles_.insert(arg.number);
            if (term.op == Op::key && !isEventKey(term)) usual_[arg.number] = usualMember(term.args[0].text);
        }
    }

    void findVariants(const Term& family) {
        std::set<Values> variants;
        for (const auto& [key, text] : dns::af) {
            const auto values = match(family, key);
            if (values && !(hasLineDigit(family) && isFixedLine(row_.type, key))) variants.insert(*values);
        }
        if (variants.empty()) samples_.emptyFamilies.push_back(spell(family));
        for (const Term& part : family.args) {
            if (part.op == Op::position) keyPositions_.insert(part.number);
            if (part.op == Op::turn) keyPositions_.insert(seedAt);
            if (part.op == Op::inSlot) keyPositions_.insert(placeAt);
            if (part.op == Op::lately) keyPositions_.insert(daysSinceAt);
        }
        seeds_.insert(variants.begin(), variants.end());
        choices_.emplace_back(variants.begin(), variants.end());
    }

    /// Lists the values worth trying for the position that a test reads.
    void study(const Test& test) {
        if (test.left.op == Op::past) samples_.ispast = test.comparison == Comparison::unequal;
        for (const Term* side : {&test.left, &test.right[0]}) {
            if (const int position = precedentPosition(side->op); position != 0) {
                studyPrecedent(test, position);
                continue;
            }
            if (side->op == Op::age && side->args[0].op == Op::player) {
                studyPlayersAge(test);
                continue;
            }
            if (side->op == Op::month && side->args[0].op == Op::position) {
                studyMonth(test, side->args[0].number);
                continue;
            }
            if (side->op == Op::job && side->args[0].args[0].op == Op::position) {
                studyOffice(side->args[0].args[0].number);
                continue;
            }
            if (side->op == Op::onename && side->args[0].op == Op::position && side->args[1].op == Op::position) {
                if (asksForOneName(test)) studyOneName(side->args[0].number, side->args[1].number);
                continue;
            }
            const bool ofPerson =
                side->op == Op::sex || side->op == Op::exists || side->op == Op::age || side->op == Op::kin;
            if (!ofPerson && side->op != Op::position) continue;
            const int position = ofPerson ? side->args[0].number : side->number;
            std::vector<Values>& options = choices_.emplace_back();
            const auto offer = [&](int value) { options.push_back({{position, value}}); };
            offer(usual_[position]);
            // Each member of a set is a reading of its own: a row told for the servants is read for every servant's
            // title, not only for the first that fits.
            const bool set = test.comparison == Comparison::equal && test.right.size() > 1;
            for (const Term& other : test.right) {
                // Two positions said to be equal are most often one person: try the other one's first.
                if (!ofPerson && other.op == Op::position && other.number != position) {
                    for (const int sex : {Sex::male, Sex::female}) offer(personAt(other.number, sex));
                }
                const int value = Composer(usual_, /*ispast=*/false).number(other);
                // A test of a person's sex, age, kin or presence is met by a person of the cast, never by the number
                // it compares with taken for someone's id: that would be a line that names no one.
                if (!ofPerson) {
                    for (const int near : {value, value + 1, value - 1}) offer(near);
                }
                if (test.comparison == Comparison::equal && !ofPerson &&
                    (keyPositions_.contains(position) || (set && other.op == Op::constant))) {
                    seeds_.insert(Values{{position, value}});
                    if (!keyPositions_.contains(position)) setPositions_.insert(position);
                }
            }
            for (const int sex : {Sex::male, Sex::female}) offer(personAt(position, sex));
            if (side->op == Op::age) {
                // Every age the cast has is offered, and each is a reading of its own where the row admits it: a row
                // for "age(p5)>=8" is read for a boy of eight, a youth, a grown man and an old one.
                for (const auto band : {childAt, smallChildAt, youngChildAt, youthAt, elderAt}) {
                    for (const int sex : {Sex::male, Sex::female}) offer(band(position, sex));
                }
                for (const auto band : {personAt, childAt, smallChildAt, youngChildAt, youthAt, elderAt}) {
                    for (const int sex : {Sex::male, Sex::female})
                        seeds_.insert(Values{{position, band(position, sex)}});
                }
                agePositions_.insert(position);
            }
            if (side->op == Op::kin) offer(Cast::dowager);
        }
    }

    /// Whether a test of one family name asks that the two bear it: the usual persons bear two.
    static bool asksForOneName(const Test& test) {
        if (test.right.size() != 1 || test.right[0].op != Op::constant) return false;
        const int value = test.right[0].number;
        return (test.comparison == Comparison::equal && value == 1) ||
               (test.comparison == Comparison::unequal && value == 0);
    }

    /// Fills, for a test that the persons at `first` and `second` bear one family name, the second position with one
    /// of the family name of the usual person at the first. One way alone, so that the readings do not multiply.
    void studyOneName(int first, int second) { choices_.push_back({{{second, kinAt(first, usualSex(second))}}}); }

    /// Offers, for a test of the office of the person at `position`, the usual person and a servant: the attendant.
    void studyOffice(int position) {
        std::vector<Values>& options = choices_.emplace_back();
        options.push_back({{position, usual_[position]}});
        options.push_back({{position, Cast::attendant}});
    }

    /// Offers values for a test of how the act came before: a first time, and both sides of the number it is
    /// compared with.
    void studyPrecedent(const Test& test, int position) {
        std::vector<Values>& options = choices_.emplace_back();
        const auto offer = [&](int value) { options.push_back({{position, value}}); };
        offer(position == daysSinceAt ? neverBefore : position == ordinalAt ? 1 : 0);
        if (position == daysSinceAt) offer(lateDays);
        for (const Term& other : test.right) {
            if (precedentPosition(other.op) != 0) continue;
            const int value = Composer(usual_, /*ispast=*/false).number(other);
            for (const int near : {value, value + 1, value - 1}) {
                if (near >= 0) offer(near);
            }
        }
    }

    /// Offers ages of the player on both sides of the number that a test compares hers with.
    void studyPlayersAge(const Test& test) {
        std::vector<Values>& options = choices_.emplace_back();
        options.push_back({{playersAgeAt, 0}});
        for (const Term& other : test.right) {
            const int value = Composer(usual_, /*ispast=*/false).number(other);
            for (const int near : {value, value + 1, value - 1}) {
                if (near <= 0) continue;
                options.push_back({{playersAgeAt, near}});
                // She is shown on both sides of each age that the row tells apart, wherever the row admits her.
                if (near != value + 1) seeds_.insert(Values{{playersAgeAt, near}});
            }
        }
    }

    /// Offers slots at every part of day in each month that a test of the month names, and in the months beside it.
    void studyMonth(const Test& test, int position) {
        std::vector<Values>& options = choices_.emplace_back();
        options.push_back({{position, usual_[position]}});
        for (const Term& other : test.right) {
            if (other.op == Op::month) continue;
            const int month = Composer(usual_, /*ispast=*/false).number(other);
            for (const int near : {month, month + 1, month - 1}) {
                const int first = dns::gettimestartandend(sampleYear, (near + 11) % 12 + 1)[0];
                for (int part = 0; part < slotsPerDay; ++part) options.push_back({{position, first + part}});
            }
        }
    }

    std::vector<int> recordWith(const Values& values) const {
        std::vector<int> record = usual_;
        for (const auto& [position, value] : values) {
            if (position >= 0) record[position] = value;
        }
        return record;
    }

    bool applies(const Values& values) const { return applies(recordWith(values), values); }

    bool applies(const std::vector<int>& record, const Values& values) const {
        Composer composer(record, samples_.ispast);
        composer.assume(precedentIn(values));
        composer.assumePlayersAge(playersAgeIn(values));
        return composer.applies(row_);
    }

    /// Notes, for the search, which values each choice from each on can still give each position, and what each test
    /// of the row reads.
    void studyTheSearch() {
        offered_.assign(choices_.size() + 1, {});
        for (std::size_t next = choices_.size(); next-- > 0;) {
            offered_[next] = offered_[next + 1];
            for (const Values& option : choices_[next]) {
                for (const auto& [position, value] : option) offered_[next][position].insert(value);
            }
        }
        for (const auto& tests : row_.alternatives) {
            std::vector<ReadingTest>& read = tests_.emplace_back();
            for (const Test& test : tests) {
                ReadingTest& each = read.emplace_back(ReadingTest{&test, {}, true});
                each.known = readsOf(test.left, each.reads) && std::ranges::all_of(test.right, [&](const Term& side) {
                                 return readsOf(side, each.reads);
                             });
            }
        }
    }

    /// Whether the test holds for the record of `values`; a test that cannot be worked out is taken to hold, since the
    /// search must not end a branch on a guess.
    bool holdsFor(const Values& values, const Test& test) const {
        const std::vector<int> record = recordWith(values);
        Composer composer(record, samples_.ispast);
        composer.assume(precedentIn(values));
        composer.assumePlayersAge(playersAgeIn(values));
        try {
            return composer.holds(test);
        } catch (const Failure&) {
            return true;
        }
    }

    /// Whether some way of extending `values` by the choices from `next` on may give a record that the row applies to.
    /// An alternative of the row is out of reach when one of its tests fails on positions that no later choice can
    /// change (those set already, and those that no later choice sets), or when its tests that read only one position
    /// still open fail together for every value that a later choice offers it and for the one it keeps if none is
    /// chosen. When every alternative is out of reach, no record below this step applies, so the first record found
    /// is the same as without this test, only found sooner.
    bool mayApply(const Values& values, std::size_t next) const {
        const std::map<int, std::set<int>>& offered = offered_[next];
        const auto open = [&](int position) { return !values.contains(position) && offered.contains(position); };
        for (const std::vector<ReadingTest>& tests : tests_) {
            bool reachable = true;
            std::map<int, std::vector<const Test*>> onOneOpen;
            for (const ReadingTest& each : tests) {
                if (!each.known) continue;
                const auto opens = std::ranges::count_if(each.reads, open);
                if (opens == 0 && !holdsFor(values, *each.test)) {
                    reachable = false;
                    break;
                }
                if (opens == 1) onOneOpen[*std::ranges::find_if(each.reads, open)].push_back(each.test);
            }
            for (auto group = onOneOpen.begin(); reachable && group != onOneOpen.end(); ++group) {
                const auto& [position, together] = *group;
                const auto meet = [&](const Values& tried) {
                    return std::ranges::all_of(together, [&](const Test* test) { return holdsFor(tried, *test); });
                };
                reachable = meet(values) || std::ranges::any_of(offered.at(position), [&](int value) {
                                Values tried = values;
                                tried[position] = value;
                                return meet(tried);
                            });
            }
            if (reachable) return true;
        }
        return false;
    }

    /// Extends `values` by one option of each choice from `next` on, until the row applies. A choice may be passed over.
    /// A branch ends as soon as the row can no longer apply to any record it leads to, and the whole search once it has
    /// taken `searchBound` steps.
    std::optional<Values> complete(const Values& values, std::size_t next) const {
        ++steps_;
        if (next == choices_.size()) {
            return applies(values) ? std::optional(values) : std::nullopt;
        }
        if (steps_ > searchBound || !mayApply(values, next)) return std::nullopt;
        for (const Values& option : choices_[next]) {
            Values both = values;
            both.insert(option.begin(), option.end());
            const bool agrees =
                std::ranges::all_of(option, [&](const auto& entry) { return both[entry.first] == entry.second; });
            if (!agrees || both == values) continue;
            if (const auto completed = complete(both, next + 1)) return completed;
        }
        return complete(values, next + 1);
    }

    void addCompletion(const Values& seed) {
        const auto values = complete(seed, 0);
        if (!values) return;
        SampleRecord sample{childrensTitles(recordWith(*values), *values), "", precedentIn(*values),
                            playersAgeIn(*values)};
        for (const int position : keyPositions_) {
            if (position >= 0) sample.label += keyOf("p", position, "=", sample.cells[position], " ");
        }
        for (const int position : setPositions_) sample.label += keyOf("p", position, "=", sample.cells[position], " ");
        for (const int position : agePositions_) {
            if (const person* p = dns::persons.find(sample.cells[position]))
                sample.label += keyOf("age(p", position, ")=", p->age(), " ");
        }
        if (sample.precedent.ordinal > 1) sample.label += keyOf("nth=", sample.precedent.ordinal, " ");
        if (sample.precedent.daysSince != neverBefore) sample.label += keyOf("since=", sample.precedent.daysSince, " ");
        if (keyPositions_.contains(seedAt)) sample.label += keyOf("turn=", sample.precedent.seed, " ");
        if (keyPositions_.contains(placeAt)) sample.label += keyOf("place=", sample.precedent.placeInSlot, " ");
        if (sample.precedent.mirrors) sample.label += "mirror ";
        if (sample.playersAge > 0) sample.label += keyOf("age(H)=", sample.playersAge, " ");
        const auto same = [&](const SampleRecord& other) {
            return other.cells == sample.cells && other.label == sample.label;
        };
        if (std::ranges::none_of(samples_.records, same)) {
            samples_.records.push_back(sample);
        }
    }

    /// The record with each child that an office titles titled as a child is in a life, where the row still applies
    /// so: as a minister's son or daughter, or, where the row asks for one who serves, as a servant's child of the
    /// household (no child holds the physician's, the attendant's, the maid's or the eunuch's place).
    std::vector<int> childrensTitles(std::vector<int> record, const Values& values) const {
        for (const int position : titles_) {
            if (position + 1 >= std::ssize(record) || !inRange(record[position], 1, 9999)) continue;
            const person* child = dns::persons.find(record[position + 1]);
            if (!child || child->age() >= grownUpAt) continue;
            for (const int title : {10000 + 10 * Office::ritesMinister + child->sex(), Office::servant}) {
                std::vector<int> titled = record;
                titled[position] = title;
                if (!applies(titled, values)) continue;
                record = std::move(titled);
                break;
            }
        }
        return record;
    }

    const Row& row_;
    std::set<int> titles_; ///< The positions that hold a title before a person
    std::vector<int> usual_; ///< The record before any variant is chosen
    std::vector<const Term*> families_; ///< The event keys that are composed at run time
    std::set<int> keyPositions_; ///< The positions that go into the composed keys
    std::set<int> setPositions_; ///< The other positions that a set tests, each member of which is shown
    std::set<int> agePositions_; ///< The positions of the persons whose age a test reads, shown at every age
    std::set<Values> seeds_; ///< Each is to be shown in some sample
    std::vector<std::vector<Values>> choices_; ///< The ways to fill the positions that a seed leaves open
    /// By choice, the values that it and the choices after it offer each position; the last is after every choice
    std::vector<std::map<int, std::set<int>>> offered_;
    /// A test of the row, with the positions of the values that it reads
    struct ReadingTest {
        const Test* test;
        std::set<int> reads;
        bool known; ///< Whether `reads` holds all that the test reads
    };
    std::vector<std::vector<ReadingTest>> tests_; ///< By alternative of the row
    mutable long steps_ = 0; ///< The steps of the search so far
    RowSamples samples_;
};

void addToBothLives(int id, int sex, int job, int age = 30) {
    const auto nameIn = [&](const std::vector<std::string>& names) { return id * 7 % std::max(1, int(names.size())); };
    for (const bool ispast : {false, true}) {
        person& p = dns::personsOf(ispast).create(id);
        p.setSex(sex);
        p.setAge(age);
        p.setJob(job);
        p.prov = Place::firstProvince;
        p.namel = nameIn(dns::namel);
        p.namef = nameIn(sex == Sex::male ? dns::namef3 : dns::namef4);
    }
    dns::addHolder(job, id);
}

} // namespace

void makeSampleCast() {
    dns::varinit();
    dns::varinit_past();
    dns::helps.set("dname", dns::namel.at(0));
    dns::helps.set("dyear0", typography::spaced() ? "Yongan" : "永安");
    dns::ints.set("dyear0", 1);
    addToBothLives(Cast::player, Sex::female, Office::royalPrincess);
    addToBothLives(Cast::ruler, Sex::male, Office::ruler);
    addToBothLives(Cast::commander, Sex::male, Office::secondArmyCommander);
    addToBothLives(Cast::attendant, Sex::male, Office::servant);
    // The player's mother, for the lines that meet her kin as kin.
    addToBothLives(Cast::dowager, Sex::female, Office::clansman);
    who(Cast::player).mo = Cast::dowager;
    for (int position = 0; position <= lastPosition; ++position) {
        for (const int sex : {Sex::male, Sex::female}) {
            addToBothLives(personAt(position, sex), sex, Office::clansman);
            addToBothLives(childAt(position, sex), sex, Office::clansman, childsAge);
            addToBothLives(smallChildAt(position, sex), sex, Office::clansman, smallChildsAge);
            addToBothLives(youngChildAt(position, sex), sex, Office::clansman, youngChildsAge);
            addToBothLives(youthAt(position, sex), sex, Office::clansman, youthsAge);
            addToBothLives(elderAt(position, sex), sex, Office::clansman, eldersAge);
            addToBothLives(kinAt(position, sex), sex, Office::clansman);
        }
    }
    for (int position = 0; position <= lastPosition; ++position) {
        for (const int sex : {Sex::male, Sex::female}) {
            for (const bool ispast : {false, true}) {
                PersonTable& life = dns::personsOf(ispast);
                life.at(kinAt(position, sex)).namel = life.at(personAt(position, usualSex(position))).namel;
            }
        }
    }
}

RowSamples samplesOf(const Row& row) { return Sampler(row).samples(); }

} // namespace chronicle
