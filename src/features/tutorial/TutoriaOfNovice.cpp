/*
 * Runs the tutorial overlay: it brings the player to the table, builds the frame around the
 * hostess, passes step changes on and cleans up at the end. Going on the stage subscribes the
 * listeners and starts step one; from then on a step number travels over the event bus to
 * onStepEvent, which calls that step's method. The buttons and the player's table actions both
 * send such numbers, counted from the shared currentStepNum. Pending timers and two listener
 * owners carry the state that must be dropped on leaving, whether by the quit event or by removal
 * from the stage.
 */
#include "features/tutorial/TutoriaOfNovice.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/TutorialReward.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/OperationRequestData.h"
#include "domain/room/RequestLoginData.h"
#include "features/actionbar/OperationManager.h"
#include "features/seateffects/SeatEffects.h"
#include "features/table/GameRoomScreen.h"
#include "features/tutorial/hints/TutoriaRasieTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsArrow.h"
#include "features/tutorial/hints/TutoriaTipsHanderAnimation.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/SlicedSkin.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// The frame, in design pixels.
constexpr double HOSTESS_HEIGHT = 420;
constexpr double HOSTESS_LEFT = 30;
// The hostess's feet lie this far under the stage's bottom edge.
constexpr double HOSTESS_BELOW_SCREEN = 14;

constexpr SlicedSkin BUBBLE_SKIN{"tutoria_text_dialog_background", {20, 20, 20, 20}};
constexpr SlicedSkin LIGHT_FRAME{"tutoria_btn_light_frame", {16, 16, 16, 16}};
constexpr double BUBBLE_WIDTH = 360;
constexpr double BUBBLE_TEXT_WIDTH = 336;
// Added to the text's height for the bubble's height. Across, 336 of text in a 360 bubble leaves
// the same 24, so 12 on either side of a full line.
constexpr double BUBBLE_TEXT_MARGIN = 24;
constexpr double BUBBLE_MIN_HEIGHT = 117;
constexpr double BUBBLE_LEFT = 12;
// The bubble's bottom edge reaches this far below the hostess's top.
constexpr double BUBBLE_OVER_HOSTESS = 20;
constexpr double TAIL_FROM_RIGHT = 122;
constexpr double TAIL_INTO_BUBBLE = 3;

constexpr double STEP_BUTTON_WIDTH = 78;
constexpr double STEP_BUTTON_ABOVE_BOTTOM = 110;
// Long enough to swallow a double tap; see pauseStepButtons.
constexpr auto STEP_BUTTONS_PAUSE = 500ms;

constexpr SlicedSkin QUIT_UP{"header-small-btn-up", 16, 40};
constexpr SlicedSkin QUIT_DOWN{"header-small-btn-down", 16, 40};
constexpr double QUIT_PADDING = 8;
constexpr double QUIT_MIN_WIDTH = 190;
constexpr QPointF QUIT_AT{8, 8};

constexpr double COMPLETE_MARGIN = 12;

// Both step buttons share one set of pictures, and buildFrame mirrors the next button. The pressed
// look doubles as the disabled one.
Ref<Button> makeStepButton() {
    const auto button = make<Button>("tutoria_next_or_pre_button_up", "tutoria_next_or_pre_button_down",
                                     "tutoria_next_or_pre_button_down");
    button->setIcon(ButtonState::Up, "tutoria_next_or_pre_button_up_icon");
    button->setIcon(ButtonState::Down, "tutoria_next_or_pre_button_down_icon");
    button->setIcon(ButtonState::Disabled, "tutoria_next_or_pre_button_down_icon");
    return button;
}

// Only announces the wish to quit. The overlay's own clean-up starts from another event,
// USER_QUIT_TUTORIA_AND_CLEAN_ROOM.
void quitTutorial() {
    context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA);
}

} // namespace

TutoriaOfNovice::TutoriaOfNovice() : tutoriaStatusData(make<TutoriaUIStatusData>()), intervalNum(8000ms) {
    // currentStepNum is static and outlives the overlay, so it is reset before step one. A
    // leftover 2 would make step one believe it was entered backward. The frame must be built by
    // now, since subscribe hooks onto its buttons.
    addedToStage.add({this, [this] {
                          subscribe();
                          currentStepNum = 1;
                          tutoriaStepOne();
                      }});
    // However it goes, once it has gone the status says so: a login's end takes its table screen off the
    // stage first, and so ends the tutorial where it stands.
    removedFromStage.add({this, [this] {
                              // Read at the moment of removal: the quit path has called endStatus
                              // before it takes the overlay off.
                              if (tutoriaStatusData->isStart)
                                  endWhereItStands();
                          }});
}

TutoriaOfNovice::~TutoriaOfNovice() = default;

// Null while the overlay has no parent or its parent is another kind of screen, so callers test
// the result.
GameRoomScreen* TutoriaOfNovice::screen() const {
    return dynamic_cast<GameRoomScreen*>(parent());
}

bool TutoriaOfNovice::startTutoria() {
    ScreenNavigator* navigator = FrameworkGlobal::screenNavigator();
    // All conditions are tested before the first write, so a refusal leaves the status and the
    // model as they were.
    if (!navigator || navigator->activeScreenID() != ScreenNames::MAIN_PAGE || !cardora::userData())
        return false;

    *tutoriaStatusData = {.isStart = true};
    // The assignment above puts the other fields back to their defaults. The status is written
    // before the table screen is asked for.
    writeStatus();

    // A login that has not been at a table yet has no request of its own to lead back with.
    const auto request = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    // A copy is changed and stored, so the record that was in the model keeps its values.
    auto leaveTo = request ? make<RequestLoginData>(*request) : make<RequestLoginData>();
    leaveTo->playNow = false;
    leaveTo->enterFrom = RequestLoginData::MAIN_PAGE;
    model().setData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, leaveTo);

    navigator->activeScreen()->dispatchEventWith(ScreenNavEventNames::MAIN_PAGE_2_GAME_ROOM);
    // Step two renews only the player list of this record, so the rest has to be filled before the
    // overlay goes on the stage and the steps begin.
    setLoginSuccData(_loginSuccData);

    // Asked for again after the event, since the screen on show may now be a different one. The
    // overlay belongs on the table, not on the main page.
    const auto table = navigator->activeScreen();
    if (table && parent() != table.get())
        table->addChild(refTo(this));
    return true;
}

// The frame

void TutoriaOfNovice::initialize() {
    Control::initialize();
    buildFrame();
}

void TutoriaOfNovice::buildFrame() {
    _background = add<Sprite>();

    _hostess = _background->add<Image>("PokerGirl");
    // Measured before any scaling: a picture 840 high with a scaled target of 420 gets 0.5.
    const double hostessScale = layoutScale(HOSTESS_HEIGHT) / _hostess->height();
    _hostess->setScale(hostessScale);

    // The bubble is added ahead of the tail and the text, which are to lie over it.
    _bubble = BUBBLE_SKIN.addTo(*_background);
    _bubbleTail = _background->add<Image>("tutoria_text_dialog_background_arrow");
    _stepText = _background->add<Label>(QString(), textStyles().tutoriaDialogTextFmt);
    // With a fixed line width a longer text grows downward, and layOutFrame sizes the bubble by
    // that height.
    _stepText->wrapAt(layoutScale(BUBBLE_TEXT_WIDTH));

    nextStepBtn = makeStepButton();
    nextStepBtn->setName("tutoria-next");
    nextStepBtn->setScaleX(-1);
    previousStepBtn = makeStepButton();
    previousStepBtn->setName("tutoria-previous");
    _background->addChild(nextStepBtn);
    _background->addChild(previousStepBtn);

    // A child of the overlay itself, unlike the step buttons, which belong to _background.
    _quitTutoriaButton = add<Button>(QUIT_UP, QUIT_DOWN);
    _quitTutoriaButton->setName("tutoria-quit");
    _quitTutoriaButton->setIcon(ButtonState::Up, "tutoria_quit_button_up_icon");
    _quitTutoriaButton->setIcon(ButtonState::Down, "tutoria_quit_button_down_icon");
    _quitTutoriaButton->setLabel(Localization::getText("COMMON.TUTORIA_QUIT_BTN_TEXT"),
                                 textStyles().tutoriaBackBtnFmt);
    _quitTutoriaButton->setGap(layoutScale(QUIT_PADDING));
    _quitTutoriaButton->setPadding(paddingOf(layoutScale(QUIT_PADDING), 0));
    _quitTutoriaButton->setMinWidth(layoutScale(QUIT_MIN_WIDTH));
    _quitTutoriaButton->setPosition(layoutScale(QUIT_AT));

    // The two pages are made with the frame because step one slides the rule page up as soon as it
    // starts.
    creatTutoriaPokerRulePage();
    creatTutoriaPokerOrderPage();
    nextBtnTipsFrameImage = LIGHT_FRAME.image();
    // A frame laid over a button must let the taps through to it.
    nextBtnTipsFrameImage->setTouchable(false);
    operationBtnTipsFrameImage = LIGHT_FRAME.image();
    operationBtnTipsFrameImage->setTouchable(false);
    tipsArrow = make<TutoriaTipsArrow>();
    raiseTips = make<TutoriaRasieTipsArrow>();
    handerTips = make<TutoriaTipsHanderAnimation>();
    // From here on draw may use the members above.
    _isBuilt = true;
}

void TutoriaOfNovice::draw() {
    Control::draw();
    // A draw before buildFrame would meet null pictures and buttons.
    if (_isBuilt)
        layOutFrame();
}

// Works from the bottom up: the hostess is placed by the stage's height, the bubble by the
// hostess, and the tail and the text by the bubble. At scale 1 on a stage 720 high, the hostess's
// top is 720 + 14 - 420 = 314 and the bubble's bottom is 334.
void TutoriaOfNovice::layOutFrame() {
    _hostess->setPosition(layoutScale(HOSTESS_LEFT),
                          stageHeight() + layoutScale(HOSTESS_BELOW_SCREEN) - _hostess->height());

    // A text 60 high would need 84 and gets the minimum of 117; one 150 high gets 174.
    const double bubbleHeight =
        std::max(_stepText->height() + layoutScale(BUBBLE_TEXT_MARGIN), layoutScale(BUBBLE_MIN_HEIGHT));
    const QRectF bubble{layoutScale(BUBBLE_LEFT),
                        _hostess->y() + layoutScale(BUBBLE_OVER_HOSTESS) - bubbleHeight,
                        layoutScale(BUBBLE_WIDTH), bubbleHeight};
    fitTo(*_bubble, bubble);
    // The offset is counted to the tail's right edge, so its own width is taken off as well.
    _bubbleTail->setPosition(bubble.right() - layoutScale(TAIL_FROM_RIGHT) - _bubbleTail->width(),
                             bubble.bottom() - layoutScale(TAIL_INTO_BUBBLE));
    _stepText->centerAt(bubble.center());

    const double buttonsBottom = stageHeight() - layoutScale(STEP_BUTTON_ABOVE_BOTTOM);
    // Mirrored, its left edge is where its right edge would be.
    nextStepBtn->setPosition(stageWidth(), buttonsBottom - nextStepBtn->height());
    previousStepBtn->setPosition(0, buttonsBottom - previousStepBtn->height());

    // Null until step fourteen is first reached.
    if (completeTutoriaButton)
        completeTutoriaButton->setPosition(
            stageWidth() - layoutScale(COMPLETE_MARGIN) - completeTutoriaButton->width(),
            stageHeight() - layoutScale(COMPLETE_MARGIN) - completeTutoriaButton->height());
}

// The same height as the hostess's y in layOutFrame, but taken from the constants, so it holds
// before the first layout too.
double TutoriaOfNovice::hostessTop() const {
    return stageHeight() + layoutScale(HOSTESS_BELOW_SCREEN) - layoutScale(HOSTESS_HEIGHT);
}

// What is left between the hostess and the next button. A stage 1280 wide and a hostess 250 wide
// give 1280 - 78 - 250 - 30 = 922 at scale 1. It needs the hostess to exist.
double TutoriaOfNovice::middleBandWidth() const {
    return stageWidth() - layoutScale(STEP_BUTTON_WIDTH) - _hostess->width() - layoutScale(HOSTESS_LEFT);
}

void TutoriaOfNovice::setStepText(int step) {
    // Steps count from 1 and the texts from 0. The bubble's height hangs on the text, hence the
    // new layout.
    _stepText->setText(Localization::getArrayText("COMMON.GET_NEWER_TUTORIA_MSG", step - 1));
    invalidate();
}

// Every callback here is owned by _listening, so one dropCallbacks on it silences the bus
// listeners and the buttons together. A listener added without that owner would outlast the
// clean-up.
void TutoriaOfNovice::subscribe() {
    using namespace CommandEventNames;
    context().addEventListener(TUTORIA_USER_NEXT_STRP,
                               {&_listening, [this](int step) { onStepEvent(step); }});
    context().addEventListener(USER_QUIT_TUTORIA_AND_CLEAN_ROOM,
                               {&_listening, [this] { userQuitTutoriaHandler(); }});
    context().addEventListener(
        PLAY_CARD_OPERATION,
        {&_listening, [this](const OperationRequestData& request) { operationRequestDataHandle(request); }});
    context().addEventListener(GIFT_BUY_FOR_SELF, {&_listening, [this](int id) { onGiftForSelf(id); }});
    context().addEventListener(GIFT_BUY_FOR_PERSON, {&_listening, [this](const GiftPurchase& purchase) {
                                                         onGiftForPerson(purchase);
                                                     }});
    context().addEventListener(GIFT_BUY_FOR_TABLE, {&_listening, [this](int id) { onGiftForTable(id); }});
    context().addEventListener(UIEventNames::TUTORIA_PAGE_RETURN_BTN_CLICK,
                               {&_listening, [this] { tutoriaQuitBtnHandler(); }});
    nextStepBtn->triggered.add({&_listening, [this] { onNextStep(); }});
    previousStepBtn->triggered.add({&_listening, [this] { onPreviousStep(); }});
    _quitTutoriaButton->triggered.add({&_listening, [this] { tutoriaQuitBtnHandler(); }});
}

// Step navigation

void TutoriaOfNovice::showPrevious(bool shown) {
    previousStepBtn->setVisible(shown);
}

// Enabled and touchable are separate switches: steps use the first, and the short pause after a
// tap uses the second.
void TutoriaOfNovice::setStepButtonsEnabled(bool enabled) {
    nextStepBtn->setEnabled(enabled);
    previousStepBtn->setEnabled(enabled);
}

// A quick second tap must not skip a step.
void TutoriaOfNovice::onNextStep() {
    pauseStepButtons();
    // currentStepNum itself stays as it is, because the step method compares it with its own
    // number to learn the direction. beginStep moves it on.
    context().dispatchEventWith(CommandEventNames::TUTORIA_USER_NEXT_STRP, currentStepNum + 1);
}

void TutoriaOfNovice::onPreviousStep() {
    pauseStepButtons();
    context().dispatchEventWith(CommandEventNames::TUTORIA_USER_NEXT_STRP, currentStepNum - 1);
}

// Touch comes back after the pause even when a step has disabled the buttons meanwhile; they then
// stay disabled until that step enables them. Using setEnabled here would overrule the step.
void TutoriaOfNovice::pauseStepButtons() {
    nextStepBtn->setTouchable(false);
    previousStepBtn->setTouchable(false);
    // An earlier pause must not end this one early.
    _stepButtonsPause.cancel();
    _stepButtonsPause = setTimeout(STEP_BUTTONS_PAUSE, {this, [this] {
                                                            nextStepBtn->setTouchable(true);
                                                            previousStepBtn->setTouchable(true);
                                                        }});
}

void TutoriaOfNovice::onStepEvent(int step) {
    using Step = void (TutoriaOfNovice::*)();
    // The order is the step order: step 5 is found at index 4.
    static constexpr std::array<Step, STEP_COUNT> STEPS{
        &TutoriaOfNovice::tutoriaStepOne,      &TutoriaOfNovice::tutoriaStepTwo,
        &TutoriaOfNovice::tutoriaStepThree,    &TutoriaOfNovice::tutoriaStepFour,
        &TutoriaOfNovice::tutoriaStepFive,     &TutoriaOfNovice::tutoriaStepSix,
        &TutoriaOfNovice::tutoriaStepSeven,    &TutoriaOfNovice::tutoriaStepEight,
        &TutoriaOfNovice::tutoriaStepNine,     &TutoriaOfNovice::tutoriaStepTen,
        &TutoriaOfNovice::tutoriaStepEleven,   &TutoriaOfNovice::tutoriaStepTwelve,
        &TutoriaOfNovice::tutoriaStepThirteen, &TutoriaOfNovice::tutoriaStepFourteen,
    };
    // Numbers outside 1 to 14 are ignored, such as the 0 from going back at step one or the 15
    // from going on at the last.
    if (step >= 1 && step <= STEP_COUNT)
        (this->*STEPS[std::size_t(step - 1)])();
}

// What the player does

void TutoriaOfNovice::operationRequestDataHandle(const OperationRequestData& request) {
    // Once the player has acted, going back is closed until the next step opens it again.
    previousStepBtn->setEnabled(false);
    // Translates what was asked for into what a seat shows. A type other than call, check or fold
    // comes out as NO_OPERATION.
    const auto shown = [&] {
        switch (request.operationType) {
        case OperationRequestData::OP_TYPE_CALL: return OperationResultData::SEAT_CALL;
        case OperationRequestData::OP_TYPE_CHECK: return OperationResultData::SEAT_CHECK;
        case OperationRequestData::OP_TYPE_FOLD: return OperationResultData::SEAT_FOLD;
        }
        return OperationResultData::NO_OPERATION;
    }();
    operationResultData.seatId = PLAYER_SEAT;
    operationResultData.operationType = shown;
    operationResultData.betInChips = request.betMoney;
    // Sent as a result for the player's own seat, with the bet taken straight from the request.
    context().dispatchEventWith(CommandEventNames::ROOM_OPERATION_RESULT, operationResultData);
    // The bar and its tip are put away before the next step is announced, so they cannot disturb
    // what that step sets up.
    OperationManager::showDisabledCase();
    removeOperationBtnTips();
    context().dispatchEventWith(CommandEventNames::TUTORIA_USER_NEXT_STRP, currentStepNum + 1);
}

void TutoriaOfNovice::onGiftForSelf(int giftId) {
    // The player is both sender and receiver. Without user data the uid falls back to 0.
    _sendGiftData = {.sendSeatId = PLAYER_SEAT,
                     .giftId = giftId,
                     .userArr = {{.seatId = PLAYER_SEAT,
                                  .seatUid = cardora::userData() ? cardora::userData()->uid() : 0}}};
    SeatEffects::sendGift(make<SendGiftsData>(_sendGiftData));
}

void TutoriaOfNovice::onGiftForPerson(const GiftPurchase& purchase) {
    // One receiver, with the seat and uid that came with the purchase.
    _sendGiftData = {.sendSeatId = PLAYER_SEAT,
                     .giftId = purchase.id,
                     .userArr = {{.seatId = purchase.seatId, .seatUid = purchase.uid}}};
    model().setData(ModelKeys::ROOM_SEND_GIFT_DATA, make<SendGiftsData>(_sendGiftData));
}

void TutoriaOfNovice::onGiftForTable(int giftId) {
    const int self = cardora::userData() ? cardora::userData()->uid() : 0;
    // Receivers are the two made-up players at seats 0 and 1 and the player at seat 4. The model
    // gets a record of its own, so _sendGiftData can be reused for the next gift.
    _sendGiftData = {.sendSeatId = PLAYER_SEAT,
                     .giftId = giftId,
                     .userArr = {{0, PLAYER_A_UID}, {1, PLAYER_B_UID}, {PLAYER_SEAT, self}}};
    model().setData(ModelKeys::ROOM_SEND_GIFT_DATA, make<SendGiftsData>(_sendGiftData));
}

// Serves the quit button and the page's return button alike. The question is put only when a
// reward would be at stake; otherwise the wish to quit goes out at once.
void TutoriaOfNovice::tutoriaQuitBtnHandler() {
    if (!isTutorialRewardDue())
        return quitTutorial();
    askToConfirm({.message = Localization::getText("COMMON.TUTORIA_QUIT_DESC_TEXT"),
                  .confirm = Localization::getText("COMMON.CONFIRM"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 {this, [] { quitTutorial(); }});
}

void TutoriaOfNovice::onComplete() {
    context().dispatchEventWith(CommandEventNames::USER_COMLETE_TUTORIA);
}

// Leaving

void TutoriaOfNovice::userQuitTutoriaHandler() {
    // Timers go first, so that no scripted move lands on a table being cleaned. The status ends
    // before the overlay is removed, because the removal callback looks at it.
    cancelPending();
    endStatus();
    cleanTutoriaRoom();
}

void TutoriaOfNovice::endWhereItStands() {
    cancelPending();
    endStatus();
    // Makes a later cleanTutoriaRoom return at once. The table is not touched here, as its screen
    // may be on its way out.
    _isCleaned = true;
    _listening.dropCallbacks();
    _stepListening.dropCallbacks();
    dropRaiseListeners();
}

void TutoriaOfNovice::cancelPending() {
    // Steps store their timers in these fields, so a new Timeout field has to join this list or it
    // could fire after the end.
    for (Timeout* pending : {&timeoutNum1, &timeoutNum2, &timeoutNum3, &timeoutNum4, &timeoutNum,
                             &timeoutNumOpera, &_stepButtonsPause})
        pending->cancel();
    intervalNum.stop();
}

void TutoriaOfNovice::cleanTutoriaRoom() {
    if (_isCleaned)
        return;
    // Set before removeFromParent, whose callbacks may lead back here.
    _isCleaned = true;
    _listening.dropCallbacks();
    _stepListening.dropCallbacks();
    dropRaiseListeners();
    removeNextBtnTips();
    removeOperationBtnTips();
    removeRaiseTips();
    removeHanderTips();
    removeBoardLabels();
    // Fetched while the overlay still has its parent; after removeFromParent screen() would give
    // null. The lines after the removal use only this local pointer.
    GameRoomScreen* table = screen();
    removeFromParent();
    if (table) {
        table->cleanUpGameRoom();
        table->refreshGameRoom();
    }
}

} // namespace cardora
