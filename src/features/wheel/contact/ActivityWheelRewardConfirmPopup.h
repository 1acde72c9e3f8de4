#pragma once

#include "domain/activity/WheelPrizeContact.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Label;

/// Shows a big prize's contact details once more and records them with the server at each confirmation; it
/// stays open for another try until the player cancels.
class ActivityWheelRewardConfirmPopup : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{640, 400};
    static constexpr double HEADER = 60;
    /// The server's number for the contact of any wheel prize.
    static constexpr int RECORD_ID = 8;

    ActivityWheelRewardConfirmPopup();

    void show(const WheelPrizeContact& contact);
    void hide() { removeFromParent(); }

    [[nodiscard]] const WheelPrizeContact& contact() const { return _contact; }

protected:
    void initialize() override;

private:
    void showContact();
    void confirm();
    void onRecorded(const QString& text);

    WheelPrizeContact _contact;
    Ref<Label> _iphoneConfirmLabel;
    Ref<Label> _emailConfirmLabel;
};

} // namespace cardora
