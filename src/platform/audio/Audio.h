#pragma once

#include "platform/audio/SoundOutput.h"

/// Plays the shipped sounds, any number at once. The speakers are opened at the first sound; on a machine
/// that has none, nothing is heard and nothing is loaded. Volumes run from 0 to 1.
namespace cardora::Audio {

/// Plays "sound/<name>.wav", `loops` times but at least once. A missing clip is a fault.
SoundChannel playClip(const QString& name, double volume, int loops = 0);

/// Plays an MP3 file from `startAt` on. A missing file plays nothing.
SoundChannel playFile(const QString& path, double volume, Duration startAt = {});

void stop(SoundChannel channel);
void stopAll();

/// Puts another output in the speakers' place.
void use(SoundOutput& output);

} // namespace cardora::Audio
