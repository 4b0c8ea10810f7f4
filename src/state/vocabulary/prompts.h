// The yes/no questions for which the game stops. All but `armyTally` are put only between adults.
#pragma once

namespace Prompt {
constexpr int rulerPlannedSuit = 0; ///< The ruler asks for the player's hand, as her past life foretold
constexpr int armyTally = 1; ///< A commander offers his army's tally for money
constexpr int proposal = 2; ///< A suitor proposes
constexpr int leaveWithKing = 3; ///< The hostage prince, now a king, asks the player to come away
constexpr int leaveWithGeneral = 4; ///< The young general asks the player to come away
constexpr int princeCoup = 5; ///< The hostage prince offers to seize his father's throne for her
constexpr int proposalThroughRuler = 6; ///< A suitor asks the real ruler for her hand
constexpr int proposalThroughFamily = 7; ///< The head of a suitor's household asks the real ruler
constexpr int eunuchCompanion = 8; ///< A eunuch offers his companionship
constexpr int lover = 9; ///< An admirer of no fortune asks to become her favourite
constexpr int companion = 10; ///< An admirer offers companionship
constexpr int secretAdmirer = 11; ///< A secret admirer asks to become her favourite
constexpr int rulerSuit = 12; ///< The ruler declares himself
} // namespace Prompt
