#pragma once

#include "domain/LoginTypes.h"
#include "features/login/service/LoginServiceBase.h"
#include "features/social/SocialPublisher.h"
#include "platform/device/vendor/SocialNetworkExtension.h"

namespace cardora {

/// Signs the player in to the social network, and logs in with its access token.
/// Sharing, invitations and account binding exist only in an edition that has this service.
class FacebookLoginService : public LoginServiceBase {
public:
    FacebookLoginService();

    [[nodiscard]] QString id() const override { return LoginTypes::LOGIN_TYPE_FACEBOOK; }
    void userLogin() override;
    void logout() override;

private:
    /// How many unusable replies a token outlasts.
    static constexpr int TOKEN_RETRIES = 2;

    [[nodiscard]] Value::Object credentials() const override;
    void onServerLoginError() override;

    [[nodiscard]] bool hasValidToken() const;
    void signIn();
    void onSignIn(const SocialNetworkExtension::Permission& permission);

    /// Both are absent on a phone without the SDK.
    SocialNetworkExtension* _sdk;
    std::optional<SocialPublisher> _publisher;

    int _getPermissionErrTimes = 0;
    int _tokenRetryLimit = TOKEN_RETRIES;
};

} // namespace cardora
