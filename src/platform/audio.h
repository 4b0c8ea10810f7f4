// Three channels of sound that never cut each other off. Without a sound device they keep their state and stay silent.
#pragma once

#include <string>

namespace audio {

/// The music loops; an effect and a click play once.
enum class Channel { music, effect, click };

/// What a channel is doing.
struct Status {
    std::string clip; ///< the resource that was last played, such as "se/bgm1"
    bool started = false; ///< played, and not stopped since
    float volume = 0.5f;
};

/// Plays a sound resource from its start, in place of what the channel was playing. Throws when there is no such sound.
void play(Channel channel, const std::string& clip);
/// Stops a channel.
void stop(Channel channel);
/// Sets the volume, 0 to 1. A muted channel goes on playing.
void setVolume(Channel channel, float volume);
/// What a channel is doing.
const Status& status(Channel channel);
/// Stops everything and lets go of the device.
void shutDown();

} // namespace audio
