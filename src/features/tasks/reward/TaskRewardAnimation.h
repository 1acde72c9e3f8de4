#pragma once

#include "platform/core/Timeout.h"
#include "ui/effects/ParticleBurst.h"
#include "ui/effects/VirtureChip.h"

namespace cardora {

class Label;

/// A rain of chips over the whole screen that lands on a banner opening across its middle, to celebrate
/// chips won. It lets every touch through, plays once and goes by itself.
class TaskRewardAnimation : public PooledParticleBurst<VirtureChip> {
public:
    TaskRewardAnimation();
    ~TaskRewardAnimation() override;

    /// The banner's text; without one only the chips fall. Set it before `show`.
    void setMessage(const QString& message);

    /// A non-zero count replaces the number of chips in the air at a time. A second call does nothing.
    void show(int chipsnum = 0);

    /// The banner's middle line, where the chips land, in screen pixels.
    [[nodiscard]] double landingLine() const;
    [[nodiscard]] bool isBannerShown() const;

protected:
    [[nodiscard]] int maxInFlight() const override { return _chipCount; }
    [[nodiscard]] double launchTimePerFrame() const override { return 0; }
    void opening() override;
    void launch() override;
    void stampParticles() override;
    void ending() override;

private:
    void bannerOpened();

    Ref<Sprite> _banner;
    Ref<Label> _label;
    QString _message;
    int _chipCount;
    bool _isShown = false;
    Timeout _sound;
};

} // namespace cardora
