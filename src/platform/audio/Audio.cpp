/*
 * Turns a sound's name or path into a playback with a channel of its own and hands it to one
 * output. That output is settled by the first sound whose file is found, or beforehand by use(),
 * and then serves until use() replaces it.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Faults.h"
#include "platform/device/Plugins.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

#include <algorithm>

namespace cardora::Audio {

namespace {

// Empty until the first sound; null when there is nowhere to play.
std::optional<SoundOutput*> chosenOutput;
// Raised before it is used, so the first sound has channel 1 and 0 stays `None`.
unsigned lastChannel = 0;

// Asked without the multimedia library, which is slow to load and complains aloud when it finds no server.
bool hasSoundServer() {
    return qEnvironmentVariableIsSet("PULSE_SERVER") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native") ||
           QFileInfo::exists("/run/pulse/native");
}

SoundChannel play(SoundPlayback playback) {
    if (!chosenOutput)
        chosenOutput = hasSoundServer() ? static_cast<SoundOutput*>(Plugins::load("cardora-sound")) : nullptr;
    // A silent machine is remembered as null, so the search for a sound server is not repeated.
    if (!*chosenOutput)
        return SoundChannel::None;
    const SoundChannel channel{++lastChannel};
    playback.volume = std::clamp(playback.volume, 0.0, 1.0);
    (*chosenOutput)->play(channel, playback);
    return channel;
}

} // namespace

SoundChannel playClip(const QString& name, double volume, int loops) {
    // A `loops` of 0 or less still plays once; 3 plays three times.
    if (const auto file = Files::locate("sound/" + name + ".wav"))
        return play({.fullPath = *file, .volume = volume, .times = std::max(1, loops)});
    Faults::report("missing sound: " + name);
    return SoundChannel::None;
}

SoundChannel playFile(const QString& path, double volume, Duration startAt) {
    const auto file = Files::locate(path);
    if (!file)
        return SoundChannel::None;
    return play(
        {.kind = SoundPlayback::Kind::Stream, .fullPath = *file, .volume = volume, .startAt = startAt});
}

void stop(SoundChannel channel) {
    // Before the first sound there is nothing to stop, and asking must not open the speakers.
    if (auto* output = chosenOutput.value_or(nullptr); output && channel != SoundChannel::None)
        output->stop(channel);
}

void stopAll() {
    if (auto* output = chosenOutput.value_or(nullptr))
        output->stopAll();
}

void use(SoundOutput& output) {
    // Only the address is kept: the output must live as long as sounds may be played or stopped.
    chosenOutput = &output;
}

} // namespace cardora::Audio
