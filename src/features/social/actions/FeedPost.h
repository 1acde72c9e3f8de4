#pragma once

#include "domain/social/ShareFeed.h"
#include "features/social/actions/SocialAction.h"
#include "platform/core/Timeout.h"

namespace cardora {

/// Posts a story to the player's feed. "SOCIAL_SHARE_BUSY" holds until it has ended or has taken too long.
class FeedPost : public SocialAction {
public:
    FeedPost(SocialNetworkExtension& sdk, const ShareFeed& feed) : SocialAction(sdk), _sharingFeed(feed) {}

    void start() override;

private:
    void perform() override;
    void onRefused(bool isCancelled) override;
    void onAnswer(const Value& answer);
    void endBusy();

    ShareFeed _sharingFeed;
    Timeout _busyTimer;
};

} // namespace cardora
