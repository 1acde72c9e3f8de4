#pragma once

#include "domain/notices/NoticeCard.h"
#include "domain/social/ShareFeed.h"

namespace cardora {

/// A card in the bottom-left corner that offers to share a moment.
struct ShareCard {
    QString title;
    QString feedId;
    CardPicture image;
    FeedFiller callBack;
};

} // namespace cardora
