// What a row of the pending-events panel shows and what its buttons do, without the widgets.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// The buttons of a row, numbered as in its template.
enum class RowButton {
    accept = 0, ///< Also buys an offer.
    decline = 1, ///< In a court case, the third answer.
    first = 3, ///< A court case's first answer.
    second = 4, ///< Its second.
};

/// A row as it looks at present: either a status or buttons.
struct RowFace {
    struct Choice {
        RowButton button;
        std::string label;
        std::optional<bool> marked; ///< Whether it is the present answer; unset when the state does not tell.
    };
    std::string status; ///< Why there is nothing to answer; empty when there is.
    std::vector<Choice> choices;
    std::string gift; ///< What she has chosen to bring to a party; it stands in for the accept button's label.
};

/// The face of the row of entry `key`.
RowFace rowFace(int key);
/// Whether the button opens the gift chooser, which then answers through `root::choosegift`.
bool opensGiftChooser(int key, RowButton button);
/// Acts on any other button.
void pressRowButton(int key, RowButton button);
