// One evaluation of a pending record: its cells, the marks that a condition can put on it, and the endings that
// write its outcome. Cells go by their number in the record, so a type's first argument is plan[5].
#pragma once

#include "state/calendar.h"
#include "state/plans.h"
#include "state/vocabulary.h"

class Plan {
public:
    /// Takes the marks of the last evaluation off the record.
    explicit Plan(Ints& cells);

    int operator[](int cell) const { return cells_[cell]; }
    int cellCount() const { return cells_.count(); }
    /// Fails unless the record reaches as far as `cell`.
    void require(int cell) const { (void)cells_[cell]; }

    int state() const { return cells_[PendingCell::state]; }
    void setState(int state) { cells_[PendingCell::state] = state; }
    // Each mark takes the place of an earlier one; the player's choice stays under it.
    void reopen() { setState(choice_); }
    void cancel() { setState(choice_ + Pending::cancelled); }
    void block() { setState(choice_ + Pending::blocked); }
    void leaveNoChoice() { setState(choice_ + Pending::noChoice); }

    /// The player will take part.
    bool accepted() const { return state() == Pending::accepted; }
    /// It will happen, and she will not take part.
    bool withoutPlayer() const { return state() == Pending::open || state() >= Pending::blocked; }
    /// Its slot is the present one.
    bool dueNow() const { return cells_[PendingCell::due] == dns::time(); }
    /// Its outcome is to be written now. An event that follows from another is left to that one's effects.
    bool due() const { return !outcome_.empty(); }

    /// The court physician, if he would come for the player to a case of this level and is not the patient; else -1.
    int physicianFor(int patient, int level) const;
    /// Blocks the plan when neither the player nor the court physician could treat the patient. Returns him, or -1.
    int blockUnlessTreatable(int patient, int level);

    // Changes to the outcome, which do nothing before it is due.
    /// Puts a value in the place of a cell. A variant may take more cells than the past life's record had.
    void carry(int cell, int value);
    /// Puts a person in `cell`, and their title before it.
    void carryTitled(int cell, int id);
    /// Makes it an event of another type.
    void turnInto(int type);
    /// Puts another event list in its place.
    void replaceOutcome(Ints list);

    // The endings, which do nothing before it is due either.
    /// Writes the outcome with the player if she accepted, and otherwise as it was, raised into `band`.
    void end(int band = 0);
    /// As `end`, but it goes otherwise when `id` remembers the past life.
    void endUnlessAwake(int id);
    /// Writes it only as it was.
    void endWithoutPlayer();
    /// As `end`, but a blocked event does not happen.
    void endByChoice();
    /// Writes the outcome in a band, whatever the state.
    void write(int band = 0);

private:
    Ints& cells_;
    int choice_;
    /// It was at a party, and only a party can bring it about again (`conparty`). Evaluations nest, so each keeps
    /// its own.
    bool conparty_;
    Ints outcome_; ///< An event list; empty unless due.
};
