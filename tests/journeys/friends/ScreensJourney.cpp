/*
 * Walks through four social windows at two screen sizes and takes a picture of each. The steps
 * check only that every window opens; how the parts fit their frames is left to the pictures.
 */
#include "devserver/world/Population.h"
#include "domain/CommandEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/lobby/ranking/UserRankingRender.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/ranking/popup/RankingPopUp.h"
#include "framework/FrameworkContext.h"
#include "platform/device/Device.h"
#include "tests/journeys/friends/FriendJourney.h"

namespace cardora {

namespace {

/// The friend window, the mailbox, the rankings and the gift shop on a small and on a wide screen.
class SocialWindowsAtEachScreen : public FriendJourney, public testing::WithParamInterface<QSize> {
protected:
    // The size is set in the constructor, before the test body launches the client, so the layout
    // is built for it from the start.
    SocialWindowsAtEachScreen() { device().facts.screenSize = GetParam(); }

    // Hides the inherited method to keep the sizes apart: "friend" at 1280 by 720 is stored as
    // social/1280x720/friend.
    void shot(const QString& name) const {
        FriendJourney::shot(
            QString("social/%1x%2/%3").arg(GetParam().width()).arg(GetParam().height()).arg(name));
    }

    // The search is limited to the given window, as other windows have a button of that name too.
    void close(const Query& window) {
        tap(named("close").within(window));
        advance(1s);
    }
};

TEST_P(SocialWindowsAtEachScreen, ShowEveryPartWithinTheirFrames) {
    devserver::Account& online = idleBot(0);
    befriendOnly({&online, &idleBot(3), &idleBot(13, false)});
    launch();
    chooseGuest();
    waitForMainPage();

    openFromToolBar();
    choose(online.nick);
    shot("friend");
    close(POP_UP);

    tap(picture("main_email_btn_icon"));
    waitFor(ofType<MailPopUp>());
    advance(1s);
    shot("mailbox");
    close(ofType<MailPopUp>());

    tap(ofType<UserRankingRender>());
    waitFor(ofType<RankingPopUp>());
    advance(1s);
    shot("ranking");
    close(ofType<RankingPopUp>());

    context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 0});
    waitFor(ofType<GiftPopupPage>());
    advance(5s);
    shot("gift-shop");
}

// GoogleTest accepts only letters, digits and underscores in these names, hence the plain
// 1280x720.
INSTANTIATE_TEST_SUITE_P(
    Screens, SocialWindowsAtEachScreen, testing::Values(QSize(1280, 720), QSize(2400, 1080)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace

} // namespace cardora
