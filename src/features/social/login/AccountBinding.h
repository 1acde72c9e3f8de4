#pragma once

#include "features/social/actions/SocialAction.h"

namespace cardora {

/// Ties the guest's account to an account on the social network, with which the player then logs in again.
class AccountBinding : public SocialAction {
public:
    using SocialAction::SocialAction;

    /// Always asks, so that the player chooses the account.
    void start() override { authorize(); }

private:
    void perform() override;
    void onRefused(bool isCancelled) override;
    void onProfile(const Value& answer);
    void onReply(const QString& reply);
    void onBound();
};

} // namespace cardora
