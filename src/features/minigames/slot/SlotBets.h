#pragma once

#include <array>
#include <optional>

namespace cardora {

class Value;
class Xml;

/// The three bets that the slot machine offers at a table, from its small blind.
namespace SlotBets {

using Bets = std::array<double, 3>;

/// From the user's multiple and cap: the small blind times the multiple, twice and four times that; or,
/// where the largest would pass the cap, a quarter, a half and the whole cap.
[[nodiscard]] Bets fromSmallBlind(double smallBlind, const Value& multiple, const Value& cap);

/// From the bet ranges of the server's document: the last row whose range holds the small blind, the lower
/// bound left out. Nothing when no row does.
[[nodiscard]] std::optional<Bets> fromRanges(const Xml& document, double smallBlind);

} // namespace SlotBets

} // namespace cardora
