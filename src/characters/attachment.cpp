// The staged attachment to the player. A run of favours followed by a slight, then of slights followed by a favour,
// binds an adult closer stage by stage; a run that is broken too early costs a stage.
#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "state/calendar.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace {

bool isRuler(const person& p) { return p.id == dns::kingid(); }

bool isSmittenRuler(const person& p) { return isRuler(p) && dns::iskinginlove(); }

bool caresForPlayer(const person& p) {
    return (p.getloyalty(Cast::player) >= 1 && p.getlove(Cast::player) >= 1) || isSmittenRuler(p);
}

void restartRun(person& p) {
    p.onstarevnum = 1;
    p.onstartime = dns::time();
}

void advanceTo(person& p, Flag stage) {
    p.addflag(stage);
    restartRun(p);
}

void growCloser(person& p, int event) {
    record(event, titled(p));
    if (!isRuler(p)) addlove(p, Cast::player, +10);
    addlo0(p, Cast::player, +10);
}

void leaveFirstStage(person& p) {
    advanceTo(p, Flag::attachment2);
    record(Event::attachmentStirs, titled(p));
}

void leaveSecondStage(person& p) {
    if (!caresForPlayer(p)) return;
    advanceTo(p, Flag::attachment3);
    growCloser(p, Event::attachmentMissesPlayer);
}

void leaveThirdStage(person& p) {
    if (!caresForPlayer(p)) return;
    advanceTo(p, Flag::attachment4);
    growCloser(p, Event::attachmentRekindled);
}

void leaveFourthStage(person& p) { advanceTo(p, Flag::attachment5); }

void leaveFifthStage(person& p) {
    advanceTo(p, Flag::devoted);
    if (p.getlove(Cast::player) > 69 || isSmittenRuler(p)) growCloser(p, Event::attachmentComplete);
}

struct Stage {
    Flag flag;
    bool endsWithSlight; ///< else with a favour
    int slotsToOutlast; ///< -1 when time does not matter
    void (*moveOn)(person&);
};

/// Highest first.
constexpr Stage stages[] = {
    {Flag::attachment5, true, 90, leaveFifthStage},  {Flag::attachment4, false, -1, leaveFourthStage},
    {Flag::attachment3, true, 90, leaveThirdStage},  {Flag::attachment2, false, -1, leaveSecondStage},
    {Flag::attachment1, true, 270, leaveFirstStage},
};

void continueStage(person& p, const Stage& stage, int add) {
    const bool ends = stage.endsWithSlight ? add < 0 : add >= 1;
    const bool lasted = stage.slotsToOutlast == -1 || dns::time() - p.onstartime > stage.slotsToOutlast;
    if (!ends) {
        ++p.onstarevnum;
    } else if (p.onstarevnum >= 3 && lasted) {
        stage.moveOn(p);
    } else {
        p.removeflag(stage.flag);
        restartRun(p);
    }
}

void mayBeSmittenByColdness(person& p) {
    if (p.has(Flag::hadSuddenCrush) || p.cha() == 3 || !chance(0.1F) || !checkfallin(p, Cast::player) || isRuler(p))
        return;
    record(Event::smittenByColdness, titled(p));
    addlove(p, Cast::player, +30, {.lovecover = false});
    p.addflag(Flag::hadSuddenCrush);
}

} // namespace

void checkflag47(person& p, int id0, int add) {
    // Attachment leads to love, so it grows only between adults; that also keeps the sudden crush from any child.
    if (p.id == Cast::protector || id0 != Cast::player || !bothAdults(p, Cast::player)) return;
    if (!checkcanlove(p, Cast::player) && !(isRuler(p) && dns::flags[StoryMark::playerSavedRuler])) return;
    if (p.has(Flag::devoted)) {
        if (add < 0) ++p.onstarevnum;
        return;
    }
    for (const Stage& stage : stages) {
        if (p.has(stage.flag)) return continueStage(p, stage, add);
    }
    if (add >= 1) {
        advanceTo(p, Flag::attachment1);
    } else {
        mayBeSmittenByColdness(p);
    }
}
