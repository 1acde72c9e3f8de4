#pragma once

#include "platform/audio/SoundOutput.h"

#include <QObject>

#include <map>

class QMediaPlayer;
class QSoundEffect;

namespace cardora {

/// Plays on the system's default audio device. A clip's players are kept and used again; a stream's player
/// goes when it has ended.
class Speakers : public SoundOutput, public QObject {
public:
    Speakers();
    ~Speakers() override;

    void play(SoundChannel channel, const SoundPlayback& playback) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

private:
    struct ClipPlayer {
        std::unique_ptr<QSoundEffect> effect;
        SoundChannel channel = SoundChannel::None;
    };

    ClipPlayer& playerFor(const QString& fullPath);
    void playClip(SoundChannel channel, const SoundPlayback& playback);
    void playStream(SoundChannel channel, const SoundPlayback& playback);

    std::map<QString, std::vector<ClipPlayer>> _clips;
    std::map<SoundChannel, QMediaPlayer*> _streams;
};

} // namespace cardora
