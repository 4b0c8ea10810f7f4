#pragma once

// The return into an old identity: all that was lived under an interim record is folded into the home record, and the
// interim record is retired.

#include "state/person.h"

/// What someone who comes home remembers.
namespace Memory {
constexpr int oldLifeForgotten = 0; ///< Only the life lived meanwhile, as an amnesiac.
constexpr int bothLives = 1; ///< Both lives; the feelings are merged.
constexpr int interimForgotten = 2; ///< Only the old life.
constexpr int interimWhole = 3; ///< The life lived meanwhile, with no old life to miss.
} // namespace Memory

/// `home` takes over the life lived as `id0`, in one of the `Memory` modes.
void setreturn(person& home, int id0, int eventnum, int rememory);
