/*
 * Turns the bracketed marks of a key field into `Mark` values and writes such values back as text.
 * A field is split at its bracket, the marks are cut apart at the commas outside parentheses, and
 * each mark is then read as a name, its roles and, for some kinds, an age. One table gives the
 * spelling, kind and role count of each mark, and serves reading and writing alike. Unreadable
 * input throws a `MarkError` that quotes the offending part, so a caller gets either a full result
 * or none.
 */
#include <algorithm>
#include <charconv>

#include "chronicle/marks.h"

namespace chronicle {
namespace {

/// A kind of mark as the texts name it, with how many roles it takes.
struct KindName {
    std::string_view name;
    MarkKind kind;
    int roles;
};
// `nameOf` dereferences what it finds here without a check, so a new `MarkKind` needs its entry in
// this table.
constexpr KindName kinds[] = {
    {"grown", MarkKind::grown, 1},       {"child", MarkKind::child, 1}, {"man", MarkKind::man, 1},
    {"woman", MarkKind::woman, 1},       {"call", MarkKind::call, 2},   {"summons", MarkKind::summons, 2},
    {"receives", MarkKind::receives, 2}, {"above", MarkKind::above, 2}, {"below", MarkKind::below, 2},
    {"closing", MarkKind::closing, 0},   {"from", MarkKind::from, 1},   {"under", MarkKind::under, 1},
};

/// Whether a mark names an age after its role.
bool takesAnAge(MarkKind kind) { return kind == MarkKind::from || kind == MarkKind::under; }

// Judges the spelling alone; whether such an age is named anywhere is not looked up here.
bool isAgeName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// The last cell of a record that names a person.
constexpr int lastCell = 30;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `mark` serves the error message. Any misreading leaves `cell` at -1, so the one range check
// below reports them all: "p5x" is read as 5 and then reset, and "p31" is simply out of range.
int roleOf(std::string_view text, std::string_view mark) {
    text = trimmed(text);
    if (text == "H") return playerRole;
    int cell = -1;
    if (text.starts_with('p')) {
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), cell);
        if (error != std::errc() || end != text.data() + text.size()) cell = -1;
    }
    if (cell < 4 || cell > lastCell)
        throw MarkError("the mark '" + std::string(mark) + "' names the role '" + std::string(text) +
                        "': a role is H or a cell p4 to p30");
    return cell;
}

Mark markOf(std::string_view text) {
    text = trimmed(text);
    const std::string_view name = text.substr(0, text.find('('));
    const auto* kind = std::ranges::find(kinds, name, &KindName::name);
    if (kind == std::end(kinds)) throw MarkError("there is no mark '" + std::string(text) + "'");
    Mark mark{.kind = kind->kind, .roles = {}};
    if (name.size() < text.size()) {
        if (!text.ends_with(')')) throw MarkError("the mark '" + std::string(text) + "' is not closed");
        // Drops the name and both parentheses: `from(p5,child)` has 14 characters and a name of 4,
        // so 8 are taken from index 5, "p5,child".
        std::string_view roles = text.substr(name.size() + 1, text.size() - name.size() - 2);
        if (takesAnAge(kind->kind)) {
            // The age stands after the last comma. Without a comma it comes out empty and is
            // refused, so the cut below always has a comma to cut at.
            const std::size_t comma = roles.rfind(',');
            const std::string_view age = trimmed(comma == roles.npos ? std::string_view() : roles.substr(comma + 1));
            if (!isAgeName(age))
                throw MarkError("the mark '" + std::string(text) +
                                "' needs a named age after its role: from(p5,child)");
            mark.age = age;
            roles = roles.substr(0, comma);
        }
        while (!roles.empty()) {
            const std::size_t comma = roles.find(',');
            mark.roles.push_back(roleOf(roles.substr(0, comma), text));
            roles.remove_prefix(comma == roles.npos ? roles.size() : comma + 1);
        }
    }
    // This also catches a mark written without parentheses: a bare `grown` arrives with no roles
    // where one is due.
    if (std::ssize(mark.roles) != kind->roles)
        throw MarkError("the mark '" + std::string(text) + "' takes " + std::to_string(kind->roles) +
                        (kind->roles == 1 ? " role" : " roles"));
    return mark;
}

} // namespace

std::string_view nameOf(MarkKind kind) { return std::ranges::find(kinds, kind, &KindName::kind)->name; }

std::vector<Mark> parseMarks(std::string_view text) {
    std::vector<Mark> marks;
    // The commas between roles are inside parentheses; a mark ends at a comma outside them.
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the end so that the last mark is read without a comma after it. An empty
    // text therefore yields one empty mark, which `markOf` refuses.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '(') ++depth;
        if (i < text.size() && text[i] == ')') --depth;
        if (i == text.size() || (text[i] == ',' && depth == 0)) {
            marks.push_back(markOf(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return marks;
}

// Writes the age behind the roles, where `markOf` looks for it, so the result can be parsed again.
std::string marksText(const std::vector<Mark>& marks) {
    std::string text;
    for (const Mark& mark : marks) {
        if (!text.empty()) text += ", ";
        text += nameOf(mark.kind);
        for (std::size_t i = 0; i < mark.roles.size(); ++i) {
            text += i == 0 ? "(" : ",";
            text += mark.roles[i] == playerRole ? "H" : "p" + std::to_string(mark.roles[i]);
        }
        if (!mark.age.empty()) text += "," + mark.age;
        if (!mark.roles.empty()) text += ')';
    }
    return text;
}

MarkedKey parseMarkedKey(std::string_view field) {
    const std::size_t open = field.find('[');
    if (open == field.npos) return {std::string(trimmed(field)), {}};
    // The field is not trimmed before this test, so a space after the closing bracket fails too.
    if (!field.ends_with(']')) throw MarkError("the marks of '" + std::string(field) + "' are not closed");
    return {std::string(trimmed(field.substr(0, open))), parseMarks(field.substr(open + 1, field.size() - open - 2))};
}

} // namespace chronicle
