// The machine's network, as the client of the game's server sees it.
#pragma once

#include "persistence/server/http.h"

namespace platform {

/// The one HTTP client. Its requests move on between frames.
Http& http();

} // namespace platform
