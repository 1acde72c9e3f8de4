#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AccountTextInput;

/// Asks for an activity's serial code and hands it to the activity page that asked, which sends it; the
/// pop-up stays open for the answer. The field empties whenever it closes.
class SerialNumberExchangeReward : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{600, 340};
    static constexpr double HEADER = 60;

    SerialNumberExchangeReward();

    /// Opens it unless it is open already.
    void showPopUp();
    void hidePopUp() { removeFromParent(); }

protected:
    void initialize() override;

private:
    void confirm();

    Ref<AccountTextInput> _input;
};

} // namespace cardora
