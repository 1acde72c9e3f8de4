#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace cardora::assets {

/// One synthesised part of a clip, which comes in after its start.
struct Track {
    /// Seconds from the start of the clip.
    double start = 0;
    /// A chain of sox effects that begins with "synth".
    QStringList effects;
};

/// A sound effect: its tracks mixed, passed through the clip's effects and brought to the common peak.
struct Clip {
    std::vector<Track> tracks;
    /// The sox effects for the mix.
    QStringList effects;
    /// Decibels above the common level.
    double level = 0;
};

/// A line spoken by the synthetic voice, such as the call of a winning hand.
struct Speech {
    QString text;
    /// The options of espeak-ng that choose the voice.
    QStringList speaker;
};

/// A WAV file.
[[nodiscard]] QByteArray recordClip(const Clip& clip);
/// An MP3 file.
[[nodiscard]] QByteArray recordSpeech(const Speech& speech);

} // namespace cardora::assets
