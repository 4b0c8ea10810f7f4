/*
 * Puts file names under "se/" and gives music, effects and clicks a channel each.
 */
#include "screens/sounds.h"

#include "base/log.h"
#include "platform/audio.h"

namespace root {

void playse(const std::string& file) { audio::play(audio::Channel::effect, "se/" + file); }

void playsebt() { audio::play(audio::Channel::click, "se/bt"); }

void playbgm(const std::string& file) {
    traceLine("playbgm");
    audio::play(audio::Channel::music, "se/" + file);
}

void stopbgm() { audio::stop(audio::Channel::music); }

void replaybgm() {
    const std::string clip = audio::status(audio::Channel::music).clip;
    // The clip goes back as the status gave it, without a second "se/"; an empty one plays
    // nothing.
    if (!clip.empty()) audio::play(audio::Channel::music, clip);
}

} // namespace root
