// What follows when an affair comes out or comes to an end.
#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "state/matching.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

/// How a deceived partner takes it; one more when the two are married.
namespace Reaction {
// The first and last may share 0 because cheat records them under different events. With the one
// added, cowed becomes 4 and the others 1.
constexpr int clings = 0, cowed = 3, scornful = 0;
}

void exposeConsort(person& consort, int lover, int eventnum) {
    person& ruler = who(dns::kingid());
    addlo(ruler, consort.id, -50);
    addlo(ruler, lover, -50);
    dns::checkhistory(eventList(Event::consortsAffairExposed, titled(consort), 0, lover), eventnum);
}

/// A partner who may hear of an affair: at hand, and neither the ruler, the player nor the lover.
person* wrongedPartner(const person& p, const person& lover) {
    const int id = p.par();
    // The id is tested before it is turned into a person; callers must expect null.
    return dns::checklive(id) && !oneOf(id, {dns::kingid(), Cast::player, lover.id}) ? &who(id) : nullptr;
}

void vieWithRival(person& p, const person& lover, int eventnum) {
    const int rival = findlove(lover);
    // Nothing happens when the one found is `p` or one of the three ids that `p` keeps from
    // before.
    if (oneOf(rival, {p.id, p.beforlostmemoryid, p.beforlostid, p.beforleaveid})) return;
    if (lover.isPlayer() || lover.id == dns::kingid() || !dns::checklive(rival) || lover.getlove(p.id) < 50) return;
    // The chance is drawn first, so it uses up a draw even where the rival rules success out;
    // moving it would shift what later draws of the same seed give.
    const bool succeeds = !chance(0.7F) && rival != Cast::player && lover.getlove(rival) != 100;
    recordUnder(eventnum, Event::vieForBeloved, p.id, lover.id, rival, succeeds);
}

void mayAlarmLoversPartner(person& p, person& lover, int eventnum) {
    if (!chance(0.5F)) return;
    // The arguments are swapped against mayBeInformedOn: here it is the lover's partner who is
    // wronged, and `p` who is the intruder.
    person* partner = wrongedPartner(lover, p);
    if (!partner || (contains(dns::onlyyou, partner->id) && !lover.isPlayer())) return;
    // With the even chance above, an event comes at most once in ten times (0.5 * 0.2). The second
    // draw is made only when the partner's love for the lover is 69 or less.
    if (partner->getlove(lover.id) > 69 || !chance(0.2F)) return;
    recordUnder(eventnum, Event::resentsPartnersAdmirer, titled(*partner), titled(p), titled(lover));
    addlo(*partner, p.id, -15, {.canheat = false});
    addlove(*partner, lover.id, +10);
}

/// Who tells on `p`: an unscrupulous admirer of the partner, else a player who dislikes one of the two; -1 for nobody.
int findInformer(const person& p, const person& lover, const person& partner) {
    for (const auto& [id, love] : partner.relove) {
        if (love < 70 || !dns::checklive(id, {.check10 = true}) || id == p.id || who(id).pos != partner.pos) continue;
        if (draw() * 20 < static_cast<float>(who(id).blacknum)) return id;
    }
    const bool disliked = lover.onstar() == Star::disliked || p.onstar() == Star::disliked;
    return p.pos == Place::capital && disliked ? Cast::player : -1;
}

void mayBeInformedOn(person& p, person& lover, int eventnum) {
    person* partner = wrongedPartner(p, lover);
    const int informer = partner ? findInformer(p, lover, *partner) : -1;
    // Covers both a missing partner and no informer, so `partner` is not null from here on.
    if (informer == -1) return;
    // The upper bound is left out, so this adds 0 to 4.
    addlo(*partner, informer, drawInt(0, 5));
    addlo0(who(informer), p.id, -5);
    addlo0(p, informer, -5);
    const bool engaged = p.waitm > 0;
    recordUnder(eventnum, Event::informerTellsOfAffair, titled(informer), titled(*partner), p.id, titled(lover),
                engaged);
    // Being told is not yet noticing: the odds are the partner's love in 200, so a love of 50
    // notices one time in four and 100 every other time.
    if (draw() * 200 >= static_cast<float>(partner->getlove(p.id))) return;
    addlove(*partner, p.id, -5);
    addlo(*partner, p.id, -5);
    addlo(*partner, lover.id, -5);
    recordUnder(eventnum, Event::noticesPartnerStraying, titled(*partner), p.id, titled(lover), engaged);
}

} // namespace

// Settles how the partner takes it, in one of three ways: clinging, scornful or cowed. Nothing
// happens without a living partner, or when that partner is the lover or the player. A `p` that
// passes ishougong1 is handed to exposeConsort, where the ruler bears the grudge.
void cheat(person& p, int type, int id0, int eventnum) {
    if (!dns::checklive(p.par()) || p.par() == id0 || p.par() == Cast::player) return;
    if (ishougong1(p)) return exposeConsort(p, id0, eventnum);
    person& partner = who(p.par());
    const auto tell = [&](int event, int reaction) {
        recordUnder(eventnum, event, p.id, partner.id, id0, type + 3, reaction + (p.waitm >= 1 ? 0 : 1));
    };
    const bool clings = partner.blacknum < partner.getlove(p.id) && findlovewithoutid(partner, p.id) == -1;
    // Scorn is only recorded and changes no feelings. The line is 400 below p's eff: against 900,
    // a partner with 500 is scornful and one with 499 is cowed.
    if (!clings && partner.eff >= p.eff - 400) return tell(Event::partnerLearnsOfAffair, Reaction::scornful);
    // `clings` was settled before this raise and must not be worked out again after it. A blacknum
    // of 50 against a love of 70 clings, but is left at 80, so the same love would not pass next
    // time.
    if (clings) partner.blacknum += 30;
    addlo(partner, p.id, clings ? -30 : -40);
    addlove(partner, p.id, clings ? -10 : -40);
    addlo0(partner, id0, -40);
    tell(Event::partnerTakesAffairBadly, clings ? Reaction::clings : Reaction::cowed);
}

// The three steps each make their own tests, and one that comes to nothing does not stop the next.
// They share one stream of draws, so changing their order changes what a seed gives.
void loveevend(person& p, int id0, int eventnum) {
    person& lover = who(id0);
    if (!bothAdults(p, lover)) return;
    vieWithRival(p, lover, eventnum);
    mayAlarmLoversPartner(p, lover, eventnum);
    mayBeInformedOn(p, lover, eventnum);
}
