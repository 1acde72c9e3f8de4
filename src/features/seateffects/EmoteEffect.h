#pragma once

namespace cardora {

struct ExpressionData;

/// An emote over its sender's seat, and the price that it takes from that seat.
namespace EmoteEffect {

void play(const ExpressionData& emote);

} // namespace EmoteEffect

} // namespace cardora
