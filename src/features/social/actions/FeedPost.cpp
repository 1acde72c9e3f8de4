/*
 * Raises the busy flag, lets the base class sign the player in if needed, posts the filled fields,
 * and clears the flag on a refusal, on an answer or after 30 seconds. A successful post is also
 * reported as a task and, if it has a feed id, to the statistics.
 */
#include "features/social/actions/FeedPost.h"

#include "domain/ModelKeys.h"
#include "features/tasks/TaskReporter.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr auto BUSY_LIMIT = 30s;

constexpr std::pair<const char*, QString ShareFeed::*> POSTED_FIELDS[] = {
    {"name", &ShareFeed::name},       {"caption", &ShareFeed::caption},
    {"message", &ShareFeed::message}, {"description", &ShareFeed::description},
    {"picture", &ShareFeed::picture}, {"link", &ShareFeed::link},
};

} // namespace

void FeedPost::start() {
    // Set before the base class goes on, since a signed-in player's post starts within that call.
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, true);
    _busyTimer = setTimeout(BUSY_LIMIT, {this, &FeedPost::endBusy});
    Utils::showTopTipById("SOCIAL.SHARE_MSG_IN_PROGRESS");
    SocialAction::start();
}

void FeedPost::perform() {
    Value params = Value::object();
    for (const auto& [name, field] : POSTED_FIELDS) {
        if (!(_sharingFeed.*field).isEmpty())
            params.set(name, _sharingFeed.*field);
    }
    sdk().postToGraph("/me/feed", params, {this, &FeedPost::onAnswer});
}

void FeedPost::onRefused(bool isCancelled) {
    endBusy();
    SocialAction::onRefused(isCancelled);
}

void FeedPost::onAnswer(const Value& answer) {
    endBusy();
    if (!answer.exists() || answer["body"]["error"].exists())
        return Utils::showTopTipById("SOCIAL.SHARE_MSG_ERROR");
    Utils::showTopTipById("SOCIAL.SHARE_MSG_SUCCESS");
    TaskReporter::instance().reportShare();
    if (!_sharingFeed.feedId.isEmpty())
        reportFeed(_sharingFeed.feedId);
}

// Can run twice: after the 30 seconds and again when a late answer comes, which is still handled
// in full.
void FeedPost::endBusy() {
    _busyTimer.cancel();
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, false);
}

} // namespace cardora
