// The story cast: the preset characters whom the rules know by id. Their names, faces and families are authored in
// data/world/; here each goes by the role that the storylines give it.
#pragma once

namespace Cast {
// The ruling house
constexpr int player = 1; ///< The princess whose life is played
constexpr int dynastyFounder = 2; ///< Root of the ruling male line, long dead
constexpr int ruler = 1461; ///< The boy emperor
constexpr int dowager = 126; ///< The empress dowager, who raised the player

// The four great clans
constexpr int firstClanFounder = 13; ///< Founder of the first great clan
constexpr int secondClanFounder = 15; ///< Founder of the second great clan
constexpr int marquisClanFounder = 16; ///< Founder of the marquis's clan, whose head is among the mightiest officials
constexpr int chancellorClanFounder = 31; ///< Founder of the chancellor's clan
constexpr int oldChancellor = 58; ///< Head of the chancellor's clan and of the Chancellery
constexpr int nextClanHead = 104; ///< Heads the chancellor's clan after the old chancellor
constexpr int chancellorKinsman = 140; ///< A man of the chancellor's clan in civil office
constexpr int chancellorDaughter = 156; ///< A young woman of the chancellor's clan, meant for the commander's elder son

// The commander's house and the court
constexpr int commander = 91; ///< Commander of the second army
constexpr int elderSon = 408; ///< The commander's elder son, headed for civil office
constexpr int youngGeneral = 409; ///< The commander's younger son, a general to be
constexpr int hiddenSon = 1459; ///< The commander's unacknowledged son
constexpr int tutor = 92; ///< The grand tutor, the commander's ally
constexpr int firstElder = 53; ///< A senior official, the first of two to die
constexpr int secondElder = 69; ///< A senior official, the second of two to die
constexpr int zitherMaster = 546; ///< The Hanlin master of the zither
constexpr int danceMaster = 612; ///< The Hanlin master of dance
constexpr int firstGrandee = 100; ///< A grandee of the court
constexpr int secondGrandee = 462; ///< Another grandee of the court

// The player's generation
constexpr int classmate = 143; ///< One of the player's classmates
constexpr int bestFriend = 414; ///< A titled girl, the player's classmate and loyal friend
constexpr int marshalSon = 427; ///< Classmate, son of the first army's commander
constexpr int trueRescuer = 1035; ///< The woman who saves the marshal's son
constexpr int falseRescuer = 1464; ///< The woman who claims to have saved him
constexpr int hostagePrince = 1084; ///< Classmate, son of the first foreign realm's ruler
constexpr int falseHeiress = 412; ///< Classmate, swapped at birth into a great family
constexpr int trueHeiress = 1162; ///< The child swapped out of that family
constexpr int heiressFather = 410; ///< Legal father of the false heiress
constexpr int heiressMother = 411; ///< Legal mother of the false heiress
constexpr int firstPlaymate = 418; ///< A wealthy child near the ruler's age
constexpr int secondPlaymate = 520; ///< Another wealthy child near the ruler's age
constexpr int stranger = 157; ///< A young man whom the player has yet to meet

// Those who serve and watch
constexpr int informant = 1018; ///< A lowly youth who hears of everything
constexpr int spymaster = 629; ///< An outcast who becomes the informant's mentor
constexpr int avenger = 1019; ///< The dowager's servant, who will avenge her
constexpr int attendant = 1020; ///< A young man given to the player as attendant
constexpr int protector = 1073; ///< The player's powerful protector
constexpr int physician = 1032; ///< The court physician
constexpr int futureGeneral = 1201; ///< A manservant who will rise to be a general
constexpr int captive = 1110; ///< A man whom the war leaves in the player's hands

// Lovers of the palace stories
constexpr int firstMaidLover = 875; ///< Beloved of the dowager's first maid; close to the marquis's clan
constexpr int firstMaid = 1068; ///< A maid of the dowager
constexpr int secondMaidLover = 1050; ///< Beloved of the dowager's second maid; close to the chancellor's clan
constexpr int secondMaid = 1074; ///< Another maid of the dowager
constexpr int smittenGuard = 1108; ///< A palace attendant in love with an entertainer
constexpr int songstress = 1066; ///< The entertainer whom he loves

// Spared by chance deaths or elopement
constexpr int firstRetainer = 1021; ///< Neither dies by chance nor elopes
constexpr int secondRetainer = 1022; ///< Neither dies by chance nor elopes
constexpr int thirdRetainer = 1023; ///< Never elopes
} // namespace Cast
