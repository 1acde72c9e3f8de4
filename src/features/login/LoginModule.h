#pragma once

#include "features/login/gate/SecondPasswordGate.h"
#include "framework/module/ModuleBase.h"

#include <QString>

namespace cardora {

class LabelLoading;

/// Runs a login from the player's choice to the main page, tells how it ended, and ends it again: on request,
/// when the servers stop, or when the account is used elsewhere.
class LoginModule : public ModuleBase {
public:
    void initialize() override;

private:
    void onStartUpComplete();
    void logIn(const QString& loginType);
    void onLoginResult(const QString& result);
    void onSuccess();
    void handOver();
    void enterMainPage();
    void reportStay();

    void showLoading();
    void removeLoading();

    void logOut();
    /// Logs out and tells the player why, on the login screen.
    void endLogin(const QString& reason);
    void onServerStop(const QString& message);
    void onDoubleLogin();

    /// Of the present or the last attempt.
    QString _loginType;
    Ref<LabelLoading> _labelLoading;
    SecondPasswordGate _gate{{this, &LoginModule::enterMainPage}};
};

} // namespace cardora
