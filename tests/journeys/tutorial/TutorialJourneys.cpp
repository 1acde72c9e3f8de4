/*
 * Drives the tutorial through the client's own screens against a development server whose
 * settings, replies and journal the tests control. A journey usually logs in, opens the offer or
 * dispatches the start event, moves between steps with the shared step helper, and then compares
 * what is on stage with the model and the server's records. Time passes only through the explicit
 * waits, so the order of taps and advances is part of each check. However the tutorial is left,
 * the same helpers make sure that the overlay goes, that the table's parts are switched on again
 * or the status is dropped with the login, and that no staged table data follows.
 */
#include "devserver/world/Levels.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftVO.h"
#include "domain/room/OperationResultData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/table/frame/TableDealer.h"
#include "features/tabletop/animation/LargeWinAnimation.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/SeatGift.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "features/tutorial/hints/TutoriaRasieTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsHanderAnimation.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/Slider.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TutorialSteps.h"

#include "util/Formatter.h"
#include <random>

namespace cardora {

namespace {

// Both are descriptions to search by, not found objects, so one constant serves to wait for a
// view, to count it and to check that it has gone.
const Query OFFER = ofType<StartTutoriaPopup>();
const Query OVERLAY = ofType<TutoriaOfNovice>();

// The fixture for the journeys at the default screen size. It turns the offer on before any login
// and records the staged moves, so a test body can begin with logIn() and read lastAction after a
// tap.
class Tutorial : public TableJourney {
protected:
    TutorialSteps tutorial{*this};

    Tutorial() {
        // Set in the constructor because the test bodies log in themselves, and the setting has to
        // be in place by then.
        server.world().settings.offersTutorial = true;
        // Each result overwrites the one before, so lastAction has to be read before the table
        // tells another move.
        context().addEventListener(
            CommandEventNames::ROOM_OPERATION_RESULT,
            {this, [this](const OperationResultData& action) { lastAction = action; }});
    }

    void openOffer() {
        // Asks for the offer by its event, so a test can open it at any time after a login and not
        // only as part of the first one.
        context().dispatchEventWith(CommandEventNames::FIRST_LODE_POP_UP_TUTORIA_DIALOG);
        waitFor(OFFER);
        advance(500ms);
    }

    void start() {
        openOffer();
        tutorial.start();
    }

    /// Counts the made-up tables and actions that reach the model or the bus from now on.
    void countTableWrites() {
        // Another call registers the three handlers again, so one write may then count more than
        // once. Only a comparison with zero is meaningful.
        model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, [this] { ++tableWrites; }});
        context().addEventListener(CommandEventNames::ROOM_OPERATION_RESULT,
                                   {this, [this] { ++tableWrites; }});
        model().watchData(ModelKeys::ROOM_OPERATION_TURN_TO, {this, [this] { ++tableWrites; }});
        // Reset after the handlers are in place, so that anything counted while they were being
        // registered is dropped.
        tableWrites = 0;
    }

    // The status has to be there still, with isStart off and every switch for a part of the table
    // back on. A missing status gives false here, which is why an ending by logout has its own
    // check below.
    [[nodiscard]] static bool hasEndedCleanly() {
        const auto status = model().getData(ModelKeys::USER_IN_TUTOTIA);
        return status && !status->isStart && status->isShowOperationBtn && status->isShowDealer &&
               status->isShowCardType && status->isShowUserSeat && status->isListenerOfDealerClick &&
               status->isListenerOfGiftClick;
    }

    /// The end of a login takes the tutorial's status with it, which leaves every part of the table shown.
    [[nodiscard]] static bool hasEndedWithTheLogin() {
        // Here the status has to be missing altogether. One that merely says the tutorial is over
        // would fail.
        return !model().hasData(ModelKeys::USER_IN_TUTOTIA) && !isTutoriaRunning();
    }

    /// The main page, the view gone after its linger, and nothing written after it.
    void expectLeftCleanly() {
        // Call this once the leaving has been set off. Counting begins as soon as the main page is
        // up, so it covers both the 600 ms in which the overlay may linger and the 10 s after
        // them, and a late timer that still deals cards is caught in either.
        waitForScreen(ScreenNames::MAIN_PAGE);
        countTableWrites();
        advance(600ms);
        EXPECT_FALSE(sees(OVERLAY));
        EXPECT_TRUE(hasEndedCleanly());
        advance(10s);
        EXPECT_EQ(tableWrites, 0);
    }

    /// The solid part of the win banner's label, its ribbon and lettering, keeps a gap to every seat.
    void expectBannerClearOfTheSeats() const {
        // Finds the box around the solid pixels of the label's texture, maps it to the stage and
        // compares it with each visible seat. The picture's full bounds would not do, because they
        // take in the faint glow, which may overlap a seat.
        const auto label = std::dynamic_pointer_cast<Image>(
            find(picture("large-win-label").within(ofType<LargeWinAnimation>())));
        // A fatal assertion ends only this helper. The calling test goes on, marked as failed.
        ASSERT_TRUE(label);
        const QImage pixels = label->texture()->pixels();
        QRect solid;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                // Uniting a null rectangle with a pixel gives that pixel, so the first solid one
                // starts the box and later ones stretch it.
                if (qAlpha(pixels.pixel(x, y)) >= SOLID)
                    solid |= QRect(x, y, 1, 1);
            }
        }
        // An empty box would intersect no seat, and the check would pass without having looked at
        // anything.
        ASSERT_FALSE(solid.isEmpty());
        const QRectF shown = label->stageBounds();
        // Stage units per texture pixel. A texture 400 wide shown 600 wide gives 1.5, so a ribbon
        // that begins at pixel 20 begins 30 to the right of the label's left edge.
        const double across = shown.width() / pixels.width();
        const double down = shown.height() / pixels.height();
        const QRectF ribbon(shown.x() + solid.x() * across, shown.y() + solid.y() * down,
                            solid.width() * across, solid.height() * down);
        for (const Ref<DisplayObject>& seat : findAll(ofType<UserSeat>())) {
            // The seat's box is widened to the left and right only, so the gap is asked for
            // sideways, while above and below it is enough not to overlap. Hidden seats are passed
            // over in the expectation.
            const QRectF place =
                QRectF(seat->localToGlobal(), QSizeF(UserSeat::SEAT_WIDTH, UserSeat::SEAT_HEIGHT))
                    .adjusted(-layoutScale(GAP), 0, layoutScale(GAP), 0);
            EXPECT_FALSE(seat->isVisible() && ribbon.intersects(place))
                << "the banner at " << ribbon.x() << ".." << ribbon.right() << " meets a seat at "
                << place.x();
        }
    }

    /// The ribbon is opaque, the glow around it faint.
    static constexpr int SOLID = 160;
    // In design pixels, scaled by layoutScale() where it is used, so the gap grows with the
    // screen.
    static constexpr double GAP = 12;

    // Writes since the last countTableWrites(). The number means nothing before the first call.
    int tableWrites = 0;
    /// The last move that the made-up table told.
    std::optional<OperationResultData> lastAction;
};

// The same fixture run once for each screen size in the list of parameters, with its pictures kept
// apart by size.
class TutorialAtEachScreen : public Tutorial, public testing::WithParamInterface<QSize> {
protected:
    // The size is set before the test body logs in, so everything the journey builds is laid out
    // for it.
    TutorialAtEachScreen() { device().facts.screenSize = GetParam(); }

    // Hides the base method and puts the size into the path: "00-offer" at 1280 by 720 becomes
    // "tutorial/1280x720/00-offer", so the runs do not overwrite each other's pictures.
    void shot(const QString& name) const {
        Tutorial::shot(
            QString("tutorial/%1x%2/%3").arg(GetParam().width()).arg(GetParam().height()).arg(name));
    }

    /// The light round the next button is drawn whole at every scale: its stroke runs along the bottom
    /// edge of its frame as along the top.
    void expectTheNextButtonLit() const {
        // Looks at two pixels of the rendered stage, both at the middle of the frame's width, one
        // just inside the top edge and one just inside the bottom. A frame cut off at the bottom
        // passes the first and fails the second.
        const QRectF frame = find(picture("tutoria_btn_light_frame"))->stageBounds();
        const QImage screen = stage().snapshot();
        for (const double y :
             {frame.top() + layoutScale(STROKE_INSET), frame.bottom() - layoutScale(STROKE_INSET)}) {
            const QColor seen = screen.pixelColor(qRound(frame.center().x()), qRound(y));
            // Strong red and green together mean the light stroke. Blue is left open, so a white
            // stroke and a yellow one both pass.
            EXPECT_TRUE(seen.red() > 200 && seen.green() > 170)
                << "at " << y << " of " << frame.top() << ".." << frame.bottom() << ": "
                << seen.name().toStdString();
        }
    }

    /// How far the frame's stroke runs inside its edges, in design pixels.
    static constexpr double STROKE_INSET = 5;
};

// One long walk in which each step starts from the state the last one left, so a step cannot be
// moved or dropped without changing the amounts expected further on.
TEST_P(TutorialAtEachScreen, WalksThroughBothHandsToTheReward) {
    // The first login offers it, and the newcomer's reward is the chain's next step.
    putsOffTheTutorial = false;
    server.world().settings.offersNewcomerReward = true;
    logIn();
    waitFor(OFFER);
    advance(500ms);
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_POPUP_CHIPS", "50,000")));
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_POPUP_EXP", "100")));
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_POPUP_FUNNY_PROPS", "5")));
    shot("00-offer");
    tap(textOf("COMMON.TUTORIA_POPUP_START_BTN"));
    waitFor(OVERLAY);
    // Read before anything is claimed, so that the reward can be checked to the chip at the end.
    const qint64 balance = server.world().balance(server.player());

    advance(2100ms);
    shot("01-rules");
    expectTheNextButtonLit();
    tutorial.next();
    advance(1500ms);
    shot("02-first-hand");
    tutorial.next();
    EXPECT_TRUE(sees(text(Localization::getArrayText("ROOM.CARD_TYPE", 5))));
    shot("03-showdown");
    tutorial.next();
    advance(1000ms);
    shot("04-hand-ranks");
    tutorial.next();
    advance(3100ms);
    shot("05-new-hand");
    tutorial.next();
    advance(1000ms);
    const BarControls& bar = OperationManager::controls();
    // The step leaves one way forward: the call is enabled while fold and raise are not, so the
    // player cannot leave the staged hand.
    EXPECT_TRUE(bar.callButton->isEnabled());
    EXPECT_FALSE(bar.foldButton->isEnabled() || bar.raiseButton->isEnabled());
    EXPECT_EQ(bar.callButton->label(), Localization::getText("ROOM.CALL", Formatter::formatChips(200000)));
    shot("06-blinds");
    tap(exactly(bar.callButton));
    // Guards the access to the optional. Earlier staged moves may have filled it already, so it is
    // the amount below that shows this to be the player's call.
    ASSERT_TRUE(lastAction);
    EXPECT_EQ(lastAction->betInChips, 200'000);
    advance(3000ms);
    shot("07-flop");
    tutorial.next();
    advance(2500ms);
    shot("08-check");
    tap(exactly(bar.checkButton));
    advance(500ms);
    shot("09-turn");
    tutorial.next();
    advance(2500ms);
    shot("10-raise-and-fold");
    const QString help = Localization::getXml("SETTING.HELP_CONTENT").child("page").child("caption").text();
    EXPECT_FALSE(sees(text(help))) << "the newcomers' help line gives way to the board";
    tap(exactly(bar.callButton));
    advance(2000ms);
    shot("11-river");
    tutorial.next();
    advance(2500ms);
    tap(exactly(bar.raiseButton));
    advance(300ms);
    // Opening the raise panel is not yet a raise. The confirm button stays off and the arrow
    // points at the slider until the thumb has been moved.
    EXPECT_FALSE(bar.confirmButton->isEnabled());
    EXPECT_TRUE(sees(ofType<TutoriaRasieTipsArrow>()));
    shot("12-raise");
    const Slider& slider = bar.raiseSlider->slider();
    // The drop point lies 40 above the slider's upper edge, past the end of its travel, so the
    // thumb stops at the highest stake whatever the screen's scale.
    drag(slider.localToGlobal(slider.thumbCenter()),
         slider.stageBounds().topLeft() + QPointF(slider.width() / 2, -40));
    advance(300ms);
    EXPECT_TRUE(bar.confirmButton->isEnabled());
    EXPECT_FALSE(sees(ofType<TutoriaRasieTipsArrow>()));
    shot("12-raise-at-the-top");
    tap(exactly(bar.confirmButton));
    ASSERT_TRUE(lastAction);
    EXPECT_EQ(lastAction->seatId, 4);
    // The top of the slider is the seat's whole stack: the same 7,800,000 is what seat 4 shows
    // when another journey goes back to step 12.
    EXPECT_EQ(lastAction->betInChips, 7'800'000);
    advance(4500ms);
    EXPECT_EQ(chipsAt(4), 20'200'000);
    shot("13-showdown");
    expectBannerClearOfTheSeats();
    tutorial.next();
    advance(2500ms);
    shot("14-dealer-and-gifts");

    tap(named("tutoria-complete"));
    waitFor(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    advance(500ms);
    shot("15-reward");
    // The hands at the tutorial's table are nobody's records.
    EXPECT_EQ(server.journal().count("user/setMostStat"), 0);
    // Taken before the claim, because the reward's experience may raise the level at once.
    const int levelBefore = devserver::levelOf(server.player().experience);
    tap(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    advance(1s);
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_REVEIVE_REWORD_SECCUESS_TIPS")));
    // The experience may bring levels, which pay too.
    qint64 levelUp = 0;
    // Starts one above the old level, so each level gained pays once. From 2 to 4 it adds the
    // chips of levels 3 and 4, and with no level gained the loop does not run.
    for (int level = levelBefore + 1; level <= devserver::levelOf(server.player().experience); ++level)
        levelUp += devserver::levelUpChips(level);
    EXPECT_EQ(server.world().balance(server.player()), balance + 50'000 + levelUp);
    // The client's own copy has to agree with the server's balance, or the main page would show a
    // wrong sum.
    EXPECT_EQ(userField("money").toLong(), balance + 50'000 + levelUp);
    EXPECT_EQ(count(ofType<NewRegisterRewardPopUp>()), 1) << "the offer's callback runs once";
    shot("16-main-page");
    EXPECT_FALSE(sees(OVERLAY));
    // No login ever went over the room link, so the two hands were played without a table on the
    // server.
    EXPECT_EQ(server.journal().count(devserver::Link::Room, devserver::LINK_LOGIN), 0);
    EXPECT_FALSE(isTutoriaRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialAtEachScreen, testing::Values(QSize(1280, 720), QSize(2400, 1080)),
    [](const testing::TestParamInfo<QSize>& size) {
        // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
        // underscores, hence "1280x720" with a plain x.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(Tutorial, TheFirstLoginOffersItAndTheNewcomersRewardFollowsOnceItIsLeft) {
    putsOffTheTutorial = false;
    server.world().settings.offersNewcomerReward = true;
    logIn();
    waitFor(OFFER);
    // The reward has to wait its turn. Seen together with the offer, it would mean that the
    // login's chain did not stop for the tutorial.
    EXPECT_FALSE(sees(ofType<NewRegisterRewardPopUp>()));
    tap(textOf("COMMON.TUTORIA_POPUP_START_BTN"));
    waitFor(OVERLAY);
    advance(2s);
    tap(named("tutoria-quit"));
    answer("COMMON.TUTORIA_QUIT_DESC_TEXT");
    expectLeftCleanly();
    EXPECT_TRUE(sees(ofType<NewRegisterRewardPopUp>()));
}

// Its shield takes a tap beside it, and the back key puts the offer off as its quit button does, so that the
// greeting goes on.
TEST_F(Tutorial, TheFirstLoginsOfferStaysUnderATapBesideItAndTheBackKeyPutsItOff) {
    putsOffTheTutorial = false;
    // Has to come before logIn(), since it shapes the reply to the next login. It brings the
    // newcomer's reward here in place of the world setting.
    server.nextLogin("loginRewardStep", 1);
    logIn();
    waitFor(OFFER);
    advance(1s);
    tapAt(at(20, 700));
    advance(1s);
    EXPECT_TRUE(sees(OFFER));
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(OFFER));
    EXPECT_FALSE(sees(OVERLAY));
    EXPECT_TRUE(sees(ofType<NewRegisterRewardPopUp>()));
}

// Every round goes one step past the last and then back, so the next round enters that step a
// second time. With target 5 it reaches 5 and returns to 4, and target 6 then passes through 5
// again.
TEST_F(Tutorial, GoingBackRedrawsEachEarlierStepAndReplaysIt) {
    logIn();
    start();
    for (int target = 2; target <= TutoriaOfNovice::STEP_COUNT; ++target) {
        SCOPED_TRACE(target);
        tutorial.forwardTo(target);
        tutorial.back();
        EXPECT_EQ(tutorial.step(), target - 1);
        if (target == 13) {
            // Step 13 has already played the all-in, so going back has to return the chips to the
            // seat and not only change the hints.
            EXPECT_EQ(chipsAt(4), 7'800'000);
            shot("tutorial/back-to-12");
        }
        if (target == 9) {
            // Read from the model and not from the stage, because the step that is redrawn has to
            // write its table data again as well. Index 2 is the third card on the board.
            EXPECT_EQ(model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA)->publicCards[2], 269);
        }
    }
    tutorial.forwardTo(14);
    // The last step has the complete button in place of the next button, and exactly one of it
    // even after all the redrawing.
    EXPECT_EQ(count(named("tutoria-complete")), 1);
    EXPECT_FALSE(sees(named("tutoria-next")));
}

TEST_F(Tutorial, TheQuitButtonAsksWhileTheRewardIsDueAndLeavesCleanly) {
    logIn();
    start();
    tutorial.forwardTo(8);
    advance(1500ms);
    tap(named("tutoria-quit"));
    answer("COMMON.TUTORIA_QUIT_DESC_TEXT");
    expectLeftCleanly();

    // A later start makes a fresh overlay, and one within the linger none.
    context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
    waitFor(OVERLAY);
    context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
    EXPECT_EQ(count(OVERLAY), 1);
    // With the reward already received there is nothing to lose by quitting, so the tap that
    // follows leaves at once and no question is answered.
    model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
    tap(named("tutoria-quit"));
    // Sent while the view just left still lingers. Had it opened a second overlay, the check below
    // would still see one after its 600 ms.
    context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
    expectLeftCleanly();

    // A real table shows its action bar and its dealer button again, and the raise panel all its choices.
    sitAt();
    waitForOwnTurn();
    EXPECT_TRUE(OperationManager::buttonContainer()->isVisible());
    EXPECT_TRUE(sees(picture("room-table-dealer")));
    const BarControls& bar = OperationManager::controls();
    tap(exactly(bar.raiseButton));
    advance(300ms);
    // The tutorial switched them all off; the stakes decide which of them this table allows.
    const auto choices = findAll(ofType<Button>().within(exactly(bar.raiseSlider)));
    EXPECT_TRUE(std::ranges::any_of(choices, [](const auto& choice) {
        return refCast<Button>(choice)->isEnabled();
    })) << "a preset that the stakes allow";
    const Slider& slider = bar.raiseSlider->slider();
    // Again past the upper end, so the stake is the whole stack and the seat ends at 0 chips.
    drag(slider.localToGlobal(slider.thumbCenter()),
         slider.stageBounds().topLeft() + QPointF(slider.width() / 2, -40));
    advance(300ms);
    tap(exactly(bar.confirmButton));
    // Waited for and not read at once, because at a real table the server has to accept the move
    // first.
    waitUntil([this] { return chipsAt(SeatManager::selfSeatId()) == 0; }, "the player all in");
}

TEST_F(Tutorial, TheBackKeyClosesAPopUpFirstAndThenAsksToQuit) {
    logIn();
    start();
    tutorial.forwardTo(12);
    advance(2100ms);
    tap(exactly(OperationManager::controls().raiseButton));
    advance(300ms);
    // The open raise panel does not count as a pop-up: the first press already brings the
    // question, the second closes it and leaves the overlay, and the third brings it again to be
    // answered.
    pressBack();
    waitFor(textOf("COMMON.TUTORIA_QUIT_DESC_TEXT"));
    advance(500ms);
    pressBack();
    advance(500ms);
    EXPECT_FALSE(sees(textOf("COMMON.TUTORIA_QUIT_DESC_TEXT")));
    EXPECT_TRUE(sees(OVERLAY));
    pressBack();
    answer("COMMON.TUTORIA_QUIT_DESC_TEXT");
    expectLeftCleanly();
}

TEST_F(Tutorial, ARefusedClaimIsTriedFourTimesThenEndsTheTutorialAndTheRewardStaysOnOffer) {
    logIn();
    start();
    tutorial.forwardTo(14);
    tap(named("tutoria-complete"));
    waitFor(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    advance(500ms);
    const Query receive = textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN");
    const auto claims = [this] { return server.journal().count("user/reward"); };

    server.on("user/reward").reply(QString("-1"));
    // One tap, yet the journal shows four claims below, so the repeats come from the tutorial
    // itself and not from the player.
    tap(receive);
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_EQ(claims(), 4);
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_REVEIVE_REWORD_FAIL_TIPS")));
    EXPECT_TRUE(sees(OFFER));
    EXPECT_TRUE(hasEndedCleanly());
    advance(3s);

    // From the offer a tap sends a single claim with no repeats, whichever of the two refusals
    // comes back.
    for (const QString& reply : {QString("-1"), QString("2")}) {
        server.on("user/reward").reply(reply);
        const int before = claims();
        tap(receive);
        advance(500ms);
        EXPECT_EQ(claims(), before + 1);
        EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_REVEIVE_REWORD_FAIL_TIPS")));
        advance(3s);
    }
    // None of these three may pay or close the offer: an answer of 0, one that cannot be read and
    // none at all. The 30 s afterwards leave time for the unanswered claim to run out.
    server.on("user/reward").reply(QString("0"));
    tap(receive);
    server.on("user/reward").rubbish();
    tap(receive);
    server.on("user/reward").silence();
    tap(receive);
    advance(30s);
    EXPECT_TRUE(sees(OFFER));
    EXPECT_FALSE(model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD));

    // The claim succeeds as soon as the server answers normally again, so the earlier failures did
    // not use up the reward.
    server.restore("user/reward");
    tap(receive);
    waitForNo(OFFER);
    EXPECT_TRUE(model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD));
}

TEST_F(Tutorial, AServerStopEndsTheTutorialAndTheNextAccountStartsAfresh) {
    logIn();
    start();
    tutorial.forwardTo(11);
    // As if this account had been paid already.
    model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
    // Whenever the client next asks for this, it gets the notice. It then has to land on the login
    // page with that message shown.
    server.on("break/getInfo").reply(Value::object({{"uid", -100}, {"msg", "Bảo trì"}}));
    tutorial.back();
    waitForScreen(ScreenNames::LOGIN_PAGE);
    waitFor(text("Bảo trì"));
    // The tutorial was stopped in the middle of a hand, so the 20 s on the login page would bring
    // out any step still waiting to deal.
    countTableWrites();
    advance(20s);
    EXPECT_EQ(tableWrites, 0);
    EXPECT_TRUE(hasEndedWithTheLogin());
    EXPECT_FALSE(sees(OVERLAY));
    server.restoreAll();

    // A new value under this cookie makes the login that follows another account, which must not
    // inherit the flag set above.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:1a:7f:3c:55:e0");
    // The reward's size comes with the login: money 80000 here has to appear as "80,000" in the
    // offer and again on the reward page, where the first journey showed 50,000.
    server.nextLogin("newCourse", R"({"bit":0,"money":80000,"exp":150,"functool":3})");
    tap(textOf("COMMON.CONFIRM"));
    logIn();
    openOffer();
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_POPUP_CHIPS", "80,000")));
    shot("tutorial/second-account-offer");
    EXPECT_FALSE(model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD));
    tap(textOf("COMMON.TUTORIA_POPUP_START_BTN"));
    waitFor(OVERLAY);
    tutorial.forwardTo(14);
    tap(named("tutoria-complete"));
    waitFor(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    EXPECT_TRUE(sees(textOf("COMMON.TUTORIA_POPUP_CHIPS", "80,000")));
    tap(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_TRUE(model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD));
    advance(1s);
    sitAt();
    waitForOwnTurn();
    EXPECT_TRUE(OperationManager::buttonContainer()->isVisible());
}

TEST_F(Tutorial, AtTheLastStepTipsPropsAndGiftsAreOnlyShownAndTheHandPointsAtWhatIsLeft) {
    logIn();
    const int gift = userField("user_gift").toInt();
    const qint64 money = server.player().money();
    start();
    tutorial.forwardTo(14);
    const auto hand = find<TutoriaTipsHanderAnimation>();
    // The hand's position is relative to its parent, so it is turned into stage coordinates before
    // it is compared with the centres of the targets.
    const auto handPoint = [&hand] { return hand->parent()->localToGlobal(hand->position()); };
    const QPointF dealer = find<TableDealer>()->stageBounds().center();
    const QPointF seatGift =
        find(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(0))))->stageBounds().center();
    EXPECT_EQ(handPoint(), dealer);
    // While both targets are untried the hand changes over every 8 s: dealer, gift, dealer.
    advance(8s);
    EXPECT_EQ(handPoint(), seatGift);
    advance(8s);
    EXPECT_EQ(handPoint(), dealer);

    // The dealer first: a tip and a prop fly, and the hand keeps to the gift from then on.
    tap(ofType<TableDealer>());
    advance(700ms);
    tap(textOf("ROOM.SEND_TIPS_TO_DEALER").within(ofType<DealerButtonGroup>()));
    advance(300ms);
    EXPECT_TRUE(sees(text("$100K"))) << "the tip of a table whose blinds are 100K/200K";
    advance(700ms);
    tap(ofType<TableDealer>());
    advance(700ms);
    tap(picture("hddj-3").within(ofType<DealerButtonGroup>()));
    advance(3s);
    EXPECT_EQ(sounds().count("Tomato"), 1);
    // With the waits since the dealer's first tap this makes more than 13 s, so at least one
    // change of the hand fell due and it still has to stay over the gift.
    advance(8s);
    EXPECT_EQ(handPoint(), seatGift);
    shot("tutorial/14-hand-over-the-gift");

    // Gifts from the shops of the other seats: one for the table, one for a player.
    const auto give = [this](int seatId, const char* how, int tile) {
        tap(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(seatId))));
        waitFor(ofType<GiftPopupPage>());
        advance(1s);
        const auto grid = find<List<Ref<GiftVO>>>();
        const int giftId = grid->items().at(tile)->numericId();
        tap(exactly(grid->rendererAt(tile)));
        advance(600ms);
        tap(textOf(how));
        advance(3s);
        EXPECT_FALSE(sees(ofType<GiftPopupPage>()));
        return giftId;
    };
    const int forTable = give(0, "GIFT.BUY_FOR_TABLE", 0);
    EXPECT_FALSE(sees(ofType<TutoriaTipsHanderAnimation>())) << "both were tried";
    for (const int seatId : {0, 1, 4})
        EXPECT_EQ(seat(seatId).seatData()->giftId, forTable) << seatId;
    // A different tile from the table's gift, so that a present landing on the wrong seat would
    // show in the two checks on seats 0 and 4.
    const int forB = give(1, "GIFT.PRESENT", 1);
    EXPECT_EQ(seat(1).seatData()->giftId, forB);
    EXPECT_EQ(seat(0).seatData()->giftId, forTable);
    EXPECT_EQ(seat(4).seatData()->giftId, forTable);
    shot("tutorial/14-gifts");
    // The gifts change the seats on the staged table only. A single request here would have spent
    // real chips or props.
    for (const char* request : {"shop/pay", "shop/present", "shop/setHeadGift", "user/useUserFun"})
        EXPECT_EQ(server.journal().count(request), 0) << request;

    // Lets the back key leave without the question, so no answer is needed before the final check.
    model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
    pressBack();
    expectLeftCleanly();
    EXPECT_EQ(server.player().money(), money);
    EXPECT_EQ(userField("user_gift").toInt(), gift);
}

// The gift first: the hand keeps to the dealer from the next tick on, a second look at the shop changes
// nothing, and the dealer's tap then takes the hand away for the rest of the step.
TEST_F(Tutorial, AtTheLastStepTheGiftFirstLeavesTheHandOverTheDealerUntilItIsTapped) {
    logIn();
    start();
    tutorial.forwardTo(14);
    const auto hand = find<TutoriaTipsHanderAnimation>();
    const auto handPoint = [&hand] { return hand->parent()->localToGlobal(hand->position()); };
    const QPointF dealer = find<TableDealer>()->stageBounds().center();
    // Opens the shop and closes it with the back key, buying nothing. Looking is enough for the
    // gift to count as tried.
    const auto lookAtTheShop = [this] {
        tap(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(0))));
        waitFor(ofType<GiftPopupPage>());
        advance(1s);
        pressBack();
        waitForNo(ofType<GiftPopupPage>());
    };
    lookAtTheShop();
    // An untouched hand would move to the gift on every second tick, so three ticks in a row over
    // the dealer show that it no longer changes over.
    for (int tick = 0; tick < 3; ++tick) {
        advance(8s);
        EXPECT_EQ(handPoint(), dealer) << "tick " << tick;
    }
    lookAtTheShop();
    advance(8s);
    EXPECT_EQ(handPoint(), dealer) << "after the second look";
    EXPECT_TRUE(sees(ofType<TutoriaTipsHanderAnimation>()));
    shot("tutorial/14-gift-first-hand-over-the-dealer");

    tap(ofType<TableDealer>());
    advance(700ms);
    EXPECT_FALSE(sees(ofType<TutoriaTipsHanderAnimation>())) << "both were tried";
    // Two more ticks of 8 s, either of which could have brought the hand back.
    advance(16s);
    EXPECT_FALSE(sees(ofType<TutoriaTipsHanderAnimation>())) << "not shown again within the step";
}

// At the last step the player opens the shop from the own seat and buys as anywhere else; the shop closes,
// the tutorial shows the gift flying from the player's seat, and nothing reaches the server.
TEST_F(Tutorial, TheOwnSeatsShopAtTheLastStepStagesItsGiftsAndSendsNothing) {
    logIn();
    start();
    tutorial.forwardTo(14);
    const qint64 money = server.player().money();
    const Query shop = ofType<GiftPopupPage>();
    const auto buy = [&](const char* button) {
        // The seat hands out its gift as const, and the cast serves only to name that one object
        // in a query.
        tap(exactly(refTo(const_cast<DisplayObject*>(&seat(TutoriaOfNovice::PLAYER_SEAT).gift()))));
        waitFor(shop);
        advance(1s);
        const auto grid = find<List<Ref<GiftVO>>>();
        const int gift = grid->items().front()->numericId();
        tap(exactly(grid->rendererAt(0)));
        advance(0.6s);
        tap(textOf(button));
        advance(1s);
        EXPECT_FALSE(sees(shop)) << button;
        return gift;
    };
    const int own = buy("GIFT.BUY_LONG");
    EXPECT_EQ(seat(TutoriaOfNovice::PLAYER_SEAT).seatData()->giftId, own);
    // Also takes the first tile, so the player's own seat may show the same id as before. It is
    // seats 0 and 1 that prove the gift went round the table.
    const int table = buy("GIFT.BUY_FOR_TABLE");
    shot("tutorial/14-gift-for-the-table");
    for (const int seatId : {0, 1, TutoriaOfNovice::PLAYER_SEAT})
        EXPECT_EQ(seat(seatId).seatData()->giftId, table) << "seat " << seatId;
    for (const char* request : {"shop/pay", "shop/present", "shop/setHeadGift"})
        EXPECT_EQ(server.journal().count(request), 0) << request;
    EXPECT_EQ(server.player().money(), money);
}

TEST_F(Tutorial, TheHintsMoveOnlyOnTheStageAndResumeWhereTheyStopped) {
    logIn();
    Screen& page = *FrameworkGlobal::screenNavigator()->activeScreen();
    const auto arrow = make<TutoriaTipsArrow>();
    // References into the arrow's children stay valid while it is off the stage, because the local
    // handle keeps the arrow alive.
    const DisplayObject& picture = *arrow->children().front();
    page.addChild(arrow);
    page.removeChild(*arrow);
    // Added, removed and added again before any frame runs. A handler left over from the first
    // time would move the picture twice per frame and give 20 below in place of 10.
    page.addChild(arrow);
    frames(10);
    EXPECT_DOUBLE_EQ(picture.y(), layoutScale(10.0));
    page.removeChild(*arrow);
    frames(10);
    EXPECT_DOUBLE_EQ(picture.y(), layoutScale(10.0));

    const auto hand = make<TutoriaTipsHanderAnimation>();
    const DisplayObject& ring = *hand->children().front();
    const DisplayObject& finger = *hand->children().back();
    page.addChild(hand);
    advance(500ms);
    const QPointF halfway = finger.position();
    page.removeChild(*hand);
    advance(2s);
    // The finger stands still for the 2 s off the stage and later goes on from the same point.
    EXPECT_EQ(finger.position(), halfway);
    page.addChild(hand);
    // The ring, unlike the finger, starts its pulse anew each time the hand is put on the stage.
    EXPECT_DOUBLE_EQ(ring.scaleX(), 0.3);
    EXPECT_DOUBLE_EQ(ring.alpha(), 1);
    advance(1s);
    EXPECT_EQ(finger.position(), layoutScale(QPointF(-24, 0)));
    // The hints lie over the very things they point at and would otherwise take the taps meant for
    // them.
    EXPECT_FALSE(hand->isTouchable() || arrow->isTouchable());
}

// Leaves the tutorial 60 times at a drawn step, moment and way out, to catch timers and views that
// outlive it in combinations the other journeys do not reach.
TEST_F(Tutorial, LeftAtAnyStepAndMomentItLeavesNothingBehind) {
    // Ending is drawn as a number from 0 to 3, so another ending needs a wider range below.
    enum Ending { QUIT, BACK_KEY, COMPLETION, LOGOUT };
    logIn();
    // Set so that quitting does not ask and completing pays nothing. The balance can then be
    // compared over all runs at the end.
    model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
    const qint64 balance = server.world().balance(server.player());
    const auto biggestWin = server.player().biggestWin;
    const int gift = server.player().giftId;
    // A fixed seed repeats the same runs each time. The distributions are left to the standard
    // library, so another library may draw other runs from it.
    std::mt19937 chance(7);
    for (int run = 0; run < 60; ++run) {
        const int target = std::uniform_int_distribution(1, TutoriaOfNovice::STEP_COUNT)(chance);
        const auto moment = std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(chance));
        const auto ending = Ending(std::uniform_int_distribution(0, 3)(chance));
        SCOPED_TRACE(QString("run %1: step %2 after %3 ms, ending %4")
                         .arg(run)
                         .arg(target)
                         .arg(moment.count())
                         .arg(ending)
                         .toStdString());
        context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
        waitFor(OVERLAY);
        tutorial.forwardTo(target);
        advance(moment);
        // A logout ends on the login page and removes the status, so expectLeftCleanly() does not
        // fit. The flag goes with the account's login and has to be set again for the runs that
        // follow.
        if (ending == LOGOUT) {
            context().dispatchEventWith(CommandEventNames::LOGOUT);
            waitForScreen(ScreenNames::LOGIN_PAGE);
            advance(1s);
            EXPECT_FALSE(sees(OVERLAY));
            EXPECT_TRUE(hasEndedWithTheLogin());
            logIn();
            model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, true);
            continue;
        }
        // The last step hides the quit button and shows the complete button.
        const bool isLast = tutorial.step() == TutoriaOfNovice::STEP_COUNT;
        // An ending that the current step does not offer is replaced by one that it does:
        // COMPLETION at step 5 taps the quit button, and QUIT at the last step presses the back
        // key.
        if (ending == COMPLETION && isLast)
            tap(named("tutoria-complete"));
        else if (ending == BACK_KEY || isLast)
            pressBack();
        else
            tap(named("tutoria-quit"));
        expectLeftCleanly();
    }
    // Checked once after all the runs, so even a small change from a single run would show here.
    EXPECT_EQ(server.world().balance(server.player()), balance);
    EXPECT_EQ(server.player().biggestWin, biggestWin);
    EXPECT_EQ(server.player().giftId, gift);
    EXPECT_EQ(userField("user_gift").toInt(), gift);
    EXPECT_EQ(server.journal().count(devserver::Link::Room, devserver::LINK_LOGIN), 0);
}

} // namespace

} // namespace cardora
