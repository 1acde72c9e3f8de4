#pragma once

#include "domain/LoginTypes.h"
#include "features/login/service/LoginServiceBase.h"

namespace cardora {

struct EmailLogin;

/// Logs in with the e-mail address and the password of an account of our own, and has a forgotten password
/// reset. The address is stored for the next time; the password never is.
class MirrunLoginService : public LoginServiceBase {
public:
    [[nodiscard]] QString id() const override { return LoginTypes::LOGIN_TYPE_VX; }
    void userLogin() override;

private:
    [[nodiscard]] Value::Object credentials() const override;

    void logInWith(const EmailLogin& account);
    void openForgetPassword();

    /// Kept for the requests to the other login servers.
    QString _email;
    QString _passwordDigest;
};

} // namespace cardora
