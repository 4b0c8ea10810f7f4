// The end of a life on the screen, and the ways into a new one: the next life, this life again, or all from the start.
#pragma once

namespace root {

/// Shows the victory screen, from which the player takes the throne or starts all over.
void showVictoryScreen();
/// Tells how the life has ended, a text at a click (`gameoverend` and those after it), saves it and passes to the next.
void showEndingTexts();
/// Makes this life the past life and begins the next.
void overeventend1();

/// Begins the next life. This life's state must be empty.
void newgame();
/// Deletes this life's save and begins it again, with the same past life.
void newgame1();
/// Deletes every save and setting and begins the first life.
void newgame0();

} // namespace root
