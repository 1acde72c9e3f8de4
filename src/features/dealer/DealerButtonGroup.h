#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;

/// The panel under the dealer, from which the player changes her, tips her or throws a prop at her.
class DealerButtonGroup : public PopUp {
public:
    DealerButtonGroup();

    void dealerButtonGroupShow();
    void dealerButtonGroupHide();

private:
    void addProps(const QRectF& strip);
    void layOut(Button& dealerChangeButton, Button& userSendTipsButton);

    void changeDealer();
    void tipDealer();
    void onPropTapped(int hddjId);
};

} // namespace cardora
