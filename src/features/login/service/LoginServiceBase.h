#pragma once

#include "features/login/service/ILoginService.h"
#include "features/login/service/LoginConfig.h"
#include "platform/core/Value.h"

namespace cardora {

/// What all logins share: the device's fields, the rotation through the login servers, the reading of the
/// reply, and the report of a failure. A service adds the fields that say who is logging in.
class LoginServiceBase : public ILoginService {
public:
    /// The login server that was tried last, by whichever service.
    [[nodiscard]] static const QString& loginURL() { return _loginURL; }

    /// Where the requests go that need no login: the update notice, forgotten passwords and early feedback.
    [[nodiscard]] static QString specialCGI();

    [[nodiscard]] const LoginConfig& config() const override { return _config; }
    void setConfig(const LoginConfig& config) override;
    [[nodiscard]] QString loginType() const override { return _loginType; }
    void setLoginType(const QString& loginType) override { _loginType = loginType; }
    void logout() override {}

protected:
    /// The service's own fields of its login request.
    [[nodiscard]] virtual Value::Object credentials() const = 0;

    /// The name of the device, as far as the service may tell it.
    [[nodiscard]] virtual QString deviceName() const;

    /// The reply was neither a login nor a known refusal.
    virtual void onServerLoginError() {}

    void doLogin();

    /// Asks for a new password to be mailed to the address.
    void doForget(const QString& email);

    /// The device's proof of identity.
    [[nodiscard]] Value::Member mobileRequest() const;

    static void raiseResult(const QString& result);

private:
    enum class ReportCode { EmptyReply = -1, NoReply = -2, NotJson = -3, UnusableUid = -4 };

    [[nodiscard]] QString loginCGI();
    [[nodiscard]] QString loginFailReportUrl() const;
    [[nodiscard]] QString withLoginKey(const QString& text) const;
    [[nodiscard]] Value deviceFields() const;

    void onLoginResult(const QString& text);
    void onLoginError();
    void onForgetLoginError();
    void rejectReply(ReportCode code, const QString& data);
    void advanceUrl();
    void LoginErrorTypeReport(ReportCode code, const QString& data = {}) const;

    static inline QString _loginURL;

    LoginConfig _config;
    QString _loginType;

    /// The position of the address in use, and how often the first one is still tried again. A success
    /// resets neither, so the next login begins with the server that answered.
    int _loginNum = 0;
    int _loginTimes = 1;
};

} // namespace cardora
