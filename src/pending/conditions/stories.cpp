// When the past life's events come again: the storylines of the cast.
#include "families/heads.h"
#include "offices/armies.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether one of the dowager's maids has lost her heart to the agent who was set on her.
bool maidIsWon(int maid, int agent) {
    return live(maid, agent, Cast::dowager) && job(maid) == Office::palaceMaid && inLove(maid, agent) &&
           story(StoryMark::maidWonBy(agent));
}

/// Whether the dowager has died by the plot, so that there is something to avenge.
bool dowagerWasMurdered() { return !live(Cast::dowager) && story(StoryMark::dowagerPoisoned); }

/// The indebted guard makes an attempt on the ruler.
void guardAttacksRuler(Plan& plan) {
    const int guard = plan[6], sovereign = plan[7];
    if (!story(StoryMark::guardBoughtByMusicHouse) || story(StoryMark::guardAttackedRuler) || !live(guard, sovereign) ||
        !atHome(guard, sovereign) || job(guard) != Office::palaceGuard)
        return plan.cancel();
    plan.end();
}

/// The indebted guard dies, and the entertainer he loved follows him.
void guardTakesOwnLife(Plan& plan) {
    const int guard = plan[6];
    if (guard == Cast::smittenGuard && (story(StoryMark::guardsEndCame) || !story(StoryMark::guardAttackedRuler)))
        return plan.cancel();
    if (!live(guard) || awake(guard)) return plan.cancel();
    plan.end();
}

/// The hermit takes the informant as his pupil.
void informantFindsMentor(Plan& plan) {
    const int mentor = plan[6], pupil = plan[8];
    if (live(mentor) && loyalty(mentor, player) <= 99) plan.block();
    if (!live(mentor, pupil) || loyalty(mentor, pupil) < 0) return plan.cancel();
    if (mentor == Cast::spymaster && pupil == Cast::informant &&
        (job(mentor) != Office::outcast || story(StoryMark::informantMetMentor)))
        return plan.cancel();
    plan.end();
}

/// The hermit hands his network of spies to the informant.
void informantInheritsNetwork(Plan& plan) {
    const int mentor = plan[6], pupil = plan[8];
    plan.block();
    if (!live(mentor, pupil) || mentorOf(pupil) != mentor || who(pupil).pjob == Office::farForeigner)
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// The informant studies by himself.
void informantStudiesAlone(Plan& plan) {
    const int informant = plan[6];
    plan.block();
    if (!live(informant) || mentorOf(informant) != Cast::spymaster || age(informant) > 20) return plan.cancel();
    plan.endWithoutPlayer();
}

/// A clan head has a private word with the head of the music house.
void clanHeadVisitsMusicHouse(Plan& plan) {
    const int startsPlot = plan[9];
    plan.block();
    if (startsPlot != 1) return;
    const int host = dns::rejobp(Office::musicHouseMaster);
    if (story(StoryMark::plotAgainstDowagerBegun) || !live(Cast::dowager)) return plan.cancel();
    const int clanHead = dns::xiaoboss();
    if (!live(clanHead, host) || !isMighty(clanHead)) return plan.cancel();
    plan.carry(6, clanHead);
    plan.carry(8, host);
    plan.endWithoutPlayer();
}

/// The player's protector shows himself in town, as he does once a month.
void protectorArrives(Plan& plan) {
    const int protector = plan[6];
    if (!live(protector) || (plan.due() && has(protector, Flag::inSeclusion))) return plan.cancel();
    plan.end();
}

/// The mightiest official calls on the protector.
void firstOfficialCallsOnProtector(Plan& plan) {
    const int official = plan[6], protector = plan[8];
    if (!live(protector, official) || official != mightiest() || awake(official)) return plan.cancel();
    plan.end();
}

/// A clan's agent wins the heart of the dowager's maid.
void winsDowagersMaid(Plan& plan) {
    const int agent = plan[6], maid = plan[8];
    plan.block();
    if (!live(agent, maid) || who(agent).target != maid || job(maid) != Office::palaceMaid ||
        story(StoryMark::maidWonBy(agent)) || !inLove(maid, agent))
        return plan.cancel();
    if (agent == Cast::secondMaidLover && loyalty(agent, dns::wangboss()) < -29) return plan.cancel();
    if (agent == Cast::firstMaidLover && loyalty(agent, dns::xiaoboss()) < -29) return plan.cancel();
    plan.end();
}

/// A maid turns informer against the dowager.
void maidSpiesOnDowager(Plan& plan) {
    const int maid = plan[5];
    if (!maidIsWon(maid, maid == Cast::firstMaid ? Cast::firstMaidLover : Cast::secondMaidLover) ||
        story(StoryMark::dowagerSpiedOn))
        return plan.cancel();
    plan.end();
}

/// The maid poisons the Empress Dowager once she has been won and the Dowager spied on.
void maidPoisonsDowager(Plan& plan) {
    const int maid = plan[5];
    if (!maidIsWon(maid, Cast::firstMaidLover) || !story(StoryMark::dowagerSpiedOn)) return plan.cancel();
    plan.end();
}

/// The ruler sends a captive to the player's household.
void captiveGivenToPlayer(Plan& plan) {
    const int captive = plan[5];
    plan.block();
    if (!live(captive) || loyalty(captive, player) > 49 || awake(captive)) return plan.cancel();
    plan.end();
}

/// The wounded captive flees the player's household.
void captiveFlees(Plan& plan) {
    if (playerSkill(Skill::riding) < 3) plan.block();
}

/// The captive the player tended recovers and takes his leave.
void captiveRecovers(Plan& plan) {
    const int captive = plan[5];
    plan.block();
    if (!live(captive) || !story(StoryMark::captiveTakenIn) || story(StoryMark::captiveRecovered)) return plan.cancel();
    plan.end();
}

/// The commander's unacknowledged son betrays the army.
void bastardBetraysArmy(Plan& plan) {
    const int traitor = plan[6];
    plan.reopen();
    const int leader = dns::army1id();
    if (!live(traitor) || !isinarmy(who(traitor), Army::second) ||
        !oneOf(leader, {Cast::commander, Cast::youngGeneral, Cast::elderSon}))
        return plan.cancel();
    if (!plan.due() || !plan.withoutPlayer()) return plan.end();
    constexpr int brother = Cast::youngGeneral;
    const bool brotherKnows =
        live(brother) && isinarmy(who(brother), Army::second) && awake(brother) && loyalty(brother, traitor) < 0;
    if (!brotherKnows && !awake(leader)) return plan.write();
    plan.carryTitled(8, brotherKnows ? brother : leader);
    plan.write(Band::awakened);
}

/// The dowager's avenger kills one of her betrayers.
void avengerKills(Plan& plan) {
    const int avenger = plan[6], victim = plan[8];
    plan.block();
    if (!live(avenger, victim) || !dowagerWasMurdered() || !oneOf(victim, {Cast::firstMaidLover, Cast::firstMaid}))
        return plan.cancel();
    plan.end();
}

/// The dowager's avenger goes for the man behind her death.
void avengerStrikesClanHead(Plan& plan) {
    const int avenger = plan[6], target = plan[8];
    if (!live(avenger, target) || !dowagerWasMurdered()) return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::guardAttacksRuler, guardAttacksRuler},
    {Event::guardTakesOwnLife, guardTakesOwnLife},
    {Event::informantFindsMentor, informantFindsMentor},
    {Event::informantInheritsNetwork, informantInheritsNetwork},
    {Event::informantStudiesAlone, informantStudiesAlone},
    {Event::clanHeadVisitsMusicHouse, clanHeadVisitsMusicHouse},
    {Event::protectorArrives, protectorArrives},
    {Event::firstOfficialCallsOnProtector, firstOfficialCallsOnProtector},
    {Event::winsDowagersMaid, winsDowagersMaid},
    {Event::maidSpiesOnDowager, maidSpiesOnDowager},
    {Event::maidPoisonsDowager, maidPoisonsDowager},
    {Event::captiveGivenToPlayer, captiveGivenToPlayer},
    {Event::captiveFlees, captiveFlees},
    {Event::captiveRecovers, captiveRecovers},
    {Event::bastardBetraysArmy, bastardBetraysArmy},
    {Event::avengerKills, avengerKills},
    {Event::avengerStrikesClanHead, avengerStrikesClanHead},
};

} // namespace

Conditions storiesConditions() { return conditions; }

} // namespace planned
