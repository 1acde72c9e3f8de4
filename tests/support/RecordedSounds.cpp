/*
 * Logs sounds with a short name, channel and game time instead of playing them; stopping marks
 * entries and removes none.
 */
#include "tests/support/RecordedSounds.h"

#include "platform/core/Clock.h"
#include "platform/core/Immortal.h"

namespace cardora {

QStringList RecordedSounds::names() const {
    QStringList names;
    for (const auto& sound : played)
        names.append(sound.name);
    return names;
}

void RecordedSounds::play(SoundChannel channel, const SoundPlayback& playback) {
    const int segments = playback.kind == SoundPlayback::Kind::Clip ? 1 : 2;
    // For a voice, "a/woman/12.mp3" gives "woman/12"; a clip keeps only its last part.
    const auto name = playback.fullPath.section('/', -segments).section('.', 0, -2);
    played.push_back({playback, name, channel, Clock::now()});
}

void RecordedSounds::stop(SoundChannel channel) {
    // The |= keeps earlier stops on other channels.
    for (auto& sound : played)
        sound.stopped |= sound.channel == channel;
}

void RecordedSounds::stopAll() {
    for (auto& sound : played)
        sound.stopped = true;
}

RecordedSounds& sounds() {
    static Immortal<RecordedSounds> instance;
    return *instance;
}

} // namespace cardora
