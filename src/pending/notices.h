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
};

namespace root {

/// The notices that wait to be shown, oldest first.
inline std::deque<ChangeNotice> lotexts;
inline void addchangelo(ChangeNotice notice) { lotexts.push_back(notice); }
/// The text of a notice.
std::string relotext(const ChangeNotice& notice);

} // namespace root
