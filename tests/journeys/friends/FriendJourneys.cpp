#include "devserver/control/Journal.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/social/FriendVO.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/SocialNetworkExtension.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/friends/FriendJourney.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

class Friends : public FriendJourney {
public:
    void SetUp() override { launch(); }

    void enter() {
        chooseGuest();
        waitForMainPage();
    }

    [[nodiscard]] bool isEnabled(const QString& button) const {
        return refCast<Button>(find(named(button)))->isEnabled();
    }
};

TEST_F(Friends, TheWindowOpensOnTheInvitePageAndListsFriendsAtPlayThenOnlineThenOffline) {
    devserver::Table& table = server.stage({});
    devserver::Account& seated = *table.seat(2)->account;
    devserver::Account& online = idleBot(0);
    devserver::Account& today = idleBot(3);
    devserver::Account& fortnight = idleBot(13, false);
    devserver::Account& year = idleBot(400);
    befriendOnly({&year, &today, &online, &fortnight, &seated});
    enter();
    openFromToolBar();

    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_SMS_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_EMAIL_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_FACEBOOK_TITLE")));
    EXPECT_EQ(column(), QStringList({seated.nick, online.nick, fortnight.nick, year.nick, today.nick}))
        << "a week away and more comes first among those offline";
    EXPECT_TRUE(sees(picture("friend-offline-icon")));
    shot("friends/invite-page");

    choose(seated.nick);
    EXPECT_FALSE(sees(textOf("FRIEND.INVITE_SMS_TITLE")));
    EXPECT_TRUE(sees(textOf("FRIEND.TRACK_BUTTON")));
    shot("friends/at-a-table");
    choose(fortnight.nick);
    EXPECT_TRUE(sees(textOf("FRIEND.OFF_LINE_WEEKS", 1)));
    shot("friends/offline");

    tap(named("close"));
    advance(1s);
    openFromToolBar();
    EXPECT_TRUE(sees(textOf("FRIEND.INVITE_SMS_TITLE"))) << "every opening starts on the invite page";
}

} // namespace

} // namespace cardora
