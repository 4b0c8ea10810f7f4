// Event types of the ruler, his officials and their offices.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int inheritsGovernorship = 2; ///< An heir takes over the governorship of a province. (titled heir, province)
constexpr int movesToOffice = 9; ///< Moves to another office. (person, old title, new office)
constexpr int rulerAppoints = 10; ///< The ruler appoints a man of his own choosing. (titled appointee, office, motive)
constexpr int opposesFirstOfficial = 11; ///< An official speaks out against the mightiest at court. (titled official, titled opponent)
constexpr int rulerCallsOnDowager = 23; ///< The ruler pays his respects to the dowager. (titled ruler, titled dowager, rebuffed)
constexpr int rulerHonoursPlayer = 24; ///< The ruler shows his devotion to the player with gifts. (titled ruler, titled player)
constexpr int relievesFlood = 26; ///< The ruler sends flood relief to a province. (titled ruler, province)
constexpr int relievesDrought = 27; ///< The ruler opens the granaries of a parched province. (titled ruler, province)
constexpr int remitsTaxes = 28; ///< The ruler remits a province's taxes. (titled ruler, province)
constexpr int commendsGovernor = 29; ///< The ruler commends the governor of a province. (titled ruler, province)
constexpr int declaresWar = 30; ///< The ruler declares war on a foreign realm. (titled ruler, realm)
constexpr int reformsArmy = 36; ///< The ruler's third great reform. (ruler)
constexpr int reformsTaxes = 37; ///< The ruler's second great reform. (ruler)
constexpr int reformsExaminations = 38; ///< The ruler's first great reform. (ruler)
constexpr int rulerRewardsGrandee = 45; ///< The ruler rewards one of the mightiest officials in the capital. (titled ruler, titled official)
constexpr int namesHeir = 57; ///< A noble asks the ruler to confirm a favourite son as heir. (titled noble, titled son, refused)
constexpr int rulerNursesDowager = 59; ///< The ruler attends the sick dowager. (titled ruler, titled dowager)
constexpr int rulerRewardsDistantGrandee = 62; ///< The ruler sends gifts to a mighty official in the provinces. (titled ruler, titled official)
constexpr int rulerPlotsWithLoyalist = 63; ///< The ruler confides in a loyal official against the mightiest. (ruler, titled loyalist, titled mightiest)
constexpr int loyalistCounselsRuler = 64; ///< A devoted official counsels the ruler. (titled official, ruler)
constexpr int audienceWithRuler = 65; ///< An official has an audience and may teach the ruler something. (titled official, ruler, skill or -1)
constexpr int rulerReceivesFavourite = 75; ///< The ruler receives an official he trusts. (titled official)
constexpr int sentToProvince = 79; ///< The ruler sends an official away to a province. (titled official, province)
constexpr int pleadsForBenefactor = 147; ///< An official pleads with the ruler for a disgraced benefactor. (titled official, titled benefactor, succeeds)
constexpr int rulerBreaksOfficialsMatch = 225; ///< The ruler forbids an official's match with a mighty house. (ruler, titled official, titled betrothed)
constexpr int rulerBreaksChildsMatch = 245; ///< The ruler forbids the match of an official's grown child with a mighty house. (ruler, titled official, child, titled betrothed, in love)
constexpr int ladyEnnobled = 248; ///< The ruler grants a title to an official's mother or wife. (titled ruler, titled lady, title)
constexpr int distantHeirEnthroned = 251; ///< A child of a distant branch is set on the throne. (heir)

} // namespace Event
