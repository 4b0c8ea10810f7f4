// Secrets. They are kept in the system's key store. Where there is none, or the game lives in a folder of its own
// ($ANNALS_HOME), no secret is kept at rest: it lasts until the program ends, and the player signs in again.
#pragma once

#include <string>

namespace platform {

/// A stored secret; "" when there is none. It waits for the key store, so call it only before the frames run.
std::string secret(const std::string& key);
/// Stores a secret; "" removes it. The key store is written in the background.
void setSecret(const std::string& key, const std::string& value);
/// Whether a secret outlives the program: false without a key store, or once the key store has refused one.
bool keepsSecrets();

} // namespace platform
