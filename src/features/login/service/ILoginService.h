#pragma once

#include "framework/service/IService.h"

#include <QString>

namespace cardora {

class LoginConfig;

/// One way of logging in. The `ServiceLocator` holds one service for each configured login type.
class ILoginService : public IService {
public:
    /// One of `LoginTypes`.
    [[nodiscard]] virtual QString id() const = 0;

    [[nodiscard]] virtual const LoginConfig& config() const = 0;
    virtual void setConfig(const LoginConfig& config) = 0;

    /// The outcome arrives later, as "LOGIN_RESULT".
    virtual void userLogin() = 0;

    /// Drops what the service keeps of the account.
    virtual void logout() = 0;

    /// The key under which the service's provider was registered.
    [[nodiscard]] virtual QString loginType() const = 0;
    virtual void setLoginType(const QString& loginType) = 0;
};

/// Null when the edition has no service of that type.
[[nodiscard]] Ref<ILoginService> findLoginService(const QString& id);

} // namespace cardora
