// Secrets. They are kept in the system's key store; where there is none, or the game lives in a folder of its own
// ($ANNALS_HOME), they stand in the preferences, which only their owner can read.
#pragma once

#include <string>

namespace platform {

/// A stored secret; "" when there is none. It waits for the key store, so call it only before the frames run.
std::string secret(const std::string& key);
/// Stores a secret; "" removes it. The key store is written in the background.
void setSecret(const std::string& key, const std::string& value);

} // namespace platform
