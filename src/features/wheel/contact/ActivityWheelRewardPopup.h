#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AccountTextInput;

/// Asks the winner of a wheel's big prize for a phone number and an e-mail address, and hands both on for
/// confirmation. The back key empties the fields and leaves it open.
class ActivityWheelRewardPopup : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{640, 400};
    static constexpr double HEADER = 60;

    ActivityWheelRewardPopup();

    void show(int rewardId);
    /// Clears both fields; the pop-up stays.
    void hide();
    void dismiss() override { hide(); }

    [[nodiscard]] int rewardId() const { return _rewardId; }

protected:
    void initialize() override;

private:
    void submit();

    int _rewardId = 0;
    Ref<AccountTextInput> _iphone;
    Ref<AccountTextInput> _email;
    Owner _whileShown;
};

} // namespace cardora
