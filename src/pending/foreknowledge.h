// The past life's chronicle returns as foreknowledge: a cursor walks it a few slots ahead of the present.
#pragma once

namespace root {

/// Offers the past life's records of the coming slots, and answers the cursor for the next call.
int checkprehis();
/// The cursor: a record number of the past life.
int scriptnum();
void setScriptnum(int number);

} // namespace root
