#pragma once

#include "features/rewards/daily/LoginRewardEntry.h"
#include "features/rewards/daily/VirtureBubble.h"
#include "framework/support/ObjectPool.h"
#include "platform/core/Duration.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class ImageBatch;
class Label;
class Touch;

/// One reward of the day's login page as a floating bubble. A lit one bursts into sparkles when tapped and
/// tells the page, which credits its chips; a dark one, a reward that is not collected now, only wobbles.
class NewLoginRewardBubble : public Control {
public:
    NewLoginRewardBubble();
    ~NewLoginRewardBubble() override;

    [[nodiscard]] const Ref<LoginRewardEntry>& data() const { return _data; }
    /// Set once, before the bubble is first shown.
    void setData(const Ref<LoginRewardEntry>& data);

    void setLabelVisible(bool value = true);

    /// Bursts a lit bubble, once; a burst that the page starts tells nobody.
    void startBubbleUpAction();

    [[nodiscard]] bool isBubbleTriggered() const { return _isBubbleTriggered; }
    [[nodiscard]] bool isLit() const;
    [[nodiscard]] bool isShaking() const { return _shakesLeft > 0; }
    /// The sparkles drawn in this frame.
    [[nodiscard]] int sparklesShown() const;

protected:
    void initialize() override;

private:
    [[nodiscard]] int kind() const { return _data->id; }
    [[nodiscard]] double baseScale() const;
    void onTouch(const Touch& touch);
    void floatAndShake();
    void startSparkles();
    void sparkle(Duration elapsed);
    void launchSparkle();
    void retireSparkle(const Ref<VirtureBubble>& sparkle);
    void stopSparkles();
    void dropIcon();

    Ref<LoginRewardEntry> _data = make<LoginRewardEntry>();
    Ref<Image> _bubble;
    Ref<Sprite> _iconGroup;
    Ref<Label> _title;
    Ref<Label> _reward;
    Ref<ImageBatch> _sparkleLayer;
    Ref<Image> _sparklePicture;
    TouchHelper _touch;

    double _floatStep;
    double _floatOffset = 0;
    double _shakeStep;
    double _shakeOffset = 0;
    int _shakesLeft = 0;
    bool _isBubbleTriggered = false;

    ObjectPool<VirtureBubble> _pool;
    std::vector<Ref<VirtureBubble>> _sparkles;
    double _sparkleBudget = 1;
    bool _isSparkling = false;
    Timeout _sparkleStart;
    Timeout _sparkleEnd;
};

} // namespace cardora
