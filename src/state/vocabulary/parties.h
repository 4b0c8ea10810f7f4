// The kinds of party, as a party record stores them.
#pragma once

namespace PartyKind {
constexpr int newYear = 0; ///< The New Year's Day festival; no host, and open to all
constexpr int loversFestival = 1; ///< The festival of the seventh month; no host
constexpr int yearEnd = 2; ///< The palace banquet of New Year's Eve; no host
constexpr int flowerViewing = 3; ///< The spring party given by a great lady
constexpr int poetry = 4; ///< A poetry gathering
constexpr int welcome = 5; ///< A banquet in honour of the second person
constexpr int revel = 6; ///< A drinking party
constexpr int wedding = 7; ///< The record is [host, groom, bride]
constexpr int jubilee = 8; ///< The second person's 50th, 60th, ... 90th birthday
constexpr int victory = 9; ///< Celebrates the second person's victory in war
constexpr int firstBirthday = 10; ///< The second person's first birthday
constexpr int funeral = 11; ///< The second person's funeral
constexpr int hunt = 12; ///< The imperial hunt
constexpr int privateFeast = 13; ///< A small feast for the second person
constexpr int hairpinRite = 14; ///< A girl's coming of age
constexpr int cappingRite = 15; ///< A young man's coming of age
constexpr int dowagerBirthday = 16; ///< The birthday of the empress dowager, who hosts it
} // namespace PartyKind
