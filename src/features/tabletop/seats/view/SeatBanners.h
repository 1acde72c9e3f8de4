#pragma once

#include <QtGlobal>

namespace cardora {

class Sprite;

/// Amounts that drift over a seat for two seconds, and then remove themselves from its `layer`.
namespace SeatBanners {

/// Chips that were bought rise from a golden glow.
void playBuyIn(Sprite& layer, qint64 chips);

/// The price of an emote sinks away.
void playCharge(Sprite& layer, qint64 chips);

} // namespace SeatBanners
} // namespace cardora
