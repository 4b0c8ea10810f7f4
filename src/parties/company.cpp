// The small change of a party: gifts, manners, talk and introductions.
#include "characters/influence.h"
#include "families/kin_circles.h"
#include "families/wealth.h"
#include "parties/incidents.h"
#include "state/tables.h"

namespace parties {
namespace {

bool isPoorScholar(const person& p) { return p.job() == Office::none && p.age() >= 16 && !dns::checkrich1(p.id); }

/// A well-wisher from outside the family, or failing that any guest without a grudge.
person* drawHelper(const person& scholar) {
    // The family is gathered once, outside the lambda, because offers is asked about one candidate
    // after another.
    const Ints family = dns::getfami(scholar.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false);
    const auto offers = [&](const person& p) {
        return p.id != scholar.id && p.age() >= 10 && !family.contains(p.id) && chance(0.1F);
    };
    person* wellWisher = firstFeeling(scholar.reloyalty, 1, std::numeric_limits<int>::max(), [&](const person& p) {
        return dns::checklive(p.id) && isGuest(p.id) && offers(p);
    });
    // The second search also accepts a loyalty of exactly 0, which the first leaves out by
    // starting at 1. It can still come back null, and mayBeHelped then records nothing.
    return wellWisher ? wellWisher
                      : firstGuest([&](const person& p) { return p.getloyalty(scholar.id) >= 0 && offers(p); });
}

void helpScholar(Party& party, int offset, person& helper, person& scholar, bool helperFalls, bool scholarFalls) {
    scholar.addflag(Flag::partyMeeting);
    // Foretold help counts here too. Since mayBeHelped stops once the tally is above 3, four
    // foretold cases leave it nothing to draw.
    ++party.tally.scholarsHelped;
    record(Event::helpsPoorGuest + offset, titled(helper), party.occasion(), titled(scholar), helperFalls,
           scholarFalls);
}

/// The servant who writes better than an unlettered master, or -1.
int ghostwriterOf(const person& master) {
    const int servant = servantOf(master);
    if (servant == -1 || master.skill(Skill::literature) > 2) return -1;
    // The servant must be strictly better: with equal values the master gets -1 and no poem is
    // written for him.
    return who(servant).e(Skill::literature) > master.e(Skill::literature) ? servant : -1;
}

void judge(Party& party, int offset, person& guest, int blunders) {
    ++party.tally.manners;
    guest.addflag(Flag::partyFortune);
    record(Event::mannersJudged + offset, titled(guest), party.occasion(), blunders);
}

void talk(Party& party, int offset, person& guest, person& other) {
    ++party.tally.talks;
    // Both are flagged, so mayTalk gives neither of them a further talk. Foretold talks do not
    // look at the flag.
    flagEach(Flag::partyFriendship, guest, other);
    record(Event::friendsTalkAtParty + offset, titled(guest), titled(other), party.occasion());
}

void meetStranger(Party& party, int offset, person& guest, person& stranger) {
    ++party.tally.strangers;
    // Only the guest is flagged. The stranger can still meet somebody new when mayMeetStranger is
    // called for him.
    guest.addflag(Flag::partyStranger);
    record(Event::meetsStranger + offset, titled(guest), party.occasion(), titled(stranger));
}

person* drawStranger(const person& guest) {
    const PlayerMingles mingling;
    return firstGuest([&](const person& p) {
        const bool bothMaids = guest.job() == Office::palaceMaid && p.job() == Office::palaceMaid;
        // A loyalty of exactly 0 stands for not knowing each other; a liking or a grudge, however
        // slight, rules the pair out.
        return p.id != guest.id && movesInSociety(p) && !bothMaids && guest.getloyalty(p.id) == 0 && chance(0.05F);
    });
}

} // namespace

bool movesInSociety(const person& p) { return p.age() >= 14 && p.job() != Office::eunuch && !isjian(p); }

void foretoldFineGifts(Party& party) {
    if (!contains(dns::partywithgift, party.kind)) return;
    for (const Plan& plan : duePlans(Event::givesFineGift)) {
        const int giver = plan[6], third = plan[11], presider = party.presider.id;
        // The plan names the third person it was made for. If this party has a different one, or
        // none (-1), the gift is dropped and the plan stays unclosed.
        if (giver == presider || giver == third || third != party.third() || third == -1 || !isAtHand(giver)) continue;
        person& guest = who(giver);
        // Only a grudge against both the third person and the presider stops the gift. With -5
        // towards one and 0 towards the other it is still given.
        if (guest.getloyalty(third) < 0 && guest.getloyalty(presider) < 0) continue;
        if (who(presider).getloyalty(giver) < 0 || isjian(guest)) continue;
        const int offset = plan.close();
        // The flag has two readers: mayGiveFineGift passes over this guest, and so does the drawn
        // harm to bystanders in bystandersAreHurt while the flag is set.
        guest.addflag(Flag::partyMishap);
        ++party.tally.fineGifts;
        record(Event::givesFineGift + offset, titled(guest), party.occasion(), party.second(), third);
    }
}

void mayGiveFineGift(Party& party, person& guest) {
    // One fine gift is enough for a party, and a foretold one counts, so after it no further gift
    // is drawn.
    if (!party.has(Trait::wellWishers) || party.tally.fineGifts > 0 || guest.has(Flag::partyMishap)) return;
    if (guest.getloyalty(party.host()) < 0 && guest.getloyalty(party.second()) < 0) return;
    if (guest.age() < 5 || isjian(guest) || oneOf(guest.id, {party.host(), party.second(), party.third()})) return;
    if (!chance(guest.has(Tag::aloof) ? 0.005F : 0.01F)) return;
    record(Event::givesFineGift, titled(guest), party.occasion(), party.second(), party.third());
    ++party.tally.fineGifts;
}

void foretoldScholarsHelped(Party& party) {
    if (party.kind != PartyKind::welcome) return;
    for (const Plan& plan : duePlans(Event::helpsPoorGuest)) {
        const auto pair = pairAtHand(plan, 11, 6);
        if (!pair) continue;
        auto& [scholar, helper] = *pair;
        if (!isPoorScholar(scholar) || helper.getloyalty(scholar.id) < 0 || scholar.getloyalty(helper.id) < 0) continue;
        // Love is recorded only between adults. A scholar of sixteen passes isPoorScholar but is
        // no adult, so a 1 in either cell is then recorded as false for both, while the help
        // itself still takes place.
        const bool adults = bothAdults(helper, scholar), helperFalls = plan[12] == 1, scholarFalls = plan[13] == 1;
        helpScholar(party, plan.close(), helper, scholar, adults && helperFalls, adults && scholarFalls);
    }
}

void mayBeHelped(Party& party, person& guest) {
    if (party.kind != PartyKind::welcome) return;
    // This stands before the other tests on purpose of effect: at a welcome it reaches each guest
    // passed in, whether or not he is poor or finds a helper. Moved below the next line, it would
    // reach only the few who are drawn.
    addlo(guest, party.second(), +2, {.canheat = false});
    if (party.tally.scholarsHelped > 3 || !isPoorScholar(guest) || !chance(0.1F)) return;
    person* helper = drawHelper(guest);
    if (!helper) return;
    const bool helperFalls = checkfallin(*helper, guest.id);
    const bool scholarFalls = checkfallin(guest, helper->id);
    helpScholar(party, 0, *helper, guest, helperFalls, scholarFalls);
}

void foretoldGhostwriting(Party& party) {
    if (party.kind != PartyKind::revel) return;
    for (const Plan& plan : duePlans(Event::servantWritesPoem)) {
        if (!isAtHand(plan[6])) continue;
        person& master = who(plan[6]);
        // The servant is looked up anew and not read from the plan, so the plan lapses if the
        // master now has no servant who writes better.
        const int servant = ghostwriterOf(master);
        if (servant == -1 || !aged(master, 10, 25)) continue;
        const int offset = plan.close();
        master.addflag(Flag::partyGhostwriter);
        record(Event::servantWritesPoem + offset, titled(master), party.occasion(), servant);
    }
}

void mayHavePoemWritten(Party& party, person& guest) {
    if (party.kind != PartyKind::revel || !aged(guest, 10, 25) || !chance(0.05F)) return;
    const int servant = ghostwriterOf(guest);
    if (servant == -1) return;
    record(Event::servantWritesPoem, titled(guest), party.occasion(), servant);
    guest.addflag(Flag::partyGhostwriter);
}

void foretoldManners(Party& party) {
    if (party.kind == PartyKind::privateFeast) return;
    for (const Plan& plan : duePlans(Event::mannersJudged)) {
        const int id = plan[6], blunders = plan[10];
        if (!isAtHand(id) || id == party.presider.id || who(id).age() < 16) continue;
        const int offset = plan.close();
        // An awakened guest avoids the foretold blunder. With blunders at 1 the plan is still
        // closed, but both its offset and the blunder are replaced by 0; a guest who is not
        // awakened keeps both.
        const bool knowsBetter = blunders == 1 && isAwakened(who(id));
        judge(party, knowsBetter ? 0 : offset, who(id), knowsBetter ? 0 : blunders);
    }
}

void mayBeJudged(Party& party, person& guest) {
    if (guest.age() < 16 || party.kind == PartyKind::privateFeast || guest.has(Flag::partyFortune) ||
        party.tally.manners > 1)
        return;
    // The true heiress was not raised for such company.
    if (guest.id == Cast::trueHeiress && guest.has(Flag::swapRevealed) && guest.age() <= 16 && chance(0.5F))
        return judge(party, 0, guest, !isAwakened(guest));
    // The heiress comes to this draw as well when her own coin toss above fails. The bool becomes
    // the number of blunders, 1 or 0, and for an awakened guest it is 0 whatever the toss.
    if (chance(0.01F) && !bahu(guest)) judge(party, 0, guest, chance(0.5F) && !isAwakened(guest));
}

void foretoldTalks(Party& party) {
    for (const Plan& plan : duePlans(Event::friendsTalkAtParty)) {
        const auto pair = pairAtHand(plan, 6, 8);
        if (!pair) continue;
        auto& [guest, other] = *pair;
        // The liking may be uneven: the guest needs at least 1 towards the other, who need only
        // bear no grudge.
        if (guest.getloyalty(other.id) >= 1 && other.getloyalty(guest.id) >= 0) talk(party, plan.close(), guest, other);
    }
}

void mayTalk(Party& party, person& guest) {
    const auto isFree = [](const person& p) { return p.age() >= 10 && !p.has(Flag::partyFriendship); };
    if (!isFree(guest) || party.tally.talks > 6) return;
    person* other = firstGuest([&](const person& p) {
        // People in the guest's employ are left out, however well liked, so they are not drawn as
        // the friend in a talk.
        return guest.getloyalty(p.id) >= 1 && !guest.employee.contains(p.id) && isFree(p) && chance(0.1F);
    });
    if (other) talk(party, 0, guest, *other);
}

void foretoldStrangers(Party& party) {
    for (const Plan& plan : duePlans(Event::meetsStranger)) {
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [guest, stranger] = *pair;
        // The guest must still not know the stranger, but the stranger may have formed a mild
        // dislike: -29 passes, -30 does not.
        if (movesInSociety(guest) && guest.getloyalty(stranger.id) == 0 && stranger.getloyalty(guest.id) >= -29)
            meetStranger(party, plan.close(), guest, stranger);
    }
}

void mayMeetStranger(Party& party, person& guest) {
    if (guest.has(Flag::partyStranger) || party.tally.strangers > 6) return;
    if (person* stranger = drawStranger(guest)) meetStranger(party, 0, guest, *stranger);
}

void foretoldIntroductions(Party& party) {
    for (const Plan& plan : duePlans(Event::introducesFriend)) {
        const int newcomer = plan[13];
        const auto pair = pairAtHand(plan, 6, 11);
        // pairAtHand vouches for two of the three people only, so the newcomer's presence has to
        // be tested separately.
        if (!pair || !isAtHand(newcomer)) continue;
        auto& [introducer, guest] = *pair;
        if (!movesInSociety(guest) || isjian(introducer) || guest.getloyalty(newcomer) != 0) continue;
        if (guest.getloyalty(introducer.id) < 30 || introducer.getloyalty(newcomer) < 1) continue;
        const int offset = plan.close();
        ++party.tally.introductions;
        introducer.addflag(Flag::partyIntroduced);
        record(Event::introducesFriend + offset, titled(introducer), party.occasion(), titled(guest), titled(newcomer));
    }
}

void mayBeIntroduced(Party& party, person& guest) {
    if (guest.has(Flag::partyIntroduced) || party.tally.introductions > 4) return;
    const auto wouldGain = [&](const person& p) {
        // The one the party is for is its host's to present, not a guest's "friend".
        return p.id != guest.id && p.id != party.presider.id && movesInSociety(p) && p.job() != Office::palaceMaid &&
               guest.getloyalty(p.id) == 0 && guest.eff > p.eff && p.pos == guest.pos && dns::checklive(p.id);
    };
    for (const int id : dns::partyp) {
        person& introducer = who(id);
        if (introducer.getloyalty(guest.id) < 30 || !movesInSociety(introducer) || !chance(0.1F)) continue;
        person* newcomer = firstOf(atLeast(introducer.loyalty, 1), wouldGain);
        // An introducer without a suitable acquaintance does not end the search; the loop goes on
        // to the next guest. The first success returns, so one call makes at most one
        // introduction.
        if (!newcomer) continue;
        guest.addflag(Flag::partyIntroduced);
        ++party.tally.introductions;
        record(Event::introducesFriend, titled(introducer), party.occasion(), titled(guest), titled(*newcomer));
        return;
    }
}

} // namespace parties
