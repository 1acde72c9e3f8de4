#pragma once

#include "devserver/poker/HandRank.h"

namespace cardora::devserver {

/// Counts, over every way to complete some known cards to seven, the hand type that they end as.
class Odds {
public:
    /// Takes at most seven distinct cards.
    explicit Odds(std::span<const Card> known);

    [[nodiscard]] std::int64_t ways(HandType type) const;
    [[nodiscard]] int hundredthsOfPercent(HandType type) const;

private:
    void countValues(CardSet held, int value, int draws, std::int64_t weight);
    void recountFlushes(CardSet held, int suit, std::span<const Card> stock, int draws);

    std::array<std::int64_t, static_cast<int>(HandType::RoyalFlush) + 1> _ways{};
};

} // namespace cardora::devserver
