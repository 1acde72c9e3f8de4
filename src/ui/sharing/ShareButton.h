#pragma once

#include "domain/social/ShareFeed.h"
#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

class ShareExtension;

/// The small green button that posts one feed of the feed table, or in the Chinese edition opens the share
/// service's menu with it. It fades out while sharing is off and is disabled while a share is under way.
class ShareButton : public DynamicHitAreaButton {
public:
    /// Sizes in screen pixels; none leaves the label's.
    ShareButton(QString feedId, FeedFiller shareCallBack, std::optional<double> width = {},
                std::optional<double> height = {});

    /// Hidden until the next prize, with its own label and enabled again.
    void putAway();

private:
    void share();
    void showShareMenu();
    void onShareEnabled(bool enabled);
    void onShareBusy(bool busy);

    QString _feedId;
    FeedFiller _shareCallBack;
    /// Present only where the share service is.
    ShareExtension* _shareService = nullptr;
};

} // namespace cardora
