/*
 * Connects a green button to social sharing. The constructor looks for the share extension on
 * Android, sets the button's look and watches two model values: whether sharing is on, and whether
 * a share is under way. A tap builds the feed and sends it either to the extension's menu or out
 * as a command event.
 */
#include "ui/sharing/ShareButton.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/device/vendor/ShareExtension.h"
#include "ui/match/SmallGreenButton.h"
#include "ui/sharing/FeedTable.h"

namespace cardora {

namespace {

bool isAndroid() {
    return runtimeInfo().device() == u"android";
}

/// The share service's menu takes the feed under names of its own.
Value menuContent(const ShareFeed& feed) {
    Value::Object content;
    // An empty text is left out altogether, so the menu gets no key for it.
    const auto put = [&](const char* name, const QString& text) {
        if (!text.isEmpty())
            content.emplace_back(name, text);
    };
    put("title", feed.name);
    put("titleUrl", feed.link);
    put("text", feed.message);
    put("message", feed.message);
    put("imageUrl", feed.picture);
    put("siteUrl", feed.link);
    put("url", feed.link);
    content.emplace_back("site", ShareExtension::SITE_NAME);
    return Value::object(std::move(content));
}

} // namespace

ShareButton::ShareButton(QString feedId, FeedFiller shareCallBack, std::optional<double> width,
                         std::optional<double> height)
    : _feedId(std::move(feedId)), _shareCallBack(std::move(shareCallBack)) {
    if (isAndroid()) {
        // The pointer stays null on other devices and where no extension is found, so it is tested
        // before each use.
        _shareService = findExtension<ShareExtension>();
        if (_shareService)
            _shareService->open(runtimeInfo().getConfigText("ShareAppKey"), true);
    }
    styleSmallGreenButton(*this, Localization::getText("SOCIAL.SHARE"), width, height);
    triggered.add({this, &ShareButton::share});
    model().watchData(ModelKeys::SOCIAL_SHARE_ENABLED, {this, &ShareButton::onShareEnabled});
    model().watchData(ModelKeys::SOCIAL_SHARE_BUSY, {this, &ShareButton::onShareBusy});
}

// Works through visibility, whereas onShareEnabled works through alpha and touch. Neither undoes
// the other, and whoever put the button away must make it visible again.
void ShareButton::putAway() {
    setVisible(false);
    setLabel(Localization::getText("SOCIAL.SHARE"));
    setEnabled(true);
}

// An unseen button keeps its place but takes no taps.
void ShareButton::onShareEnabled(bool enabled) {
    setAlpha(enabled ? 1 : 0);
    setTouchable(enabled);
}

void ShareButton::onShareBusy(bool busy) {
    setEnabled(!busy);
}

void ShareButton::share() {
    // Both conditions must hold: an Android device in another language, or this locale on another
    // device, takes the command event below.
    if (isAndroid() && Localization::currentLocaleId() == u"zh_Hans")
        return showShareMenu();
    // The feed is built at the tap and not in the constructor, so the callback fills in what holds
    // at that moment.
    context().dispatchEventWith(CommandEventNames::SOCIAL_SHARE, FeedTable::feedFor(_feedId, _shareCallBack));
}

// The callback fills the feed's message, which the menu shows as its text.
void ShareButton::showShareMenu() {
    const ShareFeed feed = FeedTable::feedFor(_feedId, _shareCallBack);
    if (_shareService)
        _shareService->showShareMenu(menuContent(feed));
}

} // namespace cardora
