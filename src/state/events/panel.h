// Event types of the offers and placeholder rows of the panels, which never enter the chronicle.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int concealedRow = 9991; ///< Stands in a chronicle page for a record that is hidden from the player.
constexpr int estateOffer = 9992; ///< An estate is for sale. (seller, price)
constexpr int itemOffer = 9993; ///< A merchant's item is for sale. (item, price)
constexpr int partyAnnouncement = 9994; ///< A party is announced. (party kind, titled presider)
constexpr int dateInvitation = 9995; ///< An invitation to an outing. (outing, inviter, party details)
constexpr int partyInvitation = 9996; ///< An invitation to a party. (party key, party kind, its persons)
constexpr int notInThatLifeRow = 9997; ///< Fills the chronicle page of someone who does not exist in that life.
constexpr int noRecordsRow = 9998; ///< Fills the chronicle page of someone without any record.
constexpr int quietMonthRow = 9999; ///< Fills a chronicle page for a month in which nothing happened.

} // namespace Event
