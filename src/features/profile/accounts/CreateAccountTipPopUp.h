#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// Reminds a guest that an own account brings free chips, at most once in three days, and never again once
/// its box is ticked.
class CreateAccountTipPopUp : public LoginFormPopUp {
public:
    CreateAccountTipPopUp();

    void show();

protected:
    void initialize() override;

private:
    void onOperationBtn1Triggered();
    void onOperationBtn2Triggered();
    void onCheckChange(bool isTicked);
};

} // namespace cardora
