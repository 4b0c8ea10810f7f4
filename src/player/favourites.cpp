#include "characters/status.h"
#include "player/scenes.h"

namespace {

/// Scenes with a favourite. Those that belong to a place are 100 times the place plus 4, 5 or 6; from 10 on they are
/// about the people who work there.
namespace Scene {
constexpr int gallop = 0, cakes = 10, coaxing = 11, longTalk = 3;
constexpr int fruit = 20, whip = 21, tea = 22, silkFlowers = 23, fan = 24;
constexpr int stiffAtHome = 104, plantsTree = 106;
constexpr int standsInAttendance = 204, catsCradle = 206;
constexpr int calmsRuler = 305, sendsTea = 306;
constexpr int battlingGrasses = 404, dyesNails = 405, talksOfFlowers = 406;
constexpr int tumblers = 504, streetFood = 505;
constexpr int egrets = 604, rowing = 605, kites = 606;
constexpr int concert = 704, performance = 710, applause = 711, rehearsal = 712, firstPractice = 714;
constexpr int dinner = 804, peopleWatching = 805, lastOfTavern = 806, firstTavernKeeper = 810;
constexpr int pagoda = 905, lastOfTemple = 906, firstMonk = 910, firstNovice = 913;
constexpr int seals = 1004, trinket = 1005, wager = 1006, firstCurioDealer = 1010;
} // namespace Scene

int drawPresent(const person& p) {
    const int present = drawInt(Scene::fruit, Scene::tea + 1);
    if (ismonk(p)) return Scene::tea;
    if (p.sex() == Sex::male || present == Scene::fruit) return present;
    return present == Scene::whip ? Scene::silkFlowers : Scene::fan;
}

/// With a favourite who is cold to the player, the livelier scenes give way to quiet ones.
int quieter(int scene) {
    switch (scene) {
    case Scene::plantsTree: return Scene::stiffAtHome;
    case Scene::catsCradle: return Scene::standsInAttendance;
    case Scene::battlingGrasses:
    case Scene::dyesNails: return Scene::talksOfFlowers;
    case Scene::streetFood: return Scene::tumblers;
    case Scene::rowing:
    case Scene::kites: return Scene::egrets;
    default: return scene;
    }
}

/// Fits a place's own scene to the person.
int fitToPerson(int scene, const person& p, int place) {
    if (scene == Scene::calmsRuler && rulerInfluence() < 3000) return Scene::sendsTea;
    if (p.job() == Office::tavernKeeper && place == Outing::tavern) return Scene::firstTavernKeeper + drawInt(0, 2);
    if (p.job() == Office::curioDealer && place == Outing::treasureShop) return Scene::firstCurioDealer + drawInt(0, 2);
    if (isjian(p, /*onlysinger=*/true, /*checkmasterhid=*/true)) {
        // Only an adult pays for a performance, and only an adult's.
        const bool performs = bothAdults(p, Cast::player) && !isMusicPupil(p);
        return performs ? Scene::performance + drawInt(0, 4) : Scene::firstPractice + drawInt(0, 3);
    }
    if (ismonk(p)) return (p.age() < 16 ? Scene::firstNovice : Scene::firstMonk) + drawInt(0, 3);
    if (place == Outing::musicHouse) return Scene::concert;
    if (scene == Scene::lastOfTemple) return Scene::pagoda;
    if (scene == Scene::lastOfTavern) return Scene::peopleWatching;
    if (scene == Scene::dyesNails && p.sex() == Sex::male) return Scene::battlingGrasses;
    if (place == Outing::court && !isworker(p, /*withgen=*/true, /*onlycenter=*/false)) return Scene::longTalk;
    if (regardOf(p) < 0) return quieter(scene);
    return scene == Scene::stiffAtHome ? Scene::plantsTree : scene;
}

/// Scenes that read as courting, which give way to plain friendship while either of the two is under 18: a pair of
/// tokens, one for each, and a boat for two; with someone of the other sex also a keepsake and kite strings tangled.
int withAMinor(int scene, const person& p) {
    const bool otherSex = p.sex() != thePlayer().sex();
    switch (scene) {
    case Scene::silkFlowers: return Scene::fan;
    case Scene::seals: return Scene::wager;
    case Scene::rowing: return Scene::egrets;
    case Scene::trinket: return otherSex ? Scene::wager : scene;
    case Scene::kites: return otherSex ? Scene::egrets : scene;
    default: return scene;
    }
}

int drawScene(const person& p, int place) {
    const int indoors = regardOf(p) < 0 ? Scene::coaxing : Scene::cakes;
    const int drawn = drawInt(0, 7);
    switch (drawn) {
    case 0: return inhougong(p, /*withjob5=*/false) ? indoors : Scene::gallop;
    case 1: return indoors;
    case 2: return drawPresent(p);
    case 3: return Scene::longTalk;
    default: countCustom(place); return fitToPerson(100 * place + drawn, p, place);
    }
}

int priceOf(int scene) {
    if (scene >= Scene::firstCurioDealer) return 100;
    const bool treat = inRange(scene, Scene::fruit, Scene::fan) ||
                       oneOf(scene, {Scene::concert, Scene::performance, Scene::applause, Scene::dinner, Scene::seals,
                                     Scene::trinket, Scene::wager});
    return treat ? 10 : 0;
}

} // namespace

bool keepFavouriteCompany(const Meeting& meeting) {
    person& p = meeting.other;
    if (oneOf(p.job(), {Office::palaceMaid, Office::servant}) && chance(0.2F)) {
        record(Event::kindToServant, titled(p), drawInt(0, 3));
        acquaint(p);
        addRegard(p, +6, mildPersonal);
        mayFallForPlayer(p, +5, tentative);
        return true;
    }
    const int drawn = drawScene(p, meeting.place);
    const int scene = bothAdults(p, Cast::player) ? drawn : withAMinor(drawn, p);
    const bool paid = priceOf(scene) > 0;
    if (paid && !spend(priceOf(scene))) return false;
    Ints event = eventList(Event::timeWithFavourite, titled(p), scene);
    if (scene == Scene::performance || scene == Scene::rehearsal) event.push_back(artOf(p));
    dns::addhistory(event);
    const int gain = paid ? 6 : 3;
    acquaint(p);
    addRegard(p, gain, mildPersonal);
    mayFallForPlayer(p, gain, tentative);
    riskCensure(meeting.place, paid);
    return true;
}
