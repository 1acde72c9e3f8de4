#pragma once

namespace cardora {

struct HddjData;

/// A prop that is thrown from a seat at another or at the dealer, and plays its clip where it lands.
/// A new throw between the same two replaces the last.
namespace PropEffect {

void play(const HddjData& thrown);

} // namespace PropEffect

} // namespace cardora
