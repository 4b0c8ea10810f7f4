// The player among the guests.
#include "families/impostors.h"
#include "parties/incidents.h"

namespace parties {
namespace {

bool isLivingGuest(const person& p) { return dns::checklive(p.id) && isGuest(p.id); }

// True means that this encounter was the player's notice for the evening, and `playerIsNoticed`
// stops there. If `reben` declines, the saved person is left unflagged and the taunts still get
// their chance.
bool knownAsRescuer(const Party& party) {
    person* saved =
        firstOf(thePlayer().didsave, [](const person& p) { return isPresent(p.id) && chance(0.5F) && !isTakenUp(p); });
    if (!saved || !reben(*saved, player, party.kind, party.presider.title, party.presider.id)) return false;
    saved->addflag(Flag::partyIncident);
    return true;
}

bool isTaunted(const Party& party) {
    // Nobody taunts her on this occasion, but the answer is still false, so the caller goes on to
    // `mayTauntDisliked`.
    if (party.kind == PartyKind::dowagerBirthday) return false;
    person* enemy = drawTaunter(thePlayer(), [](const person& p, const person&) { return isUnoccupied(p); });
    if (enemy) recordTaunt(party, *enemy, princess, dns::resaviour(player, enemy->id, dns::withhid));
    return enemy != nullptr;
}

void mayTauntDisliked(const Party& party) {
    // The player only taunts someone whose `eff` is below her own. The draw stands last, so no
    // random number is spent on those who fail the other tests.
    person* victim = firstOf(dns::onstars2, [](const person& p) {
        return isLivingGuest(p) && isUnoccupied(p) && thePlayer().eff > p.eff && chance(0.2F);
    });
    if (!victim) return;
    const int defender = dns::resaviour(victim->id, player, /*withhid=*/false);
    recordTaunt(party, thePlayer(), titled(*victim), defender);
}

// True means that the player has spent her time with a favourite, and `playerKeepsCompany` then
// leaves out the ordinary talk.
bool seeksOutFavourite(const Party& party) {
    const bool newYear = party.kind == PartyKind::newYear;
    if (!newYear && !party.has(Trait::sport)) return false;
    person* favourite =
        firstOf(dns::onstars1, [](const person& p) { return isLivingGuest(p) && p.age() >= 10 && chance(0.1F); });
    if (!favourite) return false;
    // Chestnuts shared at the Lantern Fair read as courting while either is under 18; riddles are for friends.
    enum { games, chestnuts, riddles };
    const int scene = !newYear ? games : bothAdults(*favourite, player) ? chestnuts : riddles;
    record(Event::playerSeeksOutFavourite, titled(*favourite), scene);
    addlo(*favourite, player, +6, {.check47 = true});
    // Tested after the loyalty has gone up, so the check already sees the gain of 6.
    if (checkfallin(*favourite, player))
        addlove(*favourite, player, +6, {.lovecover = checkcoverlove(*favourite, player)});
    return true;
}

void talksWithFavourite(const Party& party) {
    // Gathers them all before picking one, so a place early in `onstars1` brings no advantage, as
    // it would with `firstOf`.
    Ints favourites;
    for (const int id : dns::onstars1) {
        if (dns::checklive(id) && who(id).age() >= 5 && isGuest(id)) favourites.push_back(id);
    }
    if (!favourites.empty())
        record(Event::friendsTalkAtParty, titled(player), titled(pick(favourites)), party.occasion());
}

bool mayIntroduce(const person& p) { return p.has(Flag::metPlayer) && p.getloyalty(player) >= 30; }

bool isNewToPlayer(const person& p) {
    return dns::checklive(p.id) && isPresent(p.id) && !p.has(Flag::metPlayer) && p.getloyalty(player) >= 0;
}

void foretoldIntroduction(const Party& party, const Plan& plan) {
    const int introducer = plan[6], stranger = plan[13];
    // Things may have changed since the foretelling, so both people and their feelings are tested
    // anew. If a test fails, the plan is not closed, and the caller does not draw another
    // introduction in its stead.
    if (!dns::checklive(introducer) || !dns::checklive(stranger) || !isPresent(introducer)) return;
    if (!mayIntroduce(who(introducer)) || !isNewToPlayer(who(stranger)) || who(introducer).getloyalty(stranger) < 1)
        return;
    plan.close();
    record(Event::introducesFriend, titled(introducer), party.occasion(), princess, titled(stranger));
}

void isIntroduced(const Party& party) {
    if (const auto plan =
            lastPlanFor(eventList(Event::introducesFriend, 0, 0, party.occasion(), 0, player, 0, 0), /*inparty=*/true))
        return foretoldIntroduction(party, *plan);
    // The draws multiply: with one fitting introducer who knows one fitting stranger, the chance
    // is 0.3 x 0.1 x 0.5, or 1.5 in 100. An introducer without a stranger to present gives way to
    // the next, and the first success ends the search.
    if (!chance(0.3F) || party.foretold) return;
    const auto presentable = [](const person& p) {
        return !p.isPlayer() && p.age() >= 10 && p.job() != Office::eunuch && !isjian(p);
    };
    for (const int id : dns::partyp) {
        person& introducer = who(id);
        if (!presentable(introducer) || !mayIntroduce(introducer) || !chance(0.1F)) continue;
        person* stranger = firstOf(atLeast(introducer.loyalty, 1),
                                   [&](const person& p) { return presentable(p) && isNewToPlayer(p) && chance(0.5F); });
        if (!stranger) continue;
        record(Event::introducesFriend, titled(introducer), party.occasion(), titled(player), titled(*stranger));
        return;
    }
}

bool helpsFavourite(float level) {
    // The favourite must be weaker at martial arts than the player, the reverse of what `isHelped`
    // asks of a helper.
    person* favourite = firstGuest([=](const person& p) {
        return !isTakenUp(p) && p.onstar() >= Star::close && p.skill(Skill::martialArts) < level && chance(0.1F);
    });
    if (!favourite) return false;
    record(Event::playerHelpsAtHunt, titled(*favourite));
    addlo(*favourite, player, +20, {.check47 = true});
    if (checkfallin(*favourite, player)) addlove(*favourite, player, +10);
    favourite->addflag(Flag::metPlayer);
    return true;
}

void isHelped(float level) {
    person* helper = firstGuest([=](const person& p) {
        // A helper needs no particular warmth: a loyalty of 0 is enough, and love makes up for a
        // negative one.
        return !isTakenUp(p) && p.skill(Skill::martialArts) > level &&
               (p.getloyalty(player) >= 0 || loves(p, player)) && chance(0.05F);
    });
    if (!helper) return;
    record(Event::playerHelpedAtHunt, titled(*helper));
    helper->addflag(Flag::metPlayer);
}

} // namespace

void playerIsNoticed(Party& party) {
    // At most one of the three scenes takes place: being recognised as a rescuer rules out both
    // taunts, and being taunted rules out taunting someone else.
    if (!dns::withhid || knownAsRescuer(party)) return;
    if (party.kind != PartyKind::privateFeast && isUnoccupied(thePlayer()) && !isTaunted(party))
        mayTauntDisliked(party);
}

void playerKeepsCompany(Party& party) {
    if (!dns::withhid) return;
    // She shows her love openly only when she and her beloved are grown.
    if (const int beloved = dns::onlove();
        isGuest(beloved) && !thePlayer().has(Flag::partyPaired) && bothAdults(beloved, player))
        record(Event::showsLoveOpenly, titled(player), party.occasion(), titled(beloved));
    if (!seeksOutFavourite(party)) talksWithFavourite(party);
    isIntroduced(party);
}

void playerAtTheGames(Party&) {
    if (!dns::withhid) return;
    const float level = thePlayer().skill(Skill::martialArts);
    // At level 6 she may help a favourite and, failing that, be helped herself. At 4 or below she
    // can only be helped, and from 8 upwards she can only help.
    if (level > 4 && helpsFavourite(level)) return;
    if (level < 8) isHelped(level);
}

} // namespace parties
