// Event types of courtship between adults.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int eveningAtMusicHouse = 19; ///< Spends an evening with a beloved entertainer. (titled visitor, titled entertainer; couple: visitor and entertainer) [adults]
constexpr int playersAdmirersQuarrel = 85; ///< Two of the player's household quarrel over her. (titled one, titled other, manner, side the player takes; couple: one, other and player) [adults]
constexpr int loveAtSickbed = 120; ///< A lover nurses the patient back to health while a physician attends. (titled patient, titled lover, titled physician, manner; couple: patient and lover) [adults]
constexpr int suitRefused = 165; ///< A wish to marry the beloved comes to nothing. (titled suitor, titled beloved, obstacle; couple: suitor and beloved) [adults]
constexpr int elopes = 167; ///< Two lovers elope. (titled one, titled other, obstacle; couple: one and other) [adults]
constexpr int proposesMarriage = 169; ///< A man proposes to his beloved, who accepts unless in mourning. (titled suitor, titled beloved, in mourning; couple: suitor and beloved) [adults]
constexpr int seeksPostNearPlayer = 201; ///< An official in love with the player asks for a post in the capital. (titled official; couple: official and player) [adults]
constexpr int movesNearPlayer = 202; ///< Moves to the capital for love of the player. (titled admirer; couple: admirer and player) [adults]
constexpr int fallsForFamilyFriend = 204; ///< Falls for someone met through the family. (titled admirer, titled beloved; couple: admirer and beloved) [adults]
constexpr int traderWinsCustomer = 211; ///< A trader's kindness wins the heart of a poor customer. (office, trader, titled customer; couple: trader and customer) [adults]
constexpr int smittenByVictor = 253; ///< Falls for a general returning in triumph. (titled admirer, titled victor, loyalty, love; couple: admirer and victor) [adults]
constexpr int entertainerMeetsBeloved = 261; ///< An entertainer seeks out a beloved of humble means. (titled entertainer, titled beloved; couple: entertainer and beloved) [adults]
constexpr int entertainerReceivesGuest = 262; ///< An entertainer keeps a guest company. (titled guest, titled entertainer, 0 talk / the art; couple: guest and entertainer) [adults]
constexpr int spouseQuarrelsWithAdmirer = 264; ///< The player's spouse quarrels with one of her admirers. (titled spouse, titled admirer, manner, side the player takes; couple: spouse, admirer and player) [adults]
constexpr int snubbedByBeloved = 271; ///< Is snubbed by the beloved. (titled admirer, titled beloved; couple: admirer and beloved) [adults]
constexpr int entertainerWoosMaster = 275; ///< A household entertainer confesses love to the master. (titled entertainer, master, rebuffed; couple: entertainer and master) [adults]

} // namespace Event
