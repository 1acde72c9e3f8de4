#pragma once

#include "platform/widgets/PopUp.h"

#include <optional>

namespace cardora {

class Button;
class Label;
class RedPack;
class ShareButton;
class Wheel;
class WheelMotion;
class WheelStand;

/// The new-year wheel: every six red packs that the player has collected make one spin, and the prize drops
/// into the red envelope beside the wheel.
class NewActivityWheelPopUpPage : public PopUp {
public:
    static constexpr QSizeF SIZE{856, 472};
    static constexpr int PACKS_PER_SPIN = 6;

    NewActivityWheelPopUpPage();
    ~NewActivityWheelPopUpPage() override;

    /// No spin is left.
    Signal<> complete;

    void show();
    void hide();

    [[nodiscard]] const Wheel& face() const { return *_face; }
    [[nodiscard]] const RedPack& redPack() const { return *_redPack; }
    [[nodiscard]] bool isInAnimation() const { return _isInAnimation; }
    [[nodiscard]] std::optional<int> spins() const { return _currenttimes; }

protected:
    void initialize() override;

private:
    void addBackground();

    void onCount(const QString& text);
    void onCountFailure();
    void showCounts();

    void onTurnButtonTriggered();
    void onPlay(const QString& text);
    void onPlayFailure();
    void setRewardAndSlowDown(int rewardId);
    void stopAnimation();
    void onArrived();
    void showPrize(bool wasOpen);
    void addRewardHistory();
    void dropFaded(DisplayObject* faded);
    void clearRewardHistory();

    Ref<WheelStand> _stand;
    Ref<Wheel> _face;
    std::unique_ptr<WheelMotion> _motion;
    Ref<Button> _turnButton;
    Ref<RedPack> _redPack;
    Ref<ShareButton> _share;

    int _redPacksNum = -1;
    std::optional<int> _currenttimes;
    bool _isInAnimation = false;
    bool _isInAnimationInHide = false;
    int _bigReward = 0;
    int _rewardWheelIndex = -1;
    QString _rewardToDisplay;
    QString _feedReward;
    std::vector<Ref<DisplayObject>> _rewardHistory;
    /// Earlier prizes still fading out.
    std::vector<Ref<DisplayObject>> _fadingHistory;
    Owner _pendingShare;
};

} // namespace cardora
