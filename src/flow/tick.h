// The clock of the game. One tick lets the whole world live through one slot, in a fixed order of phases. The window
// runs one tick per interval while nothing holds time back; the simulator runs them as fast as it can.
#pragma once

namespace root {

/// The slot on which a life ends: the afternoon of the last day of the seventeenth year.
constexpr int endOfLife = 18614;

inline bool _onpause = true; ///< Whether time is stopped; read it with `onpause()`.
inline bool onsave = false; ///< The save files are being written.
inline bool onsave1 = false; ///< The saving routine with its notice is running.
inline bool contrlpause = false; ///< The player started the clock with the play button, so a new offer may stop it.

/// Whether time is stopped.
inline bool onpause() { return _onpause; }
/// Stops or starts time, and redraws the play button.
void setOnpause(bool paused);
/// Whether neither a pause nor a save holds time back. The window also waits for its queued rows.
inline bool mayTick() { return !_onpause && !onsave && !onsave1; }

/// Runs one tick. A failure that escapes its phases ends the tick and is counted; time goes on.
void addtime();

/// Whether the player has won: she holds both tallies and the token, twenty estates, and outweighs every official.
bool hasWon();

} // namespace root
