#pragma once

#include "domain/room/UserCrashData.h"
#include "framework/model/LoginState.h"
#include "framework/service/http/RetryingRequest.h"
#include "framework/task/LoginTime.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class ReliefIcon;

/// Tells a player who has gone broke of the relief granted, and of a discount on chips if the server holds
/// one. It opens by itself, on any screen, whenever a grant arrives.
class UserCrash : public DefaultPopUp {
public:
    /// Makes the one pop-up, which watches for grants from then on.
    static void startWatching();

    UserCrash();

protected:
    void initialize() override;
    void draw() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void onGrant(const Ref<UserCrashData>& grant);
    void onDiscountReply(const QString& text);
    void setDiscount(std::optional<int> percent);
    void startCountdown(int seconds);
    void countDown();
    void buyChips();
    [[nodiscard]] QString description() const;

    UserCrashData _data;
    /// The player's own offer, which the next login's grant does not show.
    LoginState<std::optional<int>> _discount;
    LoginState<int> _remainTime;
    Timer _countdown;
    RetryingRequest _discountQuery;

    Ref<ReliefIcon> _icon;
    Ref<Label> _description;
    Ref<Button> _buyButton;
};

} // namespace cardora
