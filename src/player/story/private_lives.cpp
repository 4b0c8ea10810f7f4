// The storylines that move with a character's daily update: matches, careers, illnesses, lost identities and the plots
// inside the palace. Most steps set no flag of their own; the effect of the event they record moves the story on.
#include "player/story/storylines.h"

#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/status.h"
#include "families/heads.h"
#include "families/kin_circles.h"
#include "families/recognition.h"
#include "offices/holders.h"
#include "player/story/steps.h"

namespace story {
namespace {

// The commander's house

bool isEligible(int id) { return dns::checklive(id) && canmarry(who(id), /*withage=*/false) && !isjian(who(id)); }

/// The commander betroths his elder son to a daughter of the chancellor's clan, unless the son knows better.
bool commanderArrangesMatch(person& commander) {
    if (!dns::aftertime(3, 6) || !isEligible(Cast::elderSon) || !isEligible(Cast::chancellorDaughter)) return false;
    if (dns::flags[StoryMark::elderSonMatchTried]) return false;
    // An awakened son refuses, and both flags are set by hand. elderSonMatchTried closes this
    // step. elderSonLeftMatch is the mark that rivalImpeachesChancellor waits for in the morning
    // chain, so a refusal opens the early impeachment just as a broken match does.
    if (who(Cast::elderSon).has(Tag::awakened)) {
        dns::flags.set(StoryMark::elderSonLeftMatch, true);
        dns::flags.set(StoryMark::elderSonMatchTried, true);
        record(Event::awakenedRefusesMatch, titled(commander), titled(Cast::elderSon));
        return true;
    }
    const int chancellor = dns::wangboss();
    return unfold(Event::matchArranged, titled(commander), titled(chancellor), Cast::elderSon,
                  Cast::chancellorDaughter);
}

// Hands the present job and the new one to the event and leaves p.job() untouched here. Callers
// test the job again on their next run, so a promotion counts once the job itself has changed.
bool takePost(const person& p, int post) { return unfold(Event::movesToOffice, p.id, p.job(), post); }

// Life is checked before who() looks the person up, since fa can be -1, as hiddenSonClaimsFather
// shows.
bool fatherCommands(const person& p, int command) { return dns::checklive1(p.fa) && who(p.fa).job() == command; }

// Climbs at most one rung per call. The father's command matters for the first rung alone; the
// later two go by age and exact job. A captain aged 23 is put forward for colonel first, although
// he is old enough for general, and for general on a later call once he holds the colonel's post.
bool marshalsSonRises(person& son) {
    if (son.age() >= 16 && !isgen(son) && fatherCommands(son, Office::firstArmyCommander)) {
        return takePost(son, Office::firstArmyCaptain);
    }
    if (son.age() >= 18 && son.job() == Office::firstArmyCaptain) return takePost(son, Office::firstArmyColonel);
    if (son.age() >= 22 && son.job() == Office::firstArmyColonel) return takePost(son, Office::firstArmyGeneral);
    return false;
}

// Membership of the second army, whatever the rank, ends this step, so a son who has risen above
// captain is not put back to that post.
bool youngerSonEnlists(person& son) {
    if (son.age() < 16 || isinarmy(son, Army::second) || !fatherCommands(son, Office::secondArmyCommander))
        return false;
    return takePost(son, Office::secondArmyCaptain);
}

// Being awakened is not enough: loyalty to the hidden son must also be below 0, so a value of
// exactly 0 raises no objection. It takes an id so that it can serve as the predicate for the
// household search below.
bool remembersBetrayal(int id) {
    return dns::checklive(id) && who(id).has(Tag::awakened) && who(id).getloyalty(Cast::hiddenSon) < 0;
}

/// The unacknowledged son comes to his father's gate; anyone there who remembers what he did turns him away.
bool hiddenSonClaimsFather(person& son) {
    // Both rfa and fa must still be -1. The two refusals below write rfa, which keeps a rejected
    // claim from being made again on the next update.
    if (!dns::aftertime(8, 4) || son.rfa != -1 || son.fa != -1) return false;
    if (!dns::checklive(Cast::commander) || who(Cast::commander).pos != Place::capital) return false;
    person& father = who(Cast::commander);
    // The partner comes first and the children after, so the partner is named as objector when
    // several remember. The father is left out because his own refusal is a different event with a
    // loyalty cost.
    Ints household{father.par()};
    household.append(father.cds);
    if (const auto objector = std::ranges::find_if(household, remembersBetrayal); objector != household.end()) {
        record(Event::claimBlockedByAwakened, titled(son), titled(father), titled(*objector));
        // fa stays as it was, and hiddenSonEnlists requires it to be the commander, so a son
        // turned away here does not go on to join the army by that step.
        son.rfa = father.id;
        return true;
    }
    // Reached when nobody else in the household objected. Unlike the refusal above, this one also
    // moves loyalty by -30.
    if (remembersBetrayal(father.id)) {
        record(Event::awakenedFatherRefuses, titled(son), titled(father), 0);
        son.rfa = father.id;
        addlo(son, father.id, -30);
        return true;
    }
    // An awakened father who gets this far has loyalty of 0 or more to the son, since a lower
    // value would have ended in the refusal above. The event then receives 3 instead of 0.
    return unfold(Event::findsBirthFather, titled(son), titled(father), father.has(Tag::awakened) ? 3 : 0);
}

// Depends on the claim having been accepted, which shows as fa being the commander. The army check
// ends the step once he has joined.
bool hiddenSonEnlists(person& son) {
    if (!dns::aftertime(9, 1) || !dns::checklive(Cast::commander) || son.fa != Cast::commander ||
        isinarmy(son, Army::second))
        return false;
    return takePost(son, Office::secondArmyCaptain);
}

// Deaths foretold

/// A character sickens from the first date gate on, and dies of it from the second.
template <int sickYear, int sickMonth, int deathYear, int deathMonth>
bool declines(person& patient) {
    constexpr int wastingSickness = 6;
    // The sick tag picks the stage, not the date. With declines<4, 8, 5, 1> the illness may begin
    // once aftertime(4, 8) holds and death may follow once aftertime(5, 1) holds. A patient still
    // healthy past the second gate falls ill first and can die on a later call; one already sick
    // from another cause skips the onset.
    if (!patient.has(Tag::sick)) {
        return dns::aftertime(sickYear, sickMonth) &&
               unfold(Event::fallsIll, titled(patient), wastingSickness, /*physician=*/0, /*fated=*/1);
    }
    return dns::aftertime(deathYear, deathMonth) && unfold(Event::diesOfIllness, titled(patient), 0, /*physician=*/-1);
}

// The captive

/// The captive is handed to the player and, if she tends him, recovers. He has no other story.
bool captiveIsTended(person& captive) {
    // The handover needs loyalty to the player of 49 or less and a captive who is not awakened.
    // Otherwise control drops to the next test, which returns true while he has not been taken in.
    if (dns::aftertime(4, 11) && !dns::flags[StoryMark::captiveGiven] && captive.getloyalty(Cast::player) <= 49 &&
        !captive.has(Tag::awakened)) {
        return unfold(Event::captiveGivenToPlayer, captive.id);
    }
    if (!dns::flags[StoryMark::captiveTakenIn] || dns::flags[StoryMark::captiveRecovered]) return true;
    // The attendant's discovery and the recovery share one branch, so they fall on separate calls,
    // discovery first. If she is dead the recovery does not wait for her. Her flag is set here to
    // keep the scene from repeating.
    if (dns::checklive(Cast::attendant) && !dns::flags[StoryMark::attendantSawCaptive]) {
        record(Event::seesPlayerWithAnother, titled(Cast::attendant), titled(captive));
        dns::flags.set(StoryMark::attendantSawCaptive, true);
    } else if (dns::aftertime(5, 5)) {
        record(Event::captiveRecovers, captive.id);
    }
    // True is returned even on a day when nothing was recorded, so the caller sees him as dealt
    // with.
    return true;
}

// The swapped children

bool isInCapital(int id) { return isPresent(id) && who(id).pos == Place::capital; }

/// A parent of the great house notices the likeness of the child it lost.
bool heiressIsNoticed(person& child) {
    if (!dns::aftertime(4, 6) || child.has(Flag::staysYouthful) || child.has(Flag::swapRevealed)) return false;
    if (dns::flags[StoryMark::trueHeiressSought]) return false;
    // The father is preferred and the mother is the fallback. The fallback is taken without a
    // test, so the next line checks whichever was chosen and covers the case where neither is in
    // the capital.
    const int parent = isInCapital(Cast::heiressFather) ? Cast::heiressFather : Cast::heiressMother;
    if (!isInCapital(parent)) return false;
    const Flag swap = child.has(Flag::swappedByMistake) ? Flag::swappedByMistake : Flag::swappedByDesign;
    Ints event = eventList(Event::suspectsSwappedChild, titled(parent), /*party=*/-1, 0, 0, titled(child),
                           titled(child.changeid), static_cast<int>(swap));
    // Without an awakened party the event goes through checkhistory as built. Otherwise its type
    // is swapped for an awakened variant and it is added directly.
    if (!child.has(Tag::awakened) && !who(parent).has(Tag::awakened)) {
        dns::checkhistory(event);
        return true;
    }
    // The first element holds the event type. If both child and parent are awakened, the child's
    // variant wins.
    event[0] = child.has(Tag::awakened) ? awakened(event[0]) : awakenedOther(event[0]);
    dns::addhistory(event);
    return true;
}

// Open to whoever has the true heiress as lookinto. The swapRevealed flag ends this route and
// heiressIsNoticed alike, so a swap that is already out is not uncovered again.
bool inquirerUncoversSwap(person& inquirer) {
    if (inquirer.lookinto != Cast::trueHeiress) return false;
    person& child = who(Cast::trueHeiress);
    if (child.has(Flag::swapRevealed) || !dns::aftertime(4, 9)) return false;
    return unfold(Event::swapUncovered, titled(inquirer), titled(child), titled(child.changeid),
                  static_cast<int>(Flag::swappedByMistake));
}

// The plot against the dowager

/// The maid whom a clan's agent is courting, or null. He gives her up when she leaves the palace or the dowager dies.
person* courtedMaid(person& agent, int (*clanHead)()) {
    // The -1 test must come first, because who() is then called on the target to read the job.
    if (agent.target != -1 && (!dns::checklive(Cast::dowager) || who(agent.target).job() != Office::palaceMaid)) {
        agent.target = -1;
    }
    if (!dns::checklive(agent.target) || !bothAdults(agent, agent.target)) return nullptr;
    person& maid = who(agent.target);
    // The maid's feeling need only differ from 0, so even a negative value counts. The agent must
    // not have turned on his clan: loyalty of -29 to its head still passes, -30 gives null. The
    // head is passed as a function, so each agent is measured against whoever leads his own clan
    // now.
    return maid.getloyalty(agent.id) != 0 && agent.getloyalty(clanHead()) >= -29 ? &maid : nullptr;
}

// Letters are possible from day 20 of the month on.
bool writesLateInMonth(person& agent, person& maid) {
    return dns::eday >= 20 && unfold(Event::writesLoveLetter, titled(agent), titled(maid));
}

// Letters fill the time before the date gate and resume once the maid is marked as won. Winning
// her here needs the date and courtedMaid's conditions, with no minimum of love, unlike the
// chancellor's agent.
bool marquissAgentCourtsMaid(person& agent) {
    person* maid = courtedMaid(agent, dns::xiaoboss);
    if (!maid) return false;
    if (agent.has(Tag::awakened)) {
        agent.addtag(Tag::sick, record(Event::awakenedFeignsIllness, titled(agent), titled(*maid)));
        changeLoyalty(dns::xiaoboss(), agent.id, -50);
        // Clearing the target makes courtedMaid return null next time, so the feigned illness is
        // not recorded again for this courtship. The maid's pointer was last needed in the event
        // above.
        agent.target = -1;
        return true;
    }
    if (dns::aftertime(9, 11) && !dns::flags[StoryMark::maidWonBy(Cast::firstMaidLover)])
        return unfold(Event::winsDowagersMaid, titled(agent), titled(*maid));
    return writesLateInMonth(agent, *maid);
}

// Past the date gate the maid must also love him at 70 or more. At 69 he goes on writing letters
// and the win waits.
bool chancellorsAgentCourtsMaid(person& agent) {
    person* maid = courtedMaid(agent, dns::wangboss);
    if (!maid) return false;
    if (dns::aftertime(9, 10) && !dns::flags[StoryMark::maidWonBy(Cast::secondMaidLover)] &&
        maid->getlove(agent.id) >= 70) {
        return unfold(Event::winsDowagersMaid, titled(agent), titled(*maid));
    }
    return writesLateInMonth(agent, *maid);
}

// Both maids' steps ask this before they touch the dowager, so later lookups of her find a living
// person.
bool servesDowager(const person& maid) { return maid.job() == Office::palaceMaid && dns::checklive(Cast::dowager); }

/// The first maid spies for her lover, and in the end poisons for him.
bool firstMaidBetraysDowager(person& maid) {
    if (maid.has(Tag::awakened) || !servesDowager(maid) || !dns::flags[StoryMark::maidWonBy(Cast::firstMaidLover)])
        return false;
    // Spying and poisoning are separate stages on separate calls. While dowagerSpiedOn is unset
    // the method returns here, whatever the outcome, and the poisoning below is out of reach.
    if (!dns::flags[StoryMark::dowagerSpiedOn])
        return dns::aftertime(10, 1) && unfold(Event::maidSpiesOnDowager, maid.id, Cast::dowager);
    // A dowager who is already sick delays the poisoning rather than cancelling it: the test is
    // made afresh on every call. The lover must then be alive and loved at 70 or more.
    if (!dns::aftertime(10, 2) || who(Cast::dowager).has(Tag::sick)) return false;
    if (!dns::checklive(Cast::firstMaidLover) || maid.getlove(Cast::firstMaidLover) < 70) return false;
    return unfold(Event::maidPoisonsDowager, maid.id, Cast::dowager);
}

// Shares dowagerSpiedOn with the first maid, so whoever spies first closes that stage for the
// other. If this maid is first, the first maid goes straight to the conditions for poisoning.
bool secondMaidSpies(person& maid) {
    if (!dns::flags[StoryMark::maidWonBy(Cast::secondMaidLover)] || dns::flags[StoryMark::dowagerSpiedOn] ||
        !servesDowager(maid))
        return false;
    return unfold(Event::maidSpiesOnDowager, maid.id, Cast::dowager);
}

// The guard and the entertainer

bool guardFallsInLove(person& guard) {
    if (dns::flags[StoryMark::guardLostHeart] || !dns::aftertime(3, 3) || guard.has(Tag::awakened)) return false;
    if (!dns::checklive(Cast::songstress) || !bothAdults(guard, Cast::songstress)) return false;
    person& songstress = who(Cast::songstress);
    // They must be in the same place, and his love must still be below 70. From 70 on
    // hauntsMusicHouse takes over with the same threshold.
    if (songstress.pos != guard.pos || !isjian(songstress, /*onlysinger=*/true) || guard.getlove(songstress.id) >= 70) {
        return false;
    }
    return unfold(Event::losesHeartToEntertainer, titled(guard), /*occasion=*/1, titled(songstress));
}

bool hauntsMusicHouse(const person& guard) {
    if (guard.getlove(Cast::songstress) < 70 || guard.has(Tag::awakened) || !bothAdults(guard, Cast::songstress))
        return false;
    if (guard.pos != Place::capital || guard.job() != Office::palaceGuard || !dns::checklive(Cast::songstress))
        return false;
    return isqingyinfang(who(Cast::songstress)) && who(Cast::songstress).pos == Place::capital;
}

/// Five evenings at the music house, and he is beaten for what he owes.
bool guardRunsUpDebts(person& guard) {
    // Once he has been beaten this step returns false, which leaves him to guardPaysThePrice.
    if (dns::flags[StoryMark::guardBeatenForDebts]) return false;
    // The fifth evening makes him ruined: at a count of 4 he may still visit again, at 5 he is
    // beaten. A ruined guard skips the hauntsMusicHouse test, so the beating comes even if his
    // love has cooled or he has left his post.
    const bool ruined = guard.qingyinfangnum > 4;
    if (!ruined && !hauntsMusicHouse(guard)) return false;
    // Outside the evening nothing is recorded, yet true is returned, so he counts as occupied for
    // that part of the day.
    if (dns::etime != DayPart::evening) return true;
    return ruined ? unfold(Event::beatenForDebts, titled(guard))
                  : unfold(Event::eveningAtMusicHouse, titled(guard), titled(Cast::songstress));
}

/// His debts are forgiven; the price is an attempt on the ruler, which he does not outlive.
bool guardPaysThePrice(person& guard) {
    // The flags lead through three stages: debts forgiven, the attack, and his end. Without a
    // keeper of the music house the first stage passes on to the tests below instead of returning.
    if (dns::flags[StoryMark::guardBeatenForDebts] && !dns::flags[StoryMark::guardDebtsSettled] && isAdult(guard)) {
        const int keeper = dns::rejobp(Office::musicHouseMaster);
        if (keeper != -1) return unfold(Event::debtsForgiven, keeper, guard.id);
    }
    if (dns::flags[StoryMark::guardBoughtByMusicHouse] && !dns::flags[StoryMark::guardAttackedRuler] &&
        dns::aftertime(3, 11) && guard.job() == Office::palaceGuard && isPresent(dns::kingid())) {
        return unfold(Event::guardAttacksRuler, titled(guard), dns::kingid());
    }
    if (!dns::flags[StoryMark::guardAttackedRuler] || dns::flags[StoryMark::guardsEndCame]) return false;
    // An awakened guard survives the attempt. No event is recorded for him, so the closing flag
    // has to be set by hand to end the story.
    if (!guard.has(Tag::awakened)) return unfold(Event::guardTakesOwnLife, titled(guard));
    dns::flags.set(StoryMark::guardsEndCame, true);
    return true;
}

// The informant

bool informantIsTrained(person& youth) {
    if (youth.age() < 16 || !isPresent(Cast::spymaster)) return false;
    person& mentor = who(Cast::spymaster);
    // First stage: the youth has no mentor yet, is not the player's own, and the spymaster's
    // loyalty to him is at least 0. The second stage below needs ma to be the spymaster's id, so
    // the network cannot pass on before the meeting has taken effect.
    if ((isjian(youth) || youth.job() == Office::none) && youth.master != Cast::player &&
        mentor.getloyalty(youth.id) >= 0 && youth.ma == -1) {
        return unfold(Event::informantFindsMentor, titled(mentor), titled(youth));
    }
    if (youth.ma != mentor.id || youth.pjob == Office::farForeigner) return false;
    record(Event::informantInheritsNetwork, titled(mentor), titled(youth));
    return true;
}

// The lost officer

bool marshalsSonIsAmbushed(person& son) {
    if (!dns::aftertime(9, 2) || son.has(Flag::fateUnknown) || son.has(Tag::awakened) ||
        dns::flags[StoryMark::marshalSonAmbushed])
        return false;
    // A result other than -1 names a helper, and the ambush is then recorded in its awakened
    // variant. With -1 it unfolds in the ordinary way.
    const int helper = dns::gettag22fami(son.id, 2);
    if (helper == -1) return unfold(Event::ambushedOnCampaign, titled(son), /*setting=*/0, /*harm=*/5, helper);
    record(awakened(Event::ambushedOnCampaign), titled(son), /*setting=*/0, /*harm=*/5, helper);
    return true;
}

/// The woman who saved him gives up on a man who no longer knows her.
bool rescuerGivesHimUp(person& son) {
    if (!dns::aftertime(11, 5) || !isPresent(Cast::trueRescuer)) return false;
    person& rescuer = who(Cast::trueRescuer);
    if (rescuer.has(Flag::lovedPlayerBefore) || son.has(Flag::metForgottenPartner) || !son.has(Flag::foundAtParty))
        return false;
    // Her loyalty is read towards beforlostmemoryid, not towards the id of the man before her, and
    // must be above 0.
    return rescuer.getloyalty(son.beforlostmemoryid) > 0 &&
           unfold(Event::rescuerBreaksWithOfficer, titled(rescuer), titled(son));
}

/// A relative recognises the stranger that the marshal's son has become.
bool lostOfficerIsRecognised(person& stranger) {
    // The stranger carries an id of his own, so this step stands in the chain under anyone and
    // finds him by the id he had before.
    if (stranger.beforlostmemoryid != Cast::marshalSon) return false;
    if (!dns::aftertime(10, 2) || stranger.has(Flag::formerSelfFound)) return false;
    // The first relative to pass every test is the one who recognises him, so the order of the
    // family list decides. A relative needs to be in the same place, at least 10 years old,
    // unscarred, and loyal to the lost son at 40 or more.
    for (const int id : dns::getfamiold(Cast::marshalSon, /*eney=*/false, /*withpar=*/true)) {
        if (id == Cast::marshalSon || !isPresent(id)) continue;
        person& relative = who(id);
        if (relative.pos != stranger.pos || relative.getloyalty(Cast::marshalSon) < 40) continue;
        if (relative.age() < 10 || relative.has(Tag::scarred)) continue;
        return unfold(Event::recognisesMissingKin, titled(relative), /*occasion=*/-1, 0, 0, titled(stranger),
                      titled(Cast::marshalSon), /*memory=*/2, stranger.par(), /*kind=*/1);
    }
    return false;
}

/// The friend in whom the rescuer confided sets out to take her place.
bool rescuerIsSupplanted(person& rescuer) {
    // The partner must exist before who() is called on the next line.
    if (!dns::aftertime(10, 2) || rescuer.par() == -1) return false;
    const person& rescued = who(rescuer.par());
    if (!rescued.leave() || !rescuer.has(Flag::confided) || rescued.fakeben != -1) return false;
    if (!dns::checklive(Cast::falseRescuer) || who(Cast::falseRescuer).pos != rescuer.pos) return false;
    // An awakened rescuer changes the type of the event, not its persons; both variants are
    // recorded with the same arguments.
    const int type = rescuer.has(Tag::awakened) ? awakened(Event::stealsCreditForRescue) : Event::stealsCreditForRescue;
    record(type, titled(Cast::falseRescuer), titled(rescuer), rescued.id);
    return true;
}

// Anyone

/// Whoever loves the player without reserve tries to leave their partner, if she outweighs the partner's family.
bool leavesPartnerForPlayer(person& self) {
    if (self.getlove(Cast::player) != 100 || !isPresent(self.par()) || !bothAdults(self, Cast::player)) return false;
    person& partner = who(self.par());
    // A ruler, the player or a child under 16 is not left this way, nor is a match whose waitm
    // equals the present time.
    if (partner.id == dns::kingid() || partner.isPlayer() || partner.age() < 16 || dns::time() == self.waitm)
        return false;
    person& head = who(dns::getboss(partner.id));
    // Standing must be strictly greater: with equal eff the attempt is not made. It is compared
    // with the head of the partner's family, not with the partner.
    if (thePlayer().eff <= head.eff) return false;
    const bool engaged = self.waitm > 0;
    // This couple has an event of its own, which names no family head. Every other pair goes on to
    // the general one, where a partner's love of 51 or more passes 2 instead of 0.
    if (self.id == Cast::elderSon && partner.id == Cast::chancellorDaughter) {
        return unfold(Event::jiltsForPlayer, titled(self), titled(Cast::player), titled(partner), engaged);
    }
    return unfold(Event::seeksToLeaveForBeloved, titled(self), titled(Cast::player), titled(partner), titled(head),
                  engaged, partner.getlove(self.id) >= 51 ? 2 : 0);
}

// Steps for the same person stand in story order: the hidden son claims his father before he
// enlists, and the guard falls in love, runs up debts and then pays. Keep that order when adding
// steps. The numbers given to declines are year and month of onset, then of death.
constexpr CastStep dailyChain[] = {
    {Cast::commander, commanderArrangesMatch},
    {Cast::marshalSon, marshalsSonRises},
    {Cast::youngGeneral, youngerSonEnlists},
    {Cast::hiddenSon, hiddenSonClaimsFather},
    {Cast::hiddenSon, hiddenSonEnlists},
    {Cast::firstElder, declines<4, 8, 5, 1>},
    {Cast::secondElder, declines<7, 1, 7, 5>},
    {Cast::chancellorKinsman, declines<8, 11, 9, 1>},
    {Cast::captive, captiveIsTended},
    {Cast::trueHeiress, heiressIsNoticed},
    {anyone, inquirerUncoversSwap},
    {Cast::firstMaidLover, marquissAgentCourtsMaid},
    {Cast::firstMaid, firstMaidBetraysDowager},
    {Cast::secondMaidLover, chancellorsAgentCourtsMaid},
    {Cast::secondMaid, secondMaidSpies},
    {Cast::smittenGuard, guardFallsInLove},
    {Cast::smittenGuard, guardRunsUpDebts},
    {Cast::smittenGuard, guardPaysThePrice},
    {Cast::informant, informantIsTrained},
    {Cast::spymaster, declines<7, 5, 7, 11>},
    {Cast::marshalSon, marshalsSonIsAmbushed},
    {Cast::marshalSon, rescuerGivesHimUp},
    {anyone, lostOfficerIsRecognised},
    {Cast::trueRescuer, rescuerIsSupplanted},
    {anyone, leavesPartnerForPlayer},
};

} // namespace
} // namespace story

// Unlike checkwar, this makes no exception for the ruler, who runs through the same chain as
// everyone else.
void checkwar1(person& self) { story::runChain(story::dailyChain, self); }
