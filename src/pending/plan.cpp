/*
 * Evaluates one pending record: the constructor strips old marks and, for a parentless record that
 * is due, fetches the outcome. Conditions then mark or alter it, and an ending writes it to the
 * history.
 */
#include "pending/plan.h"

#include "pending/calhistory.h"
#include "player/treatment.h"
#include "state/recorder.h"

Plan::Plan(Ints& cells)
    : cells_(cells), choice_(cells[PendingCell::state] % 10), conparty_(cells[PendingCell::type] >= Band::atParty) {
    // The last digit of the state is the choice, so 10 and its multiples are free for marks.
    reopen();
    if (dueNow() && cells[PendingCell::parent] == -1) outcome_ = calhistory::getlist1(cells);
}

int Plan::physicianFor(int patient, int level) const {
    const int physician = dns::checkcanuse3003(level, /*checkflag10=*/dueNow());
    return physician == patient ? -1 : physician;
}

int Plan::blockUnlessTreatable(int patient, int level) {
    const int physician = physicianFor(patient, level);
    if (physician == -1 && thePlayer().skill(Skill::medicine) < static_cast<float>(level)) block();
    return physician;
}

void Plan::carry(int cell, int value) {
    if (!due()) return;
    // The outcome starts at the type, cell 4: cell 6 becomes index 2.
    const int index = cell - PendingCell::type;
    if (index >= outcome_.count()) outcome_.resize(index + 1);
    outcome_[index] = value;
}

void Plan::carryTitled(int cell, int id) {
    if (!due()) return;
    carry(cell - 1, titled(id).title);
    carry(cell, id);
}

void Plan::turnInto(int type) { carry(PendingCell::type, type); }

void Plan::replaceOutcome(Ints list) {
    if (due()) outcome_ = std::move(list);
}

void Plan::end(int band) {
    // Acceptance overrides the band asked for; a cancelled plan writes nothing.
    if (accepted()) {
        write(Band::withPlayer);
    } else if (withoutPlayer()) {
        write(band);
    }
}

void Plan::endUnlessAwake(int id) { end(who(id).has(Tag::awakened) ? Band::awakened : 0); }

void Plan::endWithoutPlayer() {
    if (withoutPlayer()) write();
}

void Plan::endByChoice() {
    if (state() < Pending::blocked) end();
}

void Plan::write(int band) {
    if (!due() || conparty_) return;
    // The band is added in place, so a second call would raise the type again.
    outcome_[0] += band;
    calhistory::addhistory(outcome_);
}
