/// Notices of what passes at parties: presents, performances and scenes among the guests.
#pragma once

namespace Event {

constexpr int musicGiftTreasured = 3004; ///< The player's playing delights a host who loves the art. (titled player, titled host)
constexpr int musicGiftIndulged = 3005; ///< A fond host praises the player's middling playing. (titled player, titled host, 0 poor or 1 fair)
constexpr int musicGiftScorned = 3006; ///< The host thinks little of the player's poor playing. (titled player, titled host)
constexpr int musicGiftAdmired = 3007; ///< The host admires the player's playing. (titled player, titled host)
constexpr int musicGiftPassesUnremarked = 3008; ///< The player's playing leaves the host unmoved. (titled player, titled host)
constexpr int danceGiftTreasured = 3009; ///< The player's dancing delights a host who loves the art. (titled player, titled host)
constexpr int danceGiftIndulged = 3010; ///< A fond host praises the player's middling dancing. (titled player, titled host, 0 poor or 1 fair)
constexpr int danceGiftScorned = 3011; ///< The host thinks little of the player's poor dancing. (titled player, titled host)
constexpr int danceGiftAdmired = 3012; ///< The host admires the player's dancing. (titled player, titled host)
constexpr int danceGiftPassesUnremarked = 3013; ///< The player's dancing leaves the host unmoved. (titled player, titled host)
constexpr int givesWeddingMoney = 3014; ///< The player gives money at a wedding. (titled player, groom, bride, amount)
constexpr int cannotAffordWeddingMoney = 3015; ///< The player cannot afford a present of money. (titled player)
constexpr int hostWelcomesPlayer = 3016; ///< The host welcomes the player warmly. (titled player, titled host)
constexpr int hostGreetsPlayerCoolly = 3017; ///< The host greets the player coolly. (titled player, titled host)
constexpr int guestArrivesLate = 3019; ///< A guest arrives late. (titled guest)
constexpr int guestLeavesEarly = 3020; ///< A guest leaves early. (titled guest)
constexpr int guestDrinksTooMuch = 3021; ///< A guest drinks too much. (titled guest)
constexpr int partyGiftScorned = 3029; ///< A hostile host takes the player's present with bad grace. (titled host, titled player, item)
constexpr int partyGiftAccepted = 3030; ///< The host accepts the player's present. (titled host, titled player, item)
constexpr int partyGiftDelights = 3031; ///< The player's present is just to the host's taste. (titled host, titled player, item)
constexpr int birthdayMoneyForPlayer = 3032; ///< A friend gives the player money for her birthday. (titled giver, titled player, amount, from afar)
constexpr int admirerSpendsAllOnGift = 3033; ///< An admirer of small means spends everything on the player's present. (titled admirer, titled player; couple: admirer and player) [adults]
constexpr int weddingMoneyForPlayer = 3034; ///< Someone gives the player money for her wedding. (titled giver, amount, manner)
constexpr int attendantSavesPlayer = 3035; ///< The player's attendant steps in to save her. (attendant)
constexpr int shamedByScandal = 3036; ///< One of a pair caught in a scandal is sickened by it. (person)
constexpr int blamesOtherForScandal = 3037; ///< One of a pair caught in a scandal hates the other for it. (person, other)
constexpr int consortPinesForGuest = 3038; ///< A consort pines for a guest who does not love her. (titled consort, titled guest; couple: consort and guest) [adults]
constexpr int hostShamedByIncident = 3039; ///< An incident at a party shames its host. (party kind, titled host, incident)
constexpr int shinesAtRiding = 3041; ///< A guest outrides the rest. (titled guest, party kind, titled host)
constexpr int shinesInStrategy = 3042; ///< A guest's talk of war impresses the host. (titled guest, titled host)
constexpr int shinesBesideGuestOfHonour = 3043; ///< A guest's verses outshine those of the guest of honour. (titled guest, guest of honour, host)
constexpr int shinesInLetters = 3044; ///< A guest's learning impresses the host. (titled guest, titled host)
constexpr int admirerGrievesAtWedding = 3048; ///< Someone who loves the bride or the groom takes the wedding hard. (titled admirer, groom, bride, scene)
constexpr int loverMournsAtFuneral = 3049; ///< Someone who loved the dead mourns at the funeral. (titled mourner, deceased, on good terms)
constexpr int playerAttendsParty = 3064; ///< The player goes to a party. (titled player, party kind, titled host)
constexpr int playerSeeksOutFavourite = 3132; ///< The player keeps a favourite company at a party. (titled favourite, scene)
constexpr int partnerSeesFlirtation = 3136; ///< Someone sees their partner keep another's company at a party. (person, only betrothed, partner, other)
constexpr int hostBlamedForPoisoning = 3144; ///< A guest comes to harm at a party, and the host is blamed. (titled victim, party kind, titled host, died)
constexpr int kinVowsRevenge = 3145; ///< A relative of a murdered guest vows revenge. (victim, relation, avenger, titled killer)
constexpr int sidestepsMishap = 3166; ///< An awakened guest sidesteps a mishap. (titled guest)
constexpr int playerHelpsAtHunt = 3190; ///< The player lends her skill to a less able favourite. (titled favourite)
constexpr int playerHelpedAtHunt = 3191; ///< A more able guest lends the player a hand. (titled guest)

} // namespace Event
