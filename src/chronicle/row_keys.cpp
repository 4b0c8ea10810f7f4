/*
 * Reads a row's condition and key pieces without a record at hand and works out bounds that hold
 * for whatever record it may meet. A key piece becomes a list of fixed texts and numbers, each
 * number with the values the condition leaves it, and the list is then matched against the game's
 * known keys. Age bounds are worked out per alternative and then joined, since a record needs to
 * meet only one alternative. Where a test can't be read, the answer mostly widens rather than
 * narrows. Marks are judged apart from this, on the persons that the caller supplies.
 */
#include "chronicle/row_keys.h"

#include <algorithm>
#include <set>

#include "chronicle/composer.h"
#include "state/vocabulary/relations.h"

namespace chronicle {
namespace {

/// The values that a number of a key can take; none for any at all.
using Values = std::optional<std::set<int>>;

// The numbers 0 to `count` - 1, so `upTo(2)` gives the 0 and 1 of a yes-or-no term. A count of 0
// gives an empty set, which lets no number through, unlike an absent set, which lets any through.
std::set<int> upTo(int count) {
    std::set<int> values;
    for (int value = 0; value < count; ++value) values.insert(value);
    return values;
}

// Holds only where the term is the cell's bare value: with a modulus, scale or offset, a test of
// the term would not list values of the cell itself.
bool isPlainPosition(const Term& term, int position) {
    return term.op == Op::position && term.number == position && term.modulus == 0 && term.scale == 1 &&
           term.offset == 0;
}

/// The values that one alternative of a condition allows a plain position, or none where it does not say.
Values allowedIn(const std::vector<Test>& tests, int position) {
    Values allowed;
    for (const Test& test : tests) {
        // Tests other than equality are passed over, so the set may be wider than the condition
        // but not narrower.
        if (test.comparison != Comparison::equal || !isPlainPosition(test.left, position)) continue;
        std::set<int> values;
        for (const Term& right : test.right) {
            // A right side known only from a record could be any number, so the whole alternative
            // counts as not saying.
            if (right.op != Op::constant) return std::nullopt;
            values.insert(right.number);
        }
        if (!allowed) {
            allowed = values;
        } else {
            // All tests of an alternative must hold, so their sets are intersected: {8,9} and then
            // {9,10} leave {9}.
            std::erase_if(*allowed, [&](int value) { return !values.contains(value); });
        }
    }
    return allowed;
}

/// The values that the row's condition allows a number of a key.
Values valuesOf(const Term& term, const Row& row) {
    switch (term.op) {
    case Op::constant: return std::set{term.number};
    case Op::turn:
    case Op::inSlot:
        if (term.args[0].op == Op::constant) return upTo(term.args[0].number);
        return std::nullopt;
    case Op::past:
    case Op::kin:
    case Op::lately:
    case Op::mirror:
    case Op::answers:
    case Op::onename:
    case Op::exists: return upTo(2);
    case Op::sex: return std::set{Sex::male, Sex::female};
    case Op::position: {
        // A remainder is bounded whatever the condition says: modulus 4 gives 0 to 3.
        if (term.modulus > 0 && term.scale == 1 && term.offset == 0) return upTo(term.modulus);
        if (!isPlainPosition(term, term.number)) return std::nullopt;
        // Every alternative must say, or one that does not lets any value through.
        std::set<int> values;
        for (const std::vector<Test>& tests : row.alternatives) {
            const Values allowed = allowedIn(tests, term.number);
            if (!allowed) return std::nullopt;
            values.insert(allowed->begin(), allowed->end());
        }
        return values;
    }
    default: return std::nullopt;
    }
}

/// One part of a key as a row makes it: a fixed text, or a number with the values it may take.
struct KeyPart {
    std::string text;
    bool isNumber = false;
    Values values;
};

/// Whether `key` from `at` on is made of `parts` from `part` on.
bool matches(std::string_view key, const std::vector<KeyPart>& parts, std::size_t part) {
    // Parts and key must run out together, so a key with text left over does not match.
    if (part == parts.size()) return key.empty();
    const KeyPart& each = parts[part];
    if (!each.isNumber) return key.starts_with(each.text) && matches(key.substr(each.text.size()), parts, part + 1);
    // A number is a run of digits, perhaps after a minus, that the rest of the key must follow.
    std::size_t digits = key.starts_with('-') ? 1 : 0;
    // Tries each length of the number, shortest first, and goes on to a longer one when the rest
    // does not fit: "123" against two numbers is tried as 1 and 23, then as 12 and 3. The limit of
    // nine digits keeps `std::stoi` within an int.
    for (std::size_t end = digits + 1;
         end <= key.size() && end <= digits + 9 && key[end - 1] >= '0' && key[end - 1] <= '9'; ++end) {
        const int value = std::stoi(std::string(key.substr(0, end)));
        if ((!each.values || each.values->contains(value)) && matches(key.substr(end), parts, part + 1)) return true;
    }
    return false;
}

void addKeysOf(const Term& key, const Row& row, std::set<std::string>& found) {
    std::vector<KeyPart> parts;
    for (const Term& part : key.args) {
        if (part.op == Op::literal) {
            // Neighbouring literals are joined, so that the first part holds the longest fixed
            // beginning for the search below.
            if (!parts.empty() && !parts.back().isNumber) {
                parts.back().text += part.text;
            } else {
                parts.push_back({.text = part.text});
            }
        } else {
            parts.push_back({.isNumber = true, .values = valuesOf(part, row)});
        }
    }
    const std::vector<std::string>& keys = allKeys();
    const std::string prefix = !parts.empty() && !parts[0].isNumber ? parts[0].text : std::string();
    // Needs `allKeys()` in sorted order: keys with one prefix then lie together, and the walk can
    // stop at the first without it. A key piece that starts with a number has an empty prefix and
    // walks them all.
    for (auto each = std::ranges::lower_bound(keys, prefix); each != keys.end() && each->starts_with(prefix); ++each) {
        if (matches(*each, parts, 0)) found.insert(*each);
    }
}

/// Whether a term is the age of the role.
bool isAgeOf(const Term& term, int role) {
    if (term.op != Op::age) return false;
    const Term& who = term.args[0];
    return role == playerRole ? who.op == Op::player : isPlainPosition(who, role);
}

/// The youngest age that one alternative admits in the role.
int youngestIn(const std::vector<Test>& tests, int role) {
    // Each test can only raise the bound, as all must hold: `age>=8` with `age>12` gives 13.
    int youngest = 0;
    for (const Test& test : tests) {
        const auto constantOf = [](const Term& term) { return term.op == Op::constant ? term.number : -1; };
        if (isAgeOf(test.left, role) && test.right.size() >= 1) {
            const int right = constantOf(test.right[0]);
            if (right < 0) continue;
            if (test.comparison == Comparison::atLeast) youngest = std::max(youngest, right);
            if (test.comparison == Comparison::greater) youngest = std::max(youngest, right + 1);
            if (test.comparison == Comparison::equal) {
                int least = right;
                // A set admits its least member, so {14,10} gives 10. A member that is no constant
                // counts as 0 and so sets no bound.
                for (const Term& each : test.right) least = std::min(least, std::max(0, constantOf(each)));
                youngest = std::max(youngest, least);
            }
        } else if (test.right.size() == 1 && isAgeOf(test.right[0], role)) {
            // `12<=age(p5)` and `12<age(p5)`.
            const int left = constantOf(test.left);
            // With the age on the right the comparison reads the other way round, so "at most" and
            // "less" give the lower bound here.
            if (test.comparison == Comparison::atMost) youngest = std::max(youngest, left);
            if (test.comparison == Comparison::less) youngest = std::max(youngest, left + 1);
        }
    }
    return youngest;
}

/// The oldest age that one alternative admits in the role.
int oldestIn(const std::vector<Test>& tests, int role) {
    // `unknownAge` stands for no upper bound, and tests only lower it.
    int oldest = unknownAge;
    for (const Test& test : tests) {
        const auto constantOf = [](const Term& term) { return term.op == Op::constant ? term.number : unknownAge; };
        if (isAgeOf(test.left, role) && test.right.size() >= 1) {
            const int right = constantOf(test.right[0]);
            if (test.comparison == Comparison::atMost) oldest = std::min(oldest, right);
            if (test.comparison == Comparison::less) oldest = std::min(oldest, right - 1);
            if (test.comparison == Comparison::equal) {
                // A set admits up to its greatest member: {8,9} gives 9. A member that is no
                // constant counts as `unknownAge`, which leaves the bound as it was.
                int most = 0;
                for (const Term& each : test.right) most = std::max(most, constantOf(each));
                oldest = std::min(oldest, most);
            }
        } else if (test.right.size() == 1 && isAgeOf(test.right[0], role)) {
            // `12>=age(p5)` is not written, but `age(p5)` may stand on the right of a range's second test.
            const int left = constantOf(test.left);
            if (test.comparison == Comparison::atLeast) oldest = std::min(oldest, left);
            if (test.comparison == Comparison::greater) oldest = std::min(oldest, left - 1);
        }
    }
    return oldest;
}

} // namespace

std::vector<std::string> keysOf(const Row& row) {
    // The set drops keys that several pieces share and gives the result in sorted order.
    std::set<std::string> found;
    for (const std::vector<Term>& pieces : row.segments) {
        for (const Term& piece : pieces) {
            if (piece.op == Op::key) addKeysOf(piece, row, found);
        }
    }
    return {found.begin(), found.end()};
}

int youngestAdmitted(const Row& row, int role) {
    // -1 means that no alternative has been seen yet; starting from 0 would keep the minimum at 0.
    // Alternatives that admit from 8 and from 12 give 8, and one without an age test brings it to
    // 0.
    int youngest = -1;
    for (const std::vector<Test>& tests : row.alternatives) {
        const int admitted = youngestIn(tests, role);
        youngest = youngest < 0 ? admitted : std::min(youngest, admitted);
    }
    return std::max(youngest, 0);
}

int oldestAdmitted(const Row& row, int role) {
    int oldest = 0;
    // The widest alternative decides: one up to 12 beside one that does not test the age gives
    // `unknownAge`.
    for (const std::vector<Test>& tests : row.alternatives) oldest = std::max(oldest, oldestIn(tests, role));
    return oldest;
}

bool fits(const Mark& mark, const std::function<std::optional<RolePerson>(int role)>& person) {
    std::vector<RolePerson> roles;
    for (const int role : mark.roles) {
        const auto who = person(role);
        // One empty role settles the whole mark as fitting, before its kind is looked at.
        if (!who) return true;
        roles.push_back(*who);
    }
    // Indexes follow the order of `mark.roles`, not cell numbers, so the kinds that ask for
    // `standing(1)` need a mark with two roles.
    const auto standing = [&](std::size_t at) { return roles[at].standing; };
    switch (mark.kind) {
    case MarkKind::grown: return roles[0].age >= namedAge("youth");
    case MarkKind::child: return roles[0].age < namedAge("youth");
    case MarkKind::from: return roles[0].age >= namedAge(mark.age);
    case MarkKind::under: return roles[0].age < namedAge(mark.age);
    case MarkKind::man: return roles[0].sex == Sex::male;
    case MarkKind::woman: return roles[0].sex == Sex::female;
    case MarkKind::call: return standing(1) != Standing::serving && standing(1) != Standing::sovereign;
    // Equal standing fits here, while `above` and `below` need a difference. All three rest on the
    // order in which `Standing` lists its values.
    case MarkKind::summons: return standing(1) <= standing(0) && standing(1) != Standing::sovereign;
    case MarkKind::receives: return standing(1) != Standing::serving;
    case MarkKind::above: return standing(0) > standing(1);
    case MarkKind::below: return standing(0) < standing(1);
    case MarkKind::closing: return true;
    }
    return true;
}

} // namespace chronicle
