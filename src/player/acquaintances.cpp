/*
 * Plays out a meeting between the player and `meeting.other`. `meetAcquaintance` tries the cases
 * in a fixed order, from open dislike through admirers to friendly scenes chosen by regard and
 * place, and the first that applies ends the meeting. True tells the caller that it has been dealt
 * with, false that nothing here suited. The scene functions draw a variant, record it, and then
 * change flags or regard.
 */
#include "characters/status.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "player/lessons.h"
#include "player/scenes.h"
#include "state/purse.h"

namespace {

/// A friend on the spot who outweighs the enemy and speaks up; of several the last. -1 for none.
int drawDefender(const Meeting& meeting) {
    int defender = -1;
    for (const auto& [id, loyalty] : thePlayer().reloyalty) {
        // `chance` stands last, so only friends who qualify draw for it. With two of them the
        // later one defends in 30% of cases, the earlier in 0.7 × 0.3 = 21%, and in 49% nobody
        // does.
        if (loyalty >= 70 && isFree(id) && (who(id).eff > meeting.other.eff || id == Cast::protector) &&
            meeting.present.contains(id) && chance(0.3F)) {
            defender = id;
        }
    }
    return defender;
}

void sufferInsult(const Meeting& meeting) {
    constexpr int outbid = 3;
    person& enemy = meeting.other;
    const bool mightier = enemy.eff > thePlayer().eff;
    const bool inShop = meeting.place == Outing::treasureShop;
    int scene = drawInt(0, 3);
    // A mightier woman in the shop always outbids the player; otherwise the drawn scene stands.
    if (inShop && mightier && enemy.sex() == Sex::female) scene = outbid;
    // A friend steps in only against an enemy who outweighs the player.
    const int defender = mightier ? drawDefender(meeting) : -1;
    if (defender != -1) {
        record(Event::defendedFromInsult, titled(enemy), titled(defender), scene);
        enemy.addflag(Flag::metPlayer, /*withoutact=*/true);
        who(defender).addflag(Flag::metPlayer, /*withoutact=*/true);
        // Leaves before the extravagance check below, which follows only an insult that nobody
        // answered.
        return;
    }
    record(Event::insultedOnOuting, titled(enemy), scene);
    enemy.addflag(Flag::metPlayer, /*withoutact=*/true);
    if (inShop) dns::checkapplyhid(Offence::extravagance, -1);
}

/// The kindness that a devoted friend's calling, means and whereabouts allow.
int fittingKindness(const person& p, int place) {
    // These are scene numbers for the record, so their order matters. `firstArt` is 11 and
    // `chestnuts` 14, which leaves 11 to 13 for the arts from `musician` to `dancer`.
    enum { hurriesOver, templeLamp = 5, boat, paysBill, trinket, tune, sutra, firstArt, chestnuts = 14, stateMatter };
    if (inRange(artOf(p), Office::musician, Office::dancer)) return firstArt + artOf(p) - Office::musician;
    // A boat for two, her favourite tune, a trinket she looked at twice and chestnuts in the crowd read as courting,
    // so a friend under 18, or one who attends a girl under 18, keeps to the plainer kindnesses.
    const bool adults = bothAdults(p, Cast::player);
    if (place == Outing::market && adults) return chestnuts;
    // A rich friend whom the place or the age rule gives nothing leaves the switch and gets one of
    // the plain kindnesses at the end. The sutra is only for an abbot who fails this wealth test.
    if (dns::checkrich(p.id, 0)) {
        switch (place) {
        case Outing::lakeside:
            if (adults) return boat;
            break;
        case Outing::musicHouse:
            if (adults) return tune;
            break;
        case Outing::tavern: return paysBill;
        case Outing::treasureShop:
            if (adults) return trinket;
            break;
        }
    } else if (p.job() == Office::abbot) {
        return sutra;
    }
    if (p.sex() != Sex::male) return templeLamp;
    return isworker(p, /*withgen=*/true, /*onlycenter=*/false) ? stateMatter : hurriesOver;
}

void receiveKindness(person& p, int place) {
    constexpr int fitting = 5;
    const int scene = drawInt(0, 6);
    // A drawn 5 is a placeholder that `fittingKindness` replaces; it may come back as 5, since
    // `templeLamp` has that number.
    record(Event::devotedFriendAttends, titled(p), scene == fitting ? fittingKindness(p, place) : scene);
    addRegard(p, +3);
    mayFallForPlayer(p, +3, tentative);
}

/// What any friendly word does.
void warmTo(person& p, LoyaltyOptions options) {
    acquaint(p);
    addRegard(p, +3, options);
    mayFallForPlayer(p, +3, tentative);
}

void beWaitedOn(person& p) {
    // Up to the age of 14 this takes 30% of the cases and the other two branches 35% each; from 15
    // on those two share evenly.
    if (thePlayer().age() <= 14 && chance(0.3F)) {
        record(Event::householdMindsChild, titled(p), drawInt(0, 2));
    } else if (chance(0.5F)) {
        constexpr int fullStoreroom = 2;
        const bool woman = p.sex() == Sex::female;
        int scene = drawInt(0, 3);
        // The storeroom scene needs more than 9999 in money. Only the men's scenes are tested, as
        // the women's are numbered for another event.
        if (!woman && scene == fullStoreroom && root::money() <= 9999) scene = 0;
        record(woman ? Event::maidWaitsOnPlayer : Event::manWaitsOnPlayer, titled(p), scene);
    } else {
        constexpr int stroll = 1;
        record(Event::householdSmallTalk, titled(p), p.job() == Office::favourite ? stroll : drawInt(0, 3));
    }
    warmTo(p, mild);
}

bool introducesFriend(const Meeting& meeting) {
    person& p = meeting.other;
    if (!p.has(Flag::metPlayer) || p.job() == Office::eunuch) return false;
    for (const int id : meeting.present) {
        person& stranger = who(id);
        // The friend must have a loyalty of at least 1 to the stranger, and one who serves this
        // friend is passed over. Each stranger who qualifies has a chance of one in ten, and the
        // first to succeed ends the search.
        if (id == p.id || stranger.has(Flag::metPlayer) || stranger.job() == Office::eunuch || p.getloyalty(id) < 1 ||
            stranger.master == p.id || isDisliked(stranger) || !chance(0.1F)) {
            continue;
        }
        record(Event::friendIntroducesFriend, meeting.place, titled(p), titled(stranger));
        acquaint(stranger);
        addRegard(stranger, +3);
        addRegard(p, +3);
        return true;
    }
    return false;
}

void makeSmallTalk(person& p, int place) {
    // Four in ten meetings are a bare encounter, warmed with `personal`; the rest become a talk
    // suited to the person's calling.
    if (!chance(0.6F)) {
        record(Event::meetsOnOuting, place, titled(p));
        return warmTo(p, personal);
    }
    if (p.job() == Office::merchant) {
        record(Event::talksWithTrader, p.job(), p.id, drawInt(0, 4));
    } else if (ismonk(p)) {
        record(Event::talksWithMonastic, p.job(), p.id, drawInt(0, 5));
    } else {
        record(Event::exchangesCourtesies, titled(p), drawInt(0, 2));
    }
    warmTo(p, {});
}

} // namespace

bool meetAcquaintance(const Meeting& meeting) {
    person& p = meeting.other;
    // A regard of -30 brings the insult, -29 does not. Someone who loves the player is spared it
    // however low the regard.
    if (regardOf(p) <= -30 && !lovesPlayer(p)) {
        sufferInsult(meeting);
        return true;
    }
    if (p.id == dns::kingid() || p.id == Cast::dowager) return false;
    if (p.job() != Office::eunuch && dns::checkaddsubject(p.id)) return true;
    // Asked before the test for negative regard, so an admirer at -10 can still have a scene.
    if (meetAdmirer(meeting)) return true;
    if (regardOf(p) < 0) return false;
    // The chances are part of the conditions, so a miss falls through to the next case. At a
    // regard of 80 with this flag, 10% end here, 45% in a kindness and 45% further down.
    if (regardOf(p) >= 1 && p.has(Flag::lovedPlayerBefore) && chance(0.1F)) {
        record(Event::seemsLongFamiliar, titled(p));
    } else if (regardOf(p) >= 70 && chance(0.5F)) {
        receiveKindness(p, meeting.place);
    } else if (meeting.place == Outing::home) {
        beWaitedOn(p);
    } else if (!introducesFriend(meeting)) {
        makeSmallTalk(p, meeting.place);
    }
    return true;
}
