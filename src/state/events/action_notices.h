/// Notices of what the player does of her own accord: parting from her partner, letters, gifts and visits.
#pragma once

namespace Event {

constexpr int partingRefusedByPartner = 3000; ///< The player asks to part, and her powerful, loving partner will not hear of it. (titled player, titled partner, only betrothed)
constexpr int partsFromLovingPartner = 3001; ///< The player parts from a partner who still loves her. (titled player, titled partner, only betrothed)
constexpr int partingRefusedByFamily = 3002; ///< The player asks to part, and the head of the partner's house forbids it. (titled player, titled partner, only betrothed)
constexpr int partsByConsent = 3003; ///< The player and her partner part by consent. (titled player, titled partner, only betrothed)
constexpr int giftSentBack = 3018; ///< A hostile person sends the player's gift back. (titled player, titled receiver)
constexpr int letterSharesGrudge = 3022; ///< The player's letter speaks ill of someone whom its reader hates too. (titled player, titled reader, titled subject)
constexpr int letterSlanders = 3023; ///< The player's letter speaks ill of someone. (titled player, titled reader, titled subject)
constexpr int letterPraises = 3024; ///< The player's letter speaks well of someone. (titled player, titled reader, titled subject)
constexpr int birthdayGiftDelights = 3025; ///< The player's birthday gift is just to the receiver's taste. (titled player, titled receiver)
constexpr int birthdayGiftAccepted = 3026; ///< The player's birthday gift is accepted. (titled player, titled receiver)
constexpr int giftAccepted = 3027; ///< The player's gift is accepted. (titled player, titled receiver)
constexpr int giftDelights = 3028; ///< The player's gift is just to the receiver's taste. (titled player, titled receiver)
constexpr int visitFindsGone = 3055; ///< The player calls on someone who has gone away. (titled player, titled host)
constexpr int visitFindsDead = 3056; ///< The player calls on someone who has died. (titled player, titled host)
constexpr int visitTurnedAway = 3058; ///< The player is turned away at the door. (titled player, titled host)
constexpr int visitFindsSecluded = 3059; ///< The player calls on someone who is in seclusion and receives no one. (titled player, titled host)
constexpr int visitFindsBusy = 3060; ///< The player calls on someone who is out or too busy. (titled player, titled host)
constexpr int enviesGiftToBeloved = 3063; ///< An admirer hears of the player's gift to her beloved. (titled admirer, item, titled beloved; couple: admirer and player) [adults]
constexpr int visitRecognisesLostPartner = 3131; ///< On a visit the player recognises her lost partner. (titled host, titled lost partner)
constexpr int visitRefusedByRecluse = 3223; ///< The recluse will not see the player. (titled player, titled host)

} // namespace Event
