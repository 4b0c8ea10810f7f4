// The past life's chronicle returns as foreknowledge: a cursor walks it a few slots ahead of the present, and the
// player picks the records that she wants to be reminded of.
#pragma once

namespace root {

/// Offers the past life's records of the coming slots, and answers the cursor for the next call.
int checkprehis();
/// The cursor: a record number of the past life.
int scriptnum();
void setScriptnum(int number);

} // namespace root

/// Whether a past-life record of this slot and event type gets a follow button: it lies ahead and can come again.
bool mayFollow(int slot, int type);
/// Whether the player follows the past life's record `number`.
bool isFollowed(int number);
/// Follows that record, or stops following it. True when it is followed afterwards.
bool toggleFollow(int number);
