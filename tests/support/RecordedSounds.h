#pragma once

#include "platform/audio/SoundOutput.h"

#include <QStringList>

#include <vector>

namespace cardora {

/// The sound output of every test: it plays nothing and remembers everything.
class RecordedSounds : public SoundOutput {
public:
    struct Sound : SoundPlayback {
        /// "ButtonClick" for a clip, "woman/12" for a voice.
        QString name;
        SoundChannel channel;
        Duration time;
        bool stopped = false;
    };

    /// In the order played.
    std::vector<Sound> played;

    [[nodiscard]] QStringList names() const;
    [[nodiscard]] int count(const QString& name) const { return int(names().count(name)); }
    void clear() { played.clear(); }

    void play(SoundChannel channel, const SoundPlayback& playback) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;
};

[[nodiscard]] RecordedSounds& sounds();

} // namespace cardora
