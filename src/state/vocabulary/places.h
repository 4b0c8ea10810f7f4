// Where people live (`person::pos`), and where in the capital the player goes on an outing. The two numberings are
// unrelated.
#pragma once

/// Place codes.
namespace Place {
constexpr int capital = 0; ///< Seat of the court, and the player's home
constexpr int firstProvince = 1; ///< The provinces run from here to `lastProvince`
constexpr int firstFront = 2; ///< The province that borders the first foreign realm, where army 0 fights
constexpr int secondFront = 8; ///< The province that borders the second foreign realm, where army 1 fights
constexpr int lastProvince = 9; ///< The last province
constexpr int firstRealm = 20; ///< The first foreign realm
constexpr int secondRealm = 30; ///< The second foreign realm
constexpr int farRealm = 40; ///< The land beyond both
} // namespace Place

/// The empire's two armies. Each shares its number with the foreign realm that it fights.
namespace Army {
constexpr int first = 0; ///< Fights the first foreign realm, in the north
constexpr int second = 1; ///< Fights the second foreign realm, in the west
} // namespace Army

/// The people a character is born to (`creatperson`, `getfori`).
namespace Nation {
constexpr int home = 0; ///< The empire
constexpr int firstRealm = 8; ///< The first foreign realm
constexpr int secondRealm = 9; ///< The second foreign realm
constexpr int farRealm = 11; ///< The land beyond both
} // namespace Nation

/// The player's destinations.
namespace Outing {
constexpr int home = 1; ///< The player's own rooms, later her mansion
constexpr int dowagerPalace = 2; ///< The dowager's household
constexpr int court = 3; ///< The ruler's study and the high officials
constexpr int innerPalace = 4; ///< The imperial garden, among the consorts and their maids
constexpr int market = 5; ///< The streets of the common people
constexpr int lakeside = 6; ///< The park where the wealthy stroll
constexpr int musicHouse = 7; ///< Music, dance and conversation
constexpr int tavern = 8; ///< The great wine house
constexpr int temple = 9; ///< The temple
constexpr int treasureShop = 10; ///< The shop where gifts are bought
} // namespace Outing
