// The lists of names and title words are entries of the dictionary, with commas between their members.
#pragma once

namespace dns {

/// Rebuilds the five lists from the dictionary as it is now.
void splitNameLists();

} // namespace dns
