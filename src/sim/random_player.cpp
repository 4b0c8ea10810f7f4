/*
 * Plays the part of the player by random draws. Once per call, playAtRandom goes down a table of
 * habits and draws for each one separately, so a single tick may bring several acts, in table
 * order, or none. An act finds its own target among the people met, the pending rows, the spare
 * items or the lists of outings and lessons. Where the game has a check for the move, the act asks
 * it first and does nothing on a refusal.
 */
#include "sim/random_player.h"

#include "base/random.h"
#include "characters/love.h"
#include "pending/foreknowledge.h"
#include "pending/panel.h"
#include "pending/store.h"
#include "player/gifts.h"
#include "player/lessons.h"
#include "player/letters.h"
#include "player/outings.h"
#include "player/parting.h"
#include "player/visits.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/vocabulary.h"

namespace sim {
namespace {

/// Someone she has met; half the time one of those she has marked, as a real player keeps to a few.
int acquaintance() {
    // Drawn once, before the loop, so a call looks either at marked people only or at everyone
    // met.
    const bool onlyMarked = chance(0.5F);
    Ints known;
    for (const int id : dns::liveperson) {
        const person& p = who(id);
        if (!p.isPlayer() && p.has(Flag::metPlayer) && (!onlyMarked || p.onstar() > Star::none)) known.push_back(id);
    }
    // The dowager also stands in when people have been met but none is marked, so the result need
    // not be someone met; callers still have to ask whether the act is allowed.
    return known.empty() ? Cast::dowager : pick(known);
}

/// The kinds of item of which she has one to give away.
Ints spareItems() {
    Ints spare;
    for (int item = 0; item < itemKinds; ++item) {
        if (hasSpareItem(item)) spare.push_back(item);
    }
    return spare;
}

// An item goes out as its number plus one, so item 0 is returned as 1.
int choosePartyGift() {
    const Ints spare = spareItems();
    if (!spare.empty() && chance(0.5F)) return pick(spare) + 1;
    return drawInt(PartyGift::nothing, PartyGift::music + 1);
}

/// Presses a button of a row that still has some; mostly the first, which accepts or buys.
void answerOffer() {
    Ints listed;
    for (const int key : dns::prehis.keys()) {
        if (root::hasPendingRow(key) && !rowFace(key).choices.empty()) listed.push_back(key);
    }
    if (listed.empty()) return;
    const int key = pick(listed);
    const std::vector<RowFace::Choice> choices = rowFace(key).choices;
    const int count = static_cast<int>(choices.size());
    // The second draw can land on the first button again: with three choices and even draws, it is
    // pressed 1/2 + 1/6 = 2/3 of the time.
    const RowButton button = choices[chance(0.5F) ? 0 : drawInt(0, count)].button;
    if (!opensGiftChooser(key, button)) {
        pressRowButton(key, button);
    } else if (mayChoosePartyGift(key)) {
        root::choosegift(key, choosePartyGift());
    }
}

/// Follows something that the past life's chronicle has coming in the next days.
void followForeknowledge() {
    const myhislist& past = dns::allhistory_past;
    Ints ahead;
    for (const auto& [key, plan] : dns::prehis) {
        // The range tests must come before readableOf, which is asked about the key. Rows already
        // followed are skipped because toggling them would drop them.
        if (key <= 0 || key >= past.Count() || past.readableOf(key) != Readable::known || isFollowed(key)) continue;
        if (mayFollow((*plan)[PendingCell::due], (*plan)[PendingCell::type])) ahead.push_back(key);
    }
    if (!ahead.empty()) toggleFollow(pick(ahead));
}

void visit() {
    if (const int id = acquaintance(); mayVisit(id)) root::showinfoact1(id);
}

void writeLetter() {
    const int reader = acquaintance();
    const int subject = acquaintance();
    if (reader != subject && mayWriteTo(reader))
        root::sendletter(reader, subject, chance(0.7F) ? LetterKind::praise : LetterKind::slander);
}

void giveGift() {
    const int id = acquaintance();
    const Ints spare = spareItems();
    if (!spare.empty() && mayGiveTo(id)) giveItem(id, pick(spare));
}

void changeStar() { markAtRandom(who(acquaintance())); }

void rearrangeOutings() {
    const Ints places = outingList();
    const int position = drawInt(0, places.count());
    if (places.empty()) return;
    // An outing that is off is turned back on whenever it is drawn, but one that is on goes off
    // only one time in ten, so most stay on.
    if (isOutingOff(places[position]) || chance(0.1F)) toggleOuting(places[position]);
    moveOuting(position, -1);
}

void rearrangeLessons() {
    const Ints lessons = lessonList();
    const int position = drawInt(0, lessons.count());
    if (lessons.empty()) return;
    if (isLessonOff(lessons[position]) || chance(0.1F)) toggleLesson(lessons[position]);
    moveLesson(position, -1);
}

void part() {
    const int id = chance(0.5F) ? thePlayer().par() : acquaintance();
    if (!dns::checklive(id)) return;
    // Dismissal is tried first, and parting is considered only for someone who cannot be
    // dismissed.
    if (mayDismissFavourite(id)) {
        dismissFavourite(id);
    } else if (mayPartFrom(id)) {
        root::showinfoact5(id);
    }
}

struct Habit {
    float chancePerTick;
    void (*act)();
};

// The chances add up to about 0.46 acts a tick, and about 61% of ticks pass with none.
constexpr Habit habits[] = {
    {0.2F, answerOffer},       {0.1F, followForeknowledge}, {0.05F, visit},
    {0.02F, writeLetter},      {0.02F, giveGift},           {0.01F, changeStar},
    {0.05F, rearrangeOutings}, {0.01F, rearrangeLessons},   {0.0005F, part},
};

} // namespace

void markAtRandom(person& p) {
    if (!p.has(Flag::metPlayer)) return;
    // The beloved's star is missing from the sheet of anyone she could not love: a woman, her kin, a child.
    const int star = drawInt(Star::disliked, Star::beloved + 1);
    // A refused draw is not repeated, so the old star stays.
    if (star != Star::beloved || mayBePlayersBeloved(p)) p.setOnstar(star);
}

void playAtRandom() {
    for (const Habit& habit : habits) {
        if (chance(habit.chancePerTick)) swallow("random player", habit.act);
    }
}

bool answerAtRandom(int kind) {
    // The three listed kinds are declined before any draw is made.
    return !oneOf(kind, {Prompt::leaveWithKing, Prompt::leaveWithGeneral, Prompt::princeCoup}) && chance(0.5F);
}

} // namespace sim
