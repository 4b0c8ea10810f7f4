/*
 * Ends a life by stopping play, recording the epilogue and handing over to the screens. gameover
 * picks one of two epilogues: victory has its own, and the other three endings share the parting
 * one. Both first deal with the central figures, then walk through the player's reloyalty, with a
 * set of ids already told that keeps the walk from returning to them. Victory closes with a plain
 * entry for each remaining subject, while the parting epilogue passes over those whose feelings
 * are slight.
 */
#include "flow/ending.h"

#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "flow/tick.h"
#include "offices/holders.h"
#include "pending/notices.h"
#include "state/recorder.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/stores.h"

namespace {

int loyaltyOf(int id) { return who(id).getloyalty(Cast::player); }
int loveOf(int id) { return who(id).getlove(Cast::player); }
bool rulerIsDevoted() { return dns::flags[StoryMark::playerSavedRuler] && loyaltyOf(dns::kingid()) >= 100; }

/// Records how a foreign sovereign remembers her, if he does. `which` tells the two apart.
void sovereignsEpilogue(const person& sovereign, int which) {
    // Love outranks loyalty: with both at 70 or more only the love entry is written.
    if (loveOf(sovereign.id) >= 70) {
        record(Event::foreignLoveEpilogue, sovereign.job(), sovereign.id, which);
    } else if (loyaltyOf(sovereign.id) >= 70) {
        record(Event::foreignFriendEpilogue, sovereign.job(), sovereign.id);
    }
}

void exilesEpilogue(person& general) {
    if (general.job() == Office::secondRealmRegent) {
        sovereignsEpilogue(general, 1);
    } else if (isfori(general, /*withpos=*/false) && (loveOf(general.id) >= 1 || loyaltyOf(general.id) >= 1)) {
        // The entry takes the office held at this moment, so it must be recorded before setJob
        // makes him warMinister.
        record(Event::foreignerStaysEpilogue, general.job(), general.id, 1);
        general.setJob(Office::warMinister);
        general.pos = Place::capital;
    }
}

void princesEpilogue(const person& prince) {
    // A king with weaker feelings falls through to the next branch and gets an entry only if he is
    // in the capital.
    if (prince.job() == Office::firstRealmKing && (loveOf(prince.id) >= 70 || loyaltyOf(prince.id) >= 70)) {
        sovereignsEpilogue(prince, 0);
    } else if (prince.pos == Place::capital) {
        record(Event::foreignerStaysEpilogue, prince.job(), prince.id, 0);
    }
}

/// What her victory means to a subject with feelings about her; 0 when they are too slight to tell.
int victoryNotice(const person& subject, int loyalty) {
    const bool loves = loveOf(subject.id) >= 70;
    // The order decides where feelings overlap. A woman with loyalty 80 and love 90 is told of as
    // loyal, not as an admirer; loyalty -40 with love 75 gives the hostile admirer; loyalty 0 with
    // love 60 gives 0.
    if (loyalty >= 70 && subject.sex() == Sex::female) return Event::victoryLoyalWoman;
    if (loyalty <= -30) return loves ? Event::victoryHostileAdmirer : Event::victoryEnemy;
    if (loyalty >= 70) return Event::victoryLoyalFollower;
    return loves ? Event::victoryAdmirer : 0;
}

void victoryEpilogue() {
    record(Event::victoryEpilogue);
    // This is settled before the partner's loyalty is raised below. If the partner is the ruler,
    // the other order could turn a deposed ruler into a devoted one.
    record(rulerIsDevoted() ? Event::victoryRulerDevoted : Event::victoryRulerDeposed, dns::kingid());
    IntSet told = {dns::kingid(), Cast::youngGeneral, Cast::hostagePrince, Cast::dowager};
    if (const int partner = thePlayer().par(); dns::checklive(partner)) {
        const bool hostile = loyaltyOf(partner) <= -30;
        record(hostile ? Event::victoryPartnerHostile : Event::victoryPartnerHonoured, partner);
        // It comes before the exile's and the prince's epilogues, so if one of them is the
        // partner, his own epilogue reads the raised loyalty.
        if (!hostile) setloyalty0(who(partner), Cast::player, 100);
        told.add(partner);
    }
    if (dns::checklive(Cast::youngGeneral)) exilesEpilogue(who(Cast::youngGeneral));
    if (dns::checklive(Cast::hostagePrince)) princesEpilogue(who(Cast::hostagePrince));
    if (dns::checklive(Cast::dowager)) record(Event::victoryDowager, Cast::dowager);

    // The set is captured by reference, so ids added during the loop below count at once.
    const auto isUntoldSubject = [&told](int id) {
        return dns::checklive(id) && !told.contains(id) && !isfori(who(id), /*withpos=*/false);
    };
    // A copy is walked because setloyalty0 is called inside the loop and may change the player's
    // own records.
    for (const auto& [id, loyalty] : IntMap(thePlayer().reloyalty)) {
        const int notice = isUntoldSubject(id) ? victoryNotice(who(id), loyalty) : 0;
        if (notice == 0) continue;
        record(notice, id);
        if (notice == Event::victoryHostileAdmirer) setloyalty0(who(id), Cast::player, 1);
        told.add(id);
    }
    for (const int id : Ints(dns::liveperson)) {
        if (isUntoldSubject(id)) record(Event::victorySubject, id);
    }
}

void mournersEpilogue(const person& p, int loyalty) {
    const int love = loveOf(p.id);
    const int partner = thePlayer().par();
    // The draw comes last, so it is made only when all else fits. If it fails, the person goes on
    // to the branches below and may still be told of as never marrying.
    if (love >= 100 && isjian(p) && oneOf(p.cha(), {0, 3}) && chance(0.1F)) {
        record(Event::epilogueFollowsInDeath, p.id);
    } else if (p.id == Cast::attendant) {
        record(love >= 70 ? Event::epilogueAttendantInLove : Event::epilogueAttendantKeepsWatch, p.id);
    } else if (loyalty <= -30 && love >= 70) {
        record(Event::epilogueLovedAndHated, p.id);
    } else if (love >= 100 && !dns::checklive(p.par())) {
        record(Event::epilogueNeverMarries, p.id);
    } else if (loyalty < 70) {
        return;
    } else if (p.cha() == 0 && dns::checklive(partner) && p.id != partner) {
        record(Event::epilogueBlamesPartner, p.id, partner);
    } else {
        record(p.cha() == 1 ? Event::epilogueFriendDrinks : Event::epilogueFriendMourns, p.id);
    }
}

void partingEpilogue(Ending end) {
    IntSet told;
    // At the time limit the partner stays in the walk and can be told of like anyone else.
    if (end != Ending::timeLimit) told.add(thePlayer().par());
    if (rulerIsDevoted() || who(dns::kingid()).has(Flag::playersLover)) {
        record(Event::epilogueRulerMourns, dns::kingid());
        told.add(dns::kingid());
    }
    for (const auto& [id, loyalty] : IntMap(thePlayer().reloyalty)) {
        if (dns::checklive(id) && !told.contains(id)) mournersEpilogue(who(id), loyalty);
    }
}

} // namespace

namespace root {

void gameover(Ending end) {
    lotexts.clear();
    setOnpause(true);
    dns::ongame = false;
    ending = end;
    swallow("epilogue", [end] { end == Ending::victory ? victoryEpilogue() : partingEpilogue(end); });
    screens().showEnding();
}

std::vector<std::string> endingTextKeys(Ending end) {
    // The number follows the order of the enum: victory gives 1 and withTheExile 3, while
    // timeLimit, which is 0, becomes 4. Reordering Ending would change which texts are shown.
    std::vector<std::string> keys = {keyOf("endevent", end == Ending::timeLimit ? 4 : static_cast<int>(end), "_0")};
    const bool firstLife = dns::lifenum() == 1;
    // A first life yields seven keys in all, a later one four.
    for (int page = 0; page < (firstLife ? 6 : 3); ++page)
        keys.push_back(keyOf(firstLife ? "overevent1_" : "overevent2_", page));
    return keys;
}

// Unlike gameover, this leaves ending and ongame untouched and records no epilogue.
void showgameend() {
    thePlayer().addtag(Tag::reborn);
    setOnpause(true);
    screens().showVictory();
}

} // namespace root
