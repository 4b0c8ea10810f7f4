/*
 * Keeps one slot per channel, holding what the channel is doing and a player that is made at its
 * first audible play. The calls update the status first and touch the player only if there is one,
 * so without a sound device status() still answers as if the sound ran.
 */
#include "platform/audio.h"

#include "base/failure.h"
#include "base/resources.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <array>
#include <filesystem>
#include <memory>

namespace audio {
namespace {

struct Source {
    Status status;
    std::unique_ptr<QSoundEffect> player;
};

// Indexed by the enum's value, music 0 to click 2; at() throws for a channel beyond the array.
std::array<Source, 3> sources;

Source& sourceOf(Channel channel) { return sources.at(std::size_t(channel)); }

bool audible() {
    // Asked once and kept, so a device plugged in later is not noticed.
    static const bool found =
        QGuiApplication::platformName() != "offscreen" && !QMediaDevices::defaultAudioOutput().isNull();
    return found;
}

} // namespace

void play(Channel channel, const std::string& clip) {
    const std::filesystem::path file = resources::path(clip + ".wav");
    if (!std::filesystem::exists(file)) throw Failure("the sound " + clip + " is missing");
    Source& source = sourceOf(channel);
    source.status.clip = clip;
    source.status.started = true;
    if (!audible()) return;
    if (!source.player) source.player = std::make_unique<QSoundEffect>();
    source.player->stop();
    source.player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    source.player->setLoopCount(channel == Channel::music ? QSoundEffect::Infinite : 1);
    // A volume set before the player existed takes effect here.
    source.player->setVolume(source.status.volume);
    source.player->play();
}

void stop(Channel channel) {
    Source& source = sourceOf(channel);
    source.status.started = false;
    if (source.player) source.player->stop();
}

void setVolume(Channel channel, float volume) {
    Source& source = sourceOf(channel);
    source.status.volume = volume;
    if (source.player) source.player->setVolume(volume);
}

const Status& status(Channel channel) { return sourceOf(channel).status; }

// Also resets each status, so volumes return to 0.5.
void shutDown() { sources = {}; }

} // namespace audio
