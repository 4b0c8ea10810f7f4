// The optional account on the game's server: signing up, in and out, and the copy of what the server keeps for it.
// New credentials come into force only when the server has accepted them.
#pragma once

#include "persistence/server/protocol.h"

namespace root {

/// Reads the hosts and the stored account, at the start of the program.
void connectServer();

/// Opens the sign-up dialog.
void showsignup();
/// Opens the sign-in dialog, from which a forgotten password can be reset too.
void showsignin();
/// Signs out, once the server has answered (`re21`).
void re2();
/// Shows the account, or the install id while there is none, in the settings tab if that is open.
void refreshAccount();

/// Asks in the background what the account holds (`re11`), and takes the answer over (`re112`).
void requestStatus();
/// Takes over the currency and the item counts of a status reply.
void re110(const server::Numbers& status);

} // namespace root
