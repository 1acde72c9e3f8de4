#pragma once

#include "ui/effects/ParticleBurst.h"
#include "ui/effects/VirtureChip.h"

namespace cardora {

/// Ten chips that fly from a reward to where the player's chips are shown, with the sound of chips falling.
/// Made for one use; it goes by itself.
class CommonRewardAnimation : public PooledParticleBurst<VirtureChip> {
public:
    CommonRewardAnimation();

    /// Both points in stage coordinates.
    void show(QPointF sPoint, QPointF gPoint);

    /// Where the main page shows the player's chips, in stage coordinates: where a reward's chips land.
    [[nodiscard]] static QPointF chipCounter();

protected:
    [[nodiscard]] int maxInFlight() const override;
    void launch() override;
    void stampParticles() override;

private:
    QPointF _goal;
    Timeout _sound;
};

} // namespace cardora
