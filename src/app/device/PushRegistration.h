#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace cardora {

class PushExtension;
class XinGeExtension;

/// Gets the device's push token from the general push extension, or else from XinGe, and tells it to the
/// main CGI once for each login. Logins wait in a queue until the token is known; an account's newest login
/// takes the place of its earlier ones there.
class PushRegistration : public Owner {
public:
    /// Either extension may be missing.
    PushRegistration(PushExtension* push, XinGeExtension* xinGe) : _push(push), _xinGe(xinGe) {}

    /// For the player who has just logged in.
    void registerLogin();

private:
    struct TokenRecord {
        Value uid;
        Value mtkey;
        Value skey;
    };

    void startPush();
    void registerForPush();
    void onRefused();
    void startXinGe();
    void onToken(const QString& token);
    void deliverQueue();

    PushExtension* _push;
    XinGeExtension* _xinGe;
    bool _isPushNotificationInitialized = false;
    QString _token;
    int _retryTimes = 3;
    std::vector<TokenRecord> _pushTokenToServerQueue;
};

} // namespace cardora
