// Love that an occasion brings to light: at a wedding, a funeral, a palace banquet or a private feast.
#include "families/households.h"
#include "parties/conception.h"
#include "parties/incidents.h"
#include "state/tables.h"

namespace parties {
namespace {

/// Adds the admirers of `beloved` who are free to come to the party's place.
void gatherAdmirers(const Party& party, int beloved, IntSet& admirers) {
    // The set holds each admirer once, so someone who loves both bride and groom makes a single
    // scene at the wedding.
    for (const int id : admirersOf(who(beloved))) {
        if (id != beloved && !party.isBeingWed(id) && dns::checklive(id, {.check10 = true}) &&
            who(id).pos == party.place && bothAdults(id, beloved))
            admirers.add(id);
    }
}

// The admirer's `cha` limits which scenes can be drawn: scene 0 comes only with 0 or 1, and scene
// 5 only with values outside 0 to 2.
int drawScene(const person& admirer) {
    switch (admirer.cha()) {
    case 0: return pick(std::array{0, 1, 2, 4});
    case 1: return pick(std::array{0, 2, 3});
    case 2: return pick(std::array{1, 2, 4});
    default: return pick(std::array{1, 2, 5});
    }
}

bool foretoldPalaceAffairs() {
    bool any = false;
    for (const Plan& plan : duePlans(Event::palaceFeastAffair)) {
        if (!isGuest(plan[6]) || !isGuest(plan[8])) continue;
        person &consort = who(plan[6]), &lover = who(plan[8]);
        // The love must still be mutual today, or the plan is passed over without being closed.
        if (!ishougong(consort) || !loves(consort, lover.id) || !loves(lover, consort.id)) continue;
        if (isTakenUp(consort) || isTakenUp(lover) || !bothAdults(consort, lover)) continue;
        record(Event::palaceFeastAffair + plan.close(), titled(consort), titled(lover), plan[9]);
        any = true;
    }
    return any;
}

bool foretoldLoveAtFeast(const Party& party) {
    // The pattern fixes the kind of party and its presider. The zeros leave the couple open, and
    // their ids are then read from cells 6 and 11.
    const auto plan = lastPlanFor(eventList(Event::smittenAtParty, 0, 0, party.kind, 0, party.presider.id, 0, 0));
    if (!plan || !isPresent((*plan)[6]) || !isPresent((*plan)[11])) return false;
    person &lover = who((*plan)[6]), &beloved = who((*plan)[11]);
    if (lover.has(Flag::partyPaired) || isTakenUp(lover) || isTakenUp(beloved)) return false;
    if (lover.getloyalty(beloved.id) < 0 || !bothAdults(lover, beloved)) return false;
    const int offset = plan->close();
    // An awakened lover does not fall in love again, yet the plan is closed and the result is
    // true, which keeps `loveAtPrivateFeast` from drawing another love.
    if (!isAwakened(lover)) record(Event::smittenAtParty + offset, titled(lover), party.occasion(), titled(beloved));
    return true;
}

bool fallsAtFeast(const Party& party, person& lover, person& beloved) {
    if (lover.has(Flag::partyPaired) || !checkfallin(lover, beloved.id) || lover.getloyalty(beloved.id) < 0)
        return false;
    record(Event::smittenAtParty, titled(lover), party.occasion(), titled(beloved));
    return true;
}

void chanceLoveAtFeast(const Party& party) {
    person& honoured = who(party.second());
    if (isTakenUp(honoured)) return;
    for (const int id : dns::partyp) {
        person& guest = who(id);
        // One draw per guest covers both directions, the honoured guest falling for this one or
        // the reverse. The first love found ends the search.
        if (id == honoured.id || !chance(guest.job() == Office::servant ? 0.01F : 0.05F) || isTakenUp(guest)) continue;
        if ((!honoured.isPlayer() && fallsAtFeast(party, honoured, guest)) || fallsAtFeast(party, guest, honoured))
            return;
    }
}

} // namespace

void admirersFollowPlayer(Party& party) {
    if (!dns::withhid || party.presider.id < 1 || party.place != Place::capital || !dns::flags["gotoparty"]) return;
    const auto canCome = [&](int id) {
        // The admirer may rank below the host by less than 1000: with a host at 3000, 2001 is
        // enough and 2000 is not.
        return !isGuest(id) && dns::checklive(id, {.check10 = true}) && who(id).pos == Place::capital &&
               loves(who(id), player) && bothAdults(id, player) && who(id).eff > who(party.host()).eff - 1000;
    };
    bool foretold = false;
    for (const Plan& plan : duePlans(Event::admirerComesToParty)) {
        if (!canCome(plan[6])) continue;
        record(Event::admirerComesToParty + plan.close(), titled(plan[6]), princess, party.occasion());
        foretold = true;
    }
    // Chance admirers are drawn only if no foretold one came; plans that all fail `canCome` do not
    // prevent the draw.
    if (foretold) return;
    for (const int id : admirersOf(thePlayer())) {
        if (canCome(id) && chance(0.1F)) record(Event::admirerComesToParty, titled(id), princess, party.occasion());
    }
}

void scenesAtWedding(Party& party) {
    const int groom = party.second(), bride = party.third();
    IntSet admirers;
    if (!dns::marrychange1) gatherAdmirers(party, groom, admirers);
    if (!dns::marrychange2) gatherAdmirers(party, bride, admirers);
    for (const int id : admirers) {
        person& admirer = who(id);
        admirer.addflag(Flag::partyIncident);
        const int scene = drawScene(admirer);
        // Six such weddings take an admirer from 0 to 30, the level at which a disliked guest can
        // become the target of a plot at the games.
        admirer.blacknum += 5;
        record(Event::admirerGrievesAtWedding, titled(admirer), groom, bride, scene);
    }
}

void griefAtFuneral(Party& party) {
    const int deceased = party.second();
    IntSet mourners;
    gatherAdmirers(party, deceased, mourners);
    for (const int id : mourners) {
        who(id).addflag(Flag::partyIncident);
        // The last value tells whether the mourner bore the deceased no ill will, since love and
        // negative loyalty can go together.
        record(Event::loverMournsAtFuneral, titled(id), deceased, who(id).getloyalty(deceased) >= 0);
    }
}

void weddingNight(Party& party) {
    constexpr int groomRefuses = 0, brideRefuses = 1, together = 2;
    person &groom = who(party.second()), &bride = who(party.third());
    if (!bothAdults(groom, bride)) return;
    const bool reluctant = chance(0.1F);
    const auto plan = firstPlanFor(eventList(Event::weddingNight, groom.id, bride.id));
    const int drawnConception = dns::checkpregran(groom, bride);
    // Love for the spouse or the `fickle` tag overrides even a foretold refusal. Without a plan
    // both spouses share the one `reluctant` draw, and since the groom is asked first, the bride
    // refuses only if he does not.
    const auto refuses = [&](const person& spouse, const person& other, int outcome) {
        return !spouse.has(Tag::fickle) && (plan ? (*plan)[7] == outcome : reluctant) && !islove(spouse, other.id);
    };
    // A plan's conception takes precedence over the one just drawn.
    int outcome = together, conceives = plan ? (*plan)[8] : drawnConception;
    // The player's own wedding skips every refusal and is recorded as together, without
    // conception.
    if (party.isBeingWed(player)) {
        conceives = 0;
    } else if (contains(dns::onlyyou, groom.id) || groom.getlove(player) >= 100 ||
               refuses(groom, bride, groomRefuses)) {
        outcome = groomRefuses;
    } else if (refuses(bride, groom, brideRefuses)) {
        outcome = brideRefuses;
    }
    record(Event::weddingNight, groom.id, bride.id, outcome, conceives);
}

void palaceAffairs(Party& party) {
    // The replay stands first so that it runs even at a foretold party. One replayed affair also
    // rules out the chance scenes below.
    if (foretoldPalaceAffairs() || party.foretold) return;
    bool hadAffair = false;
    for (const int id : dns::getallwife(/*checkleave=*/true)) {
        person& consort = who(id);
        if (!isGuest(id) || isTakenUp(consort)) continue;
        for (const int beloved : atLeast(consort.love, 70)) {
            if (isRuler(beloved) || !isGuest(beloved) || isTakenUp(who(beloved)) || !bothAdults(consort, beloved))
                continue;
            if (!loves(who(beloved), id)) {
                // Unreturned love is recorded for every such guest, while `hadAffair` allows one
                // drawn affair for the whole banquet, across all consorts.
                record(Event::consortPinesForGuest, titled(consort), titled(beloved));
            } else if (!hadAffair && chance(0.3F)) {
                const bool conceives = dns::checkpregran(consort, who(beloved));
                record(Event::palaceFeastAffair, titled(consort), titled(beloved), conceives);
                hadAffair = true;
            }
        }
    }
}

void loveAtPrivateFeast(Party& party) {
    // The foretold love is tried first because the call itself replays it; a chance love needs
    // both that to fail and the party not to be foretold.
    if (!foretoldLoveAtFeast(party) && !party.foretold) chanceLoveAtFeast(party);
    if (!dns::withhid) return;
    for (const int id : dns::partyp) who(id).addflag(Flag::metPlayer);
}

} // namespace parties
