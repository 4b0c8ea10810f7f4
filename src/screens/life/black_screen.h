// The black screen on which the beginning and the end of a life are told, one text for each tap.
#pragma once

#include "base/routine.h"
#include "screens/layers.h"

namespace root {

/// Puts up the black screen, without a text.
void showblackeventbg();
/// Fades the text out and the next one in; the next tap then runs `func`, once.
Routine showblackevent(std::string text, Action func);
/// Tells the texts of some keys, one after another; the tap on the last runs `then`.
void tellInTurn(const std::vector<std::string>& keys, const Action& then);
/// Fades the black screen away and runs `dfunc`; at once when there is none.
Routine disblackeventbg(Action dfunc);

} // namespace root
