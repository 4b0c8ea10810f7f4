/// Notices of love, betrothal and marriage, the player's among them.
#pragma once

namespace Event {

constexpr int partnerTakesAffairBadly = 3040; ///< Someone's partner learns of their affair. (person, partner, lover or -1, kind of affair, reaction; couple: person and partner) [adults]
constexpr int regretsBrokenBetrothal = 3061; ///< Regrets a broken betrothal. (person)
constexpr int regretsDivorce = 3062; ///< Regrets a divorce. (person)
constexpr int weddingWaitsForMourning = 3066; ///< A death in the family puts a wedding off. (titled mourner, relation, titled partner, new slot)
constexpr int foreignRulerLeavesSpouse = 3067; ///< A new foreign ruler leaves a spouse behind. (titled ruler, spouse)
constexpr int foreignRoyalLeavesSpouse = 3068; ///< A foreign ruler's child goes home and leaves a spouse behind. (titled child, realm, spouse)
constexpr int thriceWidowed = 3094; ///< A third partner's death earns a name for ill luck. (titled survivor)
constexpr int turnsDownForAnother = 3096; ///< Turns someone away for love of another. (person, suitor, is the partner; couple: person and suitor) [adults]
constexpr int loveEndedByKinship = 3107; ///< A love ends when the two prove to be kin. (lover, beloved)
constexpr int coupleFallsOut = 3137; ///< A couple falls out. (person, partner)
constexpr int mournsPartnerWhoShielded = 3140; ///< Mourns the partner who died in their place. (survivor, partner)
constexpr int movedByPartnerWhoShielded = 3141; ///< Is moved by the partner who was hurt in their place. (survivor, partner)
constexpr int missesPartnerWhoShielded = 3142; ///< Misses the partner who was lost in their place. (survivor, partner)
constexpr int weddingCalledOff = 3147; ///< A wedding is called off because one of the two is gone. (person, partner)
constexpr int coupleShamedByChild = 3151; ///< A couple is talked about over the birth of a child. (mother, husband)
constexpr int gladOfChildOutOfWedlock = 3152; ///< An unmarried father is glad of his child. (father, mother)
constexpr int husbandDotesOnNewborn = 3153; ///< A husband is overjoyed at the birth. (husband, wife, child)
constexpr int husbandCoolToNewborn = 3154; ///< A husband takes the birth coolly. (husband, wife, child)
constexpr int blamesFamilyOfDeadBetrothed = 3155; ///< Someone's betrothed dies for another, and the families fall out. (survivor, betrothed)
constexpr int spouseDiedForAnother = 3156; ///< Someone's spouse dies for another's sake. (survivor, spouse, other)
constexpr int resentsStepmother = 3158; ///< A child resents a new stepmother. (titled child, stepmother)
constexpr int marriesBeneathStation = 3159; ///< Is talked about for marrying beneath their station. (spouse's office, titled person)
constexpr int pregnancyScandal = 3178; ///< A pregnancy out of wedlock becomes a scandal. (titled mother, 0)
constexpr int playerAnswersProposal = 3180; ///< The player answers a proposal of marriage. (titled suitor, refused; couple: suitor and player) [adults]
constexpr int playerAnswersFavourite = 3181; ///< The player answers one who asks to join her household as a lover. (titled suitor, refused; couple: suitor and player) [adults]
constexpr int playerElopesWithPrince = 3182; ///< The player flees with the hostage prince. (titled prince; couple: prince and player) [adults]
constexpr int leftByElopingPrince = 3183; ///< The hostage prince's partner is left behind. (titled partner, prince)
constexpr int leftByElopingPlayer = 3184; ///< The player's partner is left behind. (titled partner, player)
constexpr int princeGoesHomeAlone = 3185; ///< The hostage prince goes home without his partner. (prince, partner)
constexpr int playerWedsForeignKing = 3186; ///< The player marries the king who was once a hostage. (titled king, he hates her; couple: king and player) [adults]
constexpr int playerRefusesForeignMatch = 3187; ///< The player refuses a match abroad. (titled suitor; couple: suitor and player) [adults]
constexpr int rulerRefusesForeignMatch = 3188; ///< The ruler will not let the player marry abroad. (titled suitor, ruler; couple: suitor and player) [adults]
constexpr int playerWedsExile = 3189; ///< The player marries the exile who rose abroad. (titled exile, he hates her; couple: exile and player) [adults]
constexpr int pregnancyShows = 3200; ///< A pregnancy becomes known. (titled mother)
constexpr int hastyWedding = 3202; ///< A betrothed pair marries in haste for the child's sake. (titled mother, titled father; couple: mother and father) [adults]
constexpr int dismissedForAffair = 3203; ///< A palace servant is dismissed over an affair. (titled servant)
constexpr int seesPlayerWithAnother = 3204; ///< Someone sees the player with another. (titled watcher, titled other)
constexpr int husbandBlamesMiscarriage = 3224; ///< A husband takes a miscarriage bitterly. (titled husband, wife, cause)
constexpr int husbandConsolesMiscarriage = 3225; ///< A husband consoles his wife after a miscarriage. (titled husband, wife)
constexpr int fosterKinMayWed = 3236; ///< Two who grew up as kin, and are none, are free to marry. (person, foster kin; couple: both) [adults]
constexpr int confrontsPartnersAdmirer = 3239; ///< Someone confronts an admirer of their partner. (titled person, titled admirer, titled partner)
constexpr int resentsPartnersAdmirer = 3240; ///< Someone turns against an admirer of their partner. (titled person, titled admirer, titled partner; couple: admirer and partner) [adults]
constexpr int informerTellsOfAffair = 3241; ///< An informer tells someone of their partner's affair. (titled informer, titled wronged, partner, titled lover, only betrothed; couple: partner and lover) [adults]
constexpr int noticesPartnerStraying = 3242; ///< Someone notices that their partner's heart is elsewhere. (titled wronged, partner, titled lover, only betrothed; couple: partner and lover) [adults]
constexpr int betrothalBroken = 3243; ///< A betrothal is broken off. (titled person, titled partner)
constexpr int jealousInTheMorning = 3244; ///< An admirer finds in the morning that the player had company. (titled admirer, her companion; couple: admirer and player) [adults]
constexpr int jealousByDay = 3245; ///< An admirer finds that the player has company. (titled admirer, her companion; couple: admirer and player) [adults]
constexpr int rulerRefusesSuitor = 3246; ///< The ruler refuses a suitor the player's hand. (titled suitor; couple: suitor and player) [adults]
constexpr int weddingDayPutOff = 3247; ///< A wedding is put off on its very day for mourning. (groom, bride)
constexpr int weddingPutOff = 3248; ///< A coming wedding is put off for mourning. (person, partner)
constexpr int playerAnswersCompanion = 3249; ///< The player answers one who asks to be her secret lover. (titled suitor, refused, temper; couple: suitor and player) [adults]
constexpr int attachmentStirs = 3257; ///< Someone grows used to the player's attentions. (titled person; couple: person and player) [adults]
constexpr int attachmentMissesPlayer = 3258; ///< Someone misses the player's attentions when they stop. (titled person; couple: person and player) [adults]
constexpr int attachmentRekindled = 3259; ///< The player's attentions return, and are welcome. (titled person; couple: person and player) [adults]
constexpr int attachmentComplete = 3260; ///< Someone can no longer do without the player. (titled person; couple: person and player) [adults]
constexpr int diesOfSpurnedLove = 3261; ///< Dies of grief, spurned by the player. (titled admirer; couple: admirer and player) [adults]
constexpr int smittenByColdness = 3262; ///< The player's coldness only draws someone to her. (titled person; couple: person and player) [adults]

} // namespace Event
