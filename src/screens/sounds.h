// The music, the effects and the click. The settings set their volumes (platform/audio.h).
#pragma once

#include <string>

namespace root {

/// Plays an effect, "ask" or "win", cutting off the one before.
void playse(const std::string& file);
/// Plays the click of a button.
void playsebt();
/// Plays a piece of music from its start, over and over.
void playbgm(const std::string& file);
/// Stops the music.
void stopbgm();
/// Plays the last piece of music again from its start.
void replaybgm();

} // namespace root
