// Runs compositions: reads one record and answers what a row's condition and pieces come to for it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>

#include "chronicle/notation.h"
#include "chronicle/petition_texts.h"
#include "chronicle/precedents.h"
#include "chronicle/sentence.h"
#include "state/vocabulary/standing.h"

class person;

namespace chronicle {

/// The ages that data/chronicle/ names, at which a telling changes (`youth`: a grown-up's telling fits from then).
const AgeNames& namedAges();
/// One of them; fails for an age that is not named.
int namedAge(std::string_view name);

/// Every row of data/chronicle/, ordered by type.
const std::vector<Row>& allRows();
/// The rows of one type.
std::span<const Row> rowsOf(int type);

/// How a reader takes a kin word that stands before a name, as the relative of someone named before it.
enum class KinTie {
    bare, ///< The bare word ("wife", 妻子) is theirs
    pointingBack, ///< Only a word that points back (其妻) is theirs
    none, ///< No kin word is taken as theirs
};
/// How a reader ties a kin word to the person of segment `owner`, where `named` are the segments that name someone it
/// may be tied to, in order, and `rightAfterOwner` says that it follows the owner's name with only "and" between. A
/// bare kin word reads as the subject's relative, or, right after "and", the one just named's; Chinese points back with
/// 其 only to the one named last.
KinTie kinTie(std::span<const std::size_t> named, std::size_t owner, bool rightAfterOwner);

/// What the composer decided for one segment of a line, handed over with it so that a reader need not work it out
/// again: for a name, the title code by which the composer styled the person just before it (0 where no title went
/// before the name; the code also where a kin word stood in its place or the words were left off), whether it names a party's host inside the party's phrase ("at Li
/// Wei's banquet"), to whom no kin word is tied, and the word of kinship that the composer wrote just before the name
/// ("husband", 其妻) in place of a title or as the row's own.
struct SegmentNote {
    int title = 0;
    bool host = false;
    std::string kinWord;
    bool operator==(const SegmentNote&) const = default;
};

/// A line as the composer hands it over: its segments, the row that told it and the keys of the texts it read, and a
/// note for each segment.
struct Composition {
    Segments segments;
    const Row* row = nullptr;
    std::vector<std::string> keys;
    std::vector<SegmentNote> notes;
};

/// The line of a history record, composed by the first row of its type that applies to it (see `history::re`); no
/// segments where it has none.
Composition composedLine(std::span<const int> record, bool ispast = false, int number = -1);

/// The age of a person whom the life does not have, who is taken for grown up.
constexpr int unknownAge = 999;

class Composer {
public:
    /// `record` must outlive the composer. Positions past its end read 0. `number` is the record's number in its
    /// life's chronicle, or -1 for a copy or a record that the chronicle lacks.
    Composer(std::span<const int> record, bool ispast, int number = -1);

    /// Whether the row's condition holds for the record.
    bool applies(const Row& row) const;
    /// Whether one test of a row's condition holds for the record.
    bool holds(const Test& test) const;
    /// The value of a term that is a number.
    int number(const Term& term) const;
    /// The keys that the row's key pieces name for this record, worked out without composing the line.
    std::vector<std::string> keysNamed(const Row& row) const;
    /// Whether the marks of every one of `keys` fit the persons of this record (see chronicle/marks.h), each in the
    /// role the mark names, standing by the title the row writes before their name.
    bool fitsMarks(const Row& row, const std::vector<std::string>& keys) const;

    /// The row's segments with what was decided for them, all in one value; fails when a text or a character is
    /// missing. Composing twice gives the same, since nothing of one composition is kept for the next.
    Composition compose(const Row& row) const;

    /// Takes the record's precedent as given instead of from the chronicle: a made-up record has none there.
    void assume(const Precedent& precedent) {
        precedent_ = precedent;
        assumed_ = true;
    }

    /// The same composer with every `turn(n)` and `inSlot(n)` moved on by `offset` tellings, as the composer's choice
    /// tries them.
    Composer movedOn(int offset) const {
        Composer moved = *this;
        moved.offset_ = offset;
        return moved;
    }

    /// Takes the player for `years` old on the record's date, however old she is: a made-up record is shown for a
    /// girl and for a grown woman alike. 0 leaves her age as the life has it.
    void assumePlayersAge(int years) { playersAge_ = years; }

    /// When set, it answers for a key that the row names and the dictionary lacks.
    std::function<std::string(const std::string& key)> standIn;

    /// The record's part of day (a `DayPart`); `anyPartOfDay` before the game.
    int partOfDay() const;

private:
    /// What one composition of a row decides on its way: whom the row names by what title, and what the line has
    /// written so far (see composer.cpp).
    struct Telling;

    int at(int position) const;
    /// The title code that the row writes before the name of the person at `cell`; 0 where it writes none.
    int titleBefore(const Row& row, int cell) const;
    /// How the record's act has come before: as given or worked out when the composer was made, else worked out now.
    Precedent precedent() const;

    person& character(const Term& term) const;
    /// The name of the dictionary key that a key piece reads.
    std::string keyName(const Term& key) const;
    std::string lookUp(const Term& key, Telling& telling) const;
    /// The words of an office's key piece before the name of `bearer`.
    std::string officeKeyTitle(const Term& piece, int bearer, Telling& telling) const;
    std::string text(const Term& term, Telling& telling) const;
    /// The petition whose code is argument `first` of a call, with three (title, person) pairs after it.
    Petition petition(int kind, const Term& call, int first) const;
    void addNames(Sentence& sentence, int first) const;
    void addTitledNames(Sentence& sentence, int first) const;
    /// A romance that happens at a child's party does not name the child.
    void addOccasion(Sentence& sentence, int kind, TitledPerson presider, Telling& telling) const;
    /// Whether someone may have been under age on the record's date.
    bool mayHaveBeenChild(int id) const;
    /// How old someone was, at most, on the record's date; `unknownAge` for someone whom the life does not have.
    int ageThen(int id) const;
    /// Where someone stood on the record's date: by `title`, the title code that the record gives them, or, where it
    /// gives none (0), by the one they bear now.
    Standing standingThen(int id, int title) const;
    /// The words for the title code that `code` reads, as the person after it in the record bears it.
    std::string titleOf(const Term& code) const;
    /// Whether `bearer`, who opens the line, borrows the title of code `code` from someone whom the row names later
    /// after a kin word of its own ("The Minister's wife Kong Ruorui surprised husband Li Wei"): the title then goes.
    bool lenderComesAsKin(const Sentence& sentence, int code, int bearer, const Telling& telling) const;
    /// The row's composition, with the titles of the telling's `untitled` left off.
    Composition composeOnce(const Row& row, Telling& telling) const;
    /// Adds a piece; `next` is the piece after it, or null.
    void add(Sentence& sentence, const Term& piece, const Term* next, Telling& telling) const;
    /// The title that `bearer` bore by the code `code`. A title borrowed from a relative whom the line has named already
    /// reads as the bare relation ("and wife Kong Ruorui"), not as a stranger's, and so does the title of someone who lends
    /// one to a relative named already.
    std::string titleOf(const Sentence& sentence, int code, int bearer, Telling& telling) const;
    /// The words of `bearer`'s title by the code `code`, as `titleOf` chooses them, and where English sets them.
    TitleWords titleWordsOf(const Sentence& sentence, int code, int bearer, Telling& telling) const;
    /// Where English sets `words`, written before the name of `bearer` for the title code `code`; `kin` says that
    /// they are a word of kinship.
    Apposition appositionOf(const Sentence& sentence, int code, int bearer, const std::string& words, bool kin,
                            const Telling& telling) const;
    /// Whose relative a bare kin word written next is taken for: the one just named where "and" comes between,
    /// otherwise the subject; -1 where the line has named no one.
    int kinOwner(const Sentence& sentence, const Telling& telling) const;
    /// Whether the title of code `code` only says whose relative `bearer` is or what trade is theirs: a title that
    /// gives way to the word of kinship beside one's own family.
    bool bearsAnothersTitleOrATrade(int code, const person& bearer, const Telling& telling) const;
    /// The word of kinship that stands for the title of `bearer`, by the code `code`, where the line has named the
    /// relative already; none where the title stands.
    std::optional<std::string> kinWord(const Sentence& sentence, int code, int bearer, Telling& telling) const;
    /// Whether the line would style `bearer`, by the borrowed title `code`, so that a reader takes her for the relative
    /// of someone she is not: another holder of the title she borrows, or a stranger who borrows it too. She then goes
    /// by her name alone.
    bool sharesATitleWithAStranger(const Sentence& sentence, int code, int bearer, const Telling& telling) const;
    /// `word`, the kin word for `bearer` as the relative of the person of segment `owner`, in the form that a reader ties to that
    /// person; none where no form would be read right, and the relative goes by a title. `relation` is the kin
    /// word's relation code, or -1 for the words of a borrowed title's relation, which Chinese writes as 其妻 already.
    std::optional<std::string> tiedTo(const Sentence& sentence, std::size_t owner, int bearer, std::string word,
                                      int relation, const Telling& telling) const;
    /// The word for the relation `relation` to the person of segment `relative`, who is named already.
    std::string relationWord(const Sentence& sentence, std::size_t relative, int relation) const;
    /// The relation by which `bearer` bears the title of code `code` (a kin digit), or -1 for a title of their own.
    int relationOf(int code, const person& bearer) const;
    /// Whether `p`, by the title code `code`, was wed to `spouse`, by `spouseCode`, on the record's date. A later
    /// marriage must not make a lover of long ago "her husband" in an old line.
    bool wedThen(const person& p, int code, const person& spouse, int spouseCode) const;
    /// What `relative` was to `p` on the record's date, as `closeKinRelation` answers it: a spouse only if wed then.
    int kinThen(const person& p, int code, const person& relative, int relativeCode) const;
    /// Adds a person's name. The reigning ruler is not named bare: a title goes before his first mention.
    void addName(Sentence& sentence, int id) const;
    /// The title code that the record gives person `id` before naming them; 0 when it gives none.
    int titleCodeOf(int id) const;
    /// The date that opens the line; the world before the game has none of its own.
    void addDate(Sentence& sentence, const Term& piece, Telling& telling) const;
    /// The line as it reads once the player's own style at its head is chosen: a line of her page that opens with
    /// "Princess Royal" and her name opens, by its place among that day's lines that open so, with the title alone,
    /// the title and the name, the short title or the name alone, so that her feed does not open every line alike.
    /// The notes move with the segments.
    Composition withPlayersOpening(const Sentence& sentence, Composition told) const;

    /// The record with all its cells, which say what act it is.
    std::span<const int> whole() const { return past_ ? std::span<const int>(own_) : given_; }
    /// The same up to the last position that a row reads.
    std::span<const int> readCells() const {
        const std::span<const int> cells = whole();
        return cells.first(std::min<std::size_t>(cells.size(), lastPosition + 1));
    }

    /// A copy of a record of the past life: its sealed chronicle keeps a record at hand only while few others are read,
    /// and the line may ask after many.
    std::vector<int> own_;
    std::span<const int> given_; ///< The record as given, read in this life
    bool past_;
    int number_;
    /// The record's precedent, where it was given or where the type's rows read it (worked out once, when the composer
    /// is made)
    std::optional<Precedent> precedent_;
    bool assumed_ = false; ///< Whether the precedent was given rather than worked out from the chronicle
    int playersAge_ = 0; ///< The player's age as given, or 0
    int offset_ = 0; ///< How many tellings every turn is moved on by
};

} // namespace chronicle
