// Lovers, couples and strangers at the festivals and the hunt.
#include "families/wealth.h"
#include "parties/incidents.h"
#include "state/calendar.h"

namespace parties {
namespace {

/// How a couple get on at the festival.
namespace Mood {
constexpr int fond = 0, sheIsCool = 1, heIsCool = 2;
}

void showCouple(person& guest, person& partner) {
    // The plan is looked up and closed before the couple are judged, so it is spent even if they
    // turn out not to be shown.
    const auto plan = firstPlanFor(eventList(Event::coupleAtFestival, 0, guest.id, 0, partner.id, 0, 0, 0));
    const int offset = plan ? plan->close() : 0;
    // The event names the man first, while the caller passes the two in whatever order the guest
    // list gives, so they are sorted by the guest's sex here.
    person& man = guest.sex() == Sex::female ? partner : guest;
    person& woman = guest.sex() == Sex::female ? guest : partner;
    // Her coolness is tested before his. With both below 30, she is cool 70% of the time, he is in
    // 0.3 x 0.7 = 21%, and they pass for fond in the other 9%.
    int mood = Mood::fond;
    if (man.waitm <= 0) {
        // When waitm is 0 or less the couple appear as fond or not at all. Both being over 35
        // rules them out, though 36 and 34 would pass, and so does love under 50 on either side.
        if (guest.age() > 35 && partner.age() > 35) return;
        if (man.getlove(woman.id) < 50 || woman.getlove(man.id) < 50) return;
    } else if (woman.getlove(man.id) < 30 && chance(0.7F)) {
        mood = Mood::sheIsCool;
    } else if (man.getlove(woman.id) < 30 && chance(0.7F)) {
        mood = Mood::heIsCool;
    }
    record(Event::coupleAtFestival + offset, titled(man), titled(woman), mood, dns::checkrich(man.id, 0),
           loves(man, player));
}

// The target set here is what mayRunIntoSomeone later acts on, so this is how a suitor comes to
// seek out the maid at a festival.
void setHeartOnMaid(int suitor, int maid) {
    // The check for life must come before the look-up of the person's place.
    const auto inCapital = [](int id) { return dns::checklive(id) && who(id).pos == Place::capital; };
    if (!dns::flags[StoryMark::plotAgainstDowagerBegun] || !dns::checklive(Cast::dowager) || !inCapital(maid) ||
        !inCapital(suitor))
        return;
    if (who(maid).job() == Office::palaceMaid && bothAdults(suitor, maid)) who(suitor).target = maid;
}

// A pursuit ends once the target is won; from then on guestCourts takes over and courts that same
// target.
bool stillPursues(const person& suitor) { return !suitor.has(Flag::wonTarget) && bothAdults(suitor, suitor.target); }

// One side is enough: if one has loyalty 0 and the other 40, they still count as strangers.
bool areStrangers(const person& one, const person& other) {
    return one.getloyalty(other.id) == 0 || other.getloyalty(one.id) == 0;
}

// Holds the meetings already planned, reading the cells in the order that meet writes them: ids at
// 6 and 8, loyalty at 9, love at 10, then the scene and two spare cells.
void foretoldMeetings(Party& party) {
    for (const Plan& plan : duePlans(Event::drawnTogetherAtParty)) {
        if (!isPresent(plan[6]) || !isPresent(plan[8])) continue;
        person &guest = who(plan[6]), &other = who(plan[8]);
        if (guest.has(Flag::partyChosen) || other.has(Flag::partyChosen)) continue;
        // The pursued person stands first and the pursuer second, the order in which
        // mayRunIntoSomeone hands them to meet.
        const bool pursued = other.target == guest.id, adults = bothAdults(guest, other);
        // A pursuit, and any love the meeting brings, is only ever between grown people.
        if (pursued && !adults) continue;
        // People who already know each other meet again only if the second is still in pursuit of
        // the first.
        if (!areStrangers(guest, other) && !(pursued && stillPursues(other))) continue;
        // When either is not grown the meeting still takes place with its loyalty, but the love is
        // cut to 0.
        record(Event::drawnTogetherAtParty + plan.close(), titled(guest), titled(other), plan[9], adults ? plan[10] : 0,
               plan[11], plan[12], plan[13]);
        ++party.tally.meetings;
    }
}

void meet(Party& party, person& guest, person& other, int loyalty, int love) {
    const int scene = drawInt(0, 5);
    record(Event::drawnTogetherAtParty, titled(guest), titled(other), loyalty, love, scene, 0, 0);
    ++party.tally.meetings;
}

void mayRunIntoSomeone(Party& party, person& guest) {
    if (guest.has(Flag::partyChosen) || guest.job() == Office::eunuch) return;
    // A pursuer always finds a target who is present. This comes before both the 1% roll and the
    // limit on meetings, so neither holds him back.
    if (isPresent(guest.target) && stillPursues(guest)) return meet(party, who(guest.target), guest, 70, 70);
    // Chance meetings stop once ten have been counted, foretold ones and pursuits included.
    if (!chance(0.01F) || party.tally.meetings > 9) return;
    // The pick may land on the guest himself or on someone unsuitable. There is no second draw, so
    // the real rate is somewhat below 1%.
    person& other = who(dns::partyp.anyone());
    if (!areStrangers(guest, other) || other.id == guest.id || other.job() == Office::eunuch) return;
    if (guest.job() == Office::palaceMaid && other.job() == Office::palaceMaid) return;
    // Love of 30 needs both checks to pass; otherwise the two part with loyalty of 20 and no love.
    const bool falls = checkfallin(guest, other.id) && checkcoverlove(guest, other.id);
    meet(party, guest, other, 20, falls ? 30 : 0);
}

/// The best at riddles among the lovers.
struct BestWit {
    // Starting from 0 means that a guest with no literature cannot win, and id stays -1 if nobody
    // does better.
    int id = -1, learning = 0;

    void offer(const person& p) {
        // A tie leaves the earlier guest in place, because the comparison is strict.
        if (p.e(Skill::literature) > learning) *this = {p.id, p.e(Skill::literature)};
    }
};

void playerCourts(BestWit& best) {
    if (!dns::withhid || !dns::partyp.contains(dns::onlove())) return;
    person& beloved = who(dns::onlove());
    // The player courts her beloved only when both are grown: until then the one she holds dearest is a friend, and a
    // festival's courting scene, with its hope of love, is not for them.
    if (isTakenUp(beloved) || !bothAdults(beloved, player)) return;
    const bool falls = checkfallin(beloved, player);
    const bool displaces = checkcoverlove(beloved, player);
    // The player must be entered before the manner is worked out, and before guestCourts runs,
    // since both depend on who ends up best.
    best.offer(thePlayer());
    // Gives 0 to 3: 2 is added when the beloved is not her escort and 1 when someone else is the
    // best wit. An escort courted by a player who lost at riddles gives 1.
    const int manner = (beloved.has(Flag::playersEscort) ? 0 : 2) + (best.id == player ? 0 : 1);
    record(Event::courtsAtFestival, titled(player), titled(beloved), falls, displaces, manner);
}

void guestCourts(person& suitor, const BestWit& best) {
    if (suitor.has(Flag::partyPaired) || (suitor.age() > 40 && suitor.id != Cast::protector)) return;
    // A target already won takes precedence over whomever findlove would name.
    const int beloved = isPresent(suitor.target) && suitor.has(Flag::wonTarget) ? suitor.target : findlove(suitor);
    // Courting is for the grown: a guest under eighteen courts nobody and is courted by nobody.
    if (!isPresent(beloved) || !bothAdults(suitor, beloved)) return;
    const auto plan = firstPlanFor(eventList(Event::courtsAtFestival, 0, suitor.id, 0, beloved, 0, 0, 0));
    // A plan's stored outcome replaces the fresh checks, so what was foretold is repeated and not
    // rolled again.
    const int falls = plan ? (*plan)[9] : checkfallin(who(beloved), suitor.id);
    const int displaces = plan ? (*plan)[10] : checkcoverlove(who(beloved), suitor.id);
    const int offset = plan ? plan->close() : 0;
    // The last cell is 1 for the best wit and 0 for the others, unlike the 0 to 3 that
    // playerCourts stores there.
    record(Event::courtsAtFestival + offset, titled(suitor), titled(beloved), falls, displaces, suitor.id == best.id);
}

} // namespace

void loversStroll(Party& party) {
    // The player's own stroll comes first and depends on withhid, which playerReceives sets at her
    // hairpin rite or wedding.
    if (const int beloved = dns::onlove();
        dns::withhid && isPresent(beloved) && !isTakenUp(who(beloved)) && bothAdults(beloved, player)) {
        const bool warms = checkfallin(who(beloved), player);
        record(Event::strollsWithBeloved, titled(player), party.occasion(), titled(beloved), 0, warms);
    }
    for (const int id : dns::partyp) {
        person& man = who(id);
        if (man.sex() != Sex::male) continue;
        const int beloved = findlove(man);
        // A man in love strolls with his beloved only when both are grown, not from eleven.
        if (!isPresent(beloved) || !bothAdults(man, beloved)) continue;
        const auto plan = firstPlanFor(eventList(Event::strollsWithBeloved, 0, id, party.occasion(), 0, beloved, 0));
        // Here warmth is the man's feeling for the player, not for the beloved at his side. A
        // foretold 1 counts only if the player is grown.
        const bool warms = plan ? (*plan)[13] == 1 && isAdult(player) : checkfallin(man, player);
        const int offset = plan ? plan->close() : 0;
        const bool outmatched = thePlayer().e(Skill::martialArts) > man.e(Skill::martialArts);
        record(Event::strollsWithBeloved + offset, titled(man), party.occasion(), titled(beloved), outmatched, warms);
    }
}

void couplesAtFestival(Party&) {
    for (const int id : dns::partyp) {
        person& guest = who(id);
        const int partner = guest.par();
        // The loop can reach both halves of a couple, so the partyPaired flag is tested on the
        // guest here and on the partner below.
        if (guest.has(Flag::partyPaired) || guest.has(Flag::playersEscort)) continue;
        if (partner == player || !dns::checklive(partner) || who(partner).has(Flag::partyPaired)) continue;
        if (isPresent(partner) && bothAdults(guest, partner)) showCouple(guest, who(partner));
    }
}

void designsOnDowagersMaids(Party&) {
    if (dns::aftertime(4, 1)) setHeartOnMaid(Cast::firstMaidLover, Cast::firstMaid);
    if (dns::aftertime(3, 1)) setHeartOnMaid(Cast::secondMaidLover, Cast::secondMaid);
}

void meetingsAtFestival(Party& party) {
    foretoldMeetings(party);
    // A foretold festival ends here if at least one planned meeting was held. If none could be, it
    // goes on to chance meetings like any other.
    if (party.tally.meetings > 0 && party.foretold) return unflagGuests(Flag::partyChosen);
    const PlayerMingles mingling;
    for (const int id : dns::partyp) mayRunIntoSomeone(party, who(id));
    unflagGuests(Flag::partyChosen);
}

void courtingAtFestival(Party&) {
    BestWit best;
    // Two passes are needed: the best wit has to be known among all the lovers, player included,
    // before a single courting scene is recorded.
    for (const int id : dns::partyp) {
        if (dns::checklive(id) && aged(who(id), person::adultAge, 39) && isPresent(findlove(who(id))))
            best.offer(who(id));
    }
    playerCourts(best);
    for (const int id : dns::partyp) guestCourts(who(id), best);
}

} // namespace parties
