#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace cardora {

class Label;

/// The red envelope beside the red-pack wheel: the packs held and the spins they make, and, once opened, the
/// last prize drawn from it.
class RedPack : public Sprite {
public:
    static constexpr double CLOSED_Y = 78;
    static constexpr double OPEN_Y = 30;
    static constexpr double WIDTH = 260;

    RedPack();

    /// Blank for nothing known.
    void showCounts(std::optional<int> packs, std::optional<int> spins);

    [[nodiscard]] bool isOpen() const { return _isOpen; }
    /// At once.
    void setOpen(bool open);
    /// Tweens it open, then calls back.
    void openSlowly(const Callback<>& opened);

    /// The layer inside the pack for the prize's picture, above its back panel; in the pack's coordinates.
    [[nodiscard]] Sprite& rewardLayer() const { return *_rewardLayer; }
    /// Where a prize's picture comes to rest, and where its text stands.
    [[nodiscard]] static QPointF rewardSpot();
    [[nodiscard]] static QPointF rewardTextSpot();
    /// Where the share button stands.
    [[nodiscard]] static QPointF shareSpot();

private:
    bool _isOpen = false;
    Ref<DisplayObject> _flap;
    Ref<Sprite> _rewardLayer;
    Ref<Label> _packs;
    Ref<Label> _spins;
};

} // namespace cardora
