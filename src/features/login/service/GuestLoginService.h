#pragma once

#include "domain/LoginTypes.h"
#include "features/login/service/LoginServiceBase.h"

namespace cardora {

enum class DialogCallback;

/// Logs in by the device alone. The device's name is sent only when the player has agreed to that.
class GuestLoginService : public LoginServiceBase {
public:
    [[nodiscard]] QString id() const override { return LoginTypes::LOGIN_TYPE_GUEST; }
    void userLogin() override;

private:
    [[nodiscard]] Value::Object credentials() const override { return {mobileRequest()}; }
    [[nodiscard]] QString deviceName() const override { return _deviceName; }

    void onDeviceNameAnswer(DialogCallback answer);

    QString _deviceName;
};

} // namespace cardora
