// The beginning of a life once its character is made: the intro and tutorial of the first life, and the first save.
#pragma once

namespace root {

/// Begins the new life: the first with its intro, a later one at once.
void startgame1();
/// Opens the tutorial's first page.
void showtutor0();
/// Opens its second page, after which time runs.
void showtutor1();

} // namespace root
