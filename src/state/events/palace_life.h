// Event types of the inner palace: consorts, their rivals and their servants.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int consortPoisonsRival = 12; ///< A consort has something slipped into a rival's food. (titled consort, titled rival, degree, memory lost, senior consort)
constexpr int consortSuffersPlot = 13; ///< What a rival's plot does to a consort: illness up to degree 3, disgrace above. (titled victim, titled senior consort, degree, memory lost)
constexpr int consortBroods = 15; ///< An embittered consort broods alone. (titled consort)
constexpr int becomesConsort = 20; ///< The ruler takes a consort. (titled ruler, titled consort, higher rank; couple: ruler and consort) [adults]
constexpr int becomesEmpress = 21; ///< The ruler takes a wife. (titled ruler, titled bride; couple: ruler and bride) [adults]
constexpr int consortCourtsRuler = 35; ///< A consort seeks the ruler's favour. (titled consort, ruler, manner; couple: consort and ruler) [adults]
constexpr int consortBribesPhysician = 40; ///< A consort has a palace physician tamper with a rival's medicine. (titled consort, physician, titled rival, harm)
constexpr int tamperedMedicineOutcome = 43; ///< Another physician examines a consort's tampered medicine. (titled consort, physician, harm, found out, guilty physician)
constexpr int consortSlandersRival = 44; ///< A consort spreads a slander about a rival. (titled consort, titled rival, slander)
constexpr int rulerSlightsEmpress = 46; ///< The ruler slights a wife whose family is too mighty. (titled ruler, titled wife)
constexpr int consortDemoted = 60; ///< The ruler demotes his wife or first consort. (ruler, consort, 0 for the wife)
constexpr int rulerFavoursConsort = 61; ///< The ruler spends the night with a consort of mighty family. (titled ruler, titled consort; couple: ruler and consort) [adults]
constexpr int consortChatsWithMaid = 66; ///< A consort passes the time with her maid. (titled consort, maid, pastime)
constexpr int palaceManAdmires = 67; ///< A physician or guard is taken with a woman of the palace. (titled admirer, titled woman, falls in love; couple: admirer and woman) [adults]
constexpr int palaceTryst = 68; ///< A woman of the palace meets her lover in secret. (titled woman, titled lover, conceives; couple: woman and lover) [adults]
constexpr int palaceEncounter = 69; ///< A woman of the palace meets a physician or guard. (titled woman, titled man, occasion, she falls, he falls; couple: woman and man) [adults]
constexpr int palaceMiscarriage = 70; ///< A woman of the palace ends a pregnancy she cannot own. (titled woman)
constexpr int consortPunishesRivalsMaid = 71; ///< A senior consort has a rival's maid beaten. (titled consort, titled rival, maid)
constexpr int consortHumiliatesRival = 72; ///< A senior consort humiliates a rival. (titled consort, titled rival, manner)
constexpr int consortsKeepCompany = 73; ///< Two consorts keep each other company. (titled one, titled other, pastime, hobby, the one the player may join)
constexpr int maidScolded = 74; ///< A palace servant is scolded by a mistress. (titled servant, titled mistress)
constexpr int maidRewarded = 76; ///< A mistress rewards a palace servant. (titled mistress, titled servant)
constexpr int consortReceivesKin = 98; ///< A consort receives a relative. (titled consort, titled relative)
constexpr int consortMissesHome = 100; ///< A consort longs for her family. (titled consort)
constexpr int receivesNewTitle = 102; ///< A death or a change of ruler brings someone a new title. (person, old title, new title)
constexpr int maidBulliesMaid = 113; ///< A palace servant bullies the servant of a lesser consort. (titled servant, titled consort, her servant)
constexpr int maidsGossip = 114; ///< Two palace servants talk, or at manner 2 quarrel. (titled one, titled other, manner)
constexpr int artistServesConsort = 244; ///< A consort summons a court master of music or dance. (titled consort, office, artist)
constexpr int palaceFlirtation = 255; ///< A palace servant and a physician or guard she is fond of meet. (titled woman, titled man, she falls, he falls; couple: woman and man) [adults]
constexpr int maidBetraysMistress = 256; ///< A maid tells a rival of her mistress's secret. (titled maid, titled rival, titled mistress)

} // namespace Event
