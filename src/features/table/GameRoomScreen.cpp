/*
 * Holds one game table together: it builds the parts that do the work, wires them to the shared
 * managers and passes calls on to them. Being put on the stage shows the loading sign and
 * registers the leave events. The login snapshot then brings the table to life, clearing what an
 * earlier snapshot left, binding the watchers and showing the state. cleanUpGameRoom() takes all
 * that down again. The hand and match state live in Parts, and other code reaches them through the
 * accessors here.
 */
#include "features/table/GameRoomScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/RoomMove.h"
#include "features/actionbar/OperationManager.h"
#include "features/chat/ChatButtonPanel.h"
#include "features/diamond/DiamondManger.h"
#include "features/minigames/TableMiniGames.h"
#include "features/review/calculator/CalculatorPanel.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/seateffects/SeatEffects.h"
#include "features/table/flow/HandFlow.h"
#include "features/table/flow/HandState.h"
#include "features/table/flow/HoleCardDeal.h"
#include "features/table/flow/MatchPlay.h"
#include "features/table/flow/MatchState.h"
#include "features/table/flow/Seating.h"
#include "features/table/flow/Showdown.h"
#include "features/table/flow/Snapshot.h"
#include "features/table/flow/TableOffers.h"
#include "features/table/flow/TableWatchers.h"
#include "features/table/frame/CashButton.h"
#include "features/table/frame/GameTableSprite.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/frame/TableFrame.h"
#include "features/table/frame/TopBar.h"
#include "features/table/leaving/LeaveQuestions.h"
#include "features/table/leaving/TableExit.h"
#include "features/table/leaving/TableMoves.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/entry/PluginCallbacks.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "ui/hub/UIControl.h"
#include "ui/loading/LabelLoading.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

// The order of the members is part of the design. They are built from top to bottom, and later
// ones take references to earlier ones: exit needs hand, moves needs exit, questions needs the
// frame's top bar, and watchers needs six of them. They are destroyed in reverse, so watchers goes
// first, while all it refers to still exists. A new member belongs below everything it is given.
struct GameRoomScreen::Parts {
    explicit Parts(GameRoomScreen& owner) : screen(owner) {}

    GameRoomScreen& screen;
    TableFrame frame{screen};
    HandState hand;
    MatchState match;
    TableOffers offers;
    HoleCardDeal deal;
    TableExit exit{screen, hand};
    TableMoves moves{screen, exit};
    LeaveQuestions questions{screen, exit, *frame.topBar};
    Seating seating{screen, hand, moves};
    HandFlow flow{screen, hand, deal};
    Showdown showdown{screen, hand, offers};
    GameReviewRecorder review{screen};
    MatchPlay matchPlay{screen, moves};
    TableWatchers watchers{flow, showdown, seating, exit, review, matchPlay};
};

// Nothing but the stage handlers is set up here. onShown() and onHidden() use _parts without a
// check, so initialize() has to have run before either is called.
GameRoomScreen::GameRoomScreen() {
    addedToStage.add({this, &GameRoomScreen::onShown});
    removedFromStage.add({this, &GameRoomScreen::onHidden});
}

// Defined here because destroying the owned Parts needs the complete type, which exists in this
// file alone.
GameRoomScreen::~GameRoomScreen() = default;

// The screen's life

void GameRoomScreen::initialize() {
    // _parts is still null while the members of Parts are being constructed. Their constructors
    // may keep the reference to the screen, but must not call accessors such as match(), which go
    // through _parts.
    _parts = std::make_unique<Parts>(*this);
    connectLayers();
    Signal<>& switchTapped = _parts->frame.topBar->switchButton->triggered;
    switchTapped.add({this, [] { AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CHANGE_TABLE); }});
    switchTapped.add({this, [this] { playNow(); }});
    model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &GameRoomScreen::roomLoginSuccHandler});
}

// The managers are reached through static calls, so they are given callbacks for what they need
// from the screen. The last line works the other way round and supplies a question that
// SeatManager answers.
void GameRoomScreen::connectLayers() {
    SeatManager::setScreenActions({
        .setStandUpButton = {this, &GameRoomScreen::setStandUpButton},
        .ownSeatMoving = &OperationManager::showDisabledCase,
        .switchRoom = {this, &GameRoomScreen::switchRoom},
        .awaitsMatchStart = [this] { return isMatch() && !match().isMatchStart; },
    });
    // selfTrueWin is bound to the claiming version, so asking also uses up the win: a second
    // question about the same hand gets false.
    ChipManager::setHandOutcome({
        .handledGameOver = [this] { return handledGameOver(); },
        .selfTrueWin = [this] { return claimSelfTrueWin(); },
    });
    supplySelfInGame(&SeatManager::selfInGame);
}

void GameRoomScreen::onShown() {
    // The loading sign is for a table whose login snapshot has not come yet.
    // roomLoginSuccHandler() sets this key, and bringControlsIn() takes the sign away and brings
    // the buttons back.
    if (!model().getData(ModelKeys::USER_LOGINED_ROOM)) {
        showLoading().enterRoom();
        _parts->frame.controls.hideOperationButton();
    }
    model().setData(ModelKeys::USER_IN_ROOM, true);
    OperationManager::addEvents();
    _parts->frame.calculatorPanel->addListener();
    invalidate();

    const auto onMove = [this](const std::optional<RoomMove>& move) {
        _parts->moves.userStandUpAndLeaveRoom(move);
    };
    // The three listeners belong to _whileShown instead of the screen, so onHidden() can drop them
    // together without touching those meant to last, such as the login watcher. Showing the screen
    // again then registers them once, not twice.
    context().addEventListener(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM, {&_whileShown, onMove});
    context().addEventListener(UIEventNames::USER_DIRECT_LEAVE_ROOM,
                               {&_whileShown, [this] { returnToHall(); }});
    context().addEventListener(CommandEventNames::USER_QUIT_TUTORIA,
                               {&_whileShown, [this] { _parts->exit.userQuitTutoriaHandler(); }});
}

void GameRoomScreen::onHidden() {
    _parts->frame.roomLoading->removeFromParent();
    _whileShown.dropCallbacks();
    OperationManager::removeEvents();
    _parts->frame.calculatorPanel->removeListener();
}

void GameRoomScreen::draw() {
    // Standing up is offered to a seated player, but in a match not until it has started. The
    // match status needs a snapshot to show, hence the second check.
    if (isInvalid(INVALIDATION_FLAG_KNOCKTOUT)) {
        setStandUpButton(SeatManager::selfInSeat() && (!isMatch() || match().isMatchStart));
        if (_loginSuccData)
            _parts->matchPlay.showMatchStatus();
    }
    _parts->frame.showAvailableControls();
    // The first board card stands for the whole board: as long as it is NO_CARD, nothing has been
    // dealt there.
    _parts->frame.gameTableSprite->setBoardDealt(publicCardArr().front() != NO_CARD);
}

// One press does one thing, from the outermost layer inwards: during loading it removes a popup,
// otherwise it closes the dealer's pop-up if there is one, and failing that it asks about leaving.
void GameRoomScreen::onBackKey() {
    // There is no table to leave while one is being entered or left.
    if (_parts->frame.roomLoading->isOnStage())
        UIControl::instance().removeTopPopup();
    else if (!_parts->frame.gameTableSprite->dealer().closePopUp())
        _parts->questions.returnButtonTriggeredHandler();
}

void GameRoomScreen::onMenuKey() {
    PluginCallbacks::menuButtonHandler();
}

// The screen can be let go before initialize() has built its parts, and then there is nothing to
// leave.
void GameRoomScreen::onLetGo() {
    if (_parts)
        _parts->exit.leaveForGood();
}

// The table

void GameRoomScreen::roomLoginSuccHandler(const Ref<LoginSuccData>& snapshot) {
    if (!snapshot)
        return;
    // The old hand, chips and seats go before the new snapshot is stored and shown, or they would
    // mix with it. The snapshot must be stored before the next steps, as bringControlsIn()
    // dereferences it and isMatch() reads its room type.
    clearLastSnapshot();
    _loginSuccData = snapshot;
    model().setData(ModelKeys::USER_LOGINED_ROOM, true);
    bringControlsIn();
    resetRoomInfo();

    // cleanUpGameRoom() undoes this with cancelBindWatchData().
    _parts->watchers.bindWatchData();
    showSnapshot(snapshot, _parts->hand);
    _parts->seating.welcome();
    _parts->offers.checkRoomRule(*snapshot);
    if (userData())
        _parts->frame.topBar->cash->userCrashHandler();
    if (userField("diamond").toInt() == DiamondManger::DIAMOND_SKIN)
        DiamondManger::diamondReportStart();
    // Leaves the stand-up button and the match status to draw(), which settles both from the
    // snapshot stored above.
    invalidate(INVALIDATION_FLAG_KNOCKTOUT);
}

// A tournament and the tutorial send new snapshots without the table having been left.
void GameRoomScreen::clearLastSnapshot() {
    refreshGameRoom();
    ChipManager::cleanUp();
    SeatManager::cleanUp();
    SeatEffects::cleanUp();
}

void GameRoomScreen::bringControlsIn() {
    AnimationManager::showContainer();
    _parts->frame.miniGames->bringIn(*_loginSuccData);
    _parts->matchPlay.bringRankingIn();
    _parts->frame.roomLoading->removeFromParent();
    _parts->frame.controls.showOperationButton();
    // In the tutorial its own status decides whether the action buttons show; outside it they do.
    const auto tutorial = model().getData(ModelKeys::USER_IN_TUTOTIA);
    OperationManager::buttonContainer()->setVisible(!tutorial || tutorial->isShowOperationBtn);
}

// Returns a copy, and a default one if no request is stored, so callers need no null check.
RequestLoginData GameRoomScreen::requestLoginData() const {
    const auto request = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    return request ? *request : RequestLoginData{};
}

// False as long as there has been no snapshot, so before login the table counts as an ordinary
// one.
bool GameRoomScreen::isMatch() const {
    return _loginSuccData && LoginSuccData::isMatch(_loginSuccData->roomType);
}

MatchState& GameRoomScreen::match() const {
    return _parts->match;
}

DisplayObject& GameRoomScreen::gameBackground() const {
    return *_parts->frame.gameBackground;
}

Sprite& GameRoomScreen::gameTableSprite() const {
    return *_parts->frame.gameTableSprite;
}

// The two buttons take turns, and at most one shows. In a match that does not offer standing up,
// neither does, since changing tables is not for matches.
void GameRoomScreen::setStandUpButton(bool isOffered) {
    const TopBar& topBar = *_parts->frame.topBar;
    topBar.standUpButton->setVisible(isOffered);
    topBar.switchButton->setVisible(!isOffered && !isMatch());
}

void GameRoomScreen::resetRoomInfo() {
    if (!_loginSuccData)
        return;
    // The table's number comes from the login request, the blinds and the rest from the snapshot.
    const int tableId = requestLoginData().tid;
    _parts->frame.gameTableSprite->showRoomInfo(*_loginSuccData, tableId, match().userRanking);
    OperationManager::setRoomInfoLabel(tableId, _loginSuccData->smallBlind);
}

// Returns the sign so that the caller can choose its message, as onShown() does with enterRoom().
LabelLoading& GameRoomScreen::showLoading() {
    addChild(_parts->frame.roomLoading);
    return *_parts->frame.roomLoading;
}

// The hand

const std::array<Card, 2>& GameRoomScreen::handCardArr() const {
    return _parts->hand.handCardArr;
}

const std::array<Card, 5>& GameRoomScreen::publicCardArr() const {
    return _parts->hand.publicCardArr;
}

qint64 GameRoomScreen::getTotalChipsInTable() const {
    return _parts->flow.getTotalChipsInTable();
}

bool GameRoomScreen::handledGameOver() const {
    return _parts->hand.handledGameOver();
}

// Getting back no more than was staked is not a win: with 500 bet, 500 won gives false and 900
// gives true. Reading it changes nothing, unlike claimSelfTrueWin().
bool GameRoomScreen::selfTrueWin() const {
    return _parts->hand.totalWinChips > _parts->hand.totalBetChips;
}

// With both sums at 0 the strict comparison in selfTrueWin() is false until new chips are counted.
void GameRoomScreen::invalidSelfTrueWin() {
    _parts->hand.totalWinChips = _parts->hand.totalBetChips = 0;
}

// The player's win is celebrated once, however many pots it is made of.
bool GameRoomScreen::claimSelfTrueWin() {
    // The answer is taken before the sums are cleared. For a win of two pots the first call
    // returns true and the second false.
    const bool hasWon = selfTrueWin();
    if (hasWon)
        invalidSelfTrueWin();
    return hasWon;
}

void GameRoomScreen::setSmallBlindUserSeatId(int seatId) {
    _parts->deal.setSmallBlindUserSeatId(seatId);
}

void GameRoomScreen::dealHandCard() {
    _parts->deal.dealHandCard();
}

// Ends the current hand on an occupied table. clearLastSnapshot() and cleanUpGameRoom() both begin
// from it and clear further, so a step added here runs for each new snapshot as well as on
// leaving.
void GameRoomScreen::refreshGameRoom() {
    _parts->hand.forgetHand();
    _parts->showdown.stop();
    _parts->deal.stop();
    context().dispatchEventWith(UIEventNames::ROOM_CLEAR_CALCULATOR);
    model().setData(ModelKeys::LOTTO_IS_CURRENT_BUY, false);
    TableFrame::refreshLayers();
    _parts->hand.gameRefresh = true;
    invalidate(Invalid::Data);
}

// Leaving

void GameRoomScreen::cleanUpGameRoom() {
    // The watchers go first, so that the changes made below, some of them to the model, do not
    // come back to parts that are being cleared.
    _parts->watchers.cancelBindWatchData();
    _parts->seating.stop();
    refreshGameRoom();
    TableFrame::cleanUpLayers();
    SoundManager::cleanUp();

    const TableFrame& frame = _parts->frame;
    frame.controls.hideOperationButton();
    frame.gameTableSprite->hideRoomInfo();
    frame.topBar->cash->stopCountdown();
    frame.chatBar->removeChildFromStage();
    frame.calculatorPanel->removeFromParent();
    frame.miniGames->cleanUp();
    _parts->matchPlay.cleanUp();
    // Reset after MatchPlay has cleaned up, since it can reach this state through the screen. The
    // object is overwritten in place, so references handed out by match() stay valid.
    _parts->match = {};
    model().setData(ModelKeys::PRIVATE_ROOM_OWNER, 0);
}

void GameRoomScreen::returnToHall() {
    _parts->exit.confirmReturn();
}

void GameRoomScreen::playAgain() {
    _parts->matchPlay.playAgain();
}

void GameRoomScreen::playNow(std::optional<RequestLoginData::Origin> enterFrom) {
    _parts->moves.playNow(enterFrom);
}

// SeatManager holds this as well, through the actions set in connectLayers(), so a table switch
// can begin at a seat and still end in TableExit.
void GameRoomScreen::switchRoom(const Callback<>& enterRoom) {
    _parts->exit.switchRoom(enterRoom);
}

void GameRoomScreen::leaveRoomTimeout() {
    _parts->exit.leaveRoomTimeout();
}

} // namespace cardora
