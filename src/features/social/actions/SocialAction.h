#pragma once

#include "platform/device/vendor/SocialNetworkExtension.h"

namespace cardora {

/// Something done in the player's name on the social network, which needs their leave to publish.
/// Whoever drops an action hears nothing more of it.
class SocialAction : public Owner {
public:
    explicit SocialAction(SocialNetworkExtension& sdk) : _sdk(sdk) {}

    /// Goes ahead at once for a player who is signed in, and asks first otherwise.
    virtual void start();

protected:
    [[nodiscard]] SocialNetworkExtension& sdk() const { return _sdk; }

    /// Signs in afresh and asks for leave to publish.
    void authorize();

    virtual void perform() = 0;
    virtual void onRefused(bool isCancelled);

    /// Tells the main CGI's statistics what has led to a post.
    static void reportFeed(const QString& source);

private:
    void onSignedIn(const SocialNetworkExtension::Permission& permission);
    void onPermission(const SocialNetworkExtension::Permission& permission);

    SocialNetworkExtension& _sdk;
};

} // namespace cardora
