/*
 * Plays the treasure box at a cash table against the test server: counting down, claiming,
 * finishing, claiming too early and changing accounts. Each test writes a ladder into the server's
 * state, its rows pairing a wait in seconds with a reward in chips, and then sits down, which
 * fetches the box. Advancing the clock drives the count from there. Results are read from the box
 * in the room's corner, from the static TreasureBox calls, and from the server's journal of posts.
 */
#include "devserver/features/TreasureBoxes.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "features/tabletop/animation/SparkStar.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/widgets/Label.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using Boxes = devserver::TreasureBoxes;

/// At a cash table that offers the treasure box.
class TreasureBoxes : public TableJourney {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        server.nextLogin("superLotto", 0);
        // Despite its name, the event is counted here as a box ready to draw: the first journey
        // expects it once the wait has run out, before anything is claimed.
        context().addEventListener(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_FINISHED,
                                   {this, [this] { ++readyDraws; }});
    }

    Boxes& ladder() { return server.player().state.get<Boxes>(); }

    // Minus one stands for a box not yet known, which is also what a logout restores. Set the
    // ladder before calling this, because the answer waited for here already carries the first
    // wait.
    void sitAtBoxTable() {
        sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
        waitUntil([this] { return TreasureBox::remainTime() != -1; }, "the box's answer");
    }

    [[nodiscard]] Ref<TreasureBox> cornerBox() const {
        const auto corner = find<RoomActContainer>();
        return corner->treasureBox();
    }

    // Looks at direct children and returns the first star, or null if there is none.
    [[nodiscard]] static Ref<SparkStar> starOf(const TreasureBox& box) {
        for (int child = 0; child < box.numChildren(); ++child) {
            if (auto star = refCast<SparkStar>(box.childAt(child)))
                return star;
        }
        return nullptr;
    }

    [[nodiscard]] int posts(const char* act) { return server.journal().count(QString("treasureBox/") + act); }

    void standUp() {
        tap(picture("room-head-icon-stand"));
        waitUntil([] { return !SeatManager::selfInSeat(); }, "standing");
    }

    int readyDraws = 0;
};

class TreasureBoxAtEachScreen : public TreasureBoxes, public testing::WithParamInterface<QSize> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the login and the table already
    // meet the chosen screen size.
    TreasureBoxAtEachScreen() { device().facts.screenSize = GetParam(); }

    /// The least room between the box's time and the action bar beneath the corner, in design pixels.
    static constexpr double ROOM_ABOVE_BAR = 4;
};

} // namespace

TEST_P(TreasureBoxAtEachScreen, TheTimeStandsBeneathItsChestAndClearOfTheActionBar) {
    ladder().ladder = {{120, 5'000}};
    sitAtBoxTable();
    advance(1s);
    const auto box = cornerBox();
    ASSERT_EQ(box->look(), TreasureBox::Look::Counting);
    const QRectF time = find(ofType<Label>().within(ofType<TreasureBox>()))->stageBounds();
    const QRectF chest = find(picture("treasure-box-normal"))->stageBounds();
    const auto buttons = findAll(ofType<OperationButton>());
    ASSERT_FALSE(buttons.empty()) << "the action bar shows";
    // Begins at the screen's lower edge and moves up to the highest button: tops at 650 and 640 on
    // a 720 screen give 640.
    double barTop = GetParam().height();
    for (const auto& button : buttons)
        barTop = std::min(barTop, button->stageBounds().top());
    EXPECT_LE(time.bottom() + layoutScale(ROOM_ABOVE_BAR), barTop)
        << "the time ends at " << time.bottom() << ", the bar begins at " << barTop;
    EXPECT_LE(chest.bottom(), time.top()) << "the chest ends at " << chest.bottom();
    EXPECT_NEAR(time.center().x(), box->stageBounds().center().x(), 1) << "centred on the box";
    shot(QString("minigames/%1x%2-treasure-counting").arg(GetParam().width()).arg(GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TreasureBoxAtEachScreen, testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // GoogleTest takes only letters, digits and underscores in these names, hence 1280x720
        // with a plain x.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(TreasureBoxes, ASeatedPlayerWatchesTheBoxCountDownAndClaimsItFromTheCorner) {
    ladder().ladder = {{3, 5'000}, {120, 20'000}};
    sitAtBoxTable();
    EXPECT_EQ(posts("get"), 1);
    EXPECT_EQ(posts("sit"), 1);
    const auto box = cornerBox();
    const auto star = starOf(*box);
    const double restingTurn = star->rotation();
    QStringList shown;
    // The text is read before each second passes, so the first reading is the full 00:03 and 00:00
    // is not among them.
    for (int second = 0; second < 3; ++second) {
        shown << box->timeText();
        EXPECT_EQ(star->rotation(), restingTurn) << "a hidden star twinkles";
        advance(1s);
    }
    EXPECT_EQ(shown, (QStringList{"00:03", "00:02", "00:01"}));
    // The loop used up exactly three seconds; a little more lets the box turn ready and the star
    // move from its resting turn.
    advance(100ms);
    EXPECT_EQ(box->look(), TreasureBox::Look::Ready);
    EXPECT_TRUE(sees(picture("small-win-spark-star")));
    EXPECT_NE(star->rotation(), restingTurn);
    EXPECT_GT(readyDraws, 0);
    EXPECT_FALSE(find<RoomActContainer>()->isCycling());
    shot("minigames/treasure-ready");

    const qint64 before = server.world().balance(server.player());
    tapAt(find<RoomActContainer>()->localToGlobal() + QPointF(20, 20));
    waitFor(textOf("ROOM.TREASURE_BOX_REWARD", "5,000"));
    EXPECT_EQ(posts("reward"), 1);
    EXPECT_EQ(server.world().balance(server.player()), before + 5'000);
    advance(500ms);
    EXPECT_EQ(box->look(), TreasureBox::Look::Counting);
    // Half a second after the claim, at most one of the 120 seconds is gone, so the text is 02:00
    // or 01:59.
    EXPECT_GE(TreasureBox::remainTime(), 119);
    EXPECT_TRUE(box->timeText().startsWith("0"));
    shot("minigames/treasure-next");

    standUp();
    EXPECT_EQ(posts("stand"), 1);
    const QString frozen = box->timeText();
    advance(5s);
    EXPECT_EQ(box->timeText(), frozen) << "the count waits while the player stands";
}

TEST_F(TreasureBoxes, TheLastBoxLeavesTheBoxFinished) {
    ladder().ladder = {{1, 5'000}};
    sitAtBoxTable();
    advance(1500ms);
    tapAt(find<RoomActContainer>()->localToGlobal() + QPointF(20, 20));
    waitFor(textOf("ROOM.TREASURE_BOX_REWARD", "5,000"));
    advance(500ms);
    EXPECT_EQ(cornerBox()->look(), TreasureBox::Look::Finished);
    EXPECT_TRUE(TreasureBox::isFinished());
    EXPECT_FALSE(sees(text("00:00")));
    shot("minigames/treasure-finished");
}

TEST_F(TreasureBoxes, AClaimThatIsNotDueTakesTheServersTime) {
    ladder().ladder = {{200, 5'000}};
    sitAtBoxTable();
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
    advance(500ms);
    EXPECT_GE(TreasureBox::remainTime(), 199) << "the server's time, not a tip";
    EXPECT_FALSE(sees(textOf("COMMON.BAD_NETWORK")));

    // A remaining time of zero gives the client nothing to count down, unlike the 200 seconds
    // above, and it falls back to the network tip.
    server.on("treasureBox/reward").reply(Value::object({{"code", 0}, {"remainTime", 0}})).once();
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
    waitFor(textOf("COMMON.BAD_NETWORK"));
}

TEST_F(TreasureBoxes, TheNextAccountSeesItsOwnBoxAndTheFirstPostsNoMore) {
    ladder().ladder = {{40, 5'000}};
    sitAtBoxTable();
    advance(3s);
    EXPECT_EQ(cornerBox()->timeText(), "00:37");
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    EXPECT_EQ(TreasureBox::remainTime(), -1) << "nothing of the first player's box is kept";
    // All requests are compared, not just the box's, so any post in the ten seconds after the
    // logout fails the test.
    const QStringList before = server.journal().names();
    advance(10s);
    EXPECT_EQ(server.journal().names(), before);

    // Another device address makes the next login another account.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:42");
    server.nextLogin("superLotto", 0);
    sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
    waitUntil([] { return TreasureBox::remainTime() > 0; }, "the second player's box");
    // No ladder was written for this account, so it shows the server's own first wait; a count of
    // 00:37 or less would be the first player's.
    EXPECT_EQ(cornerBox()->timeText(), "01:00");
}

} // namespace cardora
