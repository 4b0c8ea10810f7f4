// Compositions: the recipes by which a record becomes a sentence, and the reader of the notation in which
// data/chronicle/ writes them down (see docs/content.md). Nothing here knows the world, so the build can check the
// rows before the game is compiled.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace chronicle {

/// The last position of a record that a composition can read.
constexpr int lastPosition = 30;

/// What a term stands for.
enum class Op {
    // Numbers.
    constant, ///< `number` itself
    position, ///< The record at position `number`, times `scale`, plus `offset`
    past, ///< 1 for a record of the past life
    player, ///< The player's id
    ruler, ///< The ruler's id
    army1id, ///< The id of the second army's commander
    sex, ///< A person's sex code
    kin, ///< 1 when a person is the player's parent, child, sibling or spouse in this life, else 0
    age, ///< How old a person was, at most, on the record's date; `unknownAge` when the life does not have them
    /// A person's `Standing` as a number: by the title that the row writes before their name, whose cell the reader
    /// adds as a second argument (-1 for none), or else by the title they bear
    standing,
    getprov, ///< A person's home province
    onename, ///< 1 when two persons bear one family name
    month, ///< The month of a slot, 1 to 12
    exists, ///< 1 when this life has the person
    job, ///< A character's office
    hjob0, ///< A character's first title word
    hjob1, ///< A character's second title word
    rejobint, ///< A character's present title code
    nth, ///< How many times the record's act has come in its life's chronicle, this time included
    since, ///< Days since the record's act last came; `neverBefore` when it never did
    lately, ///< 1 when the record's act last came within ten days, else 0
    turn, ///< Which of n tellings is the record's turn: successive records of one act take successive ones
    inSlot, ///< Which of n tellings falls to the record by its place among the records of its type in its slot
    mirror, ///< 1 when a record before it in its slot tells the same act with its persons' places exchanged
    answers, ///< 1 when a record before it in its slot of the same type has two given cells' values exchanged
    // Characters.
    character, ///< A character of this life
    pastCharacter, ///< A character of the past life
    // Texts.
    literal, ///< `text` itself
    key, ///< The dictionary's text under the arguments, strung together
    date, ///< The date that opens a line
    gettimes, ///< A date in the given form
    title, ///< The words for a title code
    rejobints, ///< A character's present title
    reinfojobs, ///< An office with the given title words
    repjob, ///< The name of an office
    num, ///< A number in digits
    party, ///< The name of a kind of party, as it is held at the record's part of day
    dynasty, ///< The name the player gave the dynasty
    word, ///< A word that depends on a person: entry `number` of `personWords`
    repos, ///< A place
    reposs, ///< A place, as a character sheet names it
    relocations, ///< An outing place
    rekingdomname, ///< A realm
    // A person's clickable name.
    name,
    // Runs of segments.
    names, ///< The persons from a position to the record's end
    titledNames, ///< The same for (title, person) pairs
    reapply0s, ///< One family's charge against another
    reapplys2, ///< A petition, or a party with its host
    reapply2s, ///< A party, as the occasion of an incident
    reapply2_1s, ///< A party, by whom it is for
};

/// The words that depend on a person, in the order in which `Op::word` numbers them.
constexpr std::string_view personWords[] = {"ta",    "renamel",  "muqin",    "nver", "nvzi",
                                            "sunnv", "waisunnv", "jiemei",   "qizi", "jimu",
                                            "jizi",  "weihunqi", "xinniang", "zi",   "keqi"};

/// A number, a character, a piece of text, a name or a run of segments.
struct Term {
    Op op = Op::constant;
    int number = 0;
    int modulus = 0; ///< A position is first taken modulo this, when it is not 0: `p0%3`, the part of day
    int scale = 1;
    int offset = 0;
    std::string text{};
    std::vector<Term> args{};
};

/// How a test compares its two sides.
enum class Comparison { equal, unequal, less, atMost, greater, atLeast };

/// One test of a row's condition. `equal` holds for any of the right-hand terms, `unequal` for none of them.
struct Test {
    Term left;
    Comparison comparison = Comparison::equal;
    std::vector<Term> right;
};

/// One way in which an event type reads.
struct Row {
    int type = 0;
    std::string when; ///< The condition as it is written
    std::vector<std::vector<Test>> alternatives; ///< The row applies when all tests of one alternative hold
    std::vector<std::vector<Term>> segments; ///< Each segment's pieces; none when the case has no text
};

/// A row that cannot be read; the message names the source and the line.
struct NotationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The named ages of the compositions, by name: the ages at which a telling changes ("age youth = 12"), written once
/// in data/chronicle/ages.txt and read by rows as `age(p5)<youth`.
using AgeNames = std::map<std::string, int, std::less<>>;

/// The ages that a composition text names. `source` names it in errors.
AgeNames agesIn(std::string_view text, std::string_view source);

/// The rows of a composition file. `source` names it in errors. A row may use the ages of `ages`, or, without it, the
/// ages that the text names itself.
std::vector<Row> parseRows(std::string_view text, std::string_view source, const AgeNames* ages = nullptr);

} // namespace chronicle
