// The rows of the main screen's right column, one for each pending entry that is listed, by its key.
#pragma once

namespace root {

/// Builds an entry's row under "main/rrect/content", hidden, and queues it in `forshowprehis`.
void addPendingRow(int key);
/// Takes an entry's row away.
void removePendingRow(int key);
/// Brings an entry's row up to date with its state.
void refreshprehis(int key);
/// Brings every row up to date.
void refreshallprehis();

} // namespace root
