// Small things that every screen uses: buttons with their click, the colours that tell a row's state, and the routines
// that finish a list a frame after it was filled.
#pragma once

#include "base/routine.h"
#include "screens/layers.h"

namespace dns {

inline constexpr ui::Color btnormal{89, 160, 188, 195}; ///< The colour of a row that can be answered or followed.
inline constexpr ui::Color btonfocus{89, 188, 227, 195}; ///< The colour of a row that is followed.
inline constexpr ui::Color btdisable{58, 138, 159, 195}; ///< The colour of a row that is only read.
inline constexpr ui::Color colorw{255, 255, 255, 255}; ///< The colour of the name of someone living.
inline constexpr ui::Color colorg{255, 255, 255, 100}; ///< The colour of the name of someone dead.

} // namespace dns

namespace root {

/// The action preceded by the click sound, as a button's is.
Action withClickSound(Action action);
/// Gives a button its one action, which follows the click sound.
Node onPress(const Node& button, Action action);
/// As above, with a caption.
Node onPress(const Node& button, std::string_view caption, Action action);
/// Makes a button open a web page. Without an address it is disabled.
void bindLink(const Node& button, std::string_view caption, const std::string& address);
/// Fills labels under a node from the dictionary: each pair is a path and a text key.
void label(const Node& under, std::initializer_list<std::pair<std::string_view, std::string>> pathsAndKeys);

/// Destroys every child of a container.
void clearobj(const Node& container);
/// Shows an object at once.
void showobj(const Node& object);
/// Hides an object now and destroys it in the next frame.
Routine destroyobj(Node object);
/// Hides an object after so many seconds; it is kept.
Routine waitanddestroy(Node object, float time);

/// Scrolls a view in the next frame, if it still exists: 1 is the top, 0 the bottom.
Routine scrollNextFrame(Node view, double position);
/// Scrolls a view to its top in the next frame.
Routine setnp(Node view);
/// Asks for more rows in every frame in which a view that overflows stands at its end with its switch "onset" on.
void pageAtEnd(const Node& view, Action nextPage);
/// Turns a view's switch "onset" on in the next frame. Whoever adds a page turns it off first. The rows need no walk
/// of a spacer up their ancestors to be laid out again (`flashheight`, `onflashheight`, `space0`): the layouts redo
/// themselves whenever a row is added or changes its height.
Routine seton(Node view);

} // namespace root
