// The tutorial's fourteen steps. Each may be entered forward, from the step before, or backward, from the
// step after; going backward, it first undoes the later step.

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/table/GameRoomScreen.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"
#include "util/Currency.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using Status = OperationResultData::Type;

constexpr int SEAT_A = 0;
constexpr int SEAT_B = 1;
constexpr int SELF = TutoriaOfNovice::PLAYER_SEAT;

// How long the previous button stays disabled in steps 6, 8, 10, 12 and 14, the ones that call no
// addNextBtnTips.
constexpr auto PREVIOUS_AFTER = 2000ms;
// An index into the ROOM.CARD_TYPE texts.
constexpr int STRAIGHT = 5;

constexpr SlicedSkin COMPLETE_UP{"room-operation-check-up", 12, 8};
constexpr SlicedSkin COMPLETE_DOWN{"room-operation-check-down", 12, 8};
constexpr double COMPLETE_PADDING = 10;
constexpr double COMPLETE_MIN_WIDTH = 240;

// Lays a player's two cards open at the seat. Without a seat object nothing happens. The cards are
// set first, then moved to the seat, then forced to show.
void showSeatCards(int seatId, Card first, Card second) {
    const auto seat = SeatManager::getUserSeat(seatId);
    if (!seat)
        return;
    seat->handCard()->setHandCard(first, second);
    DealCardManager::moveDealCardToSeat(*seat);
    seat->setCompulsoryShowHandCard(true);
}

// Hides the whole container, so a step that needs the bar again has to make it visible, as step
// thirteen does when entered backward.
void hideActionBar() {
    OperationManager::buttonContainer()->setVisible(false);
}

} // namespace

// The result must be kept in one of the timeout fields, since cancelPending can stop only those.
Timeout TutoriaOfNovice::after(Duration delay, const Callback<>& then) {
    return setTimeout(delay, then);
}

// What every step does first.
void TutoriaOfNovice::beginStep(int step) {
    removeNextBtnTips();
    // The bar is first used in step five, so earlier steps have no tip on it to remove.
    if (step >= 5)
        removeOperationBtnTips();
    // Both buttons stay off while the step plays its script. Timers set by the step let the player
    // move on or back later.
    setStepButtonsEnabled(false);
    showPrevious(step != 1);
    // The direction is lost from here on, so steps ask enteredForward or enteredBackward before
    // beginStep. Coming from 6, step 7 sees 6 == 7 - 1 and knows it was entered forward; coming
    // from 8, it sees 8 == 7 + 1.
    currentStepNum = step;
    setStepText(step);
}

void TutoriaOfNovice::tutoriaStepOne() {
    // Takes away the first hand that step two put on the table. The very first entry finds
    // currentStepNum at 1, which counts as neither direction, and skips this.
    if (enteredBackward(1)) {
        clearTable();
        removeBoardLabels();
        hideActionBar();
    }
    beginStep(1);
    slidePageUp(pokerRuleBackground);
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepTwo() {
    // Coming back from step three the rule page is already down.
    if (enteredForward(2))
        slidePageDown(pokerRuleBackground);
    beginStep(2);
    // The flags are all off while the player list is filled, and the user seat flag is on again
    // before the record is written.
    setFlags(false, false, false, false, false);
    setLoginSuccDataPlayerList(_loginSuccData);
    setFlags(false, false, false, true, false);
    writeLoginSucc(_loginSuccData);
    // Hand 0 is the sample hand for the card rules; hand 1, from step five on, is the one the
    // player plays.
    setGameStartData(0);
    if (GameRoomScreen* table = screen()) {
        table->setSmallBlindUserSeatId(SEAT_B);
        table->dealHandCard();
    }
    makeBoardLabels();
    // makeBoardLabels has to run before this fires, as the callback shows the labels along with
    // the board. All five board cards come at once, and the next hint waits until 2 s, after them.
    timeoutNum4 = after(1000ms, {this, [this] {
                                     publicCardTipsSprite->setVisible(true);
                                     writeBoard(tablePublicCard1, true, true, true);
                                 }});
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepThree() {
    if (enteredForward(3)) {
        // Entered forward, the table of step two stays and only the labels go.
        removeBoardLabels();
    } else if (enteredBackward(3)) {
        // Step four cleared the table, so the hand is put back from a snapshot once the page has
        // been slid away. The flags are set ahead of it.
        slidePageDown(pokerOrderBackground);
        setFlags(false, false, true, true, false);
        applySnapshot(3);
    }
    beginStep(3);
    setFlags(false, false, true, true, false);
    model().setData(ModelKeys::ROOM_ALL_IN_DATA, true);
    // The two made-up players' hands are laid open so that they can be compared with the board.
    showSeatCards(SEAT_A, 1034, 258);
    showSeatCards(SEAT_B, 1028, 1029);
    SeatManager::delaySetCardType(Localization::getArrayText("ROOM.CARD_TYPE", STRAIGHT));
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepFour() {
    // Both directions need an empty table under the order page: forward it removes the sample
    // hand, backward the start of the second one. Only the way back has an action bar to hide.
    const bool back = enteredBackward(4);
    clearTable();
    if (back)
        hideActionBar();
    beginStep(4);
    // Keeps the action bar's flag as it stands and turns the other four off.
    setFlags(tutoriaStatusData->isShowOperationBtn, false, false, false, false);
    slidePageUp(pokerOrderBackground);
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepFive() {
    if (enteredForward(5)) {
        slidePageDown(pokerOrderBackground);
    } else if (enteredBackward(5)) {
        // Takes back the blinds, the bar and the tip of step six before the hand is started afresh
        // below.
        removeOperationBtnTips();
        clearTable();
        OperationManager::showDisabledCase();
        ChipManager::refresh();
    }
    beginStep(5);
    DealCardManager::refresh();
    setFlags(true, true, true, true, false);
    // The whole record is filled anew, since the first hand has used it, and it is set to ready
    // before it is written. The hand itself begins 1 s later.
    setLoginSuccData(_loginSuccData);
    setLoginSuccDataPlayerList(_loginSuccData);
    _loginSuccData.gameStatus = LoginSuccData::GAME_STATE_READY;
    writeLoginSucc(_loginSuccData);
    timeoutNum1 = after(1000ms, {this, [this] { setGameStartData(1); }});
    addNextBtnTips(3);
}

void TutoriaOfNovice::tutoriaStepSix() {
    if (enteredBackward(6))
        applySnapshot(6);
    beginStep(6);
    timeoutNum1 = after(PREVIOUS_AFTER, {this, [this] { previousStepBtn->setEnabled(true); }});
    // The second hand opens with blinds of 10 and 20. The player then has 20 to call, may raise
    // from 40 and holds 1000.
    writeFreshResult(SEAT_A, Status::SEAT_SMALLBLIND, 10);
    writeFreshResult(SEAT_B, Status::SEAT_BIGBLIND, 20);
    turnTo(SELF, 20, 40, 1000);
    // No next hint here: the player's own action leads on, through operationRequestDataHandle.
    addOperationBtnTips(1, 0);
}

void TutoriaOfNovice::tutoriaStepSeven() {
    if (enteredForward(7))
        timeoutNum1.cancel();
    else if (enteredBackward(7))
        applySnapshot(7);
    beginStep(7);
    // The script runs on three timers: at 1 s seat 0 calls up to 20, at 2 s seat 1 checks, and at
    // 2.5 s the round closes.
    timeoutNum1 = after(1000ms, {this, [this] {
                                     writeResult(SEAT_A, Status::SEAT_CALL, 20);
                                     showOthersAct();
                                     turnTo(SEAT_B, 0, 20, 1000);
                                 }});
    timeoutNum2 = after(2000ms, {this, [this] {
                                     writeResult(SEAT_B, Status::SEAT_CHECK, 0);
                                     showOthersAct();
                                 }});
    timeoutNum3 = after(2500ms, {this, [this] {
                                     // Three players with 20 each make 60. Only the flop is laid.
                                     writePot(60);
                                     writeBoard(tablePublicCard2, true, false, false);
                                     addNextBtnTips(1);
                                 }});
}

void TutoriaOfNovice::tutoriaStepEight() {
    if (enteredBackward(8)) {
        applySnapshot(8);
        // The player's turn may have left the bar enabled in step nine's hand, so it is disabled
        // until the others have acted.
        OperationManager::showDisabledCase();
    }
    beginStep(8);
    // This goes in timeoutNum3 because the first two fields hold the moves of the others.
    timeoutNum3 = after(PREVIOUS_AFTER, {this, [this] { previousStepBtn->setEnabled(true); }});
    turnTo(SEAT_A);
    timeoutNum1 = after(1000ms, {this, [this] {
                                     writeResult(SEAT_A, Status::SEAT_CHECK, 0);
                                     showOthersAct();
                                     turnTo(SEAT_B);
                                 }});
    timeoutNum2 = after(2000ms, {this, [this] {
                                     writeResult(SEAT_B, Status::SEAT_CHECK, 0);
                                     showOthersAct();
                                     // The turn comes first, because it resets the bar; the
                                     // buttons are enabled after it and the tip is placed last.
                                     // There is nothing to call, and a raise may run from 20 to
                                     // 1000.
                                     turnTo(SELF, 0, 20, 1000);
                                     OperationManager::showEnabledCase1();
                                     addOperationBtnTips(1, 0);
                                 }});
}

void TutoriaOfNovice::tutoriaStepNine() {
    if (enteredBackward(9))
        applySnapshot(9);
    beginStep(9);
    OperationManager::showDisabledCase();
    // Adds the turn card alone; the flop is on the table already, from step seven or from the
    // snapshot.
    writeBoard(tablePublicCard2, false, true, false);
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepTen() {
    if (enteredBackward(10))
        applySnapshot(10);
    beginStep(10);
    timeoutNum3 = after(PREVIOUS_AFTER, {this, [this] { previousStepBtn->setEnabled(true); }});
    turnTo(SEAT_A);
    // Seat 0 bets 200 at 1 s and seat 1 folds at 2 s, which leaves two players for the rest of the
    // hand.
    timeoutNum1 = after(1000ms, {this, [this] {
                                     writeResult(SEAT_A, Status::SEAT_RAISE, 200);
                                     showOthersAct();
                                     turnTo(SEAT_B);
                                 }});
    timeoutNum2 = after(2000ms, {this, [this] {
                                     writeResult(SEAT_B, Status::SEAT_FOLD, 0);
                                     showOthersAct();
                                     // The player has put 20 of 1000 in, so at most 980 is left to
                                     // raise with; 200 is to be called.
                                     turnTo(SELF, 200, 400, 980);
                                     OperationManager::showEnabledCase3();
                                     addOperationBtnTips(1, 0);
                                 }});
}

void TutoriaOfNovice::tutoriaStepEleven() {
    if (enteredBackward(11)) {
        // Undoes the raise lesson of step twelve: the next button comes back, and the raise tips,
        // the slider and their listeners go.
        nextStepBtn->setVisible(true);
        if (screen())
            screen()->refreshGameRoom();
        removeRaiseTips();
        OperationManager::controls().raiseSlider->setVisible(false);
        // The room has just been refreshed, so the snapshot is told not to do it again.
        applySnapshot(11, false);
        dropRaiseListeners();
    }
    beginStep(11);
    // The 60 from before and 200 each from seat 0 and the player make 460. The river follows 0.3 s
    // later.
    timeoutNum1 = after(1000ms, {this, [this] { writePot(460); }});
    timeoutNum2 = after(1300ms, {this, [this] { writeBoard(tablePublicCard2, false, false, true); }});
    addNextBtnTips(2);
}

void TutoriaOfNovice::tutoriaStepTwelve() {
    if (enteredBackward(12)) {
        // Clears the result of the finished hand and its animations before the earlier state is
        // put back.
        if (screen())
            screen()->refreshGameRoom();
        AnimationManager::refresh();
        applySnapshot(12, false);
    }
    beginStep(12);
    timeoutNum1 = after(PREVIOUS_AFTER, {this, [this] { previousStepBtn->setEnabled(true); }});
    turnTo(SEAT_A);
    // Disabled until seat 0 has raised. The player then has 300 to call and 980 - 200 = 780 left.
    OperationManager::showDisabledCase();
    // Set before the tip's timer, so that at 2 s the turn resets the bar first and the tip then disables
    // fold and call again.
    timeoutNum2 = after(2000ms, {this, [this] {
                                     writeResult(SEAT_A, Status::SEAT_RAISE, 300);
                                     showOthersAct();
                                     turnTo(SELF, 300, 310, 780);
                                 }});
    addOperationBtnTips(3, 2);
    // These listeners last until step thirteen, a step back to eleven or the end of the tutorial
    // drops them.
    listenForRaise();
}

void TutoriaOfNovice::tutoriaStepThirteen() {
    // Leaving the raise lesson by playing it: its tips and listeners go and the next button is
    // shown again.
    if (enteredForward(13)) {
        removeOperationBtnTips();
        nextStepBtn->setVisible(true);
        removeRaiseTips();
        dropRaiseListeners();
    } else if (enteredBackward(13)) {
        // Undoes step fourteen: the pointing hand and its timer stop, the hidden bar and buttons
        // return, and the listeners flag goes off along with the gift and dealer listeners. The
        // complete button is only taken off, so step fourteen can put the same one back.
        tipsType = 0;
        intervalNum.stop();
        applySnapshot(13, false);
        OperationManager::buttonContainer()->setVisible(true);
        nextStepBtn->setVisible(true);
        _quitTutoriaButton->setVisible(true);
        removeHanderTips();
        setFlags(true, true, true, true, false);
        dropRaiseListeners();
        _stepListening.dropCallbacks();
        if (completeTutoriaButton)
            completeTutoriaButton->removeFromParent();
    }
    beginStep(13);
    turnTo(SEAT_A);
    const int self = cardora::userData() ? cardora::userData()->uid() : 0;
    const qint64 pot = Currency::chips(2020);
    // Emptied first, because the step can be entered more than once.
    gameOverData = {};
    // The sums add up to the 3000 that three players brought: seat 0 spent 20 + 200 + 780 and has
    // 0, seat 1 folded after 20 and keeps 980, and the player takes 2020.
    gameOverData.chips[SEAT_A] = 0;
    gameOverData.chips[SEAT_B] = Currency::chips(980);
    gameOverData.chips[SELF] = pot;
    // Seat 1 has folded and so shows no cards.
    gameOverData.playerList = {
        {.seatId = SEAT_A, .card1 = 782, .card2 = 1037, .cardType = GameOverData::TYPE_TWO_PAIRS},
        {.seatId = SELF, .card1 = 266, .card2 = 522, .cardType = GameOverData::TYPE_FOUR_KIND}};
    // One pot with one winner, so the share equals the whole. The first two of the five winning
    // cards are the player's own.
    gameOverData.chipsPotsInfo = {{.winMoney = pot,
                                   .perMoney = pot,
                                   .winner = {{.seatId = SELF,
                                               .uid = self,
                                               .cardType = GameOverData::TYPE_FOUR_KIND,
                                               .cards = {266, 522, 778, 1034, 269}}}}};
    // Seat 0 matches the 780, and 460 + 780 + 780 gives the pot of 2020. The result follows at 2
    // s, and the next hint is asked for at 4 s, leaving time to watch it.
    timeoutNum1 = after(1000ms, {this, [this] {
                                     writeResult(SEAT_A, Status::SEAT_CALL, 780);
                                     writePot(2020);
                                 }});
    timeoutNum2 =
        after(2000ms, {this, [this] {
                           model().setData(ModelKeys::ROOM_GAME_OVER_DATA, make<GameOverData>(gameOverData));
                       }});
    timeoutNum3 = after(4000ms, {this, [this] { addNextBtnTips(1); }});
}

void TutoriaOfNovice::tutoriaStepFourteen() {
    if (enteredForward(14)) {
        // Clears the finished hand and its animations away before the last step's hints appear.
        if (screen())
            screen()->refreshGameRoom();
        AnimationManager::refresh();
    }
    beginStep(14);
    // There is no step to go on to; the complete button made below is the way out.
    nextStepBtn->setVisible(false);
    _quitTutoriaButton->setVisible(false);
    hideActionBar();
    timeoutNum1 = after(PREVIOUS_AFTER, {this, [this] { previousStepBtn->setEnabled(true); }});
    setFlags(true, true, true, true, true);

    addHanderTips();
    // Dropped before they are added, so that entering the step again does not answer each event
    // twice.
    _stepListening.dropCallbacks();
    context().addEventListener(CommandEventNames::OPEN_GIFT_POPUP,
                               {&_stepListening, [this] { giftOpenedHandler(); }});
    context().addEventListener(CommandEventNames::TUTORIA_USER_CLICKED_DEALER,
                               {&_stepListening, [this] { userClickedDealer(); }});

    // Made once and kept for later visits. Its callback belongs to _listening, so dropping the
    // step's own listeners does not disable it.
    if (!completeTutoriaButton) {
        completeTutoriaButton = make<Button>(COMPLETE_UP, COMPLETE_DOWN);
        completeTutoriaButton->setName("tutoria-complete");
        completeTutoriaButton->setLabel(Localization::getText("COMMON.TUTORIA_COMPLETE_BTN_TEXT"),
                                        textStyles().tutoriaCompleteBtnFmt);
        completeTutoriaButton->setPadding(paddingOf(layoutScale(COMPLETE_PADDING), 0));
        completeTutoriaButton->setMinWidth(layoutScale(COMPLETE_MIN_WIDTH));
        completeTutoriaButton->triggered.add({&_listening, [this] { onComplete(); }});
    }
    // True on the first visit, and again after step thirteen has taken the button off.
    if (!completeTutoriaButton->parent())
        _background->addChild(completeTutoriaButton);
    // layOutFrame positions the complete button, which it could not do before the button existed.
    invalidate();
}

} // namespace cardora
