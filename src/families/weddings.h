// From betrothal to wedding. A betrothal fixes the date; ten days before it a host is sought and the feast is planned;
// the feast makes the marriage. A couple whom nobody will host marry quietly at once. All of it is for adults only:
// each step does nothing when either of the two is under age.
#pragma once

class person;

namespace dns {

/// Betroths the two and fixes the wedding slot. `lovecover`: 0 leaves love alone, 1 raises it, 2 raises it even over
/// a love for someone else.
void premarry(int id1, int id2, int eventnum, int lovecover);

/// Has the two marry in about ten days. The last two arguments have no effect.
void marry(int id1, int id2, int type = 0, bool addev = false);

/// Arranges a wedding afresh: a new date about ten days ahead, and a new host.
void remarry0(int id1, int id2);

/// Finds a host and plans the wedding feast, or marries the two at once when nobody can host.
void remarry(int id1, int id2);

/// The wedding itself. With `type` 0 it is held at its feast, where a sister may be sent as a substitute.
void cmarry(int id1, int id2, int type, int eventnum);

/// The sister whom a reluctant `p1` sends to marry `p2` instead, or -1.
int changemarry(person& p1, person& p2, int eventnum);

} // namespace dns
