// What the player tells her friends about other people. A complaint to the dowager or the ruler can ruin someone.
#pragma once

namespace dns {

/// The player may complain to the loyal `tid` of someone she dislikes, or praise a close favourite, at the `Outing`
/// `lo`. True when she did.
bool checksublo(int tid, int lo);

} // namespace dns
