/*
 * Takes the player off the table, whether by choice, by the server, by a switch of tables or at
 * the tutorial's end. Most ways clean the screen up and wait for the room's socket to close, and
 * either that close or the end of the patience leads on. Both paths meet in
 * dispatchLeaveRoomScreen, which publishes the visit and raises the transition. _onClosed and
 * _patience describe one wait and are cleared together, so that only one of the two ends it.
 */
#include "features/table/leaving/TableExit.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/ChatLine.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/UserPlayGameData.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/HandState.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/widgets/ScreenNavigator.h"
#include "protocol/CommonFunction.h"
#include "ui/loading/LabelLoading.h"

namespace cardora {

namespace {

constexpr auto SERVER_PATIENCE = 5s;
constexpr auto SINGLE_GAME_PATIENCE = 1s;
constexpr auto LANDING_DELAY = 250ms;

// Once USER_IN_ROOM is off, confirmReturn does nothing, so a late answer to a question cannot
// start a second departure.
void clearRoomFlags() {
    model().setData(ModelKeys::USER_IN_ROOM, false);
    model().setData(ModelKeys::USER_LOGINED_ROOM, false);
}

// A new, empty chat list takes the old one's place; the old list itself is not emptied.
void forgetSeatAndChat() {
    model().setData(ModelKeys::USER_SELF_SEAT_ID, Seats::NONE);
    model().setData(ModelKeys::ROOM_CHAT_HISTORY, make<std::vector<ChatLine>>());
}

// The match hall stands for two pages, so the table's type decides: a knockout leads to the SNG
// page, anything else to the MTT page. An origin that is not listed gives no event, and
// raiseTransition then does nothing.
std::optional<Event<>> wayBack(RequestLoginData::Origin enterFrom, bool wasKnockout) {
    using namespace ScreenNavEventNames;
    switch (enterFrom) {
    case RequestLoginData::MAIN_PAGE: return GAME_ROOM_2_MAIN_PAGE;
    case RequestLoginData::NORMAL_HALL: return GAME_ROOM_2_NORMAL_HALL;
    case RequestLoginData::MATCH_HALL: return wasKnockout ? GAME_ROOM_2_SNG_PAGE : GAME_ROOM_2_MTT_PAGE;
    case RequestLoginData::LOGIN_PAGE: return GAME_ROOM_2_LOGIN_PAGE;
    case RequestLoginData::SNG_HALL: return GAME_ROOM_2_SNG_PAGE;
    case RequestLoginData::MTT_HALL: return GAME_ROOM_2_MTT_PAGE;
    }
    return std::nullopt;
}

// The status object is changed in place, so whoever shares it sees the end as well, and is then
// set again under its key. Without a status there is nothing to end.
void endTutorial() {
    const auto status = model().getData(ModelKeys::USER_IN_TUTOTIA);
    if (!status)
        return;
    *status = TutoriaUIStatusData::ended();
    model().setData(ModelKeys::USER_IN_TUTOTIA, status);
}

} // namespace

TableExit::TableExit(GameRoomScreen& screen, HandState& hand) : _screen(screen), _hand(hand) {
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, &TableExit::passiveLeaveRoom});
    context().addEventListener(UIEventNames::ROOM_SOCKET_CLOSE, {this, &TableExit::roomSocketCloseHandler});
}

// The ways off the table

void TableExit::confirmReturn() {
    if (!model().getData(ModelKeys::USER_IN_ROOM))
        return;
    tearDownToLeave();
    // The wait is set up before the command goes out, so that a socket closing at once already
    // finds its callback.
    waitForClose(SERVER_PATIENCE, {this, &TableExit::landSoon});
    context().dispatchEventWith(CommandEventNames::LEAVE_GAME_ROOM);
}

// No callback is given for the close, so the landing is left to leaveRoomTimeout after one second.
void TableExit::singleGameConfirmReturn() {
    tearDownToLeave();
    waitForClose(SINGLE_GAME_PATIENCE, nullptr);
    context().dispatchEventWith(CommandEventNames::SINGLE_GAME_LEAVE_ROOM);
}

// Waits as confirmReturn does but sends no command to leave, since the departure did not come from
// the player.
void TableExit::userKickOutRoom() {
    tearDownToLeave();
    waitForClose(SERVER_PATIENCE, {this, &TableExit::landSoon});
}

// Away from the table there is nothing to leave, so the new room is entered at once. At the table
// enterRoom takes the place of the landing and runs when the old socket closes. If the patience
// runs out first, leaveRoomTimeout lands the player and enterRoom is not called.
void TableExit::switchRoom(const Callback<>& enterRoom) {
    if (CommonFunction::activeScreenId() != ScreenNames::GAME_ROOM) {
        enterRoom();
        return;
    }
    departing.emit();
    // Comes back to passiveLeaveRoom with true, which cleans up and shows the loading for entering
    // but starts no landing.
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, true);
    waitForClose(SERVER_PATIENCE, enterRoom);
    context().dispatchEventWith(CommandEventNames::LEAVE_GAME_ROOM);
}

void TableExit::passiveLeaveRoom(bool isLoginToFollow) {
    _screen.cleanUpGameRoom();
    // Cleared here as well as in landSoon, because landSoon is skipped when a login follows.
    model().setData(ModelKeys::USER_LOGINED_ROOM, false);
    // Without a logged-in user no loading is shown, whichever way it goes.
    if (userData() && isLoginToFollow)
        _screen.showLoading().enterRoom();
    else if (userData())
        _screen.showLoading().leaveRoom();
    if (!isLoginToFollow)
        landSoon();

    TreasureBox::clearTimer();
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_HIDE);
    context().dispatchEventWith(UIEventNames::HIDE_ACT_NEWEST);
}

void TableExit::userQuitTutoriaHandler() {
    // Ended before the cleanup, so that whatever runs there finds the tutorial over.
    endTutorial();
    tearDownToLeave();
    context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA_AND_CLEAN_ROOM);
    // No close is waited for: the timeout's own path is taken at once, which closes the socket and
    // lands.
    leaveRoomTimeout();
}

// The login module leads to its own screen.
void TableExit::leaveForGood() {
    // Marks the visit as told, so that a landing that still followed would publish no result for
    // it.
    _hand.isVisitTold = true;
    departing.emit();
    _screen.cleanUpGameRoom();
}

void TableExit::tearDownToLeave() {
    _screen.cleanUpGameRoom();
    _screen.showLoading().leaveRoom();
}

// Waiting for the server

void TableExit::waitForClose(Duration patience, const Callback<>& onClosed) {
    stopWaiting();
    _onClosed = forThisLogin(onClosed);
    _patience = setTimeout(patience, {this, &TableExit::leaveRoomTimeout});
}

void TableExit::stopWaiting() {
    _onClosed = nullptr;
    _patience.cancel();
}

void TableExit::roomSocketCloseHandler() {
    // The callback is copied and the wait cleared before it runs, so it may start a wait of its
    // own without losing it. A close that nobody waits for is ignored.
    if (const Callback<> next = _onClosed) {
        stopWaiting();
        next();
    }
}

void TableExit::leaveRoomTimeout() {
    // Must come before the command: the close that it brings about then finds no callback and
    // cannot start a second way out.
    stopWaiting();
    context().dispatchEventWith(CommandEventNames::CLOSE_ROOM_SOCKET);
    clearRoomFlags();
    dispatchLeaveRoomScreen();
}

// Landing

void TableExit::landSoon() {
    clearRoomFlags();
    decodeTheWayBack();
    _landing.cancel();
    _landing = setTimeout(LANDING_DELAY, {this, &TableExit::dispatchLeaveRoomScreen});
}

// The main page's large pictures are decoded beside the main thread while the loading still stands.
void TableExit::decodeTheWayBack() const {
    if (_screen.requestLoginData().enterFrom == RequestLoginData::MAIN_PAGE)
        FrameworkGlobal::screenNavigator()->decodeAhead(ScreenNames::MAIN_PAGE);
}

void TableExit::dispatchLeaveRoomScreen() {
    // Reached from the landing delay and from the timeout alike, so both are called off here,
    // whichever came first.
    stopWaiting();
    _landing.cancel();
    departing.emit();
    forgetSeatAndChat();
    // Published before the transition is raised, so that the next screen can find it.
    publishVisit();
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_HIDE);
    AnimationManager::hideTableLight();
    raiseTransition();
}

void TableExit::publishVisit() {
    const auto table = _screen.loginSuccData();
    const auto user = userData();
    // The exchange gives the old mark and sets the new one, so the first call sees a new visit and
    // later ones do not. It runs before the other checks, so a visit that fails them counts as
    // told too.
    const bool isNewVisit = !std::exchange(_hand.isVisitTold, true);
    if (!table || !user || !isNewVisit || table->roomType != LoginSuccData::ROOM_TYPE_NORMAL) {
        // Clearing keeps an earlier visit's result from being taken for this one.
        model().clearData(ModelKeys::ROOM_USER_PLAY_GAME_DATA);
        return;
    }
    // A player who arrives with 1000, buys 500 and loses 200 in the hands has 1000 before, 1300
    // now and a change of -200, not +300.
    const UserPlayGameData visit{
        .userPlayGameCounts = _hand.userPlayGameCounts,
        .userPlayGameWinCounts = _hand.userPlayGameWinCounts,
        .userBeforeOwnMoney = table->userChips,
        // The chips that the player holds as the visit ends. Those bought, given or banked meanwhile are no
        // winnings, so the visit's result is what the hands moved, apart.
        .userCurrentOwnMoney = user->money(),
        .userOwnMoneyChange = _hand.userPlayGameMoneyChange,
    };
    model().setData(ModelKeys::ROOM_USER_PLAY_GAME_DATA, make<UserPlayGameData>(visit));
}

void TableExit::raiseTransition() const {
    const auto table = _screen.loginSuccData();
    const auto enterFrom = _screen.requestLoginData().enterFrom;
    // Without login data the table does not count as a knockout, so the match hall then leads to
    // the MTT page.
    const auto transition = wayBack(enterFrom, table && table->roomType == LoginSuccData::ROOM_TYPE_KNOCKOUT);
    if (!transition)
        return;
    _screen.dispatchEventWith(*transition);
    // These two screens greet the returning player.
    if (enterFrom == RequestLoginData::MAIN_PAGE || enterFrom == RequestLoginData::NORMAL_HALL)
        context().dispatchEventWith(*transition);
}

} // namespace cardora
