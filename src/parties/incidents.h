// The incidents of a party, by the file that holds them. Their order is the table in party.cpp. Those that take a
// guest are the chance forms, tried for each guest in turn.
#pragma once

#include "parties/running.h"

namespace dns {

/// Who stands up for `id` against `id1`, or -1. The player does for those close to her, when `withhid`.
int resaviour(int id, int id1, bool withhid);

} // namespace dns

namespace parties {

// gifts.cpp
/// The player hands over her gift, performs in its place, or gives money at a wedding.
void playerGives(Party& party);
/// At her own coming of age or wedding the player is given money.
void playerReceives(Party& party);

// admirers.cpp
/// Those who love the player come uninvited.
void admirersFollowPlayer(Party& party);
/// Those who love the bride or the groom make a scene.
void scenesAtWedding(Party& party);
/// Those who loved the dead grieve.
void griefAtFuneral(Party& party);
/// How the couple spend the wedding night.
void weddingNight(Party& party);
/// The ruler's wives meet their lovers, or pine for them.
void palaceAffairs(Party& party);
/// The guest of a private feast and one of the house may fall in love; the player meets them all.
void loveAtPrivateFeast(Party& party);

// festivals.cpp
/// The player and the men in love keep their beloved company.
void loversStroll(Party& party);
/// Couples show how they stand with each other.
void couplesAtFestival(Party& party);
/// Two young men set their hearts on the dowager's maids.
void designsOnDowagersMaids(Party& party);
/// Strangers run into each other.
void meetingsAtFestival(Party& party);
/// Lovers try to win their beloved a lantern.
void courtingAtFestival(Party& party);

// encounters.cpp
/// A rescue from the pond, a trap, a couple caught or a tryst (`partyeventresult` 1 to 3).
void encounters(Party& party);

// main_moment.cpp
/// At his victory banquet the commander notices a servant.
void servantJoinsArmy(Party& party);
/// A guest shines and is admired, or the infant picks an object (`partyeventresult` 8 to 13).
void mainMoment(Party& party);
/// The four finest young women and men are named.
void rankYoungGuests(Party& party);

// identities.cpp
/// Guests who live under another identity may be recognised.
void recognitions(Party& party);

// player_company.cpp
/// Someone the player saved knows her again, or she is taunted, or taunts.
void playerIsNoticed(Party& party);
/// The player seeks out those she cares for, and is introduced to a stranger.
void playerKeepsCompany(Party& party);
/// The player helps a favourite at the games, or is helped.
void playerAtTheGames(Party& party);

// quarrels.cpp
/// The first enemy at hand who `suits` and outweighs the victim may taunt them; null when none does.
person* drawTaunter(const person& victim, bool (*suits)(const person& enemy, const person& victim));
/// Records a taunt, answered by the `defender` unless that is -1.
void recordTaunt(const Party& party, person& taunter, Titled victim, int defender);
/// A guest is taunted by a mightier enemy.
void foretoldTaunts(Party& party);
void mayBeTaunted(Party& party, person& guest);
/// Two of an age bicker.
void foretoldBickering(Party& party);
void mayBicker(Party& party, person& guest);
/// Two enemies have words.
void foretoldDisputes(Party& party);
void mayDispute(Party& party, person& guest);
/// A young woman strikes her rival's servant.
void foretoldServantsStruck(Party& party);
void mayHaveServantStruck(Party& party, person& guest);
/// Two young guests, or two rivals in love, compete at arms.
void foretoldContests(Party& party);
void mayCompete(Party& party, person& guest);

// courtship.cpp
/// A lover sends a note by a servant, or pays court openly.
void foretoldCourtship(Party& party);
void mayCourt(Party& party, person& guest);
/// A guest falls for another.
void foretoldCrushes(Party& party);
void mayFallForGuest(Party& party, person& guest);
/// A guest falls for an entertainer.
void foretoldEntertainerCrushes(Party& party);
void mayFallForEntertainer(Party& party, person& guest);

// company.cpp
/// A guest's gift stands out.
void foretoldFineGifts(Party& party);
void mayGiveFineGift(Party& party, person& guest);
/// A poor scholar finds a helper.
void foretoldScholarsHelped(Party& party);
void mayBeHelped(Party& party, person& guest);
/// A servant writes the master's poem.
void foretoldGhostwriting(Party& party);
void mayHavePoemWritten(Party& party, person& guest);
/// A guest's manners win praise or scorn.
void foretoldManners(Party& party);
void mayBeJudged(Party& party, person& guest);
/// Two friends talk.
void foretoldTalks(Party& party);
void mayTalk(Party& party, person& guest);
/// Two strangers meet.
void foretoldStrangers(Party& party);
void mayMeetStranger(Party& party, person& guest);
/// A friend makes an introduction.
void foretoldIntroductions(Party& party);
void mayBeIntroduced(Party& party, person& guest);
/// Old enough, and of the standing, to mix with strangers.
bool movesInSociety(const person& p);

// accidents.cpp
/// Mishaps, injuries and bolting horses at the games.
void accidents(Party& party);

// children.cpp
/// Small children go astray in the crowd.
void childrenGoAstray(Party& party);

// plots.cpp
/// Plots against pregnant guests, and poisoned cups.
void plots(Party& party);

// assassin.cpp
/// An assassin strikes at one of the mightiest, and the guests are caught up in it.
void assassinStrikes(Party& party);

} // namespace parties
