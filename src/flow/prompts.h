// At a few turning points the story stops and asks the player a question. The rule that gets there stores the person
// concerned under "suitor" and raises a prompt; time stands still until she answers.
#pragma once

#include <optional>
#include <string>

#include "state/segments.h"

struct OpenPrompt {
    int kind; ///< A `Prompt`.
    Segments text;
    std::string yesLabel, noLabel;
};

namespace root {

/// The question that waits for an answer, if any. A second one takes its place.
inline std::optional<OpenPrompt> openPrompt;

/// Raises a prompt of a kind and stops time. An unknown kind opens nothing, nor does a suit unless both are adults.
void showyn(int num, Segments text);
/// Closes the open prompt, lets time run and acts on the answer. Three answers end the life.
void answerPrompt(bool yes);

} // namespace root
