#pragma once

#include "features/friends/invites/IInviteService.h"
#include "platform/core/Callback.h"

#include <optional>

namespace cardora {

class Value;

/// Invites friends of the social network: asks the server whom to leave out, has the network's dialog
/// opened, counts the invitations for the daily tasks and claims the server's reward for them. In invite-code
/// mode it has the player's code posted instead.
class FacebookInviteService : public IInviteService, public Owner {
public:
    void invite() override;

private:
    void onExclusions(const QString& reply);
    void openDialog(std::optional<QString> excluded);
    void facebookInviteCallback(bool sent, const QString& invited, const QString& request);
    void onReward(int invited, const QString& reply);
    void onRewardLost(int invited);
};

} // namespace cardora
