/*
 * Drives the lucky wheel's page against a test server and checks what is on screen, where the
 * wheel rests, and what the server's journal and balance hold. A journey logs in, opens the page
 * by an event and waits for the prize table before it taps the turn button. The server's
 * WheelState steers the outcome, so a spin count has to be set before the opening that asks for
 * it, and a prize before the tap that draws it. One further fixture spins nothing: it measures at
 * three screen sizes whether a prize's words overlap its picture.
 */
#include "devserver/features/WheelState.h"
#include "domain/UIEventNames.h"
#include "features/wheel/contact/ActivityWheelRewardConfirmPopup.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/popups/Dialog.h"
#include "util/Formatter.h"

#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace cardora {

namespace {

constexpr auto PLAY = "dazhuanpan/Play";
constexpr auto BUY = "dazhuanpan/moneyPlay";
constexpr auto COUNT = "dazhuanpan/GetCanPlayTimes";
/// Long enough for any spin to come to rest and its history row to settle.
constexpr auto WHOLE_SPIN = 12s;

class LuckyWheelJourney : public ActivityJourney {
public:
    // Returns a reference, so an assignment such as `wheelOfPlayer().nextPrize = 9` changes the
    // state the server plays from. The prize is a reward id, not a slot number: reward 9 lies in
    // slot 2.
    devserver::WheelState& wheelOfPlayer() { return server.player().state.get<devserver::WheelState>(); }

    void openWheel() {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
        advance(1s);
    }

    [[nodiscard]] Ref<ActivityWheelPopupPage> wheel() const { return find<ActivityWheelPopupPage>(); }

    /// The face's own angle under the pointer, 0 to 360 clockwise from the start of slot 1.
    [[nodiscard]] double angleUnderPointer() const {
        // The face turns clockwise under a fixed pointer, so the angle below the pointer runs the
        // other way. A face turned by 315 degrees gives 720 - 315 = 405, which fmod brings to 45,
        // inside slot 2. The two whole turns added keep the operand positive for rotations up to
        // 720 degrees; fmod would otherwise return a negative angle.
        const double turned = wheel()->face().rotation() * 180 / std::numbers::pi;
        return std::fmod(720 - turned, 360);
    }
};

class LuckyWheelAtEachScreen : public LuckyWheelJourney, public testing::WithParamInterface<QSize> {
protected:
    // The size is set while the fixture is built, so it holds before the test body logs in and
    // lays out its first page.
    LuckyWheelAtEachScreen() { device().facts.screenSize = GetParam(); }

    /// The least room between a prize's words and its picture, in design pixels.
    static constexpr double PRIZE_ROOM = 2;
};

/// The part of a slot's picture that shows anything, in the label's own coordinates.
QPolygonF paintedSeenFrom(const DisplayObject& slot, const DisplayObject& label) {
    // A picture from the atlas is an Image itself, while a downloaded one sits in a Sprite as its
    // first child. The cast is unchecked, so a slot of neither shape must not be passed, nor a
    // container whose picture has yet to arrive.
    const auto* image = dynamic_cast<const Image*>(&slot);
    if (image == nullptr)
        image = dynamic_cast<const Image*>(static_cast<const Sprite&>(slot).childAt(0).get());
    const QImage pixels = image->texture()->pixels();
    QRect painted;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // An alpha of 40 or less out of 255 counts as empty, which keeps faint fringes out of
            // the measure. Uniting one-pixel rectangles grows `painted` into the bounding box of
            // the rest, so a hollow in the middle of a picture still counts as painted.
            if (qAlpha(pixels.pixel(x, y)) > 40)
                painted |= QRect(x, y, 1, 1);
        }
    }
    // Texture pixels become local units by proportion: in a texture 200 pixels wide drawn 100
    // units wide, a painted part that starts at pixel 50 starts at unit 25.
    const QRectF frame = image->localBounds();
    const QRectF local(frame.width() * painted.left() / pixels.width(),
                       frame.height() * painted.top() / pixels.height(),
                       frame.width() * painted.width() / pixels.width(),
                       frame.height() * painted.height() / pixels.height());
    // Qt applies the left factor first, so points go from the picture to the stage and then back
    // into the label. Picture and label may be turned differently, so the result is kept as a
    // polygon, not a rectangle.
    return (image->transformToStage() * label.transformToStage().inverted()).map(QPolygonF(local));
}

} // namespace

TEST_P(LuckyWheelAtEachScreen, EachPrizesWordsStandClearOfItsPicture) {
    logIn();
    openWheel();
    const Wheel& face = wheel()->face();
    waitUntil(
        [&face] {
            // The table is tested first because all_of is true for an empty rewardVec. Bounds stay
            // empty until a downloaded picture is there, and measuring earlier would find nothing
            // to compare.
            return face.hasPrizeTable() &&
                   std::ranges::all_of(face.rewardVec, [](const Ref<DisplayObject>& picture) {
                       return !picture->localBounds().isEmpty();
                   });
        },
        "the prize table and its pictures");
    for (int slot = 0; slot < Wheel::SLOTS; ++slot) {
        const Label& label = *face.rewardTextVec[slot];
        const double room = layoutScale(PRIZE_ROOM);
        // The words' box grows by the required room on all four sides, so an empty intersection
        // proves the gap as well as the lack of overlap. In the label's own coordinates this box
        // is upright, however the label is turned on the face.
        const QRectF words = label.localBounds().adjusted(-room, -room, room, room);
        EXPECT_TRUE(paintedSeenFrom(*face.rewardVec[slot], label).intersected(QPolygonF(words)).isEmpty())
            << label.text().toStdString() << " at " << label.format().size << " px";
    }
    shot(QString("wheel/%1x%2-lucky").arg(GetParam().width()).arg(GetParam().height()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LuckyWheelAtEachScreen, testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, hence the
        // plain form 1280x720.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(LuckyWheelJourney, AFreeSpinRestsOnItsPrizeAndABoughtOneCostsThePriceOnce) {
    logIn();
    wheelOfPlayer().nextPrize = 9;
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    // Only the big prizes are listed here, by reward id: reward 3 is the phone, although it lies
    // in slot 6.
    EXPECT_EQ(wheel()->face().rewardFlagVec, std::vector<int>{3}) << "the phone in slot 6";
    shot("wheel/lucky-opened");

    tap(named("turn"));
    advance(4s);
    EXPECT_TRUE(wheel()->isSpinning());
    shot("wheel/lucky-spinning");
    waitFor(text("Chúc mừng! Bạn trúng Thẻ VIP Đồng.").within(ofType<TopTipView>()));
    EXPECT_FALSE(wheel()->isSpinning());
    const double rest = angleUnderPointer();
    // Twelve slots take 30 degrees each, so slot 2 runs from 30 to 60 and the margin leaves 32 to
    // 58.
    EXPECT_GE(rest, 32);
    EXPECT_LE(rest, 58) << "slot 2, two degrees inside its edges";
    advance(2s);
    EXPECT_EQ(sounds().count("SlotWin"), 1);
    EXPECT_TRUE(sees(text("Bạn trúng Thẻ VIP Đồng")));
    EXPECT_EQ(userData()->get("vip").toInt(), 1) << "the card's grade, at once";
    EXPECT_TRUE(sees(text("5,000 chip").within(named("turn")))) << "no spins left: the price, with its unit";
    shot("wheel/lucky-won");

    // Read after the free spin has settled and before the purchase, so that the difference is the
    // price alone.
    const qint64 before = userData()->money();
    wheelOfPlayer().nextPrize = 5;
    tap(named("turn"));
    confirmDialog();
    // This has to be checked before time advances: reward 5 pays 20K chips, which would hide the
    // price once credited.
    EXPECT_EQ(userData()->money(), before - 5'000) << "the price, once, before the wheel moves";
    EXPECT_TRUE(wheel()->isSpinning());
    advance(WHOLE_SPIN);
    EXPECT_EQ(server.journal().count(BUY), 1);
    EXPECT_FALSE(wheel()->isSpinning());
    shot("wheel/lucky-two-rows");

    // The scripted answer serves one purchase only. It refuses the order after the player has
    // confirmed, so the wheel must not be left turning.
    server.on(BUY).reply("-2").once();
    tap(named("turn"));
    confirmDialog();
    expectTip("ACTIVITY.ACT_WHEEL_NOT_SUFFICIENT_FUNDS");
    EXPECT_FALSE(wheel()->isSpinning()) << "nothing was bought";
    // Ten seconds outlast the seven for which the page holds back balance pushes; before that the
    // client's money may differ from the server's.
    advance(10s);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "once the pushes settle";
}

// A purchase whose answer is lost or late keeps the wheel turning, says so, and asks again under the same
// order, which the servers charge and spin once: the spin then ends on its prize.
TEST_F(LuckyWheelJourney, ABoughtSpinWaitsForItsAnswerHoweverLateAndIsChargedOnce) {
    logIn();
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    // Uses up the free spin, so each tap in the loop below has to buy.
    tap(named("turn"));
    advance(WHOLE_SPIN);
    // The first round answers at once with an error, the second answers properly after 45 seconds.
    // `lost` is read only when `late` is zero, so its value in the second pair has no effect.
    for (const auto& [lost, late] : {std::pair{"error", 0s}, std::pair{"", 45s}}) {
        // Balance and request count are taken afresh in each round, since the round before has
        // changed both.
        const qint64 before = server.world().balance(server.player());
        const int asked = server.journal().count(BUY);
        wheelOfPlayer().nextPrize = 5;
        if (late > 0s)
            server.on(BUY).delay(late).once();
        else
            server.on(BUY).reply(lost).once();
        tap(named("turn"));
        confirmDialog();
        EXPECT_TRUE(wheel()->isSpinning()) << "the wheel turns while the answer is awaited";
        EXPECT_TRUE(sees(text("1").within(ofType<ActivityWheelPopupPage>()))) << "the bought turn shows";
        waitFor(textOf("ACTIVITY.ACT_WHEEL_BUY_WAITING").within(ofType<TopTipView>()), 25s);
        shot(QString("wheel/lucky-bought-waiting-%1").arg(late.count()));
        waitFor(textOf("ACTIVITY.ACT_WHEEL_BOUGHT_SPIN_TURNING", "5,000").within(ofType<TopTipView>()), 60s);
        waitFor(text("Chúc mừng! Bạn trúng 20K chip.").within(ofType<TopTipView>()), 30s);
        // The wheel's page holds the balance's pushes back for seven seconds.
        advance(late + 8s);
        // More than `asked + 1` means at least two requests in this round: the first order and one
        // repeat. The advance above includes `late`, which gives the delayed answer time to arrive
        // as well.
        EXPECT_GT(server.journal().count(BUY), asked + 1) << "asked again";
        // A repeat charged again would show here: from 100,000 the balance must reach 115,000,
        // whereas two charges with one prize would leave 110,000.
        EXPECT_EQ(server.world().balance(server.player()), before - 5'000 + 20'000)
            << "charged and paid once";
        EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
        EXPECT_FALSE(wheel()->isSpinning());
    }
}

TEST_F(LuckyWheelJourney, ASpinClosedMidwayEndsWithItsPrizeAndKeepsTheButtonOff) {
    logIn();
    // Two spins are needed: with one, the button would be off after reopening for want of spins,
    // and the check below would prove nothing about the spin under way.
    wheelOfPlayer().times = 2;
    wheelOfPlayer().nextPrize = 1;
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    tap(named("turn"));
    advance(2s);
    tap(named("close"));
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActivityWheelPopupPage>()));

    openWheel();
    EXPECT_FALSE(refCast<Button>(find(named("turn")))->isEnabled())
        << "one spin left, but the first still turns";
    // The tip appears although the page that started the spin was closed, and only then does the
    // button come back for the second spin.
    waitFor(text("Chúc mừng! Bạn trúng 2K chip.").within(ofType<TopTipView>()));
    EXPECT_TRUE(refCast<Button>(find(named("turn")))->isEnabled());
    // Reopening must pick up the spin in progress and not request another.
    EXPECT_EQ(server.journal().count(PLAY), 1);
    EXPECT_EQ(server.journal().count(COUNT), 3) << "at login and at each opening";
}

TEST_F(LuckyWheelJourney, ABigPrizeAsksForContactDetailsAndTheNextPlayerStartsFresh) {
    logIn();
    wheelOfPlayer().nextPrize = 3;
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    tap(named("turn"));
    waitFor(text("Chúc mừng! Bạn trúng Điện thoại thông minh.").within(ofType<TopTipView>()));
    // The form follows the tip with a delay: still absent after one second, present after two.
    advance(1s);
    EXPECT_FALSE(sees(ofType<ActivityWheelRewardPopup>())) << "a hundred frames after the stop";
    advance(1s);
    ASSERT_TRUE(sees(ofType<ActivityWheelRewardPopup>()));
    shot("wheel/contact-form");

    tap(textOf("COMMON.SUBMIT"));
    advance(0.5s);
    EXPECT_FALSE(sees(ofType<ActivityWheelRewardConfirmPopup>())) << "untouched fields are marked";
    tap(named("phone"));
    // The spaces around the number are deliberate: the confirmation and the sent message below
    // must both hold it without them.
    type("  0912 345 678 ");
    tap(named("email"));
    // The phone number is valid here, so the refusal can only come from the email.
    type("a@b");
    tap(textOf("COMMON.SUBMIT"));
    expectTip("LOGIN.WRONG_EMAIL_FORMAT");
    EXPECT_FALSE(sees(ofType<ActivityWheelRewardConfirmPopup>()));
    shot("wheel/contact-marked");

    pressBack();
    advance(0.5s);
    EXPECT_TRUE(sees(ofType<ActivityWheelRewardPopup>())) << "the back key clears the fields and stays";
    EXPECT_FALSE(sees(text("a@b")));
    // Both fields are typed again because the back key has emptied them.
    tap(named("phone"));
    type("  0912 345 678 ");
    tap(named("email"));
    type(" an@cardora.vn ");
    tap(textOf("COMMON.SUBMIT"));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<ActivityWheelRewardConfirmPopup>()));
    EXPECT_TRUE(
        sees(text(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_IPHONE") + "0912 345 678")));
    shot("wheel/contact-confirm");
    tap(textOf("INTRO.CONFIRM"));
    expectTip("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_SUBMIT_SUCCED");
    const auto sent = server.journal().last("dazhuanpan/recordmsg");
    EXPECT_EQ(sent.text("phoneNum"), "0912 345 678");
    EXPECT_EQ(sent.text("email"), "an@cardora.vn");
    EXPECT_EQ(sent.text("id"), "8");
    // Back from the confirmation closes that popup alone; the form beneath stays open, which sets
    // up the check that a change of player removes it.
    pressBack();
    advance(0.5s);
    EXPECT_FALSE(sees(ofType<ActivityWheelRewardConfirmPopup>()));
    EXPECT_TRUE(sees(ofType<ActivityWheelRewardPopup>()));

    logInAsAnotherPlayer();
    EXPECT_FALSE(sees(ofType<ActivityWheelRewardPopup>()));
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_WHEEL_RULE_TITLE"))) << "no prize of the last player";
    EXPECT_TRUE(sees(text("1").within(ofType<ActivityWheelPopupPage>())));
}

TEST_F(LuckyWheelJourney, TheExtraSpinPrizeGivesASpinBackAndFailedCountsRetryThreeTimes) {
    logIn();
    wheelOfPlayer().nextPrize = ActivityWheelPopupPage::EXTRA_SPIN_REWARD;
    openWheel();
    waitUntil([this] { return wheel()->face().hasPrizeTable(); }, "the prize table");
    tap(named("turn"));
    waitFor(text("Chúc mừng! Bạn trúng Thêm 1 lượt quay.").within(ofType<TopTipView>()));
    // The spin used is shown first, so the count stands at 0 until the prize returns one. It is
    // still not 1 after 2.5 seconds and is 1 after 3.5.
    EXPECT_TRUE(sees(text("0").within(ofType<ActivityWheelPopupPage>())));
    advance(2.5s);
    EXPECT_FALSE(sees(text("1").within(ofType<ActivityWheelPopupPage>()))) << "the count blinks first";
    advance(1s);
    EXPECT_TRUE(sees(text("1").within(ofType<ActivityWheelPopupPage>())));
    EXPECT_TRUE(refCast<Button>(find(named("turn")))->isEnabled());

    tap(named("close"));
    advance(1s);
    // Four refusals cover the opening's request and its three repeats. The count is taken as a
    // difference because login and the earlier opening have already asked.
    server.on(COUNT).refuse().times(4);
    const int asked = server.journal().count(COUNT);
    openWheel();
    advance(2s);
    EXPECT_EQ(server.journal().count(COUNT) - asked, 4) << "three repeats at once";
    EXPECT_FALSE(refCast<Button>(find(named("turn")))->isEnabled());
    // The tap lands on a disabled button, so the only play request in the journal is still the one
    // that won the extra spin.
    tap(named("turn"));
    EXPECT_EQ(server.journal().count(PLAY), 1) << "a blank count offers nothing";
}

} // namespace cardora
