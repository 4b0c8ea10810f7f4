// What all of the editor's panels share: binding a control, opening a panel, and speaking to the user.
#pragma once

#include <string>
#include <vector>

#include "editor/model/wording.h"
#include "platform/window.h"

class person;

namespace addp {

using ui::Action;
using ui::Node;
using Lines = std::vector<std::string>;

/// The id of the character on the sheet; -1 while there is none.
inline int infoid = -1;
/// That character. Refuses when there is none.
person& shown();

/// An action that shows its refusal or failure to the user.
Action guarded(Action action);
/// Gives a button its one, guarded action.
void onPress(const Node& button, Action action);
/// The same, with the caption "editor.<key>".
void onPress(const Node& button, std::string_view key, Action action);
/// The number of the row of a list that was clicked last.
int pickedRow(const Node& list);

/// Shows the scene's panel of this name under a title, with its button "backbt" bound to hide it.
Node openPanel(std::string_view name, const std::string& title);
/// Hides the uppermost open panel.
void closeTopPanel();
/// Answers an open question or message with its marked button, the one that keeps the work, as Enter does; false
/// when none is open.
bool answerWithMarkedButton();

/// Writes a line at the foot of the window.
void tell(const std::string& text);
/// Shows a message, and any lines of details, until it is dismissed.
void report(const std::string& text, const Lines& details = {});
/// Asks a question, with any lines of details, and does `yes` only if the user agrees.
void ask(const std::string& text, const Lines& details, Action yes);

} // namespace addp
