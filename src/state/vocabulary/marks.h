// The keys of the keyed stores that the rules use by name. Most are story marks: how far the storylines of the cast
// have come, kept in the story flags (and, for a few, the time of a step in the counters). Saves store these keys as
// they are, so a story mark's key is its cast member's id and the step, and no key ever changes.
#pragma once

#include <string>
#include <string_view>

#include "state/stores.h"

namespace StoryMark {
// The player's first mornings
inline constexpr std::string_view servantOpenerPlayed = "e0"; ///< The dowager has given the player her first servant.
inline constexpr std::string_view literatureOpenerPlayed = "e1"; ///< The player has her first tutor, in literature.
inline constexpr std::string_view musicOpenerPlayed = "e2"; ///< The player has a tutor in music.
inline constexpr std::string_view danceOpenerPlayed = "e3"; ///< The player has a tutor in dance, or a fellow pupil.

// The dowager
inline constexpr std::string_view dowagerReceivedPlayer = "e126_0"; ///< The dowager has received the grown player.
inline constexpr std::string_view plotAgainstDowagerBegun = "e126_1"; ///< The marquis has opened the plot against her.
inline constexpr std::string_view dowagerSpiedOn = "e126_2"; ///< A maid has turned informer against the dowager.
inline constexpr std::string_view dowagerMourned = "e126_3"; ///< The ruler has mourned the dowager.
inline constexpr std::string_view dowagerPoisoned = "e126_4"; ///< A maid has poisoned the dowager.

/// A clan's agent has won the heart of one of the dowager's maids.
inline std::string maidWonBy(int agent) { return keyOf("e", agent, "_0"); }

// Those who serve and watch
inline constexpr std::string_view informantMetMentor = "e1018_0"; ///< The hermit has taken the informant as his pupil.
inline constexpr std::string_view avengerLastStruck = "e1019_0time"; ///< When the dowager's avenger last struck (a time).
inline constexpr std::string_view avengerKilledClanHead = "e1019_3"; ///< The awakened avenger has killed the marquis.

// The commander's house
inline constexpr std::string_view elderSonMatchTried = "e408_0"; ///< His match with the chancellor's daughter was tried.
inline constexpr std::string_view chancellorImpeachedEarly = "e408_1"; ///< Warned by him, a rival impeached the chancellor.
inline constexpr std::string_view elderSonLeftMatch = "e408_3"; ///< The elder son has turned from the chancellor's daughter.
inline constexpr std::string_view youngGeneralVanished = "e409_0"; ///< The younger son has vanished in a lost campaign.
inline constexpr std::string_view commandersHouseRuined = "e409_1"; ///< The commander's house has fallen.
inline constexpr std::string_view commandersHouseRuinedAt = "e409_1time"; ///< When it fell (a time).
inline constexpr std::string_view youngGeneralDefected = "e409_2"; ///< The younger son has turned up in the enemy's army.
inline constexpr std::string_view youngGeneralSeizedRealm = "e409_3"; ///< The younger son rules the western realm.
inline constexpr std::string_view youngGeneralProposed = "e409_4"; ///< The younger son has sent for the player.
inline constexpr std::string_view hiddenSonBetrayedArmy = "e1459_0"; ///< The unacknowledged son has sold the army.
inline constexpr std::string_view hiddenSonsBetrayalSettled = "e1459_1"; ///< The betrayal has come, or been unmasked.

// The player's generation
inline constexpr std::string_view marshalSonAmbushed = "e427_0"; ///< The marshal's son has been ambushed on campaign.
inline constexpr std::string_view princeAskedPlayerToFlee = "e1084_0"; ///< The hostage prince has asked her to flee.
inline constexpr std::string_view northernWarEndedAt = "e1084_0time"; ///< When the northern war ended (a time).
inline constexpr std::string_view hostageWentHome = "e1084_1"; ///< The hostage prince has gone home.
inline constexpr std::string_view hostageWentHomeAt = "e1084_1time"; ///< When he went (a time).
inline constexpr std::string_view hostageSeizedThrone = "e1084_2"; ///< The prince has taken his father's throne.
inline constexpr std::string_view foreignKingProposed = "e1084_3"; ///< The prince, now a king, has sent for the player.
inline constexpr std::string_view trueHeiressSought = "e1162_0"; ///< A parent has begun to ask about the swapped heiress.
inline constexpr std::string_view mentorsGuestMet = "e157_0"; ///< The meeting at the mentor's is past, or was avoided.

// Those who serve and watch: the captive
inline constexpr std::string_view captiveGiven = "e1110_0"; ///< The ruler has sent the captive to the player's house.
inline constexpr std::string_view captiveFled = "e1110_1"; ///< The wounded captive has fled.
inline constexpr std::string_view captiveTakenIn = "e1110_2"; ///< The player has taken the wounded captive in.
inline constexpr std::string_view captiveRecovered = "e1110_3"; ///< The captive has recovered and taken his leave.
inline constexpr std::string_view attendantSawCaptive = "e1110_4"; ///< The attendant has seen the player with him.
inline constexpr std::string_view playerTurnedOnCaptive = "e1110_5"; ///< The player has turned on the captive.

// Lovers of the palace stories: the guard and the entertainer
inline constexpr std::string_view guardLostHeart = "e1108_0"; ///< The guard has fallen for the songstress.
inline constexpr std::string_view guardBeatenForDebts = "e1108_1"; ///< He has been beaten for his debts.
inline constexpr std::string_view guardDebtsSettled = "e1108_2"; ///< His debts are forgiven or paid.
inline constexpr std::string_view guardBoughtByMusicHouse = "e1108_3"; ///< The price of forgiving them is the ruler's life.
inline constexpr std::string_view guardAttackedRuler = "e1108_4"; ///< He has made the attempt on the ruler.
inline constexpr std::string_view guardsEndCame = "e1108_5"; ///< He has died for it, or been saved.

// The ruler
inline constexpr std::string_view playerSavedRuler = "e1461_0"; ///< The player has saved the ruler from the guard.
inline constexpr std::string_view rulersLoveAnswered = "e1461_1"; ///< The player has answered the ruler's love.
inline constexpr std::string_view rulersLoveAccepted = "e1461_2"; ///< The player has accepted it.
inline constexpr std::string_view chancellorsClanPurged = "e1461_5"; ///< The ruler has purged the chancellor's clan.

// The wars: one invasion from the north, five campaigns in the west.
inline constexpr std::string_view northernWarRunning = "onwar0"; ///< The northern army is in the field.
inline constexpr std::string_view westernWarRunning = "onwar1"; ///< The western army is in the field.
inline constexpr std::string_view northernWarOver = "eventwar0_0_2"; ///< The northern invasion has been fought to its end.
inline constexpr std::string_view thirdWesternCampaignUnderWay = "eventwar1_2_1"; ///< The third western campaign is on.
inline constexpr std::string_view thirdWesternCampaignOver = "eventwar1_2_2"; ///< The third western campaign is over.
inline constexpr std::string_view westernWarOver = "eventwar1_4_2"; ///< The last western campaign is over.
} // namespace StoryMark

namespace SaveMark {
inline constexpr std::string_view readableChanged = "flag60"; ///< The next save must rewrite the codes it has stored.
/// No copy of the past life could be read; the player has been told, and this life goes on without it.
inline constexpr std::string_view pastLifeLost = "pastlifelost";
} // namespace SaveMark

/// What the player holds, kept in the counters under these keys.
namespace Holding {
inline constexpr std::string_view estates = "m1"; ///< How many estates she owns.
inline constexpr std::string_view allowance = "m2"; ///< The allowance granted when she came of age.
inline constexpr std::string_view firstArmyTally = "pitem0"; ///< 1 once she holds the first army's tiger tally.
inline constexpr std::string_view secondArmyTally = "pitem1"; ///< 1 once she holds the second army's.
inline constexpr std::string_view lateRulersTestament = "pitem2"; ///< 1 once her protector has handed her the testament.
} // namespace Holding

/// Counters of the court's year and of the player's doings.
namespace Counter {
inline constexpr std::string_view yearEndBanquet = "ho0"; ///< Who ordered this year's banquet: 0 none yet, 1 the dowager, 2 she.
inline constexpr std::string_view guestsDrawnAtMusicHouse = "yuefangev0"; ///< Guests she has drawn from an entertainer.
} // namespace Counter
