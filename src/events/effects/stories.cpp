// The steps of the cast's stories. Each sets the story flag that the next step waits for.
#include "characters/kin.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "offices/armies.h"
#include "offices/holders.h"
#include "player/outings.h"
#include "player/story/steps.h"
#include "player/treatment.h"
#include "state/calendar.h"

namespace effects {
namespace {

/// Sets a flag of the story of `hero`, when the record is about that person.
void advance(int id, int hero, std::string_view flag) {
    if (id == hero) storyFlag(flag);
}

/// Falls in love with an entertainer.
void losesHeartToEntertainer(const Effect& e) {
    const int admirer = e.arg(3), entertainer = e.arg(6);
    love(admirer, entertainer, +70);
    if (entertainer == Cast::songstress) advance(admirer, Cast::smittenGuard, StoryMark::guardLostHeart);
}

/// The player distracts the admirer.
void losesHeartToEntertainerWithPlayer(const Effect& e) {
    const int admirer = e.arg(3), entertainer = e.arg(6);
    meet(admirer);
    if (entertainer == Cast::songstress) advance(admirer, Cast::smittenGuard, StoryMark::guardLostHeart);
}

/// Is beaten for debts run up at the music house.
void beatenForDebts(const Effect& e) {
    const int debtor = e.arg(3);
    e.sicken(debtor);
    who(debtor).qingyinfangnum = 0;
    advance(debtor, Cast::smittenGuard, StoryMark::guardBeatenForDebts);
}

/// The player stops the beating.
void beatenForDebtsWithPlayer(const Effect& e) {
    const int debtor = e.arg(3);
    gratitude(debtor, +30);
    meet(debtor);
    advance(debtor, Cast::smittenGuard, StoryMark::guardBeatenForDebts);
}

/// The head of the music house forgives a lover's debts, at a price.
void debtsForgiven(const Effect& e) {
    const int head = e.arg(2), debtor = e.arg(3);
    loyalty(debtor, head, +20);
    who(debtor).qingyinfangnum = 0;
    advance(debtor, Cast::smittenGuard, StoryMark::guardDebtsSettled);
    advance(debtor, Cast::smittenGuard, StoryMark::guardBoughtByMusicHouse);
}

/// The player pays the debts, so that nobody has a hold on the debtor.
void debtsForgivenWithPlayer(const Effect& e) {
    const int debtor = e.arg(3);
    gratitude(debtor, +30);
    meet(debtor);
    if (const int head = dns::rejobp(Office::musicHouseMaster); head != -1) meet(head);
    pay(1000 * who(debtor).qingyinfangnum);
    who(debtor).qingyinfangnum = 0;
    advance(debtor, Cast::smittenGuard, StoryMark::guardDebtsSettled);
}

/// The indebted guard makes an attempt on the ruler.
void guardAttacksRuler(const Effect& e) {
    const int ruler = e.arg(4);
    who(ruler).blacknum = 100;
    e.sicken(ruler);
    storyFlag(StoryMark::guardAttackedRuler);
}

/// The player saves the ruler, and the guard is put to death.
void guardAttacksRulerWithPlayer(const Effect& e) {
    const int guard = e.arg(3), ruler = e.arg(4);
    who(ruler).blacknum = 100;
    ownLoyalty(ruler, player, +60, personal);
    storyFlag(StoryMark::guardAttackedRuler);
    storyFlag(StoryMark::playerSavedRuler);
    loyalty(guard, player, -100);
    loyalty(guard, Cast::songstress, -100);
    prestige(player, +5);
    e.record(Event::putToDeath, titled(guard));
    e.kill(guard);
}

/// The indebted guard dies, and the entertainer he loved follows him.
void guardTakesOwnLife(const Effect& e) {
    const int guard = e.arg(3);
    advance(guard, Cast::smittenGuard, StoryMark::guardsEndCame);
    who(guard).live = false;
    if (dns::checklive(Cast::songstress)) {
        e.record(Event::followsInDeath, titled(Cast::songstress), titled(guard));
        e.kill(Cast::songstress);
    }
    e.kill(guard);
}

/// The player saves the guard.
void guardTakesOwnLifeWithPlayer(const Effect& e) {
    const int guard = e.arg(3);
    advance(guard, Cast::smittenGuard, StoryMark::guardsEndCame);
    ownLoyalty(guard, player, +50, personal);
    meet(guard);
    mayLove(guard, player, +50);
}

/// The commander's elder son leaves his partner for love of the player.
void jiltsForPlayer(const Effect& e) {
    const int son = e.known(3), partner = e.known(7), engaged = e.arg(8);
    e.record(Event::matchEndsInScandal, titled(son), titled(partner), engaged);
    prestige(son, -10);
    prestige(partner, -5);
    if (engaged == 1)
        breakpremarry(who(son), e.number(), /*canregret=*/false, /*showhis=*/false);
    else
        breakmarry(who(son), e.number(), /*canregret=*/false);
    storyFlag(StoryMark::elderSonLeftMatch);
}

/// The hermit takes the informant as his pupil.
void informantFindsMentor(const Effect& e) {
    const int mentor = e.arg(3), pupil = e.arg(5);
    setma(who(pupil), mentor, /*isaddlo0=*/false);
    if (mentor != Cast::spymaster || pupil != Cast::informant) return;
    who(pupil).setJob(Office::none);
    who(pupil).pos = Place::capital;
    storyFlag(StoryMark::informantMetMentor);
    removemaster(who(pupil));
}

/// The player keeps the two apart.
void informantFindsMentorWithPlayer(const Effect& e) {
    const int mentor = e.arg(3), pupil = e.arg(5);
    loyalty(pupil, player, -10, mild);
    if (who(pupil).job() == Office::outcast) storyFlag(StoryMark::informantMetMentor);
    meet(mentor);
}

/// The hermit hands his network of spies to the informant.
void informantInheritsNetwork(const Effect& e) {
    const int pupil = e.arg(5);
    who(pupil).pjob = Office::farForeigner;
}

/// A clan head has a private word with the head of the music house.
void clanHeadVisitsMusicHouse(const Effect& e) {
    const int startsPlot = e.arg(6);
    if (startsPlot == 1) storyFlag(StoryMark::plotAgainstDowagerBegun);
}

/// The player's protector makes his first appearance.
void protectorArrives(const Effect& e) {
    const int protector = e.arg(3);
    mark(protector, Flag::inSeclusion);
}

/// The player greets the protector.
void protectorArrivesWithPlayer(const Effect& e) {
    const int protector = e.arg(3);
    mark(protector, Flag::inSeclusion);
    meetQuietly(protector);
    gratitude(protector, +3);
    if (who(protector).onstar() == Star::beloved) mayLove(protector, player, +3);
}

/// The player looks in on someone at work.
void playerCalls(const Effect& e) {
    const int host = e.arg(3);
    meet(host);
    gratitude(host, +3);
}

/// The player goes along with the protector, and learns of a new place for outings.
void protectorsDayWithPlayer(const Effect& e) {
    const int protector = e.arg(3), pursuit = e.arg(4);
    meetQuietly(protector);
    gratitude(protector, +3);
    if (who(protector).onstar() == Star::close) mayLove(protector, player, +3);
    dns::addlocation(pursuit == 0 || pursuit == 1 ? Outing::lakeside : Outing::tavern);
}

/// A clan's agent wins the heart of the dowager's maid.
void winsDowagersMaid(const Effect& e) {
    const int agent = e.arg(3), maid = e.arg(5);
    warm(maid, agent, +5);
    storyFlag(StoryMark::maidWonBy(agent));
}

/// A maid turns informer against the dowager.
void maidSpiesOnDowager(const Effect& e) {
    const int maid = e.arg(2), dowager = e.arg(3);
    loyalty(maid, dowager, -10);
    storyFlag(StoryMark::dowagerSpiedOn);
}

/// The player has the maid sent out of the palace.
void maidSpiesOnDowagerWithPlayer(const Effect& e) {
    lookUp(e.arg(3));
    const int maid = e.known(2);
    loyalty(maid, player, +12);
    who(maid).setJob(Office::none);
    removemaster(who(maid));
}

/// A maid poisons the Empress Dowager, who falls ill unless a physician of skill is at hand.
void maidPoisonsDowager(const Effect& e) {
    constexpr int difficulty = 8;
    storyFlag(StoryMark::dowagerPoisoned);
    e.match(Event::fallsIll, Office::empressDowager, Cast::dowager, difficulty,
            dns::checkcanuse3003(difficulty, /*checkflag10=*/true), 0);
}

/// The player catches the maid, who is put to death.
void maidPoisonsDowagerWithPlayer(const Effect& e) {
    const int maid = e.arg(2);
    loyalty(maid, player, -100);
    e.punish(maid, Punishment::death);
    loyalty(Cast::dowager, player, +30);
}

/// The dowager's avenger kills one of her betrayers.
void avengerKills(const Effect& e) {
    const int victim = e.arg(5);
    e.record(Event::isKilled, titled(victim), story::Fate::slain);
    e.kill(victim);
    dns::ints.set(StoryMark::avengerLastStruck, dns::time());
}

/// The dowager's avenger goes for the man behind her death.
void avengerStrikesClanHead(const Effect& e) {
    const int avenger = e.arg(3), target = e.arg(5), avengerDies = e.arg(6);
    if (avengerDies != 0) {
        e.kill(avenger);
        e.sicken(target);
    } else {
        e.sicken(avenger);
    }
    dns::ints.set(StoryMark::avengerLastStruck, dns::time());
}

/// The player helps the avenger get away.
void avengerStrikesClanHeadWithPlayer(const Effect& e) {
    const int avenger = e.arg(3), target = e.arg(5), avengerDies = e.arg(6);
    if (avengerDies != 0) e.sicken(target);
    gratitude(avenger, +30);
    dns::ints.set(StoryMark::avengerLastStruck, dns::time());
}

/// An officer is ambushed.
void ambushedOnCampaign(const Effect& e) {
    const int officer = e.arg(3), harm = e.arg(5);
    advance(officer, Cast::marshalSon, StoryMark::marshalSonAmbushed);
    e.wound(officer, harm);
}

/// The player saves the officer.
void ambushedOnCampaignWithPlayer(const Effect& e) {
    const int officer = e.arg(3), harm = e.arg(5), physician = e.arg(6);
    advance(officer, Cast::marshalSon, StoryMark::marshalSonAmbushed);
    meet(officer);
    gratitude(officer, +60);
    prestige(player, +1);
    mayLove(officer, player, +50);
    if (harm != Wound::carriedOff) aftercare(officer, physician);
    cure(officer);
}

/// Someone awakened saves the officer.
void ambushedOnCampaignAwakened(const Effect& e) {
    const int officer = e.arg(3), helper = e.arg(6);
    loyalty(officer, helper, +50);
    prestige(helper, +3);
    advance(officer, Cast::marshalSon, StoryMark::marshalSonAmbushed);
    mayLove(officer, helper, +50);
}

/// The ruler sends a captive to the player's household.
void captiveGivenToPlayer(const Effect& e) {
    const int captive = e.arg(2);
    who(captive).setJob(Office::captive);
    storyFlag(StoryMark::captiveGiven);
    e.record(Event::rulerTurnsToAlchemy, dns::kingid());
    e.match(Event::captiveFlees, captive);
}

/// The wounded captive flees the player's household.
void captiveFlees(const Effect& e) {
    const int captive = e.arg(2);
    who(captive).setJob(Office::merchant);
    e.sicken(captive);
    storyFlag(StoryMark::captiveFled);
    who(captive).setLeave(true);
}

/// The player takes the wounded captive in.
void captiveFleesWithPlayer(const Effect& e) {
    const int captive = e.arg(2);
    meet(captive);
    loyalty(captive, player, +10);
    e.sicken(captive);
    storyFlag(StoryMark::captiveTakenIn);
}

/// The captive the player tended recovers and takes his leave.
void captiveRecovers(const Effect& e) {
    const int captive = e.arg(2);
    who(captive).setJob(Office::merchant);
    cure(captive);
    storyFlag(StoryMark::captiveRecovered);
}

/// At her mentor's the player wins a young man's devotion.
void mentorsGuestMeetsPlayer(const Effect& e) {
    const int admired = e.arg(3), stranger = e.arg(5);
    meet(stranger);
    ownLoyalty(stranger, admired, +100);
    love(stranger, admired, +30);
    storyFlag(StoryMark::mentorsGuestMet);
}

/// The player avoids the meeting.
void mentorsGuestMeetsPlayerWithPlayer(const Effect&) { storyFlag(StoryMark::mentorsGuestMet); }

/// The commander's unacknowledged son betrays the army.
void bastardBetraysArmy(const Effect&) {
    storyFlag(StoryMark::hiddenSonBetrayedArmy);
    storyFlag(StoryMark::hiddenSonsBetrayalSettled);
    ownLoyalty(Cast::youngGeneral, Cast::hiddenSon, -100);
}

/// Where a traitor to the army meets his end.
constexpr int placeOfExecution = 3;

/// The player unmasks the traitor.
void bastardBetraysArmyWithPlayer(const Effect& e) {
    const int traitor = e.arg(3), brother = e.arg(5);
    storyFlag(StoryMark::hiddenSonsBetrayalSettled);
    loyalty(dns::army1id(), player, +60);
    loyalty(dns::army1id(), traitor, -200);
    loyalty(brother, traitor, -200);
    ownLoyalty(traitor, player, -100);
    e.punish(traitor, Punishment::quietDeath, Blame::ruler, placeOfExecution);
}

/// Someone awakened unmasks the traitor.
void bastardBetraysArmyAwakened(const Effect& e) {
    const int traitor = e.arg(3), helper = e.arg(5);
    storyFlag(StoryMark::hiddenSonsBetrayalSettled);
    loyalty(dns::army1id(), traitor, -100);
    ownLoyalty(traitor, helper, -100);
    prestige(helper, +5);
    e.punish(traitor, Punishment::quietDeath, Blame::ruler, placeOfExecution);
}

/// The commander takes a gifted servant into his army.
void servantJoinsArmy(const Effect& e) {
    const int commander = e.arg(3), servant = e.arg(8);
    removemaster(who(servant));
    e.match(Event::movesToOffice, servant, Office::none, Office::secondArmyCaptain);
    loyalty(servant, commander, +100);
    for (const int child : who(commander).cds.items()) loyalty(servant, child, +100);
}

constexpr Row rows[] = {
    {Event::losesHeartToEntertainer, losesHeartToEntertainer},
    {withPlayer(Event::losesHeartToEntertainer), losesHeartToEntertainerWithPlayer},
    {Event::beatenForDebts, beatenForDebts},
    {withPlayer(Event::beatenForDebts), beatenForDebtsWithPlayer},
    {Event::debtsForgiven, debtsForgiven},
    {withPlayer(Event::debtsForgiven), debtsForgivenWithPlayer},
    {Event::guardAttacksRuler, guardAttacksRuler},
    {withPlayer(Event::guardAttacksRuler), guardAttacksRulerWithPlayer},
    {Event::guardTakesOwnLife, guardTakesOwnLife},
    {withPlayer(Event::guardTakesOwnLife), guardTakesOwnLifeWithPlayer},
    {Event::jiltsForPlayer, jiltsForPlayer},
    {Event::informantFindsMentor, informantFindsMentor},
    {withPlayer(Event::informantFindsMentor), informantFindsMentorWithPlayer},
    {Event::informantInheritsNetwork, informantInheritsNetwork},
    {Event::clanHeadVisitsMusicHouse, clanHeadVisitsMusicHouse},
    {Event::protectorArrives, protectorArrives},
    {withPlayer(Event::protectorArrives), protectorArrivesWithPlayer},
    {withPlayer(Event::firstOfficialCallsOnProtector), playerCalls},
    {withPlayer(Event::physicianGathersHerbs), playerCalls},
    {withPlayer(Event::physicianTendsPoor), playerCalls},
    {withPlayer(Event::protectorsDay), protectorsDayWithPlayer},
    {Event::winsDowagersMaid, winsDowagersMaid},
    {Event::maidSpiesOnDowager, maidSpiesOnDowager},
    {withPlayer(Event::maidSpiesOnDowager), maidSpiesOnDowagerWithPlayer},
    {Event::maidPoisonsDowager, maidPoisonsDowager},
    {withPlayer(Event::maidPoisonsDowager), maidPoisonsDowagerWithPlayer},
    {Event::avengerKills, avengerKills},
    {Event::avengerStrikesClanHead, avengerStrikesClanHead},
    {withPlayer(Event::avengerStrikesClanHead), avengerStrikesClanHeadWithPlayer},
    {Event::ambushedOnCampaign, ambushedOnCampaign},
    {withPlayer(Event::ambushedOnCampaign), ambushedOnCampaignWithPlayer},
    {awakened(Event::ambushedOnCampaign), ambushedOnCampaignAwakened},
    {Event::captiveGivenToPlayer, captiveGivenToPlayer},
    {Event::captiveFlees, captiveFlees},
    {withPlayer(Event::captiveFlees), captiveFleesWithPlayer},
    {Event::captiveRecovers, captiveRecovers},
    {Event::mentorsGuestMeetsPlayer, mentorsGuestMeetsPlayer},
    {withPlayer(Event::mentorsGuestMeetsPlayer), mentorsGuestMeetsPlayerWithPlayer},
    {Event::bastardBetraysArmy, bastardBetraysArmy},
    {withPlayer(Event::bastardBetraysArmy), bastardBetraysArmyWithPlayer},
    {awakened(Event::bastardBetraysArmy), bastardBetraysArmyAwakened},
    {Event::servantJoinsArmy, servantJoinsArmy},
};

} // namespace

Rows storiesRows() { return rows; }

} // namespace effects
