#pragma once

#include "platform/widgets/PopUp.h"

#include <optional>

namespace cardora {

class Button;
class Image;
class Label;
class RimLights;
class ShareButton;
class Wheel;
class WheelHistory;
class WheelMotion;
class WheelStand;

/// The lucky wheel: each press spends one of the day's free spins, or buys one with chips when none is left,
/// asks the server for the prize, and lets the wheel come to rest on it; the prize then shows in a tip and in
/// a history of the last two.
class ActivityWheelPopupPage : public PopUp {
public:
    static constexpr QSizeF SIZE{856, 472};
    static constexpr int EXTRA_SPIN_REWARD = 12;

    ActivityWheelPopupPage();
    ~ActivityWheelPopupPage() override;

    /// The player has no spins left.
    Signal<> complete;

    void show();
    void hide();
    void dismiss() override { hide(); }
    void clearRewardHistory();

    [[nodiscard]] const Wheel& face() const { return *_face; }
    [[nodiscard]] bool isSpinning() const { return _spinning; }

protected:
    void initialize() override;

private:
    enum class ButtonLook { Spin, Price, Disabled };

    void addLeftColumn();
    void addWheel();
    void onAdded();
    void onRemoved();

    void requestCount();
    void onCount(const QString& text);
    void onCountFailure();
    void showCount(std::optional<int> count);

    void onTurn();
    void spendFreeSpin();
    void onPlay(const QString& text);
    void onSpinFailure();
    void offerPurchase();
    void buySpin();
    void askForBoughtSpin();
    void onBoughtSpinUnanswered();
    void onMoneyPlay(const QString& text);
    void takePrice();

    void setRewardAndSlowDown(int rewardId);
    void startAnimation();
    void stopAnimation();
    void onArrived();
    void extraSpinStep(Duration elapsed);
    void addRewardHistory();

    void setButtonLook(ButtonLook look);
    void lookAsCount();

    Ref<Wheel> _face;
    std::unique_ptr<WheelMotion> _motion;
    std::unique_ptr<WheelHistory> _history;
    Ref<WheelStand> _stand;
    RimLights* _lights = nullptr;
    Ref<Button> _turnButton;
    Ref<Label> _priceLabel;
    Ref<Label> _countLabel;
    Ref<Label> _rulesTitle;
    Ref<Label> _rulesText;
    Ref<ShareButton> _share;
    Ref<Button> _closeButton;

    /// The bought spin's name, under which it is asked for again.
    QString _order;
    bool _hasSaidItWaits = false;
    std::optional<int> _count;
    qint64 _price = 0;
    bool _spinning = false;
    int _retriesLeft = 3;
    std::optional<int> _wonReward;
    int _wonSlot = -1;
    QString _prizeText;
    QString _sharedText;
    double _extraSpinMs = 0;
    int _blinks = 0;
};

} // namespace cardora
