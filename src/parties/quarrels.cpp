// Taunts, disputes and contests between guests.
#include "parties/incidents.h"

namespace parties {
namespace {

// Takes the first guest in map order whose feeling for the victim is 70 or more and who passes a
// 30 percent roll. As the defender's eff must be strictly above the taunter's, the taunter can
// never be picked.
const person* drawDefender(const IntMap& feelings, int taunter) {
    return firstFeeling(feelings, 70, std::numeric_limits<int>::max(), [=](const person& p) {
        return dns::checklive(p.id) && p.age() >= 10 && isGuest(p.id) && isUnoccupied(p) && chance(0.3F) &&
               p.eff > who(taunter).eff;
    });
}

void replayTaunt(Party& party, const Plan& plan) {
    // Both kinds of taunt keep the defender's id in cell 13: an answered one ends with the
    // defender's title and id in 12 and 13, an unanswered one with a 0 and then the id.
    const int defender = plan[13];
    const auto pair = pairAtHand(plan, 6, 11);
    if (!pair) return;
    auto& [taunter, victim] = *pair;
    // The replay needs a taunter who still dislikes the victim and still stands higher; equal eff
    // is not enough, and the plan then stays open.
    if (taunter.getloyalty(victim.id) >= 0 || taunter.eff <= victim.eff) return;
    const int offset = plan.close();
    ++party.tally.taunts;
    flagEach(Flag::partyQuarrel, taunter, victim);
    // By now the plan is settled, the taunt counted and both persons flagged. An awakened taunter
    // holds back, so nothing is recorded, yet the taunt still uses up a place under the cap.
    if (isAwakened(taunter)) return;
    // An absent defender counts as devotion 0, which fails the test for 70 below before
    // who(defender) is reached there.
    const int devotion = isPresent(defender) ? who(defender).getloyalty(victim.id) : 0;
    // The defender must also prefer the victim to the taunter: with 75 for the victim and 80 for
    // the taunter he stays out of it.
    if (devotion >= 70 && devotion > who(defender).getloyalty(taunter.id) && who(defender).eff > taunter.eff) {
        record(Event::tauntAnswered + offset, titled(taunter), party.occasion(), titled(victim), titled(defender));
    } else if (!isAwakened(victim)) {
        record(Event::tauntsGuest, titled(taunter), party.occasion(), titled(victim), 0, defender);
    }
}

/// The mightier has the last word; failing that, the other's servant may take the blow. `noServant` marks that none does.
void dispute(Party& party, int offset, person& guest, person& rival, int noServant) {
    int outcome = 0, servant = -1;
    if (guest.eff > rival.eff) {
        // A lead of more than 100 gives 2: with 500 against 399 the outcome is 2, but against 400
        // it is 1, or 0 if the rival is female.
        outcome = rival.eff < guest.eff - 100 ? 2 : rival.sex() != Sex::female ? 1 : 0;
    } else {
        // Equal eff lands here too, as the guest must be strictly mightier to have the last word.
        servant = servantOf(rival, /*except=*/guest.id);
        outcome = servant == -1 ? 3 : 4;
    }
    ++party.tally.disputes;
    // Only the guest is flagged, so the rival can still be drawn into another dispute by someone
    // else.
    guest.addflag(Flag::partyDispute);
    record(Event::rivalsQuarrel + offset, titled(guest), party.occasion(), titled(rival), outcome,
           servant == -1 ? noServant : servant);
}

bool isYoungWoman(const person& p) { return p.sex() == Sex::female && aged(p, 16, 32); }

int arms(const person& p) { return p.e(Skill::martialArts); }

/// The outcomes of a contest of rivals; in the last a servant stands in.
constexpr int partAsFriends = 0, partInAnger = 1, servantWins = 2;

/// The servant who can beat a rival whom the master cannot, or -1.
int championOf(const person& guest, const person& rival) {
    // A guest who can at least match the rival needs no champion. With 40 against 60, a servant of
    // 70 is returned, while one of 60 gives -1 because he must be strictly better.
    if (arms(guest) >= arms(rival)) return -1;
    const int servant = servantOf(guest, /*except=*/guest.id);
    return servant != -1 && arms(who(servant)) > arms(rival) ? servant : -1;
}

void foretoldContestOfRivals(Party& party, const Plan& plan) {
    int outcome = plan[13];
    const auto pair = pairAtHand(plan, 6, 11);
    if (!pair) return;
    auto& [guest, rival] = *pair;
    if (!aged(guest, person::adultAge, 26) || !aged(rival, person::adultAge, 26) || isAwakened(guest)) return;
    const int beloved = findlove(guest);
    // The direction of love depends on the beloved. For the player, the rival must love her; for
    // anyone else, it is the beloved who must love the rival. drawRivalInLove makes the same
    // distinction.
    if (!isAdult(beloved) || !(beloved == player ? loves(rival, player) : loves(who(beloved), rival.id))) return;
    int winner = championOf(guest, rival);
    if (winner != -1) {
        outcome = servantWins;
    } else {
        // The servant who won last time is not at hand: the two fight it out themselves.
        if (outcome == servantWins) outcome = partInAnger;
        winner = arms(guest) > arms(rival) ? guest.id : rival.id;
    }
    const int offset = plan.close();
    guest.addflag(Flag::partyRivalry);
    ++party.tally.contests;
    // Only the party's kind is written after the guest, in cell 7. The beloved then takes 8 and 9,
    // the rival 10 and 11, the winner 12 and the outcome 13, which are the cells a replay reads.
    record(Event::rivalsCompete + offset, titled(guest), party.kind, titled(beloved), titled(rival), winner, outcome,
           party.presider.id);
}

/// The challenger wins a tie. Null when the one who would lose remembers it, and declines.
const person* winnerOf(const person& guest, const person& other) {
    const bool loses = arms(guest) < arms(other);
    // With equal skill it is the other who would lose, so it is the other's memory that counts.
    if (isAwakened(loses ? guest : other)) return nullptr;
    return loses ? &other : &guest;
}

void foretoldContestOfPeers(Party& party, const Plan& plan) {
    // The two contestants stand side by side in this record, in cells 5 to 8, so the second id is
    // in 8 and not in 11.
    const auto pair = pairAtHand(plan, 6, 8);
    if (!pair) return;
    auto& [guest, other] = *pair;
    const person* winner = winnerOf(guest, other);
    if (!aged(guest, 16, 26) || !aged(other, 16, 26) || !winner) return;
    const int offset = plan.close();
    guest.addflag(Flag::partyRivalry);
    ++party.tally.contests;
    record(Event::youthsCompete + offset, titled(guest), titled(other), party.kind, winner->id);
}

person* drawRivalInLove(const Party& party, const person& guest, int beloved) {
    const auto isYoungRival = [&](const person& p) {
        return p.id != guest.id && isPresent(p.id) && aged(p, person::adultAge, 25);
    };
    // Searches those whom the beloved loves, with no roll and no cap on contests. The cap and the
    // 30 percent roll below apply only when the player is the beloved.
    if (beloved != player)
        return firstOf(atLeast(who(beloved).love, 70), [&](const person& p) { return p.live && isYoungRival(p); });
    if (party.tally.contests > 6) return nullptr;
    return firstOf(admirersOf(thePlayer()), [&](const person& p) {
        return dns::checklive(p.id) && isYoungRival(p) && !p.has(Flag::partyRivalry) && chance(0.3F);
    });
}

void mayChallengeRival(Party& party, person& guest) {
    const int beloved = findlove(guest);
    if (guest.has(Flag::partyRivalry) || !bothAdults(guest, beloved)) return;
    person* rival = drawRivalInLove(party, guest, beloved);
    if (!rival) return;
    // The outcome set here stands only if a champion is found; otherwise both values are replaced
    // below.
    int winner = championOf(guest, *rival), outcome = servantWins;
    if (winner == -1) {
        winner = arms(guest) < arms(*rival) ? rival->id : guest.id;
        outcome = chance(0.5F) ? partInAnger : partAsFriends;
    }
    // Any winner other than the rival, a servant included, makes the rival the loser. Leaving
    // before the flags are set keeps both free, so the guest may still challenge a peer.
    if (isAwakened(winner == rival->id ? guest : *rival)) return;
    flagEach(Flag::partyRivalry, guest, *rival);
    ++party.tally.contests;
    record(Event::rivalsCompete, titled(guest), party.kind, titled(beloved), titled(*rival), winner, outcome,
           party.presider.id);
}

void mayChallengePeer(Party& party, person& guest) {
    if (guest.has(Flag::partyRivalry) || party.tally.contests > 6 || isjian(guest)) return;
    // The ages may differ by two years at most. mayCompete admits guests of 16 to 25, so a peer
    // can be anywhere from 14 to 27.
    person* peer = firstGuest([&](const person& p) {
        return p.id != guest.id && std::abs(p.age() - guest.age()) < 3 && !p.has(Flag::partyRivalry) && chance(0.1F);
    });
    // Null covers both cases, no peer drawn and a loser who declines, so one check below is
    // enough.
    const person* winner = peer ? winnerOf(guest, *peer) : nullptr;
    if (!winner) return;
    flagEach(Flag::partyRivalry, guest, *peer);
    ++party.tally.contests;
    record(Event::youthsCompete, titled(guest), titled(*peer), party.kind, winner->id);
}

} // namespace

// The test is a plain function pointer, so a caller's lambda must not capture anything; the victim
// is handed to it as an argument instead.
person* drawTaunter(const person& victim, bool (*suits)(const person& enemy, const person& victim)) {
    person* enemy = firstFeeling(victim.reloyalty, std::numeric_limits<int>::min(), -1, [&](const person& p) {
        return dns::checklive(p.id) && isGuest(p.id) && p.age() >= 10 && p.eff > victim.eff && suits(p, victim);
    });
    // There is a single roll for the enemy already chosen, 50 percent for the same sex and 20
    // percent otherwise. If it fails, no second enemy is tried.
    return enemy && chance(enemy->sex() == victim.sex() ? 0.5F : 0.2F) ? enemy : nullptr;
}

void recordTaunt(const Party& party, person& taunter, Titled victim, int defender) {
    if (defender != -1) {
        record(Event::tauntAnswered, titled(taunter), party.occasion(), victim, titled(defender));
    } else {
        record(Event::tauntsGuest, titled(taunter), party.occasion(), victim, 0, 0);
    }
}

void foretoldTaunts(Party& party) {
    for (const int type : {Event::tauntAnswered, Event::tauntsGuest}) {
        for (const Plan& plan : duePlans(type)) replayTaunt(party, plan);
    }
}

void mayBeTaunted(Party& party, person& guest) {
    if (guest.age() < 10 || guest.has(Flag::partyQuarrel) || party.tally.taunts > 4 || isAwakened(guest)) return;
    // An enemy may be up to nine years younger: a guest of 25 can be taunted by someone of 16 but
    // not of 15.
    person* enemy =
        drawTaunter(guest, [](const person& p, const person& victim) { return p.age() > victim.age() - 10; });
    if (!enemy) return;
    // The defender is sought before anything is recorded, as recordTaunt picks the event type by
    // whether this is -1.
    const int defender = dns::resaviour(guest.id, enemy->id, dns::withhid);
    flagEach(Flag::partyQuarrel, guest, *enemy);
    ++party.tally.taunts;
    recordTaunt(party, *enemy, titled(guest), defender);
}

void foretoldBickering(Party& party) {
    for (const Plan& plan : duePlans(Event::peersBicker)) {
        const auto pair = pairAtHand(plan, 6, 8);
        if (!pair) continue;
        auto& [guest, peer] = *pair;
        // Unlike the other quarrels this one needs goodwill, a loyalty of at least 1 from the
        // guest toward the peer.
        if (guest.getloyalty(peer.id) < 1 || isAwakened(guest) || isAwakened(peer)) continue;
        const int offset = plan.close();
        ++party.tally.bickerings;
        flagEach(Flag::partyPeers, guest, peer);
        record(Event::peersBicker + offset, titled(guest), titled(peer), party.occasion());
    }
}

void mayBicker(Party& party, person& guest) {
    if (guest.age() < 10 || guest.has(Flag::partyFriendship) || guest.has(Flag::partyPeers) ||
        party.tally.bickerings > 5)
        return;
    // With a roll of 1 percent for each suitable guest, a hundred of them give a chance of about
    // 63 percent. Someone in the guest's employ is left out.
    person* peer = firstGuest([&](const person& p) {
        return p.id != guest.id && !guest.employee.contains(p.id) && p.age() >= 10 &&
               std::abs(p.age() - guest.age()) < 5 && !p.has(Flag::partyPeers) && chance(0.01F);
    });
    if (!peer) return;
    flagEach(Flag::partyPeers, guest, *peer);
    ++party.tally.bickerings;
    record(Event::peersBicker, titled(guest), titled(*peer), party.occasion());
}

void foretoldDisputes(Party& party) {
    for (const Plan& plan : duePlans(Event::rivalsQuarrel)) {
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [guest, rival] = *pair;
        // The plan is closed as an argument of the call below, hence only when this condition
        // holds.
        if (guest.age() >= 14 && guest.getloyalty(rival.id) < 0 && !isAwakened(rival))
            dispute(party, plan.close(), guest, rival, /*noServant=*/0);
    }
}

void mayDispute(Party& party, person& guest) {
    if (guest.has(Flag::partyDispute) || party.tally.disputes > 9) return;
    // The guest must bear the grudge; what the other feels is not asked. Someone whose master is
    // the guest is passed over.
    person* rival = firstGuest([&](const person& p) {
        return p.sex() == guest.sex() && guest.getloyalty(p.id) < 0 && p.master != guest.id && p.age() >= 14 &&
               chance(0.2F);
    });
    if (rival) dispute(party, 0, guest, *rival, /*noServant=*/-1);
}

namespace {

/// A grudge taken out on a rival's servant needs a crowd of guests, which a private feast lacks. Among mourners it
/// is a servant punished after the rites for a blunder at the funeral.
bool servantMayBeStruckAt(const Party& party) { return party.kind != PartyKind::privateFeast; }

} // namespace

void foretoldServantsStruck(Party& party) {
    // At a private feast the function leaves before any plan is closed, so they all stay open.
    if (!servantMayBeStruckAt(party)) return;
    for (const Plan& plan : duePlans(Event::strikesRivalsServant)) {
        const int onlooker = plan[15];
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [guest, rival] = *pair;
        if (!isYoungWoman(guest) || isjian(guest) || isAwakened(guest)) continue;
        if (rival.getloyalty(guest.id) >= 0 || isjian(rival) || rival.sex() != Sex::female) continue;
        const int servant = servantOf(rival);
        if (!isPresent(servant)) continue;
        const int type = Event::strikesRivalsServant + plan.close();
        // The onlooker from cell 15 must be at hand before who() is asked for him. One who fails
        // either test is not flagged, but his id is written back to the same cell.
        if (isAtHand(onlooker) && checkcanlovewithage(who(onlooker), guest.id)) {
            record(type, titled(guest), party.occasion(), titled(rival), servant, 2, titled(onlooker));
            who(onlooker).addflag(Flag::partyPlot);
        } else {
            record(type, titled(guest), party.occasion(), titled(rival), servant, guest.cha() > 1 ? 0 : 1, 0, onlooker);
        }
        ++party.tally.servantsStruck;
        flagEach(Flag::partyPlot, guest, rival);
    }
}

void mayHaveServantStruck(Party& party, person& guest) {
    if (guest.has(Flag::partyPlot) || party.tally.servantsStruck > 1 || !servantMayBeStruckAt(party)) return;
    if (!isYoungWoman(guest) || !chance(0.1F)) return;
    const int servant = servantOf(guest);
    // isGuest leaves out the player, so she is never the servant here.
    if (!isGuest(servant)) return;
    person* rival = firstGuest([&](const person& p) {
        return guest.getloyalty(p.id) < 0 && !isjian(p) && isYoungWoman(p) && !p.has(Flag::partyPlot) && chance(0.1F);
    });
    if (!rival) return;
    person& onlooker = who(dns::partyp.anyone());
    if (dns::checklive(onlooker.id) && !onlooker.has(Flag::partyPlot) && checkcanlovewithage(onlooker, rival->id)) {
        // The rival is named first and the guest second, with the guest's servant.
        // foretoldServantsStruck reads the same cells back, so its `guest` is the rival of this
        // function and its `rival` the guest.
        record(Event::strikesRivalsServant, titled(*rival), party.occasion(), titled(guest), servant, 2,
               titled(onlooker));
        onlooker.addflag(Flag::partyPlot);
    } else {
        record(Event::strikesRivalsServant, titled(*rival), party.occasion(), titled(guest), servant,
               rival->cha() > 1 ? 1 : 0, 0, 0);
    }
    flagEach(Flag::partyPlot, guest, *rival);
    ++party.tally.servantsStruck;
}

void foretoldContests(Party& party) {
    if (!party.has(Trait::sport)) return;
    // The cap on chance contests does not hold back foretold ones, but each of them is counted
    // toward it.
    for (const Plan& plan : duePlans(Event::rivalsCompete)) foretoldContestOfRivals(party, plan);
    for (const Plan& plan : duePlans(Event::youthsCompete)) foretoldContestOfPeers(party, plan);
}

void mayCompete(Party& party, person& guest) {
    if (!party.has(Trait::sport) || !aged(guest, 16, 25)) return;
    // The order matters: a contest with a rival flags the guest with partyRivalry, and
    // mayChallengePeer then leaves at once.
    mayChallengeRival(party, guest);
    mayChallengePeer(party, guest);
}

} // namespace parties

// Finds who defends `id` against `id1`, or -1. The player comes first, then someone in love with
// the victim, then the protector if the victim is the player, and last a loyal follower.
int dns::resaviour(int id, int id1, bool withhid) {
    using namespace parties;
    const person& victim = who(id);
    if (withhid && id != player && id1 != player && isUnoccupied(thePlayer()) && victim.onstar() >= Star::close)
        return player;
    if (const person* admirer = drawDefender(victim.relove, id1)) return admirer->id;
    if (id == player && checklive(Cast::protector)) {
        const person& protector = who(Cast::protector);
        // The protector needs to be in the capital, not on the guest list, and faces neither a
        // roll nor a comparison of eff.
        if (protector.pos == Place::capital && loves(protector, player) && isUnoccupied(protector)) return protector.id;
    }
    const person* follower = drawDefender(victim.reloyalty, id1);
    return follower ? follower->id : -1;
}
