// What the top bar's two plus buttons lead to. Both need the game's server.
#pragma once

namespace root {

/// Exchanges the server's currency for 10,000 money.
void re1();
/// Opens the shop of the server's items once the server has told what the account holds (`re11`, `re111`).
void al3();
/// Shows what the account holds in the shop, if that is open.
void refreshdrug();

} // namespace root
