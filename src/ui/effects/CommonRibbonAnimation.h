#pragma once

#include "framework/support/ObjectPool.h"
#include "ui/effects/ParticleBurst.h"
#include "ui/effects/VirtureRibbon.h"

namespace cardora {

/// Forty pieces of confetti that burst outwards from one point, spinning, and fade one by one within a
/// second or so. Made for one use; it goes by itself.
class CommonRibbonAnimation : public ParticleBurst {
public:
    CommonRibbonAnimation();

    /// In stage coordinates.
    void show(QPointF sPoint);

protected:
    [[nodiscard]] int maxInFlight() const override;
    [[nodiscard]] int inFlight() const override { return int(_inFlight.size()); }
    void launch() override;
    void stampParticles() override;
    void clearParticles() override;

private:
    void drift(VirtureRibbon& piece) const;
    void fall(const Ref<VirtureRibbon>& piece);

    ObjectPool<VirtureRibbon> _pool;
    std::vector<Ref<VirtureRibbon>> _inFlight;
};

} // namespace cardora
