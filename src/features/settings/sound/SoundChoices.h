#pragma once

namespace cardora {

/// The player's sound choices, made in the settings pop-up or in the table's quick settings: each is kept
/// where the sound managers read it at once and after a restart, and told to whoever follows it.
namespace SoundChoices {

/// From 0 to 100.
void storeVolume(int volume);
void storeVoice(bool isOn);
void storeVibration(bool isOn);

} // namespace SoundChoices

} // namespace cardora
