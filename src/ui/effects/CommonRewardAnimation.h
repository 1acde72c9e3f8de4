#pragma once

#include "framework/support/ObjectPool.h"
#include "ui/effects/ParticleBurst.h"
#include "ui/effects/VirtureChip.h"

namespace cardora {

/// Ten chips that fly from a reward to where the player's chips are shown, with the sound of chips falling.
/// Made for one use; it goes by itself.
class CommonRewardAnimation : public ParticleBurst {
public:
    CommonRewardAnimation();

    /// Both points in stage coordinates.
    void show(QPointF sPoint, QPointF gPoint);

protected:
    [[nodiscard]] int maxInFlight() const override;
    [[nodiscard]] int inFlight() const override { return int(_inFlight.size()); }
    void launch() override;
    void stampParticles() override;
    void clearParticles() override;

private:
    void land(const Ref<VirtureChip>& chip);

    QPointF _goal;
    ObjectPool<VirtureChip> _pool;
    std::vector<Ref<VirtureChip>> _inFlight;
    Timeout _sound;
};

} // namespace cardora
