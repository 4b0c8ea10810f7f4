// The end of a life: its four endings, and the epilogue that tells what became of those who mattered to the player.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class Ending {
    timeLimit, ///< Seventeen years have passed.
    victory, ///< She takes the throne.
    withThePrince, ///< She goes to the hostage prince's realm.
    withTheExile, ///< She follows the young general abroad.
};

namespace root {

/// How this life has ended; nothing while it runs.
inline std::optional<Ending> ending;

/// Stops time, records the epilogue and has the screens show the ending.
void gameover(Ending end);
/// The keys of the texts that are shown one after another when a life ends this way.
std::vector<std::string> endingTextKeys(Ending end);
/// The player has won: stops time and has the screens offer her the victory.
void showgameend();

} // namespace root
