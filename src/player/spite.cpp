/*
 * Picks and carries out the player's spite against one person she dislikes. spiteDisliked tests
 * the victim's job, master and place from the most specific case to the most general, and the
 * first match ends it. Each path records an event, which lets dns::checkonstar3 report a scene
 * without asking for a result. Where a deed has lasting effects, such as illness or a move, the
 * number of its record is passed on as their cause, so recording has to come first.
 */
#include "characters/status.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "player/scenes.h"
#include "state/stores.h"

namespace {

// Keeps both sides of the bond in step: the servant's `master` and the two `employee` lists. It
// assumes that the player is the present master, which getRidOfServant has checked, and it moves
// nobody.
void handOver(person& servant, person& newMaster) {
    servant.master = newMaster.id;
    newMaster.employee.add(servant.id);
    thePlayer().employee.remove(servant.id);
}

/// A wealthy person of the provinces who will take a servant; -1 for none.
int drawProvincialMaster() {
    // Provinces are searched in order and the first lucky resident is taken, so the earlier ones
    // are favoured. A province without an entry gives null and is skipped.
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        const Ints* residents = std::as_const(dns::posperson).find(province);
        if (!residents) continue;
        for (const int id : *residents) {
            if (dns::checklive(id) && dns::checkrich(id, 0) && chance(0.1F)) return id;
        }
    }
    return -1;
}

bool sendServantAway(person& servant) {
    const int master = drawProvincialMaster();
    // The master is drawn before anything is changed, so a failed draw leaves the servant as she
    // was and the caller can turn to another spite.
    if (master == -1) return false;
    const int province = who(master).pos;
    handOver(servant, who(master));
    servant.pos = province;
    addlo(servant, master, +10);
    addRegard(servant, -10, personal);
    const int order = record(Event::sendsServantAway, titled(servant), province);
    dns::changefamipos(servant.id, province, order);
    return true;
}

/// A grown entertainer may be passed on to a wealthy favourite of the player.
bool passEntertainerOn(person& entertainer) {
    if (!isjian(entertainer, /*onlysinger=*/true) || isMusicPupil(entertainer)) return false;
    if (!bothAdults(entertainer, Cast::player)) return false;
    for (const int id : dns::onstars1.items()) {
        if (!dns::checklive(id)) continue;
        person& master = who(id);
        // Love for the player of 50 or more rules a master out, while 49 still passes.
        if (!isAdult(master) || !inCapital(master) || master.getlove(Cast::player) > 49 ||
            master.sex() == entertainer.sex() || ishougong(master) || !dns::checkrich(id, 0) || !chance(0.1F)) {
            continue;
        }
        record(Event::givesEntertainerAway, entertainer.job(), entertainer.id, titled(master));
        // No change of place is needed here, unlike in sendServantAway, since the new master was
        // checked to be in the capital.
        handOver(entertainer, master);
        addlo(entertainer, id, +10);
        addlo(master, entertainer.id, +10);
        return true;
    }
    return false;
}

// False means that the servant stays and spiteDisliked goes on to a lesser cruelty. Servants who
// love the player are never given up here.
bool getRidOfServant(person& p) {
    if (p.master != Cast::player || p.job() == Office::eunuch || lovesPlayer(p) || !chance(0.1F)) return false;
    return p.job() == Office::servant ? sendServantAway(p) : passEntertainerOn(p);
}

void bullyLowborn(person& p) {
    constexpr int coldWater = 4;
    const int scene = drawInt(0, 9);
    const int deed = record(Event::bulliesLowborn, titled(p), scene);
    if (scene == coldWater) p.addtag(Tag::sick, deed);
    acquaint(p);
    addRegard(p, -3, mildPersonal);
    p.blacknum += 3;
}

/// Records a slight, which the victim takes personally.
void slight(person& victim, int event, int scene, LoyaltyOptions hurt = personal) {
    record(event, titled(victim), scene);
    acquaint(victim);
    addRegard(victim, -3, hurt);
}

/// The player dares only a barbed greeting with a mightier consort, and little more with a late ruler's.
void slightConsort(person& consort) {
    constexpr int barbedGreeting = 1;
    int scene = drawInt(0, 5);
    // Only a strictly mightier consort forces the greeting, so on equal `eff` the draw stands. The
    // next line is a cap instead: for a late ruler's consort a draw of 3 becomes 1, but 0 stays 0.
    if (thePlayer().eff < consort.eff) scene = barbedGreeting;
    if (consort.par() != dns::kingid()) scene = std::min(scene, barbedGreeting);
    slight(consort, Event::slightsConsort, scene);
}

/// Four places have a spite of their own, and three of those cost money.
void spiteInPassing(person& victim, int place) {
    enum { mimicry = 1, faultFinding, ownToPlace = 8, firstOfPlaces = 10 };
    int scene = drawInt(0, 9);
    bool paid = false;
    if (scene == ownToPlace) {
        const bool costly = oneOf(place, {Outing::musicHouse, Outing::treasureShop}) ||
                            (place == Outing::tavern && victim.job() != Office::tavernKeeper);
        paid = costly && spend(50);
        // Draw 8 becomes 10 + place if she paid or is in the inner palace. With too little money
        // at a costly place it falls back to 2, and anywhere else to 1. Since spend(50) keeps its
        // default threshold, she needs 100 in hand to pay 50.
        scene = paid || place == Outing::innerPalace ? firstOfPlaces + place : costly ? faultFinding : mimicry;
    }
    slight(victim, Event::spitesAcquaintance, scene);
    if (paid) dns::checkapplyhid(Offence::extravagance, -1);
}

} // namespace

void harryServant(person& servant, int scene, int harshLoss, int mildLoss) {
    enum { firstHarsh = 4, nightInTheWind };
    const int deed = record(Event::harriesServant, titled(servant), scene);
    if (scene == nightInTheWind) servant.addtag(Tag::sick, deed);
    acquaint(servant);
    // With the default losses, scene 3 costs 3 regard and scene 4 costs 5, taken personally.
    if (scene >= firstHarsh) {
        addRegard(servant, harshLoss, personal);
    } else {
        addRegard(servant, mildLoss, mildPersonal);
    }
}

void spiteDisliked(const Meeting& meeting) {
    person& p = meeting.other;
    const int place = meeting.place;
    if (regardOf(p) >= 71 && chance(0.5F)) {
        // A present from someone of the other sex reads as a suitor's while either of the two is under 18.
        enum { passedBy, presentGivenAway };
        const int scene = drawInt(0, 2);
        const bool suitor = p.sex() != thePlayer().sex() && !bothAdults(p, Cast::player);
        return slight(p, Event::rebuffsDevotedPerson, suitor ? passedBy : scene, mildPersonal);
    }
    if (p.job() == Office::palaceGuard) return harryServant(p, drawInt(0, 7));
    // This has to precede the next test, which also matches the player's own servants and would
    // return before any of them could be sent away.
    if (getRidOfServant(p)) return;
    if (p.job() != Office::eunuch && oneOf(p.master, {Cast::player, Cast::dowager})) {
        return harryServant(p, drawInt(0, 7));
    }
    if (oneOf(p.job(), {Office::palaceMaid, Office::servant})) return harryServant(p, drawInt(0, 6));
    if (isjian(p)) return bullyLowborn(p);
    if (place == Outing::court && isworker(p, /*withgen=*/true, /*onlycenter=*/false)) {
        return slight(p, Event::harassesOfficial, drawInt(0, 6));
    }
    if (place == Outing::dowagerPalace && p.master == -1) {
        return slight(p, Event::slightsDowagersGuest, drawInt(0, 3), mildPersonal);
    }
    if (place == Outing::innerPalace && ishougong(p)) return slightConsort(p);
    spiteInPassing(p, place);
}
