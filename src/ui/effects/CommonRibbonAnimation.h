#pragma once

#include "ui/effects/ParticleBurst.h"
#include "ui/effects/VirtureRibbon.h"

namespace cardora {

/// Forty pieces of confetti that burst outwards from one point, spinning, and fade one by one within a
/// second or so. Made for one use; it goes by itself.
class CommonRibbonAnimation : public PooledParticleBurst<VirtureRibbon> {
public:
    CommonRibbonAnimation();

    /// In stage coordinates.
    void show(QPointF sPoint);

protected:
    [[nodiscard]] int maxInFlight() const override;
    void launch() override;
    void stampParticles() override;

private:
    void drift(VirtureRibbon& piece) const;
};

} // namespace cardora
