// Whether a life is running, and how its state is cleared.
#pragma once

#include <functional>

namespace dns {

inline bool ongame = false; ///< A life is being played: from its first save to its end.
inline bool onedit = false; ///< The world editor is running.

/// Clears this life. The settings, the past life, the used ids and the texts stay.
void varinit();
/// Clears the past life, but for the player's marks on its persons.
void varinit_past();
/// Clears all that the rules keep, as at the start of the program, and every `WorldCache`. The loaded texts stay.
void resetAll();
/// Has `forget` run at every `resetAll`, for what a function keeps that it worked out from the world; gives true, so
/// that a function-local cache can register itself as it is made.
bool forgetOnReset(std::function<void()> forget);

/// A value that a function works out from the world (its resources, chronicles or stores) and keeps: `resetAll`
/// forgets it, so that the next world is read afresh. Declare it `static` in the function.
template <class T>
class WorldCache {
public:
    WorldCache() {
        forgetOnReset([this] { value = T(); });
    }
    WorldCache(const WorldCache&) = delete;
    T value{};
};

} // namespace dns
