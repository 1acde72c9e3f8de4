/*
 * Checks the login-reward page from the login that brings it to the balance it leaves behind. The
 * reward comes either from a record written here and put into the next login's reply, or from the
 * server's own daily grant. In both cases the server has already credited the chips while the
 * login tells the earlier balance, and the page adds them on the client as they are collected.
 * Comparing the client's balance with the server's at the end therefore shows a credit that was
 * missed or made twice. Whatever shapes a login has to be set before that login runs.
 */
#include "devserver/Settings.h"
#include "devserver/control/Grants.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/login/gate/FbLoginPasswordPopUp.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Digest.h"
#include "platform/device/Device.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"
#include "tests/support/Journey.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedSounds.h"

namespace cardora {

namespace {

const Query PAGE = ofType<NewLoginRewardPopup>();
constexpr auto ENTRANCE = 1.5s;
// The two collectable bubbles together, 100 + 300; the 200 of the dark one is left out.
constexpr qint64 TOTAL = 400;

/// A login reward, 100, 200 (not collectable now) and 300 chips, with the hands-played one first.
QString threeRewards() {
    // The record's own sum is 400 + 200 = 600, which is the figure the button shows. Tag 1 marks
    // the bubble that can't be collected now. Its entry comes first here although the page shows
    // it in the middle, and "days" is given once, as text, and otherwise left out.
    return Value::object(
               {{"ret", 1},
                {"chips", TOTAL + 200},
                {"data", Value::array({Value::object({{"id", 2}, {"tag", 1}, {"chips", 200}}),
                                       Value::object({{"id", 0}, {"tag", 0}, {"chips", 100}, {"days", "3"}}),
                                       Value::object({{"id", 4}, {"tag", 0}, {"chips", 300}})})}})
        .toJson();
}

class LoginReward : public Journey {
protected:
    // Counts how often the page reports its removal, so that a second report or a missing one
    // shows.
    int removals = 0;

    void SetUp() override {
        // Stops short of logging in, so that a test can still shape the reply to its first login.
        launch();
        context().addEventListener(UIEventNames::LOGIN_REWARD_REMOVED, {this, [this] { ++removals; }});
    }

    /// The servers credit the page's lit bubbles with the login, which tells the balance from before them.
    void logInWithReward(const QString& record) {
        // Read before the server's balance is raised, because the login must tell the old figure.
        // With 1,000 chips, the server holds 1,400 and the client starts from 1,000.
        const qint64 before = server.player().money();
        devserver::hold(server.world(), server.player(), {.chips = before + TOTAL});
        server.nextLogin("money", before);
        server.nextLogin("loginReward", record);
        logIn();
        waitFor(PAGE);
        // Lets the entrance play out before a test taps or measures anything.
        advance(ENTRANCE);
    }

    // Asks the page afresh, so it needs the page to be up. A test that follows one bubble over
    // time keeps its own reference.
    [[nodiscard]] std::vector<Ref<NewLoginRewardBubble>> bubbles() const {
        return find<NewLoginRewardPopup>()->bubbles();
    }

    // The client's figure, as opposed to the one that the server holds.
    [[nodiscard]] static qint64 balance() { return userData()->money(); }
};

class LoginRewardAtEachScreen : public LoginReward, public testing::WithParamInterface<QSize> {
protected:
    // Set in the constructor because googletest runs it before SetUp, where the game is launched
    // and needs the size.
    LoginRewardAtEachScreen() { device().facts.screenSize = GetParam(); }
};

} // namespace

TEST_P(LoginRewardAtEachScreen, ThePageLiesOnTheScreenWithEveryTextInsideIt) {
    logInWithReward(threeRewards());
    const QRectF page = find(PAGE)->stageBounds();
    EXPECT_TRUE(QRectF(QPointF(), QSizeF(GetParam())).contains(page));
    for (const auto& label : findAll(ofType<Label>().within(PAGE)))
        EXPECT_TRUE(page.contains(label->stageBounds())) << label->shownText().toStdString();
    shot(QString("rewards/%1x%2-daily").arg(GetParam().width()).arg(GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LoginRewardAtEachScreen, testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // Gives names such as 1280x720; googletest accepts only letters, digits and underscores
        // here.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(LoginReward, EachLitBubbleCreditsItsOwnChipsOnceAndTheLastClosesThePage) {
    logInWithReward(threeRewards());
    shot("rewards/daily-page");
    ASSERT_EQ(bubbles().size(), 3u);
    EXPECT_EQ(bubbles()[1]->data()->id, 2) << "the hands-played bubble stands in the middle";
    EXPECT_TRUE(model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED));

    pressBack();
    EXPECT_TRUE(sees(PAGE)) << "the back key does nothing while the page is up";

    const auto dark = bubbles()[1];
    tap(exactly(dark));
    advance(0.1s);
    EXPECT_TRUE(dark->isShaking()) << "a dark bubble wobbles";
    EXPECT_FALSE(dark->isBubbleTriggered() && dark->isLit());

    const qint64 before = balance();
    const auto first = bubbles()[0];
    tap(exactly(first));
    // The second tap has to land while the bubble is already bursting, so the test waits for the
    // sparkles and not for a fixed time. The balance then rises by 100, not 200.
    waitUntil([&] { return first->sparklesShown() > 0; }, "the sparkles", 0.3s);
    shot("rewards/daily-bubble-burst");
    tap(exactly(first));
    advance(0.7s);
    EXPECT_EQ(balance(), before + 100);
    EXPECT_EQ(sounds().count("BubbleBreak"), 1);

    tap(exactly(bubbles()[2]));
    advance(0.7s);
    EXPECT_EQ(balance(), before + 400) << "each bubble credits its own chips, once";
    // The dark bubble is still uncollected, yet it doesn't keep the page open once the lit ones
    // are gone.
    waitForNo(PAGE, 3s);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED));
    // Leaves time for a late second credit to show before the balances are compared.
    advance(2s);
    EXPECT_EQ(balance(), before + 400);
    EXPECT_EQ(balance(), server.world().balance(server.player()));
}

TEST_F(LoginReward, CollectAllCreditsWhatIsLeftOfTheTotalOnceWhateverIsTappedAfter) {
    logInWithReward(threeRewards());
    const qint64 before = balance();
    tap(exactly(bubbles()[0]));
    advance(0.7s);
    EXPECT_EQ(balance(), before + 100);

    // The label still reads 600 after 100 were collected. The credit is 600 - 100 - 200 = 300.
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "600"));
    // The button has already claimed this bubble's 300 chips, so neither tap may add them again.
    const auto last = bubbles()[2];
    tap(exactly(last));
    tap(exactly(last));
    advance(0.6s);
    EXPECT_EQ(balance(), before + 100 + 300) << "the total less the collected and the dark bubble's chips";
    shot("rewards/daily-collect-all");
    waitForNo(PAGE, 3s);
    EXPECT_EQ(balance(), before + 400);
    EXPECT_EQ(balance(), server.world().balance(server.player()));
    EXPECT_EQ(removals, 1);
}

TEST_F(LoginReward, TheInviterCodePopUpFollowsThePageForAPlayerWhoMayStillEnterOne) {
    // Has to precede the helper below, which performs the login that carries it.
    server.nextLogin("inviteCodeStatus", "1");
    logInWithReward(threeRewards());
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "600"));
    waitForNo(PAGE, 3s);
    // Brackets the delay: no pop-up 1.9 seconds after the page is gone, but one within the next
    // 0.3.
    advance(1.9s);
    EXPECT_FALSE(sees(ofType<NewInviteCodePopup>()));
    waitFor(ofType<NewInviteCodePopup>(), 0.3s);
}

TEST_F(LoginReward, ARecordWithoutRewardsShowsNothing) {
    // Among these are text that can't be parsed, a ret of 0 in spite of a bubble, and a ret of 1
    // with an empty list. Each round logs out again, so the next record meets a fresh login in the
    // same run.
    for (const QString& record : {QString(), QString("not json"), QString(R"({"ret":0,"data":[{"id":0}]})"),
                                  QString(R"({"ret":"1","data":[]})")}) {
        server.nextLogin("loginReward", record);
        logIn();
        advance(1s);
        EXPECT_FALSE(sees(PAGE)) << record.toStdString();
        EXPECT_FALSE(model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED));
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
    }
    // A page that never opened must not report a removal either.
    EXPECT_EQ(removals, 0);
}

TEST_F(LoginReward, ALogoutUnderThePageLeavesTheLoginScreenUsableAndCreditsNothing) {
    logInWithReward(threeRewards());
    // The logout follows at once, so it catches the page while the collection is still under way.
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "600"));
    const qint64 before = server.player().money();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    EXPECT_FALSE(sees(PAGE));
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED));
    advance(2s);
    shot("rewards/daily-logout");

    EXPECT_EQ(server.player().money(), before) << "nothing moved after the logout";

    // Another device address makes the next login a different player, so a page seen then would be
    // a leftover of the first one.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logIn();
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE) << "the login screen took the touches";
    EXPECT_FALSE(sees(PAGE)) << "the second player has no reward of the first";
}

// Back at an unfinished table the main page's bar does not show, and the balance rises all the same.
TEST_F(LoginReward, AfterALoginBackToATableTheBalanceRisesByTheCollectedChips) {
    // The login reply names the table and where to reach it, which takes the player to the room
    // instead of the main page.
    const int unfinished = server.stage().id();
    server.nextLogin("tid", unfinished);
    server.nextLogin("ip", QString(devserver::HOST));
    server.nextLogin("port", devserver::ROOM_PORT);
    cookieService().writeBoolean(CookieKeys::AUTO_SIT_DOWN, false);
    logInWithReward(threeRewards());
    // Without this stop the test could pass on the main page and say nothing about the table.
    ASSERT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    const qint64 before = balance();
    shot("rewards/daily-page-at-table");
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "600"));
    waitForNo(PAGE, 3s);
    EXPECT_EQ(balance(), before + 400);
}

// The stand-in pays the day's reward with the first login and tells the balance from before it, so the
// balance that the page leaves agrees with the servers'; the next login of the day brings no page, and the
// first of the next day brings the page again, for two days in a row.
TEST_F(LoginReward, TheServersDailyRewardLeavesOneBalanceAndComesOncePerDay) {
    server.world().settings.grantsDailyReward = true;
    logIn();
    waitFor(PAGE);
    advance(ENTRANCE);
    // A plain day brings two bubbles; the VIP card's test below expects a third.
    ASSERT_EQ(bubbles().size(), 2u);
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "10,000"));
    waitForNo(PAGE, 3s);
    EXPECT_EQ(balance(), server.world().balance(server.player()));

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Same day, same player: the reward is already paid, so the client must start from the full
    // balance with no page to add to it.
    logIn();
    advance(2s);
    EXPECT_FALSE(sees(PAGE));
    EXPECT_EQ(balance(), server.world().balance(server.player()));

    logOut();
    // Moved while the player is logged out, so the login below is the first of the new day. The
    // label then shows 20,000 where the first day's showed 10,000.
    nextDay();
    logIn();
    waitFor(PAGE);
    advance(ENTRANCE);
    shot("rewards/daily-second-day");
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "20,000"));
    waitForNo(PAGE, 3s);
    EXPECT_EQ(balance(), server.world().balance(server.player()));
}

// The broadcast link opens once the player is in: a login that waits at the second password's gate past the
// link's heartbeat, after an earlier login of the run, opens it once, and the day's page credits its chips to
// the balance from before the reward, as the servers told it, once.
TEST_F(LoginReward, AWaitAtTheSecondPasswordLeavesTheDaysChipsCreditedOnce) {
    constexpr auto LONGER_THAN_A_HEARTBEAT = 25s;
    server.world().settings.grantsDailyReward = true;
    logIn();
    waitFor(PAGE);
    advance(ENTRANCE);
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "10,000"));
    waitForNo(PAGE, 3s);
    logOut();

    nextDay();
    // The server keeps the md5 digest, and the same text is typed at the gate further down. It is
    // set between the logins, so the first one passes without a gate.
    server.player().secondPasswordDigest = md5("bí mật");
    // This login is tapped through step by step, since the password has to be entered before it
    // can finish.
    const Query guest = textOf("NEWLOGIN.LOGINTYPE_GUEST");
    waitFor(guest);
    tap(guest);
    waitFor(ofType<FbLoginPasswordPopUp>());
    advance(LONGER_THAN_A_HEARTBEAT);
    tap(ofType<TextInput>());
    type("bí mật");
    tap(textOf("COMMON.CONFIRM"));
    waitFor(PAGE);
    advance(ENTRANCE);
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "20,000"));
    waitForNo(PAGE, 3s);
    advance(2s);
    EXPECT_EQ(balance(), server.world().balance(server.player()));
    // Two logins in this run, so two in the journal; a third would mean that the wait at the gate
    // had opened the link once more.
    EXPECT_EQ(server.journal().count(devserver::Link::Broadcast, devserver::LINK_LOGIN), 2) << "one a login";
}

// A VIP card's extra on the day's chips comes as a bubble of its own, in the figure that the card's
// description announces, and is credited with the rest.
TEST_F(LoginReward, AVipCardsExtraOnTheDaysChipsIsItsOwnBubble) {
    constexpr int GOLD_CARD_GRADE = 3;
    constexpr qint64 DAYS_CHIPS = 10'000;
    // 10,000 * 20 / 100 = 2,000, which makes the button's total 12,000.
    constexpr qint64 GOLD_CARD_EXTRA = DAYS_CHIPS * 20 / 100;
    // A bubble's id, unrelated to the card's grade above although both are 3.
    constexpr int VIP = 3;
    server.world().settings.grantsDailyReward = true;
    server.player().vip = GOLD_CARD_GRADE;
    logIn();
    waitFor(PAGE);
    advance(ENTRANCE);
    ASSERT_EQ(bubbles().size(), 3u);
    // Kept in a variable because bubbles() returns a new vector with each call, and the search and
    // its end must belong to the same one.
    const auto shown = bubbles();
    const auto found =
        std::ranges::find_if(shown, [](const auto& bubble) { return bubble->data()->id == VIP; });
    ASSERT_NE(found, shown.end());
    const auto vip = *found;
    EXPECT_EQ(vip->data()->chips, GOLD_CARD_EXTRA);
    EXPECT_TRUE(vip->isLit()) << "collected now";
    shot("rewards/daily-vip");
    const qint64 before = balance();
    tap(exactly(vip));
    advance(0.7s);
    EXPECT_EQ(balance(), before + GOLD_CARD_EXTRA);
    // The label still counts the 2,000 already collected, but the tap adds just the other 10,000,
    // for 12,000 in all.
    tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "12,000"));
    waitForNo(PAGE, 3s);
    EXPECT_EQ(balance(), server.world().balance(server.player()));
    EXPECT_EQ(balance(), before + DAYS_CHIPS + GOLD_CARD_EXTRA);
}

} // namespace cardora
