#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class DiscountLabel;
class Label;
class RoomIconButton;

/// The top bar's way to the store. It wears the store's discount, and counts down the offer that is made to a
/// player who has gone broke.
class CashButton : public Sprite {
public:
    explicit CashButton(double touchMargin);

    [[nodiscard]] const Ref<RoomIconButton>& button() const { return _addCashButton; }

    /// Asks the server whether an offer runs.
    void userCrashHandler();
    /// The badge stays until the next answer.
    void stopCountdown() { _countdown.reset(); }

private:
    void addCountdownBadge();
    void onOfferChanged();
    void onOffer(const QString& reply);
    void showRemainTime();
    void tick();
    void endOffer();

    Ref<RoomIconButton> _addCashButton;
    Ref<DiscountLabel> _discountLabel;
    Ref<Sprite> _cashTimeSprite;
    Ref<Label> _cashTimerLabel;
    Timer _countdown;
    int _remainTime = -1;
};

} // namespace cardora
