/*
 * Builds a share post by finding a feed's entry in the XML configuration, copying its texts and
 * letting the caller's filler complete them.
 */
#include "ui/sharing/FeedTable.h"

#include "domain/social/SharePlatforms.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"

namespace cardora::FeedTable {

namespace {

const Xml& table() {
    // Read at the first lookup and kept for all later ones.
    static const Xml feeds = Localization::getXml("SOCIAL.CONFIG");
    return feeds;
}

void copyChild(const Xml& feed, const char* name, QString& field) {
    // A missing child leaves the field as it was.
    if (const Xml child = feed.child(name))
        field = child.text();
}

} // namespace

ShareFeed feedFor(const QString& feedId, const FeedFiller& fill, Fields fields) {
    ShareFeed post{.platforms = {SharePlatforms::FACEBOOK}};
    const auto feeds = table().children("feed");
    const auto feed =
        std::ranges::find_if(feeds, [&](const Xml& each) { return each.attribute("id") == feedId; });
    if (feed != feeds.end()) {
        copyChild(*feed, "name", post.name);
        copyChild(*feed, "caption", post.caption);
        copyChild(*feed, "message", post.message);
        if (fields == Fields::All)
            copyChild(*feed, "description", post.description);
        copyChild(*feed, "picture", post.picture);
        copyChild(*feed, "link", post.link);
        // Runs after the copying, so the filler can read and replace the configured texts.
        fill(&post);
    }
    // Set last, so the post carries the requested id whatever the filler did.
    post.feedId = feedId;
    return post;
}

} // namespace cardora::FeedTable
