// The tutorial's hints: the light on the next button, the light on the action to take, the guidance to
// raise all in, and the hand that points at the dealer and at a gift.

#include "features/actionbar/BarControls.h"
#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/frame/GameTableSprite.h"
#include "features/table/frame/TableDealer.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "features/tutorial/hints/TutoriaRasieTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsHanderAnimation.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {

// In design pixels.
constexpr double FRAME_OUTSET = 4;
// The ABOVE distances are subtracted from y, since y grows downwards; the SHIFT ones are added to
// x.
constexpr double NEXT_ARROW_ABOVE_MIDDLE = 70;
constexpr double ACTION_FRAME_HEIGHT = 80;
// With a height of 80, the frame ends 4 design pixels above the bottom of the stage.
constexpr double ACTION_FRAME_TOP_ABOVE_BOTTOM = 84;
constexpr double ACTION_FIRST_SHIFT = -4;
constexpr double ACTION_THIRD_SHIFT = 14;
constexpr double ACTION_ARROW_ABOVE_MIDDLE = 24;
constexpr double RAISE_ARROW_SHIFT = 6;
constexpr double RAISE_ARROW_ABOVE_BAR = 240;

constexpr int OVER_FIRST_BUTTON = 1;
constexpr int OVER_THIRD_BUTTON = 3;

// Remembers which of the two was tried first. There is no value for both, because the second one
// takes the hand away.
enum HintProgress { NEITHER_TRIED = 0, GIFT_OPENED = 1, DEALER_TAPPED = 2 };

constexpr int GIFT_SEAT = 0;

/// The middle of what the hand points at, on the stage.
QPointF middleOf(const DisplayObject& object) {
    return object.stageBounds().center();
}

BarControls& bar() {
    return OperationManager::controls();
}

// Used unconverted to place children of _background, so it fits only while the bar's parent and
// _background share the same origin and scale.
double barX() {
    return OperationManager::buttonContainer()->x();
}

} // namespace

// The next button's light

void TutoriaOfNovice::addNextBtnTips(int delaySeconds) {
    // Drops a light still waiting from an earlier call, so that one timer at most is pending.
    timeoutNum.cancel();
    timeoutNum =
        setTimeout(std::chrono::seconds(delaySeconds),
                   {this, [this] {
                        // The step buttons come on with the light and not before, so cancelling
                        // the timer also cancels their enabling.
                        setStepButtonsEnabled(true);
                        const QRectF button = nextStepBtn->bounds();
                        const double outset = layoutScale(FRAME_OUTSET);
                        // Grows the button's bounds on all four sides: at scale 1, a button of 100
                        // by 40 gets a frame of 108 by 48.
                        fitTo(*nextBtnTipsFrameImage, button.adjusted(-outset, -outset, outset, outset));
                        _background->addChild(nextBtnTipsFrameImage);
                        _background->addChild(tipsArrow);
                        const QRectF frame = nextBtnTipsFrameImage->bounds();
                        // Centred over the frame, with the arrow's lower edge 70 design pixels
                        // above the frame's middle.
                        tipsArrow->setPosition(qRound(frame.x() + (frame.width() - tipsArrow->width()) / 2),
                                               frame.center().y() - layoutScale(NEXT_ARROW_ABOVE_MIDDLE) -
                                                   tipsArrow->height());
                    }});
}

void TutoriaOfNovice::removeNextBtnTips() {
    timeoutNum.cancel();
    nextBtnTipsFrameImage->removeFromParent();
    // Both lights share one arrow. It stays if the action bar's frame is still up, as that light
    // is using it.
    if (tipsArrow->parent() && !operationBtnTipsFrameImage->parent())
        tipsArrow->removeFromParent();
}

// The action bar's light

void TutoriaOfNovice::addOperationBtnTips(int type, int delaySeconds) {
    // Also cancels a pending light, so a new call replaces the earlier one.
    removeOperationBtnTips();
    // Takes effect at once, while the light itself waits for the delay.
    disableOtherActions(type);
    operationBtnTipsFrameImage->setSize(
        {OperationManager::buttonContainer()->width() / 3, layoutScale(ACTION_FRAME_HEIGHT)});
    timeoutNumOpera =
        setTimeout(std::chrono::seconds(delaySeconds), {this, [this, type] {
                                                            _background->addChild(operationBtnTipsFrameImage);
                                                            _background->addChild(tipsArrow);
                                                            placeOperationBtnTips(type);
                                                        }});
}

// Type 1 puts the frame over the first button and any other type over the third, two call button
// widths further on. With buttons 200 wide at scale 1, that is 414 right of the bar's left edge.
void TutoriaOfNovice::placeOperationBtnTips(int type) {
    // Repeats the disabling as the light appears, in case a button was enabled during the delay.
    if (type == OVER_THIRD_BUTTON)
        disableOtherActions(type);
    const double top = stageHeight() - layoutScale(ACTION_FRAME_TOP_ABOVE_BOTTOM);
    const double left = type == OVER_FIRST_BUTTON
                            ? barX() + layoutScale(ACTION_FIRST_SHIFT)
                            : barX() + 2 * bar().callButton->width() + layoutScale(ACTION_THIRD_SHIFT);
    operationBtnTipsFrameImage->setPosition(left, top);
    const QRectF frame = operationBtnTipsFrameImage->bounds();
    tipsArrow->setPosition(qRound(frame.x() + (frame.width() - tipsArrow->width()) / 2),
                           frame.center().y() - layoutScale(ACTION_ARROW_ABOVE_MIDDLE) - tipsArrow->height());
}

// Only disables: the button that is to be pressed must already be enabled, and the others have to
// be enabled again elsewhere.
void TutoriaOfNovice::disableOtherActions(int type) {
    bar().foldButton->setEnabled(false);
    if (type == OVER_FIRST_BUTTON) {
        bar().raiseButton->setEnabled(false);
    } else {
        bar().callButton->setEnabled(false);
        bar().checkButton->setEnabled(false);
    }
}

void TutoriaOfNovice::removeOperationBtnTips() {
    timeoutNumOpera.cancel();
    operationBtnTipsFrameImage->removeFromParent();
    // The mirror of removeNextBtnTips: the arrow stays while the next button's frame is shown.
    if (tipsArrow->parent() && !nextBtnTipsFrameImage->parent())
        tipsArrow->removeFromParent();
}

// The raise all in

void TutoriaOfNovice::listenForRaise() {
    bar().raiseButton->triggered.add({this, &TutoriaOfNovice::raiseBtnTriggeredHandler});
}

// Takes off the slider listener as well, which raiseBtnTriggeredHandler adds once the raise is
// opened.
void TutoriaOfNovice::dropRaiseListeners() {
    bar().raiseButton->triggered.remove({this, &TutoriaOfNovice::raiseBtnTriggeredHandler});
    bar().raiseSlider->slider().changed.remove({this, &TutoriaOfNovice::sliderChangeHandler});
}

void TutoriaOfNovice::raiseBtnTriggeredHandler() {
    removeOperationBtnTips();
    nextStepBtn->setVisible(false);
    // Stays off until sliderChangeHandler finds the slider at its top, so that a smaller raise
    // can't be confirmed.
    bar().confirmButton->setEnabled(false);
    bar().callButton->setEnabled(false);
    bar().foldButton->setEnabled(false);
    bar().raiseSlider->setRaiseButtonIsEnabled(false);
    // Placed only when it isn't on the screen yet. Later calls just show it again, since the
    // slider handler hides it without removing it.
    if (!raiseTips->parent()) {
        _background->addChild(raiseTips);
        raiseTips->setPosition(barX() + 3 * BarMetrics::buttonWidth() - raiseTips->width() +
                                   layoutScale(RAISE_ARROW_SHIFT),
                               OperationManager::buttonContainer()->y() - layoutScale(RAISE_ARROW_ABOVE_BAR));
    }
    raiseTips->setVisible(true);
    bar().raiseSlider->slider().changed.add({this, &TutoriaOfNovice::sliderChangeHandler});
}

// Runs on each slider move. At the top it enables confirm and swaps the raise guidance for the
// light over the third button; moving back down undoes both.
void TutoriaOfNovice::sliderChangeHandler() {
    const Slider& slider = bar().raiseSlider->slider();
    const bool atTop = slider.value() >= slider.maximum();
    bar().confirmButton->setEnabled(atTop);
    if (atTop) {
        addOperationBtnTips(OVER_THIRD_BUTTON, 0);
        raiseTips->setVisible(false);
    } else {
        removeOperationBtnTips();
        raiseTips->setVisible(true);
    }
}

void TutoriaOfNovice::removeRaiseTips() {
    raiseTips->setVisible(false);
    // Without a parent, it gets placed afresh at the next raise.
    raiseTips->removeFromParent();
}

// The pointing hand

void TutoriaOfNovice::addHanderTips() {
    if (!handerTips->parent()) {
        _background->addChild(handerTips);
        // Starts at the dealer right away, without waiting for the first tick.
        _handerToggle = 0;
        moveHanderTo(Target::Dealer);
    }
    // Removing before adding keeps repeated calls from making the hand move twice in one tick.
    intervalNum.ticked.remove({this, &TutoriaOfNovice::moveHander});
    intervalNum.ticked.add({this, &TutoriaOfNovice::moveHander});
    intervalNum.reset();
    intervalNum.start();
}

void TutoriaOfNovice::moveHander() {
    // While neither was tried, the toggle goes 1, 0, 1 and the hand goes gift, dealer, gift. After
    // one was tried, the hand stays on the other whatever the toggle says.
    _handerToggle = 1 - _handerToggle;
    const bool overGift = tipsType == DEALER_TAPPED || (tipsType == NEITHER_TRIED && _handerToggle == 1);
    moveHanderTo(overGift ? Target::Gift : Target::Dealer);
}

// The dealer and seat 0's gift, where they stand on the screen.
void TutoriaOfNovice::moveHanderTo(Target target) {
    const GameRoomScreen* table = screen();
    const auto* felt = table ? dynamic_cast<const GameTableSprite*>(&table->gameTableSprite()) : nullptr;
    const auto seat = SeatManager::getUserSeat(GIFT_SEAT);
    // Without the table or the seat, the hand stays where it was until a later tick finds them.
    if (!felt || !seat)
        return;
    const QPointF point = target == Target::Dealer ? middleOf(felt->dealer()) : middleOf(seat->gift());
    // The point is in stage coordinates, whereas the hand is placed within _background.
    handerTips->setPosition(_background->globalToLocal(point));
}

// Leaves tipsType as it is, so the progress outlasts the hand.
void TutoriaOfNovice::removeHanderTips() {
    intervalNum.stop();
    handerTips->removeFromParent();
}

// Opening the gift again changes nothing; the hand goes only once the dealer was tapped too.
// userClickedDealer does the same the other way round.
void TutoriaOfNovice::giftOpenedHandler() {
    if (tipsType == NEITHER_TRIED)
        tipsType = GIFT_OPENED;
    else if (tipsType == DEALER_TAPPED)
        removeHanderTips();
}

void TutoriaOfNovice::userClickedDealer() {
    if (tipsType == NEITHER_TRIED)
        tipsType = DEALER_TAPPED;
    else if (tipsType == GIFT_OPENED)
        removeHanderTips();
}

} // namespace cardora
