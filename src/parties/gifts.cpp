// Presents and money that change hands as a party opens.
#include "player/gifts.h"

#include "families/kin_circles.h"
#include "families/wealth.h"
#include "parties/incidents.h"
#include "state/matching.h"
#include "state/purse.h"
#include "state/tables.h"

namespace parties {
namespace {

/// What the player may bring in place of an item.
constexpr int playsMusic = -1, dances = -2, bringsNothing = -3;

/// A gift that delights someone mightier than the giver does not go unnoticed.
void handOver(const Party& party, const person& recipient, int item) {
    // The gift is sent first whatever the ranks. Nothing more follows unless sendgift0 reports
    // success and the recipient's eff is strictly above the player's.
    if (!root::sendgift0(recipient.id, item, /*notonparty=*/false) || thePlayer().eff >= recipient.eff) return;
    thePlayer().addPre(+1);
    // The count of earlier notices is taken once, ahead of the loop. With five or more already
    // recorded at this party, nobody further remarks on the gift.
    if (dns::checkhistorysinparty(eventList(Event::noticesGift, princess, party.occasion(), 0, 0, 0)) <= 4) {
        for (const int id : dns::partyp) {
            person& guest = who(id);
            if (id == recipient.id || id == player || guest.has(Flag::partyChosen) || guest.getloyalty(player) < 0)
                continue;
            if (!chance(0.05F)) continue;
            const bool falls = checkfallin(guest, player);
            record(Event::noticesGift, princess, party.occasion(), titled(guest), falls);
        }
    }
    unflagGuests(Flag::partyChosen);
}

/// An art that the player can offer, with the ways it may be received.
struct Art {
    // Besides the skill, these are the events for the five ways a performance can be received;
    // performFor records exactly one of them.
    int skill, treasured, indulged, scorned, admired, unremarked;
};
constexpr Art music{Skill::music,
                    Event::musicGiftTreasured,
                    Event::musicGiftIndulged,
                    Event::musicGiftScorned,
                    Event::musicGiftAdmired,
                    Event::musicGiftPassesUnremarked};
constexpr Art dance{Skill::dance,
                    Event::danceGiftTreasured,
                    Event::danceGiftIndulged,
                    Event::danceGiftScorned,
                    Event::danceGiftAdmired,
                    Event::danceGiftPassesUnremarked};

/// The level that is expected at the player's age.
float expectedLevel() { return static_cast<float>(std::min(thePlayer().age() - 12, 4)); }

/// The art is a hobby of the listener, and the player is at least as good at it.
bool satisfiesTaste(const person& listener, int skill) {
    // Equalling the listener's own level in the hobby is enough.
    const float level = thePlayer().skill(skill);
    return (listener.hobby0() == skill && level >= static_cast<float>(listener.hobby0l())) ||
           (listener.hobby1 == skill && level >= static_cast<float>(listener.hobby1l()));
}

bool dotesOnPlayer(const person& p) { return loves(p, player) || p.getloyalty(player) >= 70; }

// The branches run in order of precedence: shared taste, then skill, then fondness for the player,
// and only then the penalty for playing badly. A listener whose taste is met is therefore pleased
// even by a level that counts as poor.
void performFor(person& recipient, const Art& art) {
    const float level = thePlayer().skill(art.skill);
    // The expected level is 2 at fourteen and stays at 4 from sixteen on. Just reaching it still
    // counts as poor here, whereas audienceApplauds accepts it.
    const bool poor = level <= expectedLevel();
    // Prestige moves, up or down, only when the recipient's eff is at least 1000.
    const auto wordSpreads = [&](float prestige) {
        if (recipient.eff >= 1000) thePlayer().addPre(prestige);
    };
    if (satisfiesTaste(recipient, art.skill)) {
        addlo(recipient, player, +9);
        recipient.addflag(recipient.hobby0() == art.skill ? Flag::firstHobbyKnown : Flag::secondHobbyKnown);
        if (checkfallin(recipient, player)) addlove(recipient, player, +10);
        wordSpreads(+2);
        record(art.treasured, princess, titled(recipient));
    } else if (!poor && level > recipient.skill(Skill::music)) {
        addlo(recipient, player, +3);
        wordSpreads(+1);
        record(art.admired, princess, titled(recipient));
    } else if (dotesOnPlayer(recipient)) {
        // Someone fond of the player gives the same +3 however well she did. The last cell tells
        // the two cases apart, with 0 for a poor performance, and no prestige is involved.
        addlo(recipient, player, +3);
        record(art.indulged, princess, titled(recipient), poor ? 0 : 1);
    } else if (poor) {
        addlo(recipient, player, -2, {.canheat = false});
        wordSpreads(-1);
        record(art.scorned, princess, titled(recipient));
    } else {
        record(art.unremarked, princess, titled(recipient));
    }
}

void audienceApplauds(const Party& party, const person& recipient, int skill) {
    // The recipient is left out because performFor has already given that reaction. Mild dislike,
    // down to -29, does not stop a guest from enjoying the art.
    const auto enjoys = [&](const person& guest) {
        return guest.id != recipient.id && guest.getloyalty(player) >= -29 && guest.age() >= 10 &&
               !guest.has(Flag::partyChosen) && thePlayer().skill(skill) >= expectedLevel() &&
               satisfiesTaste(guest, skill);
    };
    int applauding = 0;
    const auto applaud = [&](person& guest, bool falls) {
        record(Event::applaudsPerformance, princess, party.occasion(), skill, titled(guest), dotesOnPlayer(guest),
               falls);
        // The flag is what makes enjoys refuse this guest from now on, so nobody applauds twice.
        guest.addflag(Flag::partyChosen);
        ++applauding;
    };
    // In these plans the guest's id is in cell 12 and the fall in love in cell 14, following the
    // order in which applaud records them.
    for (const Plan& plan : duePlans(Event::applaudsPerformance)) {
        const int id = plan[12];
        if (!isGuest(id) || !enjoys(who(id))) continue;
        plan.close();
        // A foretold fall in love comes true only between grown people.
        applaud(who(id), plan[14] == 1 && bothAdults(id, player));
    }
    // Foretold applause replaces the random kind altogether. The limit of five below therefore
    // applies to the random pass alone.
    if (applauding > 0) return;
    for (const int id : dns::partyp) {
        if (id != player && enjoys(who(id)) && chance(0.3F)) applaud(who(id), checkfallin(who(id), player));
        if (applauding == 5) return;
    }
}

void bringGift(const Party& party) {
    const std::string key = keyOf("partygift", party.key);
    const int choice = dns::ints[key];
    // The choice is cleared as soon as it is read, so it cannot carry over to a later party, even
    // if nothing is handed over now.
    dns::ints.set(key, 0);
    if (choice == 0 || choice == bringsNothing) return;
    const bool toHost = oneOf(party.kind, {PartyKind::firstBirthday, PartyKind::dowagerBirthday});
    person& recipient = who(toHost ? party.host() : party.second());
    // Items are stored one higher than their index, which leaves 0 for no choice: 1 means item 0.
    // The arts are negative and fail the range test, and an item no longer in stock falls through
    // with nothing given.
    if (const int item = choice - 1; inRange(item, 0, itemKinds - 1) && itemCount(item) >= 1)
        return handOver(party, recipient, item);
    if (choice == playsMusic || choice == dances) {
        const Art& art = choice == playsMusic ? music : dance;
        performFor(recipient, art);
        // Marked before the audience is asked, and cleared with everyone else's flag at the end.
        recipient.addflag(Flag::partyChosen);
        audienceApplauds(party, recipient, art.skill);
    }
    unflagGuests(Flag::partyChosen);
}

/// 100 to 300, by the standing of the couple.
void giveWeddingMoney(const Party& party) {
    const int groom = party.plan[Cell::second], bride = party.plan[Cell::third];
    // The higher eff of the two decides, and the scale tops out at 5000.
    const float standing =
        std::clamp(static_cast<float>(std::max(who(groom).eff, who(bride).eff)) * 0.0002F, 0.0F, 1.0F);
    const int due = static_cast<int>(290 * standing) + 10;
    // Rounds to a whole hundred, with 150 going down and 151 going up. An eff of 3000 makes the
    // standing 0.6 and the sum due about 184, which becomes 200. The smallest sum, 10, would round
    // to 0 and is lifted to 100.
    const int amount = std::max((due + 49) / 100 * 100, 100);
    if (root::money() < amount) {
        thePlayer().addPre(-1);
        record(Event::cannotAffordWeddingMoney, princess);
    }
    root::addMoney(-amount);
    record(Event::givesWeddingMoney, princess, groom, bride, amount);
}

// The division is between whole numbers, so an eff of 2700 gives 200 and anything from 300 to 1999
// gives 100. The limit of 400 is reached at 4000.
int presentFrom(const person& giver) { return giver.eff < 300 ? 50 : std::clamp(giver.eff / 1000 * 100, 100, 400); }

bool sendsFromAfar(const person& giver) { return giver.pos != Place::capital || isrebel(giver); }

bool isOldEnoughToGive(int id) { return dns::checklive(id) && who(id).age() >= 5; }

// Three groups give in turn: admirers, those with loyalty of 70 or more, and family. Someone who
// belongs to several gives once, as a member of the first that accepts them, because give enters
// them in givers.
void comingOfAgePresents() {
    IntSet givers;
    const auto give = [&](person& giver, bool asKin) {
        givers.add(giver.id);
        const int amount = presentFrom(giver);
        root::addMoney(amount);
        // The last cell adds 2 for kin and 1 for a present sent from afar, so 3 means a relative
        // who is away.
        record(Event::birthdayMoneyForPlayer, titled(giver), princess, amount, (asKin ? 2 : 0) + sendsFromAfar(giver));
    };
    for (const int id : admirersOf(thePlayer())) {
        // An admirer's present is a grown person's gift to a grown woman.
        if (!dns::checklive(id) || !bothAdults(id, player)) continue;
        give(who(id), /*asKin=*/false);
        // Spending everything is for admirers who are at hand and for whom checkrich does not
        // hold; it also raises their blacknum by one.
        if (sendsFromAfar(who(id)) || dns::checkrich(id, 0)) continue;
        record(Event::admirerSpendsAllOnGift, titled(id), princess);
        ++who(id).blacknum;
    }
    for (const int id : atLeast(thePlayer().reloyalty, 70)) {
        if (isOldEnoughToGive(id) && !givers.contains(id)) give(who(id), /*asKin=*/false);
    }
    // Relatives must have at least a little loyalty to the player: 1 is enough, 0 is not.
    for (const int id : dns::getfami(player, /*eney=*/false, /*withpar=*/true, /*withapp=*/false)) {
        if (isOldEnoughToGive(id) && !givers.contains(id) && who(id).getloyalty(player) >= 1)
            give(who(id), /*asKin=*/true);
    }
}

void weddingPresents(const Party& party) {
    const person& spouse = who(party.second() == player ? party.third() : party.second());
    // Starts with those from whom no present is expected, among them the couple and the host, and
    // then grows with every giver. Since add reports whether the id was new, it both tests and
    // marks.
    IntSet excused{thePlayer().mo, spouse.fa, spouse.mo, party.host(), party.second(), party.third()};
    const auto give = [](int giver, int amount, int manner) {
        root::addMoney(amount);
        record(Event::weddingMoneyForPlayer, titled(giver), amount, manner);
    };
    for (const int id : admirersOf(thePlayer())) {
        if (!dns::checklive(id) || !excused.add(id)) continue;
        const bool gracious = who(id).cha() >= 2;
        // Admirers use the values 0, 1, 4 and 5: 4 for being away plus 1 for being gracious. The 2
        // and 3 passed further down mark the other givers, so the two groups never share a number.
        give(id, gracious ? presentFrom(who(id)) : 10, (sendsFromAfar(who(id)) ? 4 : 0) + gracious);
    }
    // Friends of either spouse give. The shared set keeps someone loyal to both from paying twice.
    for (const int wed : {player, spouse.id}) {
        for (const int id : atLeast(who(wed).reloyalty, 70)) {
            if (isOldEnoughToGive(id) && excused.add(id))
                give(id, presentFrom(who(id)), sendsFromAfar(who(id)) ? 3 : 2);
        }
    }
}

} // namespace

void playerGives(Party& party) {
    // The two steps are independent, so at a wedding whose kind is also in partywithgift the
    // player brings a gift and then gives money.
    if (contains(dns::partywithgift, party.kind)) bringGift(party);
    if (party.kind == PartyKind::wedding) giveWeddingMoney(party);
}

// Acts only at the player's own hairpin rite or wedding; at another girl's rite it does nothing
// unless the player is being wed there.
void playerReceives(Party& party) {
    if (party.kind == PartyKind::hairpinRite && party.second() == player) {
        // This switch is what lets playerCourts and the player's own part of loversStroll run from
        // now on.
        dns::withhid = true;
        comingOfAgePresents();
    } else if (party.isBeingWed(player)) {
        dns::withhid = true;
        weddingPresents(party);
    }
}

} // namespace parties
