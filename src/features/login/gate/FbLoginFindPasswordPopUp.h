#pragma once

#include "features/login/gate/GatePopUp.h"

namespace cardora {

/// Puts the account's security question. The right answer earns the key for setting a new second password.
class FbLoginFindPasswordPopUp : public GatePopUp {
public:
    FbLoginFindPasswordPopUp();

protected:
    void initialize() override;

private:
    void addQuestion();
    void check();
    void onChecked(const QString& text);

    /// Counted from 1.
    int _psId;
    Ref<AccountTextInput> _answer;
};

} // namespace cardora
