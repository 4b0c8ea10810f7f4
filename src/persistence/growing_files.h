// The files of a life that only grow: the chronicle's three logs and the faces with their index. A save appends to
// them, after the backup has copied them, so damage that befell one since the last save would pass into both sets and
// under everything appended later. Each save therefore first checks that they are as the last save left them, and
// writes any other anew from the state in memory.
#pragma once

/// Remembers the lengths of the growing files of this life's current set, after a save or a load.
void noteGrowingFiles();
/// Writes whole, with what the last save held, each growing file of the current set that has changed since.
void mendGrowingFiles();
