// The short notices that float over the main screen when someone's feelings toward the player change or she learns
// something.
#pragma once

#include <deque>
#include <string>

struct ChangeNotice {
    enum Kind { loyalty, love, skill };
    Kind kind;
    int subject; ///< The person, or the skill.
    int delta;
    int waited = 0; ///< How many of the notices' turns it has waited to be shown.
    int moment = 0; ///< The slot of its latest change.
};

namespace root {

/// The notices that wait to be shown, oldest first.
inline std::deque<ChangeNotice> lotexts;
/// Queues a notice of this moment. One for the same feeling or skill as a notice still waiting is gathered into it, so
/// that time run fast gives "loyalty +5" once rather than "+1" five times over; a change that comes to nothing is not
/// told.
void addchangelo(ChangeNotice notice);
/// The text of a notice.
std::string relotext(const ChangeNotice& notice);

} // namespace root
