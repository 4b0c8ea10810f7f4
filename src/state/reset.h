// Whether a life is running, and how its state is cleared.
#pragma once

namespace dns {

inline bool ongame = false; ///< A life is being played: from its first save to its end.
inline bool onedit = false; ///< The world editor is running.

/// Clears this life. The settings, the past life, the used ids and the texts stay.
void varinit();
/// Clears the past life, but for the player's marks on its persons.
void varinit_past();
/// Clears all that the rules keep, as at the start of the program. The loaded texts stay.
void resetAll();

} // namespace dns
