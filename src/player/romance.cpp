#include "characters/status.h"
#include "families/wealth.h"
#include "player/scenes.h"
#include "state/calendar.h"
#include "state/purse.h"

namespace {

/// Scenes of a day with the beloved. From `firstOfPlaces` on, each outing place has two.
namespace DayScene {
constexpr int chanceMeeting = 0, poorPoem = 1, sideBySide = 3, coldAnswers = 4, firstOfPlaces = 5, amulet = 21,
              treasureShop = 23, musicHouseMaster = 25, entertainer = 27, tavernKeeper = 29, monk = 31,
              curioDealer = 33, goodPoem = 100;
}

/// One of the two scenes that start at `first`.
int eitherOf(int first) { return drawInt(first, first + 2); }

int drawDayScene(const person& beloved, int place) {
    int scene = drawInt(0, 7);
    if (scene == DayScene::sideBySide || scene == DayScene::coldAnswers) {
        scene = regardOf(beloved) < 0 ? DayScene::coldAnswers : DayScene::sideBySide;
    } else if (scene >= DayScene::firstOfPlaces) {
        scene += 2 * (place - Outing::home);
        countCustom(place);
    } else if (scene == DayScene::poorPoem && thePlayer().skill(Skill::literature) >= 4) {
        scene = DayScene::goodPoem;
    }
    // A beloved who belongs to the place is met at work.
    const int office = beloved.job();
    if (place == Outing::musicHouse && office == Office::musicHouseMaster) scene = eitherOf(DayScene::musicHouseMaster);
    if (place == Outing::musicHouse && isjian(beloved, /*onlysinger=*/true)) scene = eitherOf(DayScene::entertainer);
    if (place == Outing::treasureShop && office == Office::curioDealer) scene = eitherOf(DayScene::curioDealer);
    if (place == Outing::temple && ismonk(beloved) && beloved.age() >= 16) scene = eitherOf(DayScene::monk);
    if (place == Outing::tavern && office == Office::tavernKeeper) scene = eitherOf(DayScene::tavernKeeper);
    return scene;
}

void spendNightWithHusband(person& husband) {
    const bool estranged = regardOf(husband) < 0;
    record(estranged ? Event::nightWithEstrangedHusband : Event::nightWithHusband, titled(husband));
    noteCompanionOfTheNight(husband);
    addRegard(husband, +6, {.check47 = !estranged});
    addAffection(husband, +5);
}

/// An informant who is wholly hers lets the player read all that he has learned.
bool informantBaresHeart(person& p) {
    if (p.id != Cast::informant || p.has(Flag::secretsRevealed) || p.getlove(Cast::player) != 100 ||
        regardOf(p) != 100 || !chance(0.1F)) {
        return false;
    }
    p.addflag(Flag::secretsRevealed);
    record(Event::informantBaresHeart, titled(p));
    noteCompanionOfTheNight(p);
    return true;
}

void shareHour(person& lover, int event, int scene) {
    record(event, titled(lover), scene);
    acquaint(lover);
    warmLover(lover);
}

bool stealHour(person& lover, int place) {
    if (place == Outing::musicHouse &&
        (isjian(lover, /*onlysinger=*/true, /*checkmasterhid=*/true) || lover.job() == Office::musicHouseMaster)) {
        if (!chance(0.5F)) return false;
        shareHour(lover, Event::entertainerCharmsPlayer, drawInt(0, 4));
        noteCompanionOfTheNight(lover);
        riskCensure(place, /*paid=*/false);
    } else if (place == Outing::temple && ismonk(lover)) {
        if (!chance(0.5F)) return false;
        shareHour(lover, Event::monasticIsTroubled, drawInt(0, 3));
    } else if (lover.job() == Office::favourite && dns::etime == DayPart::evening) {
        shareHour(lover, Event::companionsEvening, lover.cha());
    } else {
        if (!chance(0.8F) || place < Outing::innerPalace) return false;
        const bool ownScene = oneOf(place, {Outing::innerPalace, Outing::musicHouse, Outing::temple});
        shareHour(lover, Event::strollsWithAdmirer, ownScene ? place : drawInt(10, 14));
    }
    return true;
}

bool spendNightWithRetainer(person& lover) {
    const bool resentful = regardOf(lover) <= -30 && isClose(lover);
    if (regardOf(lover) < 1 && !resentful) return false;
    shareHour(lover, resentful ? Event::resentfulServantsEvening : Event::nightWithRetainer, lover.cha());
    noteCompanionOfTheNight(lover);
    return true;
}

int tokenOf(const person& admirer) {
    enum { pearl, familyJade, goldHairpin, woodenHairpin, handkerchief, rosary = 9 };
    if (ismonk(admirer)) return rosary;
    if (admirer.job() == Office::merchant) return pearl;
    if (dns::checkrich(admirer.id, 2)) return oneOf(admirer.cha(), {0, 2}) ? familyJade : goldHairpin;
    if (dns::checkrich(admirer.id, 0) || inRange(admirer.job(), Office::musician, Office::dancer)) return handkerchief;
    return woodenHairpin;
}

void giveToken(person& admirer) {
    record(Event::receivesLoveToken, titled(admirer), tokenOf(admirer));
    addRegard(admirer, +12);
    addAffection(admirer, +10);
    admirer.addflag(Flag::confided);
    acquaint(admirer);
}

void dote(person& admirer) {
    enum { scentBag = 1, eyebrows = 3, sunshade, lantern };
    int scene = drawInt(0, 6);
    if (scene == lantern && dns::etime != DayPart::evening) scene = sunshade;
    if (scene == scentBag && admirer.sex() == Sex::male) scene = eyebrows;
    record(Event::doteAtHome, titled(admirer), scene);
    addRegard(admirer, +3);
}

/// Strategy makes no present, and a fine blade or a lucky windfall takes means.
bool showArt(person& admirer) {
    if (admirer.hobby0l() < 6 || !chance(0.5F)) return false;
    const int art = admirer.hobby0();
    if (art == Skill::strategy) return false;
    if (oneOf(art, {Skill::martialArts, Skill::divination}) && !dns::checkrich1(admirer.id)) return false;
    record(Event::admirerShowsArt, titled(admirer), art);
    if (art == Skill::divination) root::addMoney(100);
    addRegard(admirer, +3);
    addAffection(admirer, +3);
    return true;
}

} // namespace

bool courtBeloved(const Meeting& meeting) {
    person& beloved = meeting.other;
    if (lovesPlayer(beloved) && chance(0.5F)) {
        shareHour(beloved, Event::admirerLingers, drawInt(0, 3));
        return true;
    }
    int scene = drawDayScene(beloved, meeting.place);
    const bool present = inRange(scene, DayScene::treasureShop, DayScene::treasureShop + 1);
    const bool purchase = inRange(scene, DayScene::curioDealer, DayScene::curioDealer + 1);
    if ((present && !spend(50)) || (purchase && !spend(100, /*needed=*/500))) return false;
    if (scene == DayScene::amulet) {
        if (beloved.has(Flag::keepsakeShared)) scene = DayScene::chanceMeeting;
        beloved.addflag(Flag::keepsakeShared);
    }
    const bool paid = present || purchase;
    record(Event::dayWithBeloved, titled(beloved), scene);
    acquaint(beloved);
    addRegard(beloved, paid ? 6 : 3, personal);
    mayFallForPlayer(beloved, +3, tentative);
    riskCensure(meeting.place, paid);
    return true;
}

bool meetLover(const Meeting& meeting) {
    person& p = meeting.other;
    if (!bothAdults(p, Cast::player)) return false;
    const bool evening = dns::etime == DayPart::evening;
    if (p.mjob == Office::royalConsort && meeting.place == Outing::home && evening && p.getlove(Cast::player) >= 50) {
        spendNightWithHusband(p);
        return true;
    }
    if (!isPlayersLover(p) || !lovesPlayer(p) || p.job() == Office::eunuch) return false;
    if (informantBaresHeart(p)) return true;
    const bool ofHerHousehold = p.master == Cast::player || p.job() == Office::steward;
    return evening && ofHerHousehold ? spendNightWithRetainer(p) : stealHour(p, meeting.place);
}

bool meetAdmirer(const Meeting& meeting) {
    person& admirer = meeting.other;
    if (!lovesPlayer(admirer)) return false;
    if (regardOf(admirer) < 0) {
        if (!chance(0.3F)) return false;
        record(Event::resentfulAdmirer, titled(admirer), drawInt(0, 2));
        return true;
    }
    if (!chance(0.5F)) return false;
    const bool underHerRoof =
        meeting.place == Outing::home || oneOf(admirer.job(), {Office::favourite, Office::royalConsort});
    if (!admirer.has(Flag::confided)) {
        giveToken(admirer);
    } else if (underHerRoof && chance(0.8F)) {
        dote(admirer);
    } else if (isjian(admirer, /*onlysinger=*/true) && chance(0.2F)) {
        record(Event::entertainerPerformsForPlayer, titled(admirer), artOf(admirer));
        addRegard(admirer, +3);
        riskCensure(meeting.place, /*paid=*/false);
    } else {
        return showArt(admirer);
    }
    return true;
}
