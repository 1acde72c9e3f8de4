#pragma once

#include "platform/display/Sprite.h"

#include <deque>

namespace cardora {

class DealerItem;

/// An endless row of dealers, seen through a window three slots wide. However many there are, four are on
/// display: one that leaves at either end is replaced at the other by the next in the queue.
class DealerRing : public Sprite {
public:
    /// In screen pixels.
    explicit DealerRing(QSizeF size);

    [[nodiscard]] double gridWidth() const { return _gridWidth; }
    [[nodiscard]] double centerX() const;
    /// Whether a dealer at that x would be on display.
    [[nodiscard]] bool spans(double x) const;

    void addDealer(const Ref<DealerItem>& dealer);
    [[nodiscard]] int dealerNum() const;

    /// Positive to the right.
    void moveX(double distance);

    /// The dealer nearest to the middle; null in an empty ring.
    [[nodiscard]] Ref<DealerItem> centered() const;
    /// The move that would put her exactly there.
    [[nodiscard]] double distanceToCenter() const;

    /// Gives that dealer, or none, the selected look, and the others the unselected one.
    void highlight(const Ref<DealerItem>& dealer, std::optional<Duration> time = {});

private:
    [[nodiscard]] double leftBound() const;
    [[nodiscard]] double layoutWidth() const;
    void replace(const Ref<DealerItem>& leaving, const Ref<DealerItem>& entering, double x);

    double _gridWidth;
    /// From left to right. The ring goes on through the queue, from its front to its back.
    std::deque<Ref<DealerItem>> _displayed;
    std::deque<Ref<DealerItem>> _overrangingDealers;
};

} // namespace cardora
