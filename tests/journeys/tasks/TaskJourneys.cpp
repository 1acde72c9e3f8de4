#include "devserver/features/TaskBook.h"
#include "devserver/wire/Packet.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "domain/social/Invitations.h"
#include "features/activity/icons/TaskIcon.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/frame/TopBar.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/support/TableJourney.h"
#include "ui/tips/TopTipView.h"
#include "ui/tips/TopTipWithButton.h"

namespace cardora {

namespace {

using devserver::Move;

constexpr auto LIST = "taskNew/list";
constexpr auto CLAIM = "taskNew/reward";
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
constexpr int USER_PAY = 0x10004;
/// How far round its picture a button of the table's top bar takes a touch.
constexpr double TOP_BAR_TOUCH_MARGIN = 8;

/// One heads-up hand that the player wins with aces and one that the player loses.
const devserver::Stage TWO_HANDS{
    .opponents = {{.seat = 2, .chips = 2'000'000}},
    .deals = {{.player = "As Ac", .seats = {{2, "7h 2d"}}, .board = "Kd 9c 4s 3h Jc"},
              {.player = "7c 2s", .seats = {{2, "Ah Ad"}}, .board = "Kc 9d 4h 3s Js"}},
};

class TaskJourney : public TableJourney {
protected:
    [[nodiscard]] static Ref<TaskVO> task(TaskCounter counter) {
        return TaskReporter::instance().task(counter);
    }

    [[nodiscard]] const RoomIconButton& taskButton() const {
        return dynamic_cast<const RoomIconButton&>(*find(picture("room-head-icon-task")));
    }

    void playHand() {
        callDown();
        waitForGameOver();
        advance(PAID_OUT);
    }

    [[nodiscard]] static int storedCount(const char* key) {
        return cookieService().readInteger(key + userField("uid").toString());
    }

    /// The hands task's progress after a hand in an earlier run of the game, that many days before.
    double progressAfterARestart(int daysLater) {
        earlierRun([this] {
            sitAt(TWO_HANDS);
            playHand();
            ASSERT_EQ(storedCount("REPORTER_CURRENT_POKER_COUNT"), 1);
        });
        Clock::freeze(Clock::wallTime().addDays(daysLater));
        enterLobby();
        waitUntil([] { return bool(task(TaskCounter::currentPokerCount)); }, "the day's list");
        return task(TaskCounter::currentPokerCount)->progress;
    }
};

} // namespace

TEST_F(TaskJourney, HandsAtACashTableFinishTheirTasksAndTheTipClaimsOnce) {
    sitAt(TWO_HANDS);
    ASSERT_TRUE(task(TaskCounter::currentPokerCount)) << "the day's list has been read";
    EXPECT_EQ(task(TaskCounter::currentPokerCount)->target, 2);

    playHand();
    const auto wins = task(TaskCounter::currentWinCount);
    EXPECT_EQ(wins->status, TaskVO::STATUS_CAN_REWARD);
    EXPECT_EQ(model().getData(ModelKeys::CURRENRT_FINISHED_TASK), 1);
    EXPECT_DOUBLE_EQ(task(TaskCounter::currentPokerCount)->progress, 1);
    EXPECT_EQ(model().getData(ModelKeys::ALL_TASK_LIST).front(), wins) << "a claimable task leads";
    waitFor(text(Localization::getText("ACTIVITY.ACT_TASK_COMPLETE", wins->name) + wins->reward));
    advance(0.3s);
    EXPECT_GT(taskButton().alpha(), 0.5) << "the task button glows";

    playHand();
    const auto hands = task(TaskCounter::currentPokerCount);
    EXPECT_EQ(hands->status, TaskVO::STATUS_CAN_REWARD);
    EXPECT_EQ(storedCount("REPORTER_CURRENT_POKER_COUNT"), 2);
    EXPECT_EQ(storedCount("REPORTER_CURRENT_WIN_COUNT"), 1) << "the lost hand is no win";
    waitFor(text(Localization::getText("ACTIVITY.ACT_TASK_COMPLETE", hands->name) + hands->reward));
    shot("tasks/completion-tip");
    const QRectF claimLabel =
        find(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>()))->stageBounds();
    const QRectF claimButton = find(ofType<Button>().within(ofType<TopTipView>()))->stageBounds();
    EXPECT_GE(claimButton.width() - claimLabel.width(), 24) << "the label keeps off the button's ends";

    const qint64 before = server.player().money();
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>()));
    waitFor(textContaining("5,000").within(ofType<TaskRewardAnimation>()));
    advance(0.9s);
    shot("tasks/claimed-chip-rain");
    waitUntil([&] { return server.journal().count(LIST) == 2; }, "the list loaded again after the claim");
    EXPECT_EQ(server.journal().last(CLAIM).integer("id"), hands->id);
    EXPECT_EQ(server.player().money(), before + 5'000);
    advance(1s);
    const auto nextStage = task(TaskCounter::currentPokerCount);
    EXPECT_EQ(nextStage->target, 5) << "the next stage";
    EXPECT_EQ(nextStage->name, "Chơi 5 ván") << "named for its own target, not the first stage's two hands";
    EXPECT_EQ(nextStage->status, TaskVO::STATUS_UNDER_WAY);
    EXPECT_DOUBLE_EQ(nextStage->progress, 2);
    EXPECT_EQ(server.journal().count(CLAIM), 1);
}

/// The table on each of the screens that a phone may have.
class TaskJourneyAtEachScreen : public TaskJourney, public testing::WithParamInterface<QSize> {
protected:
    TaskJourneyAtEachScreen() { device().facts.screenSize = GetParam(); }
};

// The banners with a button, the completion tip whose button claims the task and a friend's invitation whose
// button leaves for the friend's table, lie clear of every button of the table's top bar with its touch
// margin, so that a tap meant for the task icon beside them opens the task panel and does nothing else.
TEST_P(TaskJourneyAtEachScreen, TheBannersWithAButtonLieClearOfTheTopBar) {
    const auto expectClearOfTheTopBar = [this](const Query& banner, const char* what) {
        const QRectF plate = find(banner)->stageBounds();
        const QRectF button = find(ofType<Button>().within(banner))->stageBounds();
        const double margin = layoutScale(TOP_BAR_TOUCH_MARGIN);
        for (const auto& control : findAll(ofType<RoomIconButton>().within(ofType<TopBar>()))) {
            const QRectF touched = control->stageBounds() + QMarginsF(margin, margin, margin, margin);
            EXPECT_FALSE(plate.intersects(touched)) << what << "'s plate";
            EXPECT_FALSE(button.intersects(touched)) << what << "'s button";
        }
    };
    sitAt(TWO_HANDS);
    playHand();
    const auto wins = task(TaskCounter::currentWinCount);
    waitFor(text(Localization::getText("ACTIVITY.ACT_TASK_COMPLETE", wins->name) + wins->reward));
    advance(1s);
    expectClearOfTheTopBar(ofType<TopTipView>(), "the completion tip");
    shot(QString("tasks/completion-tip-%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    tapAt(find(picture("room-head-icon-task"))->stageBounds().center());
    waitFor(ofType<RoomTaskPopUp>());
    advance(1s);
    EXPECT_EQ(server.journal().count(CLAIM), 0);
    EXPECT_EQ(task(TaskCounter::currentWinCount)->status, TaskVO::STATUS_CAN_REWARD);
    pressBack();
    waitForNo(ofType<RoomTaskPopUp>());

    context().dispatchEventWith(UIEventNames::SHOW_FRIENDS_INVITE, {"Thu Hà", {.tid = 77}});
    advance(600ms);
    expectClearOfTheTopBar(ofType<TopTipWithButton>(), "a friend's invitation");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TaskJourneyAtEachScreen,
    testing::Values(QSize(1280, 720), QSize(1024, 768), QSize(1920, 1080), QSize(2400, 1080)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(TaskJourney, AnotherPlayerCountsFromNothingAndTheFirstKeepsItsCount) {
    sitAt(TWO_HANDS);
    playHand();
    ASSERT_EQ(task(TaskCounter::currentWinCount)->status, TaskVO::STATUS_CAN_REWARD);
    const QString first = userField("uid").toString();

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);

    // Until its own list comes, the next player has no tasks, rather than the first one's.
    server.on(LIST).silence().once();
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logIn();
    ASSERT_NE(userField("uid").toString(), first);
    EXPECT_FALSE(task(TaskCounter::currentWinCount)) << "nothing of the first player is left";
    EXPECT_EQ(model().getData(ModelKeys::CURRENRT_FINISHED_TASK), 0);
    EXPECT_TRUE(model().getData(ModelKeys::ALL_TASK_LIST).empty());

    TaskReporter::instance().getTaskListAll();
    waitUntil([] { return bool(task(TaskCounter::currentWinCount)); }, "the second player's list");
    EXPECT_EQ(task(TaskCounter::currentWinCount)->status, TaskVO::STATUS_UNDER_WAY);
    EXPECT_DOUBLE_EQ(task(TaskCounter::currentWinCount)->progress, 0);
    EXPECT_EQ(cookieService().readInteger("REPORTER_CURRENT_WIN_COUNT" + first), 1) << "kept for its player";
}

TEST_F(TaskJourney, APaymentOfOneAndAHalfAndALevelUpCount) {
    enterLobby();
    waitUntil([] { return bool(task(TaskCounter::currentPayCount)); }, "the day's list");
    const auto uid = server.player().uid;
    server.world().broadcast.tell(uid, USER_PAY, devserver::Packet::fields().string("1.5"));
    server.world().broadcast.tell(uid, USER_PAY, devserver::Packet::fields().string("abc"));
    advance(0.5s);
    EXPECT_DOUBLE_EQ(TaskReporter::instance().counter(TaskCounter::currentPayCount), 1.5);
    EXPECT_EQ(task(TaskCounter::currentPayCount)->status, TaskVO::STATUS_CAN_REWARD) << "its target is 1";

    server.world().addExperience(server.player(), 100'000);
    advance(0.5s);
    const auto level = task(TaskCounter::levelNum);
    EXPECT_TRUE(level->canGet);
    EXPECT_GE(level->progress, 1);
    EXPECT_EQ(model().getData(ModelKeys::ALL_TASK_LIST).back() == level,
              level->status != TaskVO::STATUS_CAN_REWARD);
}

// The second tap of a quick double tap on a tip's claim, which the claim's answer has taken away, reaches
// nothing beneath it, as the main page's buttons along the top.
TEST_F(TaskJourney, ASecondTapOnAClaimedTipOpensNothingBeneathIt) {
    enterLobby();
    waitUntil([] { return bool(task(TaskCounter::currentPayCount)); }, "the day's list");
    devserver::countPayment(server.world(), server.player(), 1);
    const Query claim = textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>());
    waitFor(claim);
    // Until the tip has slid in.
    advance(1s);
    const QPointF spot = centerOf(claim);
    tapAt(spot);
    waitForNo(claim, 1s);
    advance(0.2s);
    tapAt(spot);
    advance(1s);
    EXPECT_EQ(server.journal().count(CLAIM), 1);
    EXPECT_FALSE(popUpManager().topModal()) << "a tap meant for the claim opened what lay beneath it";
}

TEST_F(TaskJourney, AListThatFailsIsAskedSixTimesAndThenLeftAlone) {
    server.on(LIST).refuse().times(10);
    enterLobby();
    advance(30s);
    EXPECT_EQ(server.journal().count(LIST), 6);
    EXPECT_TRUE(model().getData(ModelKeys::ALL_TASK_LIST).empty());
    EXPECT_FALSE(sees(ofType<TopTipView>())) << "no message";
}

TEST_F(TaskJourney, AListReplyThatReadsButNamesNoListIsDroppedWithoutARetry) {
    enterLobby();
    waitUntil([] { return bool(task(TaskCounter::currentPokerCount)); }, "the day's list");
    for (const Value& reply : {Value(5), Value::object({{"ret", 1}, {"list", Value::object()}})}) {
        server.journal().clear();
        server.on(LIST).reply(reply).once();
        TaskReporter::instance().getTaskListAll();
        advance(5s);
        EXPECT_EQ(server.journal().count(LIST), 1) << reply.toJson().toStdString();
    }
}

TEST_F(TaskJourney, ARestartThatDayKeepsTheProgress) {
    EXPECT_DOUBLE_EQ(progressAfterARestart(0), 1);
}

TEST_F(TaskJourney, ARestartOnTheNextDayStartsFromNothing) {
    EXPECT_DOUBLE_EQ(progressAfterARestart(1), 0);
}

} // namespace cardora

namespace cardora {

namespace {

/// How the phone's date and the servers' calendar have moved since two hands reached the hands task.
struct DaysLater {
    const char* name;
    int phoneDays;
    int serversDays;
    /// The phone's midnight passes while the player is logged in, instead of at the login screen.
    bool atMidnight;
    bool stillReached;
};

class TaskDaysJourney : public TaskJourney, public testing::WithParamInterface<DaysLater> {
protected:
    /// Moves the two calendars as the case says: the servers' calendar follows the phone's, unless it is set
    /// off it before the servers look at the date again. The phone's midnight tells the game, as its timer
    /// does.
    void moveTheDays() {
        const DaysLater& days = GetParam();
        Clock::freeze(Clock::wallTime().addDays(days.phoneDays));
        const int offset = days.serversDays - days.phoneDays;
        if (offset > 0)
            server.advanceDay();
        else if (offset < 0)
            server.world().calendar.setDaysAhead(offset);
        if (days.phoneDays > 0)
            context().dispatchEventWith(FrameworkEventTypes::DAY_PASSED);
    }
};

} // namespace

// The counts are the servers' day's: a day that begins on their calendar starts them afresh though the phone
// still has yesterday's date, and a new date on the phone alone keeps what the servers still count, so that a
// task shows reached exactly when the servers will pay it.
TEST_P(TaskDaysJourney, TheHandsTaskIsReachedExactlyWhileTheServersStillCountTheHands) {
    const DaysLater& days = GetParam();
    sitAt(TWO_HANDS);
    playHand();
    playHand();
    const Ref<TaskVO> reached = task(TaskCounter::currentPokerCount);
    ASSERT_EQ(reached->status, TaskVO::STATUS_CAN_REWARD);

    if (days.atMidnight) {
        moveTheDays();
    } else {
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
        moveTheDays();
        logIn();
    }
    waitUntil([&] { return task(TaskCounter::currentPokerCount) != reached; }, "the list of the day");
    const Ref<TaskVO> hands = task(TaskCounter::currentPokerCount);
    EXPECT_EQ(hands->status, days.stillReached ? TaskVO::STATUS_CAN_REWARD : TaskVO::STATUS_UNDER_WAY);
    EXPECT_DOUBLE_EQ(hands->progress, days.stillReached ? 2 : 0);
    EXPECT_EQ(devserver::seenToday(server.player(), "pokers").value_or(-1), hands->progress)
        << "the servers count the day's hands as the list shows them";
    EXPECT_EQ(storedCount("REPORTER_CURRENT_POKER_COUNT"), days.stillReached ? 2 : 0);

    if (!days.atMidnight) {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_TASK);
        waitFor(text(hands->name));
        advance(1s);
        shot(QString("tasks/day-") + days.name);
        pressBack();
        askToLeave();
        advance(500ms);
        if (sees(textOf("COMMON.CONFIRM")))
            tap(textOf("COMMON.CONFIRM"));
        waitForScreen(ScreenNames::MAIN_PAGE);
        pressBack();
        waitFor(ofType<TaskIcon>());
        const int serversDay = server.world().calendar.wallTime().date().day();
        EXPECT_EQ(find(ofType<Label>().within(ofType<TaskIcon>()))->shownText(), QString::number(serversDay))
            << "the task icon's leaf shows the day whose tasks it opens";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, TaskDaysJourney,
                         testing::Values(DaysLater{"same", 0, 0, false, true},
                                         DaysLater{"servers-ahead", 0, 1, false, false},
                                         DaysLater{"servers-behind", 1, 0, false, true},
                                         DaysLater{"both-on", 1, 1, false, false},
                                         DaysLater{"midnight", 1, 1, true, false}),
                         [](const testing::TestParamInfo<DaysLater>& days) {
                             return QString(days.param.name).replace('-', '_').toStdString();
                         });

} // namespace cardora
