// The fixed lists that several subjects share: offices, justice, pending types and the protected story cast.
// Test membership with `contains(dns::cantdead, id)` and read a computed position with `at(dns::punishlo, kind)`.
#pragma once

#include <array>
#include <span>

#include "base/ints.h"
#include "state/vocabulary.h"

namespace dns {

constexpr int elength = 14; ///< The number of skills.
constexpr int tagnum = 23; ///< The tags that the pickers offer.
/// The experience that each of the ten skill levels takes.
inline constexpr std::array sexp = {10, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120};
/// The chance that a new character gets each tag.
inline constexpr std::array<float, 19> tag_r = {0, 0.01F, 0.01F, 0.01F, 0.01F, 0,     0,     0.01F, 0.01F, 0,
                                                0, 0.01F, 0.01F, 0.01F, 0.01F, 0.01F, 0.01F, 0,     0};

/// The office that governs a province.
constexpr int governorOf(int province) { return Office::governor + 100 * province; }
/// The first office code of each department.
inline constexpr std::array jobtmin = {0, 11, 24, 37, 48, 91, 62, 105, 119, 77, 133, 166, 188, 140, 192};
/// The last office code of each department.
inline constexpr std::array jobtmax = {0, 23, 36, 47, 61, 104, 76, 118, 132, 90, 139, 173, 191, 165, 194};
/// The ministers' offices.
inline constexpr std::array minister = {Office::leftVicePremier,
                                        Office::rightVicePremier,
                                        Office::secretariatHead,
                                        Office::chancelleryHead,
                                        Office::personnelMinister,
                                        Office::revenueMinister,
                                        Office::ritesMinister,
                                        Office::warMinister,
                                        Office::justiceMinister,
                                        Office::worksMinister,
                                        Office::chiefCensor,
                                        Office::firstGovernor,
                                        governorOf(2),
                                        governorOf(3),
                                        governorOf(4),
                                        governorOf(5),
                                        governorOf(6),
                                        governorOf(7),
                                        governorOf(8),
                                        Office::lastGovernor,
                                        Office::firstArmyCommander,
                                        Office::secondArmyCommander};
/// The governors, who winter in the capital.
inline constexpr std::array localminister = {Office::firstGovernor, governorOf(2), governorOf(3),
                                             governorOf(4),         governorOf(5), governorOf(6),
                                             governorOf(7),         governorOf(8), Office::lastGovernor};
/// The offices whose holders' partners may host the spring party.
inline constexpr std::array gover = {Office::premier, Office::leftVicePremier, Office::rightVicePremier,
                                     Office::secretariatHead, Office::chancelleryHead};
/// The titles of the ruler's consorts.
inline constexpr std::array hougongpjob = {Office::empressDowager, Office::dowagerConsort, Office::empress,
                                           Office::nobleConsort, Office::consort};
/// The titles of all who have married into the ruling house.
inline constexpr std::array hougongpjob1 = {Office::empressDowager, Office::dowagerConsort, Office::empress,
                                            Office::nobleConsort,   Office::consort,        Office::royalConsort,
                                            Office::crownPrincess,  Office::princeSpouse,   Office::princessSpouse};
/// The titles of the ruler's wives.
inline constexpr std::array wifepjob = {Office::empress, Office::nobleConsort, Office::consort};
/// The posts whose holders the player's step passes over.
inline constexpr std::array spjob = {Office::courtPhysician, Office::captive,          Office::tavernKeeper,
                                     Office::abbot,          Office::musicHouseMaster, Office::curioDealer};
/// The titles that give a spouse a title too.
inline constexpr std::array mjob0 = {Office::firstRealmKing,
                                     Office::firstRealmPrince,
                                     Office::firstRealmPrincess,
                                     Office::firstRealmHeir,
                                     Office::firstRealmRegent,
                                     Office::secondRealmKing,
                                     Office::secondRealmPrince,
                                     Office::secondRealmPrincess,
                                     Office::secondRealmHeir,
                                     Office::secondRealmRegent,
                                     Office::royalPrincess,
                                     Office::crownPrince,
                                     Office::prince,
                                     Office::princess,
                                     Office::clansman,
                                     Office::housePrince,
                                     Office::housePrinceHeir,
                                     Office::duke,
                                     Office::dukeHeir,
                                     Office::marquis,
                                     Office::marquisHeir,
                                     Office::earl,
                                     Office::earlHeir,
                                     Office::grandRoyalPrincess,
                                     Office::elderPrincess,
                                     Office::grandPrincess};
/// The spouse's title, at the same position.
inline constexpr std::array mjob1 = {
    Office::firstRealmQueen,       Office::firstRealmNoble,     Office::firstRealmNoble,  Office::firstRealmNoble,
    Office::firstRealmOldQueen,    Office::secondRealmQueen,    Office::secondRealmNoble, Office::secondRealmNoble,
    Office::secondRealmNoble,      Office::secondRealmOldQueen, Office::royalConsort,     Office::crownPrincess,
    Office::princeSpouse,          Office::princessSpouse,      Office::clansmanSpouse,   Office::housePrinceSpouse,
    Office::housePrinceHeirSpouse, Office::dukeSpouse,          Office::dukeHeirSpouse,   Office::marquisSpouse,
    Office::marquisHeirSpouse,     Office::earlSpouse,          Office::earlHeirSpouse,   Office::grandRoyalConsort,
    Office::elderPrincessSpouse,   Office::grandPrincessSpouse};
/// The widowed spouse's title.
inline constexpr std::array mjob2 = {
    Office::firstRealmNoble,     Office::firstRealmNoble,    Office::firstRealmNoble,  Office::firstRealmNoble,
    Office::firstRealmNoble,     Office::secondRealmNoble,   Office::secondRealmNoble, Office::secondRealmNoble,
    Office::secondRealmNoble,    Office::secondRealmNoble,   Office::royalConsort,     Office::crownPrincess,
    Office::princeSpouse,        Office::princessSpouse,     Office::clansmanSpouse,   Office::housePrinceWidow,
    Office::clansmanSpouse,      Office::dukeWidow,          Office::clansmanSpouse,   Office::marquisWidow,
    Office::clansmanSpouse,      Office::earlWidow,          Office::clansmanSpouse,   Office::grandRoyalConsort,
    Office::elderPrincessSpouse, Office::grandPrincessSpouse};

/// The slots until an official's case is judged, by offence.
inline constexpr std::array officialCaseTime = {60,  60,  90, 150, 150, 150, 150, 60, 60, 60, 60,  60,
                                                60,  60,  60, 90,  150, 60,  60,  60, 90, 90, 150, 60,
                                                150, 150, 60, 150, 150, 150, 150, 30, 30, 30};
/// The same for the harem.
inline constexpr std::array haremCaseTime = {60, 120, 120, 90, 60, 30, 120, 60, 180, 150, 60, 240, 150, 30, 30, 30};
/// How many slots a case waits for its judgment, by kind of case and court.
inline constexpr std::array<std::span<const int>, 2> casetime = {officialCaseTime, haremCaseTime};
/// The grave offences of officials.
inline constexpr std::array hls = {Offence::bribery,   Offence::embezzlement, Offence::sellingOffices, Offence::treason,
                                   Offence::sedition,  Offence::sacrilege,    Offence::examFraud,      Offence::murder,
                                   Offence::desertion, Offence::privateArmy,  Offence::forgedEdict};
/// The grave offences of the harem.
inline constexpr std::array hls1 = {HaremOffence::poisoning,      HaremOffence::assault,    HaremOffence::harmingHeir,
                                    HaremOffence::witchcraft,     HaremOffence::conspiracy, HaremOffence::adultery,
                                    HaremOffence::falsePregnancy, HaremOffence::regicide};
/// What each punishment does to the loyalty toward the punisher.
inline constexpr std::array punishlo = {10,  -1, 0,   0,   0,  -20, -30, -40, -50, -80, -100, -50,
                                        -50, 0,  -50, -50, -1, -5,  -10, -5,  -10, -5,  -20,  0};

/// The pending kinds that stay accepted when the player has already acted.
inline constexpr std::array prehistype0 = {Event::refusesToLeaveFosterHome, Event::keptAsFosterChild};
/// The pending kinds that are invitations to parties.
inline constexpr std::array prehistype2 = {Event::partyInvitation};
/// The pending kinds that are court cases: they stay accepted too, and offer a third answer.
inline constexpr std::array prehistype3 = {Event::petitionIgnored,      withPlayer(Event::petitionIgnored),
                                           Event::punishmentDemanded,   withPlayer(Event::punishmentDemanded),
                                           Event::punishedWithoutTrial, withPlayer(Event::punishedWithoutTrial),
                                           Event::caseOpened,           withPlayer(Event::caseOpened),
                                           Event::accusationDismissed,  withPlayer(Event::accusationDismissed)};
/// The pending kinds that are announcements of parties.
inline constexpr std::array prehistype4 = {Event::partyAnnouncement};
/// The pending kinds that are offers of estates and items.
inline constexpr std::array prehistype5 = {Event::estateOffer, Event::itemOffer};
/// The parties to which the player brings a gift.
inline constexpr std::array partywithgift = {PartyKind::jubilee,         PartyKind::victory,
                                             PartyKind::dowagerBirthday, PartyKind::firstBirthday,
                                             PartyKind::hairpinRite,     PartyKind::cappingRite};

/// Who does not die of chance causes.
inline constexpr std::array cantdead = {
    Cast::dowager,        Cast::ruler,           Cast::commander,        Cast::tutor,        Cast::elderSon,
    Cast::youngGeneral,   Cast::attendant,       Cast::avenger,          Cast::firstMaid,    Cast::firstMaidLover,
    Cast::secondMaid,     Cast::secondMaidLover, Cast::smittenGuard,     Cast::songstress,   Cast::hiddenSon,
    Cast::marshalSon,     Cast::hostagePrince,   Cast::spymaster,        Cast::informant,    Cast::protector,
    Cast::secondRetainer, Cast::firstRetainer,   Cast::futureGeneral,    Cast::nextClanHead, Cast::chancellorDaughter,
    Cast::firstElder,     Cast::secondElder,     Cast::chancellorKinsman};
/// Whose love is reserved for the story.
inline constexpr std::array onlyyou = {Cast::protector, Cast::informant,     Cast::avenger,   Cast::attendant,
                                       Cast::elderSon,  Cast::youngGeneral,  Cast::ruler,     Cast::hostagePrince,
                                       Cast::stranger,  Cast::futureGeneral, Cast::physician, Cast::hiddenSon};
/// Who never elopes.
inline constexpr std::array cantelop = {
    Cast::dowager,       Cast::ruler,          Cast::commander,     Cast::tutor,           Cast::avenger,
    Cast::firstMaid,     Cast::firstMaidLover, Cast::secondMaid,    Cast::secondMaidLover, Cast::marshalSon,
    Cast::hostagePrince, Cast::spymaster,      Cast::informant,     Cast::protector,       Cast::secondRetainer,
    Cast::thirdRetainer, Cast::firstRetainer,  Cast::futureGeneral, Cast::physician,       Cast::oldChancellor,
    Cast::nextClanHead};
/// Whom the daily match-making never picks.
inline constexpr std::array cantmid = {Cast::ruler, Cast::player, Cast::elderSon, Cast::chancellorDaughter,
                                       Cast::spymaster};
/// Who is never offered to the player as a match.
inline constexpr std::array cantmid1 = {Cast::hiddenSon, Cast::futureGeneral};
/// The flags that go with a false rescuer.
inline constexpr std::array removefakeben = {Flag::deceivedWarmly, Flag::deceivedInLove, Flag::rescuerUnknown,
                                             Flag::doubtsRescuer};
/// The weights of the places on the player's outing list, by position.
inline constexpr std::array loran = {100, 60, 35, 20, 14, 8, 5, 3, 2, 1, 1};

} // namespace dns
