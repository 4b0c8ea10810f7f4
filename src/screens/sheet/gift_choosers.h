// The list "chooselist1" from which the player picks one of her items to give away. Time stands still while it is open.
#pragma once

namespace root {

/// Opens the choice of a gift for character `id`; the item chosen (`giftnum`) is given on a yes (`al2`).
void showinfoact2(int id);
/// Opens the choice of what to bring to the party of the pending invitation `prehisnum`. A choice accepts it.
void showPartyGifts(int prehisnum);

} // namespace root
