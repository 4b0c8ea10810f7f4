// Event types of the scripted stories of the cast.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int losesHeartToEntertainer = 18; ///< Falls in love with an entertainer. (titled admirer, occasion, titled entertainer; couple: admirer and entertainer) [adults]
constexpr int beatenForDebts = 22; ///< Is beaten for debts run up at the music house. (titled debtor)
constexpr int debtsForgiven = 25; ///< The head of the music house forgives a lover's debts, at a price. (head, debtor; who must be grown: debtor) [adults]
constexpr int guardAttacksRuler = 31; ///< The indebted guard makes an attempt on the ruler. (titled guard, ruler)
constexpr int guardTakesOwnLife = 33; ///< The indebted guard dies, and the entertainer he loved follows him. (titled guard)
constexpr int jiltsForPlayer = 34; ///< The commander's elder son leaves his partner for love of the player. (titled son, titled beloved, titled partner, only engaged; couple: son and beloved) [adults]
constexpr int dowagerInstructsServant = 39; ///< The dowager gives a trusted servant an errand. (titled dowager, titled servant, errand)
constexpr int informantFindsMentor = 42; ///< The hermit takes the informant as his pupil. (titled mentor, titled pupil)
constexpr int informantInheritsNetwork = 47; ///< The hermit hands his network of spies to the informant. (titled mentor, titled pupil)
constexpr int informantStudiesAlone = 48; ///< The informant studies by himself. (titled informant, skill, gain)
constexpr int acceptsRulersLove = 80; ///< The player accepts the ruler's declaration. (couple: player and ruler) [adults]
constexpr int attendantLongsForPlayer = 86; ///< The player's attendant longs for her. (titled attendant, rebuffed; couple: attendant and player) [adults]
constexpr int rulerMournsDowager = 89; ///< The ruler mourns the dowager. (ruler, dowager)
constexpr int refusesRulersLove = 94; ///< The player refuses the ruler's declaration. (couple: player and ruler) [adults]
constexpr int rulerDeclaresLove = 95; ///< The ruler declares his love to the player. (couple: ruler and player) [adults]
constexpr int clanHeadVisitsMusicHouse = 101; ///< A clan head has a private word with the head of the music house. (titled clan head, titled head, starts the plot)
constexpr int protectorArrives = 115; ///< The player's protector shows himself in town, as he does once a month. (titled protector)
constexpr int firstOfficialCallsOnProtector = 116; ///< The mightiest official calls on the protector. (titled official, titled protector)
constexpr int protectorsDay = 117; ///< The protector goes about his day. (titled protector, pursuit)
constexpr int physicianSeesPatients = 127; ///< The court physician sees patients. (titled physician)
constexpr int physicianWritesTreatise = 128; ///< The court physician works on his treatise. (titled physician)
constexpr int physicianGathersHerbs = 129; ///< The court physician gathers herbs. (titled physician)
constexpr int physicianTendsPoor = 133; ///< The court physician tends the poor. (titled physician, manner)
constexpr int winsDowagersMaid = 149; ///< A clan's agent wins the heart of the dowager's maid. (titled agent, titled maid; couple: agent and maid) [adults]
constexpr int maidSpiesOnDowager = 157; ///< A maid turns informer against the dowager. (maid, dowager)
constexpr int maidPoisonsDowager = 160; ///< A maid poisons the dowager. (maid, dowager)
constexpr int ambushedOnCampaign = 180; ///< An officer is ambushed. (titled officer, setting, harm, physician or awakened helper)
constexpr int captiveGivenToPlayer = 185; ///< The ruler sends a captive to the player's household. (captive)
constexpr int captiveFlees = 186; ///< The wounded captive flees the player's household. (captive)
constexpr int captiveRecovers = 187; ///< The captive the player tended recovers and takes his leave. (captive)
constexpr int mentorsGuestMeetsPlayer = 188; ///< At her mentor's the player wins a young man's devotion. (titled player, titled young man)
constexpr int creditsFalseRescuer = 190; ///< The rescued officer takes the false claimant for his rescuer. (titled rescued, setting, titled presider, titled claimant, love, displaces, -, true rescuer)
constexpr int rescuerBreaksWithOfficer = 194; ///< The rescuer breaks with the officer who has forgotten her. (titled rescuer, titled officer)
constexpr int attendantConfides = 200; ///< The player's attendant opens his heart to her. (titled attendant, rebuffed; couple: attendant and player) [adults]
constexpr int bastardBetraysArmy = 206; ///< The commander's unacknowledged son betrays the army. (titled traitor, titled brother)
constexpr int servantJoinsArmy = 208; ///< The commander takes a gifted servant into his army. (titled commander, party kind, titled presider, titled servant)
constexpr int commanderDenounced = 234; ///< A clan head denounces the commander's house for treason. (titled clan head, titled younger son, ruler, commander)
constexpr int elderSonDismissed = 235; ///< The ruler dismisses the commander's elder son. (ruler, titled son)
constexpr int rulerRaisesAlly = 236; ///< The ruler grants an office or title. (ruler, titled person, office or title)
constexpr int tutorResigns = 237; ///< The tutor is driven from office. (titled tutor)
constexpr int clanEndsMatch = 239; ///< A clan head ends his daughter's match with the fallen house. (titled clan head, titled daughter, titled partner, married)
constexpr int youngerSonDefects = 240; ///< The commander's younger son reappears in the enemy's service. (titled son)
constexpr int avengerKills = 241; ///< The dowager's avenger kills one of her betrayers. (titled avenger, titled victim)
constexpr int avengerStrikesClanHead = 242; ///< The dowager's avenger goes for the man behind her death. (titled avenger, titled target, avenger dies)
constexpr int clanPurged = 243; ///< The clan that ruined the commander is brought down. (titled accuser, titled clan head, has no rank to lose)
constexpr int hostageSeizesThrone = 246; ///< The former hostage seizes his father's throne. (titled prince)
constexpr int youngerSonSeizesRealm = 247; ///< The commander's younger son sets a child on the foreign throne. (titled son, titled child)
constexpr int empressDeposed = 249; ///< The ruler deposes a wife of the purged clan. (ruler, wife)
constexpr int clansmanDismissed = 250; ///< The ruler dismisses a member of the purged clan. (ruler, titled official)
constexpr int hostageGoesHome = 252; ///< The hostage prince returns to his realm. (titled prince)
constexpr int attendantAtWork = 260; ///< The player's attendant goes about his duties. (titled attendant, duty, rebuffed)

} // namespace Event
