// What the game says to the player over the screen: the three dialogs, the tip box and the cycle of help texts. Their
// texts are shown as they are and never read as markup.
#pragma once

#include "screens/layers.h"
#include "state/segments.h"

namespace root {

/// Which answer of a question is marked, and taken by Enter: yes, or no where yes throws something away, so that
/// neither a key nor the look of the buttons urges the loss.
enum class EnterKey { takesYes, takesNo };
/// Asks a question and stops time. Either answer first puts the pause state back as it was; yes then runs `yesfunc`.
Node showask(const std::string& text, Action yesfunc, EnterKey enter = EnterKey::takesYes);
/// Asks a question with names that can be pressed, and stops time. Either answer lets time run, then runs its action.
Node showaskwithrect(const Segments& text, const std::string& yestext, Action yesfunc, const std::string& notext,
                     Action nofunc);
/// Shows a message with one button. Time is left alone.
Node showenter(const std::string& text, Action yesfunc);

/// Shows a text until it is tapped, in place of any other tip, in pages if it is taller than the screen.
void showtip(const std::string& tip);

/// What Escape, the back key of a keyboard, does while `popup` is open: it answers a question as its answer that
/// changes nothing does, or closes what a tap closes. With no action it does nothing, as for a choice that must be made.
void onEscape(const Node& popup, Action answer = {});
/// Gives the button that closes a screen over the game (a sheet, a letter, a chooser, the shop) its caption and its
/// action, which Escape takes as well while that screen is the last opened of those on screen.
Node onBack(const Node& popup, const Node& button, std::string_view caption, Action action);
/// Gives Escape to the popup opened last of those on screen; false when none is.
bool answerEscape();
/// What Enter does while `popup` is open: it takes the marked answer or the one button. With no action it does
/// nothing, and nothing beneath takes it.
void onEnter(const Node& popup, Action answer = {});
/// Escape and Enter both do what a tap does, as on a card or a message.
void onKeys(const Node& popup, const Action& answer);
/// Gives Enter to the popup opened last of those on screen; false when none is, or that one leaves Enter to the
/// field that has the focus.
bool answerEnter();

/// The next text of the help cycle.
inline int helpnum = 0;
/// Shows the next of the twenty help texts.
void showhelp();
/// Makes the help button show the text of this key; with "" it walks the help cycle.
void resethelp(const std::string& content);

} // namespace root
