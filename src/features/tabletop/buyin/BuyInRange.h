#pragma once

#include <QtGlobal>

namespace cardora {

/// What a player may bring to a table, and how the buy-in slider maps to it: each step is one minimum buy-in,
/// and position 100 is twenty of them.
class BuyInRange {
public:
    static constexpr double FULL_TRAVEL = 100;

    BuyInRange() = default;
    BuyInRange(qint64 tableMinimum, qint64 tableMaximum, qint64 money);

    [[nodiscard]] bool isAffordable() const { return _money >= _minimum; }
    [[nodiscard]] bool offersAChoice() const { return validMaximum() > _minimum; }

    [[nodiscard]] qint64 minimum() const { return _minimum; }
    /// Both are 0 for a player who cannot pay the minimum.
    [[nodiscard]] qint64 validMaximum() const;
    /// Half the table's maximum, as far as the minimum and the money allow.
    [[nodiscard]] qint64 defaultAmount() const;

    [[nodiscard]] double topPosition() const;
    [[nodiscard]] double startPosition() const;
    [[nodiscard]] qint64 amountAt(double position) const;

private:
    qint64 _minimum = 1;
    qint64 _maximum = 1;
    qint64 _money = 0;
};

} // namespace cardora
