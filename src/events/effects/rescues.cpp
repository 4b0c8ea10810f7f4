// Rescues, those who falsely claim them, and the truth coming out.
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/memory.h"

namespace effects {
namespace {

/// Someone owes their life to `rescuer`, and knows it.
void oweLife(int rescued, int rescuer) {
    who(rescued).ben = rescuer;
    loyalty(rescued, rescuer, +70);
}

/// The rescued may lose their heart to the rescuer, unless it is the player's already.
void fallForRescuer(int rescued, int rescuer) {
    if (belovedOf(rescued) != player) loveIfSuited(rescued, rescuer, +50);
}

/// Adds the love that the record names at `index`; the argument after it says whether it may displace another.
void loveAsRecorded(const Effect& e, int rescued, int rescuer, int index) {
    addlove(who(rescued), rescuer, e.arg(index), {.lovecover = e.arg(index + 1) == 1});
}

/// Any false belief gives way to the true rescuer.
void learnRescuer(int rescued, int rescuer) {
    who(rescued).fakeben = -1;
    who(rescued).ben = rescuer;
}

/// Nothing about the rescue is in doubt any more.
void endDoubts(int rescued) {
    unmark(rescued, Flag::rescuerUnknown);
    unmark(rescued, Flag::doubtsRescuer);
}

/// The debt is no longer a secret of the rescuer's.
void thankRescuer(int rescued, int rescuer) {
    who(rescuer).didsave.remove(rescued);
    loyalty(rescued, rescuer, +70);
}

/// The deceived turns on the false claimant.
void renounceClaimant(const Effect& e, int rescued, int claimant) {
    e.record(Event::breaksWithFalseRescuer, rescued, claimant);
    adore(rescued, claimant, -100);
}

/// Someone missing is found and rescued.
void foundAndRescued(const Effect& e) {
    const int rescuer = e.arg(3), rescued = e.arg(6), unseen = e.arg(7);
    who(rescued).setLeave(false);
    if (unseen != 0) {
        e.match(Event::rescuedByStranger, titled(rescued), unseen, titled(rescuer));
        return;
    }
    oweLife(rescued, rescuer);
    if (rescuer == player) meet(rescued);
    fallForRescuer(rescued, rescuer);
}

/// The player finds and rescues someone who was lost: the rescued comes home, owes the player a great debt and may come
/// to love her.
void foundAndRescuedWithPlayer(const Effect& e) {
    const int rescued = e.arg(6);
    who(rescued).setLeave(false);
    who(rescued).ben = player;
    gratitude(rescued, +60);
    meet(rescued);
    mayLove(rescued, player, +50);
}

/// Is rescued without learning by whom.
void rescuedByStranger(const Effect& e) {
    const int rescued = e.arg(3), memory = e.arg(4), rescuer = e.arg(6);
    who(rescuer).didsave.push_back(rescued);
    if (memory == 2) mark(rescued, Flag::deceivedWarmly);
    if (memory == 3) mark(rescued, Flag::deceivedInLove);
    const float luck = draw();
    if (luck < 0.1f)
        mark(rescued, Flag::doubtsRescuer);
    else if (luck < 0.2f)
        mark(rescued, Flag::confided);
}

/// The player sees to it that the rescuer is known.
void rescuedByStrangerWithPlayer(const Effect& e) {
    const int rescued = e.arg(3), rescuer = e.arg(6);
    oweLife(rescued, rescuer);
    meet(rescued);
    if (rescuer == player)
        mayLove(rescued, rescuer, +50);
    else
        fallForRescuer(rescued, rescuer);
}

/// The awakened rescuer forestalls a false claim.
void falseClaimForestalled(const Effect& e) {
    const int rescued = e.arg(6);
    unmark(rescued, Flag::doubtsRescuer);
}

/// Someone comes to pass for the rescuer.
void stealsCreditForRescue(const Effect& e) {
    const int claimant = e.arg(3), rescued = e.arg(6);
    unmark(rescued, Flag::doubtsRescuer);
    who(rescued).fakeben = claimant;
}

/// Learns at last who the rescuer was.
void rescuerFoundAtLast(const Effect& e) {
    const int rescued = e.arg(3), rescuer = e.arg(8);
    learnRescuer(rescued, rescuer);
    endDoubts(rescued);
    thankRescuer(rescued, rescuer);
    loveAsRecorded(e, rescued, rescuer, 10);
}

/// The player keeps the two from meeting.
void rescuerFoundAtLastWithPlayer(const Effect& e) {
    const int rescued = e.arg(3);
    if (rescued == player) return;
    meet(rescued);
    loyalty(rescued, player, +3);
}

/// Learns who the true rescuer is, and that another was not.
void trueRescuerRevealed(const Effect& e) {
    const int rescued = e.arg(3), claimant = e.arg(9), reaction = e.arg(12);
    if (reaction == 0) {
        e.record(Event::hatesFalseRescuer, rescued, claimant);
        loyalty(rescued, claimant, -100);
        if (inLove(rescued, claimant)) setlove(who(rescued), claimant, 69);
    } else if (reaction == 1) {
        e.record(Event::coolsToFalseRescuer, claimant, rescued);
        loyalty(rescued, claimant, -50);
        if (loveOf(rescued, claimant) >= 1) love(rescued, claimant, -50);
    } else {
        e.record(Event::forgivesFalseRescuer, claimant, rescued);
    }
    rescuerFoundAtLast(e);
}

/// The player keeps the truth from coming out.
void trueRescuerRevealedWithPlayer(const Effect& e) {
    const int rescued = e.arg(3), rescuer = e.arg(8);
    if (rescuer == player) return;
    meet(rescued);
    loyalty(rescued, player, +3);
}

/// The rescued takes a false claimant for the rescuer.
void believesFalseRescuer(const Effect& e) {
    const int rescued = e.arg(3), claimant = e.arg(8);
    oweLife(rescued, claimant);
    loveAsRecorded(e, rescued, claimant, 9);
}

/// The player exposes the claimant and names the true rescuer.
void believesFalseRescuerWithPlayer(const Effect& e) {
    const int rescued = e.arg(3), claimant = e.arg(8), rescuer = e.arg(12);
    learnRescuer(rescued, rescuer);
    meet(rescued, rescuer);
    endDoubts(rescued);
    thankRescuer(rescued, rescuer);
    loveAsRecorded(e, rescued, rescuer, 9);
    renounceClaimant(e, rescued, claimant);
    if (rescuer != player) {
        if (who(rescuer).blacknum <= 29) {
            e.record(Event::rescuerForgivesPretender, rescuer, claimant, rescued);
        } else {
            // The resentment is told of all three, as the forgiveness is: whom the pretender deceived is part of it.
            e.record(Event::rescuerResentsPretender, rescuer, claimant, rescued);
            loyalty(rescuer, claimant, -30);
            love(rescuer, claimant, -50);
        }
    }
    meet(rescued, claimant);
}

/// Takes the wrong person for the rescuer.
void mistakesRescuer(const Effect& e) {
    const int rescued = e.arg(3);
    unmark(rescued, Flag::rescuerUnknown);
    mark(rescued, Flag::lovedPlayerBefore);
    believesFalseRescuer(e);
}

/// The player clears up the mistake.
void mistakesRescuerWithPlayer(const Effect& e) {
    const int rescued = e.arg(3), rescuer = e.arg(12);
    learnRescuer(rescued, rescuer);
    unmark(rescued, Flag::lovedPlayerBefore);
    unmark(rescued, Flag::disappointedAdmirer);
    endDoubts(rescued);
    meet(rescued, rescuer);
    thankRescuer(rescued, rescuer);
    loveAsRecorded(e, rescued, rescuer, 9);
}

/// The player names the true rescuer; if the officer's heart and hand are free, the two are betrothed.
void creditsFalseRescuerWithPlayer(const Effect& e) {
    const int officer = e.arg(3), claimant = e.arg(8), rescuer = e.arg(12);
    learnRescuer(officer, rescuer);
    endDoubts(officer);
    unmark(officer, Flag::deceivedWarmly);
    unmark(officer, Flag::deceivedInLove);
    thankRescuer(officer, rescuer);
    renounceClaimant(e, officer, claimant);
    loyalty(rescuer, claimant, -50);
    meet(officer, claimant);
    const bool lovesAnother = belovedOf(officer) != -1;
    const int forgottenSelf = who(officer).lostmemoryid;
    if (lovesAnother || dns::checklive1(who(officer).par())) {
        e.record(Event::rescuedAmnesiacIsTaken, officer, rescuer, lovesAnother ? 1 : 0);
        love(rescuer, forgottenSelf, -50);
        e.sicken(rescuer);
        if (dns::checklive(who(rescuer).fa)) loyalty(who(rescuer).fa, officer, -50);
        return;
    }
    // A match is made only between adults; with a minor the truth is told and nothing more.
    if (!bothAdults(officer, rescuer)) return;
    e.record(Event::rescuedAmnesiacFoundAgain, officer, rescuer);
    setlove(who(rescuer), officer, loveOf(rescuer, forgottenSelf));
    setloyalty0(who(rescuer), officer, loyaltyOf(rescuer, forgottenSelf));
    who(rescuer).setPar(-1);
    e.betroth(officer, rescuer, MatchLove::unchanged);
}

/// The rescuer breaks with the officer who has forgotten her.
void rescuerBreaksWithOfficer(const Effect& e) {
    const int rescuer = e.arg(3), officer = e.arg(5);
    const int forgottenSelf = who(officer).lostmemoryid;
    love(rescuer, forgottenSelf, -100);
    loyalty(rescuer, forgottenSelf, -100);
    setloyalty(who(rescuer), officer, -100, /*oncreat=*/true);
    setlove(who(rescuer), officer, -100);
    setloyalty(who(officer), rescuer, -10);
    setlove(who(officer), rescuer, 0);
    who(rescuer).setPar(-1);
    who(rescuer).waitm = 0;
    mark(officer, Flag::metForgottenPartner);
    e.sicken(rescuer);
}

/// Looks after a benefactor who has lost office.
void helpsFallenBenefactor(const Effect& e) {
    const int helper = e.arg(2), benefactor = e.arg(5);
    loyalty(helper, benefactor, +10);
    loveIfSuited(helper, benefactor, +10);
}

/// The player helps as well.
void helpsFallenBenefactorWithPlayer(const Effect& e) {
    const int benefactor = e.arg(5);
    meet(benefactor);
    loyalty(benefactor, player, +3);
}

constexpr Row rows[] = {
    {Event::foundAndRescued, foundAndRescued},
    {withPlayer(Event::foundAndRescued), foundAndRescuedWithPlayer},
    {Event::rescuedByStranger, rescuedByStranger},
    {withPlayer(Event::rescuedByStranger), rescuedByStrangerWithPlayer},
    {awakened(Event::stealsCreditForRescue), falseClaimForestalled},
    {awakened(Event::mistakenForRescuer), falseClaimForestalled},
    {Event::stealsCreditForRescue, stealsCreditForRescue},
    {Event::mistakenForRescuer, stealsCreditForRescue},
    {Event::rescuerFoundAtLast, rescuerFoundAtLast},
    {withPlayer(Event::rescuerFoundAtLast), rescuerFoundAtLastWithPlayer},
    {Event::trueRescuerRevealed, trueRescuerRevealed},
    {withPlayer(Event::trueRescuerRevealed), trueRescuerRevealedWithPlayer},
    {Event::believesFalseRescuer, believesFalseRescuer},
    {Event::creditsFalseRescuer, believesFalseRescuer},
    {withPlayer(Event::believesFalseRescuer), believesFalseRescuerWithPlayer},
    {Event::mistakesRescuer, mistakesRescuer},
    {withPlayer(Event::mistakesRescuer), mistakesRescuerWithPlayer},
    {withPlayer(Event::creditsFalseRescuer), creditsFalseRescuerWithPlayer},
    {Event::rescuerBreaksWithOfficer, rescuerBreaksWithOfficer},
    {Event::helpsFallenBenefactor, helpsFallenBenefactor},
    {withPlayer(Event::helpsFallenBenefactor), helpsFallenBenefactorWithPlayer},
};

} // namespace

Rows rescuesRows() { return rows; }

} // namespace effects
