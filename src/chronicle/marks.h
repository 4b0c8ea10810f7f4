// Marks on text keys: what a text tells and whom it fits, shared by both languages. A source line of data/texts/ may
// carry them in brackets after its key, `eventt02_9_0 [call(H,p5), grown(p5)] | … | …`; a role is a record's cell or
// `H`, the player. The composer takes only a telling whose marks fit the persons of the record, and the proofreader
// holds every row to the marks of the keys it can read. Nothing here knows the world, so the text build can check the
// marks before the game is compiled.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace chronicle {

/// What a mark says of a text.
enum class MarkKind {
    grown, ///< A grown-up's act or words for the role: fits from the age named `youth`
    child, ///< A child's act or words for the role: fits below that age
    from, ///< Fits the role from a named age on: `from(p5,child)`, an act beyond a small child
    under, ///< Fits the role below a named age: `under(p5,child)`, a small child's act
    man, ///< Fits only a man or boy in the role
    woman, ///< Fits only a woman or girl in the role
    call, ///< The first role calls at the second's door: fits where the second is neither of the serving sort nor the
    ///< sovereign, whom one waits on and never visits
    summons, ///< The first role sends for the second: fits where the second stands no higher, and is not the sovereign
    receives, ///< The first role receives the second as a guest: fits where the second is not of the serving sort
    above, ///< The first role stands above the second
    below, ///< The first role stands below the second
    closing, ///< The text closes the line ("and neither spoke of it afterwards"); a row's tellings should not share one
};

/// The role of the player, beside the cells 4 to 30 of a record.
constexpr int playerRole = -1;

/// One mark, with the roles it speaks of: one for a person's fit, two for a pair's, none for a closing; and for
/// `from` and `under`, the name of the age (one of those that data/chronicle/ names).
struct Mark {
    MarkKind kind = MarkKind::closing;
    std::vector<int> roles;
    std::string age{};
    bool operator==(const Mark&) const = default;
};

/// A mark that cannot be read; the message says why.
struct MarkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The marks written between the brackets, `call(H,p5), grown(p5)`; fails on an unknown mark or a wrong role.
std::vector<Mark> parseMarks(std::string_view text);
/// The marks as a source line writes them, in the order given.
std::string marksText(const std::vector<Mark>& marks);
/// The name of a mark's kind as the texts write it.
std::string_view nameOf(MarkKind kind);

/// A source line's key field split into the key and its marks: `eventt02_9_0 [closing]`.
struct MarkedKey {
    std::string key;
    std::vector<Mark> marks;
};
/// Splits a key field; fails as `parseMarks` does, and on a bracket left open.
MarkedKey parseMarkedKey(std::string_view field);

/// The marks of a key of the game's texts; none for a key without marks or one the texts lack.
const std::vector<Mark>& marksOf(std::string_view key);
/// Every key of the game's texts, in sorted order, as the text build wrote them out with their marks.
const std::vector<std::string>& allKeys();

} // namespace chronicle
