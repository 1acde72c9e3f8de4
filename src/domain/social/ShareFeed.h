#pragma once

#include "platform/core/Callback.h"

#include <QStringList>

namespace cardora {

/// A post for the social network. Its texts come from the feed table and may hold placeholders.
struct ShareFeed {
    QStringList platforms;
    QString feedId;
    QString name;
    QString caption;
    QString message;
    QString description;
    QString picture;
    QString link;
};

/// Fills a feed's placeholders just before it is posted.
using FeedFiller = Callback<ShareFeed*>;

} // namespace cardora
