#pragma once

#include "platform/core/Duration.h"
#include "util/sound/Sounds.h"

namespace cardora {

/// Plays the built-in clips at the player's volume, and reminds the player that it is his turn.
/// Nothing sounds while the application is in the background.
class SoundManager {
public:
    using CountdownSource = int (*)();

    static void playSound(Sound clip, int loops = 0);
    static void playButtonClickSound();
    static void playSwitchPageSound();

    /// For the sounds and voices started afterwards.
    static void setVolumn(int percent);

    /// The shared volume, from 0 to 1; the stored setting until `setVolumn` is called.
    [[nodiscard]] static double soundTransform();

    /// An alert at once, a double one and then the clock as the turn runs out. A running sequence ends first.
    static void playAlertSound();
    static void cancelAlertSound();
    static void cleanUp();

    /// The table registers how the alert learns its seconds per action; until then they are 20.
    static void setCountdownSource(CountdownSource source);

    /// False while the application is in the background, and while the volume is 0.
    [[nodiscard]] static bool isAudible();
};

} // namespace cardora
