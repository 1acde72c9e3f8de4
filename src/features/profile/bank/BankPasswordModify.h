#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// The two things to do with the bank's password once it is set: remove it at once, or change it.
class BankPasswordModify : public LoginFormPopUp {
public:
    BankPasswordModify();

    void show();
    void hide();

    void modifyTriggeredHandler();
    void cancelTriggeredHandler();
    void getCallback(const QString& text);

protected:
    void initialize() override;
};

} // namespace cardora
