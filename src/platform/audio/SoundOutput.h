#pragma once

#include "platform/core/Duration.h"

#include <QString>

namespace cardora {

/// Names one playing of a sound; no playing has the channel `None`.
enum class SoundChannel : unsigned { None };

struct SoundPlayback {
    enum class Kind {
        Clip,   ///< a short WAV file, kept in memory so that it starts at once
        Stream, ///< an MP3 file, decoded while it plays
    };

    Kind kind = Kind::Clip;
    QString fullPath;
    double volume = 1;
    int times = 1;
    Duration startAt{};
};

/// Where sounds come out: the speakers, nowhere, or a test's record.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void play(SoundChannel channel, const SoundPlayback& playback) = 0;

    /// Does nothing for a channel that has ended.
    virtual void stop(SoundChannel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace cardora
