/*
 * Links the game's sharing events to those of the social network. A share goes on as a feed event
 * at once, while a story first goes to the main CGI, whose reply carries the path and parameters
 * to post. initialize() adds the listeners and then sets the two model flags.
 */
#include "features/social/SocialModule.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/social/OpenGraphStory.h"
#include "domain/social/ShareFeed.h"
#include "domain/social/SharePlatforms.h"
#include "features/login/service/ILoginService.h"
#include "features/social/actions/OpenGraphPost.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "framework/service/ServiceLocator.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

/// The Chinese edition shares through a menu of its own, whichever way the player has logged in.
bool hasShareMenu() {
    return runtimeInfo().device() == u"android" && Localization::currentLocaleId() == u"zh_Hans" &&
           ServiceLocator::firstService<ILoginService>();
}

void share(const ShareFeed& feed) {
    // A share that comes while another is running is dropped, not queued. FeedPost raises and
    // clears the flag.
    if (!model().getData(ModelKeys::SOCIAL_SHARE_BUSY) && feed.platforms.contains(SharePlatforms::FACEBOOK))
        context().dispatchEventWith(FACEBOOK_FEED, feed);
}

void onStoryPrepared(const QString& text) {
    const Value reply = Value::parse(text);
    if (reply["ret"].number() == 0)
        context().dispatchEventWith(FACEBOOK_OPEN_GRAPH, {reply["method"].toString(), reply["params"]});
}

void prepareStory(const OpenGraphStory& story) {
    // The login service may exist while the player has logged in another way, so the login type is
    // checked for each story.
    if (cookieService().readString(CookieKeys::LOGIN_TYPE) != LoginTypes::LOGIN_TYPE_FACEBOOK)
        return;
    IHttpService::Params fields{{"mod", "autofeed"}, {"act", "backparam"}, {"type", story.type}};
    if (story.data)
        fields.emplace_back("data", *story.data);
    httpService().POST(fields, &onStoryPrepared);
}

void tellOfFirstLoginToday() {
    if (userField("dailyFirstin").isOne())
        context().dispatchEventWith(SOCIAL_OG, {.type = "game"});
}

} // namespace

void SocialModule::initialize() {
    context().addEventListener(SOCIAL_SHARE, &share);
    context().addEventListener(USER_LOGGED_IN, &tellOfFirstLoginToday);

    const bool hasSocialLogin = findLoginService(LoginTypes::LOGIN_TYPE_FACEBOOK) != nullptr;
    // Without that login SOCIAL_OG gets no listener here, so the day's first login leads to no
    // story.
    if (hasSocialLogin)
        context().addEventListener(SOCIAL_OG, &prepareStory);
    // Either way of sharing is enough to offer it.
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, hasSocialLogin || hasShareMenu());
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, false);
}

} // namespace cardora
