#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AccountTextInput;

/// Redeems a reward code with the server and tells the result by a tip; it also leads to the game's page on
/// the social network. The field empties whenever it closes.
class RewardCodePopUp : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{720, 480};

    RewardCodePopUp();

    void show() { open(); }

protected:
    void initialize() override;

private:
    void exchange();
    static void onExchanged(const QString& text);
    static void openFanPage();

    Ref<AccountTextInput> _input;
};

} // namespace cardora
