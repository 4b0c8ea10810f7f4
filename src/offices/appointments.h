// The yearly round of appointments: sons of official families enter the service, holders of honorary titles return
// to it, and officials climb within their departments and provinces.
#pragma once

namespace dns {

/// Fills the vacant offices. Each move is recorded, and the record's effect makes it.
void jobplace();

/// How short of holders an office is: 4 none, 3 under half, 2 not full, 1 no fixed number, 0 full.
int jobshort(int k);

} // namespace dns
