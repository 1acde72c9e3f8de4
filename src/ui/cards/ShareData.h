#pragma once

#include "domain/notices/NoticeCard.h"
#include "domain/social/ShareFeed.h"

namespace cardora {

/// One card that waits for its turn in the bottom-left corner.
struct ShareData {
    QString title;
    /// The feed that the share card posts; empty for a notice.
    QString feedId;
    CardPicture image;
    /// Fills the feed's placeholders before it is posted; may be empty.
    FeedFiller callBack;
};

} // namespace cardora
