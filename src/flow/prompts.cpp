#include "flow/prompts.h"

#include "characters/creation.h"
#include "characters/face_parts.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/names.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "daily/death.h"
#include "families/weddings.h"
#include "flow/ending.h"
#include "flow/tick.h"
#include "offices/armies.h"
#include "offices/holders.h"
#include "player/story/steps.h"
#include "state/calendar.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/screens.h"
#include "state/texts.h"

namespace {

// How a record carries the answer.
constexpr int saidYes = 0, saidNo = 1;

int storedSuitor() { return dns::ints["suitor"]; }
int thePrince() { return Cast::hostagePrince; }
int theExile() { return Cast::youngGeneral; }

/// She accepts the ruler's love.
void eventp0y(person& ruler) {
    dns::flags.set(StoryMark::rulersLoveAnswered, true);
    dns::flags.set(StoryMark::rulersLoveAccepted, true);
    setlove(ruler, Cast::player, 100);
    ruler.addflag(Flag::playersLover);
    record(Event::acceptsRulersLove);
}

/// She turns the ruler's love down.
void eventp0n(person& /*ruler*/) {
    dns::flags.set(StoryMark::rulersLoveAnswered, true);
    record(Event::refusesRulersLove);
}

/// She accepts a proposal; the eligible men who love her will not take it quietly.
void eventp2y(person& suitor) {
    const int answer = record(Event::playerAnswersProposal, titled(suitor), saidYes);
    dns::premarry(suitor.id, Cast::player, answer, /*lovecover=*/2);
    dns::ints.set("hidpar", suitor.id);
    for (const auto& [id, love] : thePlayer().relove) {
        if (love < 70 || id == suitor.id || id == dns::kingid() || !dns::checklive(id)) continue;
        person& admirer = who(id);
        if (admirer.pos == Place::capital && isAdult(admirer) && !ismarried(admirer, /*withpre=*/true) &&
            isofficerfami(admirer)) {
            admirer.addflag(Flag::disappointedAdmirer);
        }
    }
}

/// She turns a proposal down; he will not ask again this year.
void eventp2n(person& suitor) {
    record(Event::playerAnswersProposal, titled(suitor), saidNo);
    addlo(suitor, Cast::player, -5);
    suitor.addflag(Flag::refusedThisYear);
}

/// She takes a favourite into her household.
void eventp3y(person& suitor) {
    record(Event::playerAnswersFavourite, titled(suitor), saidYes);
    suitor.setJob(Office::favourite);
    addlo(suitor, Cast::player, +12, {.check47 = true});
    suitor.addflag(Flag::playersLover);
    if (suitor.master != -1) removemaster(suitor);
}

/// She will not take him as a favourite.
void eventp3n(person& suitor) {
    record(Event::playerAnswersFavourite, titled(suitor), saidNo);
    suitor.addflag(Flag::refusedAsLover);
}

/// She lets a companion stay.
void eventp8y(person& suitor) {
    record(Event::playerAnswersCompanion, titled(suitor), saidYes, suitor.cha());
    addlo(suitor, Cast::player, +12, {.check47 = true});
    addlove(suitor, Cast::player, +10);
    suitor.addflag(Flag::playersLover);
    dns::ints.set("lastpar", suitor.id);
}

/// She sends the companion away.
void eventp8n(person& suitor) {
    record(Event::playerAnswersCompanion, titled(suitor), saidNo, 0);
    suitor.addflag(Flag::refusedAsCompanion);
}

/// The army that a commander leads.
int armyOf(const person& commander) {
    return commander.job() == Office::firstArmyCommander ? Army::first : Army::second;
}

/// She buys an army's tally from its commander.
void eventp9y(person& commander) {
    const int army = armyOf(commander);
    dns::ints.set(keyOf("pitem", army), 1);
    root::addMoney(-300'000);
    commander.addflag(Flag::tallyOffered);
    dns::ints.set("hufutime", dns::time());
    screens().showtip(typography::join(rejobints(commander), dns::rename(commander.id), dns::af["eventt33542"],
                                       textOf("pitem", army), dns::af["eventt33543"]));
    record(Event::acceptsGeneralsTally, army, commander.job(), commander.id);
}

/// She will not buy the tally.
void eventp9n(person& commander) {
    commander.addflag(Flag::tallyOffered);
    record(Event::declinesGeneralsTally, armyOf(commander));
}

/// The life ends abroad, at her partner's side.
void leaveWith(person& partner, int place, Ending ending) {
    person& player = thePlayer();
    partner.setPar(player.id);
    player.setPar(partner.id);
    partner.waitm = player.waitm = 0;
    partner.pos = player.pos = place;
    setmjob(player);
    root::gameover(ending);
}

/// `leaver` breaks with a living partner for the sake of `beloved`.
void abandonPartner(person& leaver, int beloved, int notice, int parent) {
    if (!dns::checklive1(leaver.par()) || leaver.par() == beloved) return;
    person& partner = who(leaver.par());
    if (dns::checklive(partner.id)) recordUnder(parent, notice, titled(partner), leaver.id);
    addlo(partner, leaver.id, -100);
    if (!leaver.isPlayer()) addlove(partner, leaver.id, -30);
    partner.setPar(-1);
    leaver.setPar(-1);
    setmjob(partner);
    setmjob(leaver);
}

/// She goes with the hostage prince, who seizes his father's throne.
void eventp4y(person& prince) {
    const int flight = record(Event::playerElopesWithPrince, titled(prince));
    addlo0(prince, Cast::player, +100);
    addlove(prince, Cast::player, +30);
    person& king = who(dns::kingdom0id());
    addlo(king, prince.id, -100);
    dead(king, flight, /*changejob=*/false, /*withparty=*/false, /*withdeadhis=*/false);
    recordUnder(flight, Event::isKilled, titled(king), story::Fate::slain);
    prince.setJob(Office::firstRealmKing);
    abandonPartner(prince, Cast::player, Event::leftByElopingPrince, flight);
    abandonPartner(thePlayer(), prince.id, Event::leftByElopingPlayer, flight);
    leaveWith(prince, Place::firstRealm, Ending::withThePrince);
}

/// She stays, and only reaches out to the prince.
void eventp4n(person& prince) { record(Event::playerReachesOut, titled(prince)); }

/// She marries the former hostage, now a king.
void eventp5y(person& king) {
    const bool hostile = king.getloyalty(Cast::player) < -29;
    record(Event::playerWedsForeignKing, Office::firstRealmKing, king.id, hostile);
    if (!hostile) addlo0(king, Cast::player, +100);
    leaveWith(king, Place::firstRealm, Ending::withThePrince);
}

/// She will not go abroad to marry (`eventp6n` too, which writes the same).
void eventp5n(person& suitor) { record(Event::playerRefusesForeignMatch, titled(suitor)); }

/// She marries the exiled general. If he hates her, love and hatred turn his hair white.
void eventp6y(person& general) {
    const bool hostile = general.getloyalty(Cast::player) < -29;
    record(Event::playerWedsExile, titled(general), hostile);
    if (hostile) {
        general.face[FaceCell::hairHue] = 100;
        general.face[FaceCell::hairSaturation] = 10;
        general.face[FaceCell::hairValue] = 200;
        dns::savenewface(general.id);
    } else {
        addlo0(general, Cast::player, +100);
    }
    leaveWith(general, Place::secondRealm, Ending::withTheExile);
}

struct Question {
    int kind;
    int (*asker)();
    void (*yes)(person& asker);
    void (*no)(person& asker);
};

constexpr Question questions[] = {
    {Prompt::rulerPlannedSuit, dns::kingid, eventp0y, eventp0n},
    {Prompt::armyTally, storedSuitor, eventp9y, eventp9n},
    {Prompt::proposal, storedSuitor, eventp2y, eventp2n},
    {Prompt::leaveWithKing, thePrince, eventp5y, eventp5n},
    {Prompt::leaveWithGeneral, theExile, eventp6y, eventp5n},
    {Prompt::princeCoup, thePrince, eventp4y, eventp4n},
    {Prompt::proposalThroughRuler, storedSuitor, eventp2y, eventp2n},
    {Prompt::proposalThroughFamily, storedSuitor, eventp2y, eventp2n},
    {Prompt::eunuchCompanion, storedSuitor, eventp8y, eventp8n},
    {Prompt::lover, storedSuitor, eventp3y, eventp3n},
    {Prompt::companion, storedSuitor, eventp8y, eventp8n},
    {Prompt::secretAdmirer, storedSuitor, eventp3y, eventp3n},
    {Prompt::rulerSuit, dns::kingid, eventp0y, eventp0n},
};

const Question* questionOf(int kind) {
    const auto found =
        std::find_if(std::begin(questions), std::end(questions), [kind](const Question& q) { return q.kind == kind; });
    return found == std::end(questions) ? nullptr : found;
}

} // namespace

void root::showyn(int num, Segments text) {
    const Question* question = questionOf(num);
    const bool tally = num == Prompt::armyTally;
    if (!question || (!tally && !bothAdults(question->asker(), Cast::player))) return;
    const std::string_view labels = tally ? "eventp9" : "eventp0";
    openPrompt = OpenPrompt{num, std::move(text), textOf(labels, "_y"), textOf(labels, "_n")};
    setOnpause(true);
    screens().showPrompt();
}

void root::answerPrompt(bool yes) {
    if (!openPrompt) return;
    const Question& question = *questionOf(openPrompt->kind);
    openPrompt.reset();
    setOnpause(false);
    swallow("prompt answer", question.kind, [&] { (yes ? question.yes : question.no)(who(question.asker())); });
}
