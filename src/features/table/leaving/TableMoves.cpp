/*
 * Moves the player to another table in one of two ways. A move for now goes to
 * TableExit::switchRoom with a callback that enters the next table once this one is left. A move
 * that must wait is noted in `_waiting`, next to a request to be stood up, and runWaitingMove
 * later takes the whole note and carries out one entry.
 */
#include "features/table/leaving/TableMoves.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/RoomMove.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/leaving/TableExit.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "protocol/CommonFunction.h"

namespace cardora {

namespace {

constexpr int PRIMARY_FIELD = 2;
constexpr int BIG_FIELD = 4;

void standUpAfterHand() {
    context().dispatchEventWith(CommandEventNames::REQUEST_NEXT_STAND_UP);
}

void leaveForHall() {
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
    context().dispatchEventWith(CommandEventNames::LEAVE_GAME_ROOM);
}

} // namespace

TableMoves::TableMoves(GameRoomScreen& screen, TableExit& exit) : _screen(screen), _exit(exit) {
    // What waits belongs to this table, so a departure by whatever way drops it, and it can't pull
    // the player away from the next one.
    exit.departing.add({this, [this] { _waiting = {}; }});
    screen.addEventListener(UIEventNames::ACCEPT_FRIENDS_INVITE, {this, &TableMoves::acceptFriendsInvite});
    CommonFunction::setTablePlayNow({this, &TableMoves::playNow});
}

void TableMoves::playNow(std::optional<Origin> enterFrom) {
    // The callback runs after this call has returned, so it holds its own copy of the origin.
    _exit.switchRoom({this, [this, enterFrom] { playNowEnterRoom(enterFrom, std::nullopt); }});
}

// Fields 2, 3 and 4 start a move. Any other number changes nothing, such as the 0 that
// userStandUpAndLeaveRoom passes for a move without a field.
void TableMoves::playNowInField(int field) {
    if (field >= PRIMARY_FIELD && field <= BIG_FIELD)
        _exit.switchRoom({this, [this, field] { playNowEnterRoom(std::nullopt, field); }});
}

void TableMoves::playNowEnterRoom(std::optional<Origin> enterFrom, std::optional<int> field) const {
    const bool isAtTable = model().getData(ModelKeys::USER_IN_ROOM);
    // At a table the origin of the present login is carried over, elsewhere the common one is
    // used. An origin given by the caller wins over both.
    const Origin usual = isAtTable ? _screen.requestLoginData().enterFrom : CommonFunction::getEnterFrom();
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, 1);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.playNow = true, .enterFrom = enterFrom.value_or(usual), .field = field});
}

void TableMoves::moveTo(const RoomInfo& table) {
    // enetrRoom is handed over without arguments, so the target has to be in the shared
    // enterRoomData before the switch begins.
    CommonFunction::enterRoomData() = {.enterFrom = _screen.requestLoginData().enterFrom, .roomInfo = table};
    _exit.switchRoom(&CommonFunction::enetrRoom);
}

void TableMoves::userStandUpAndLeaveRoom(const std::optional<RoomMove>& move) {
    if (!move)
        return leaveAfterHand();
    switch (move->type) {
    case RoomMove::ROOM_TO_ROOM_PLAY_NOW: return playNow();
    case RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW: return leaveAfterHand();
    case RoomMove::ROOM_TO_ROOM_PLAY_NOW_BIG_FIELD: return playNowInField(move->field.value_or(0));
    case RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW_BIG_FIELD: return leaveAfterHand(move->field.value_or(0));
    case RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NOW:
        if (move->roomInfo)
            moveTo(*move->roomInfo);
        return;
    case RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND:
        // Without a table to go to, the player isn't stood up either.
        if (move->roomInfo) {
            _waiting.friendsTable = move->roomInfo;
            standUpAfterHand();
        }
        return;
    }
}

void TableMoves::leaveAfterHand(std::optional<int> field) {
    _waiting.isLeaving = true;
    // Empty means the hall. As `isLeaving` is set in both cases, runWaitingMove has to look at the
    // field first.
    _waiting.field = field;
    standUpAfterHand();
}

void TableMoves::acceptFriendsInvite(const RoomInfo& table) {
    if (!SeatManager::selfInGame()) {
        moveTo(table);
        return;
    }
    // A later invitation replaces an earlier one, but leaves other kinds of waiting moves as they
    // are.
    _waiting.invitation = table;
    standUpAfterHand();
}

// Without a hand to finish, the player goes at once, as to a friend's invitation.
void TableMoves::enterMatchRoomOnNextHand(const RoomInfo& table) {
    if (!SeatManager::selfInGame()) {
        moveTo(table);
        return;
    }
    _waiting.match = table;
    standUpAfterHand();
}

// The player can go only one way; these are in the order of their weight.
void TableMoves::runWaitingMove() {
    // The note is emptied before a move starts, so nothing runs twice, and the losing entries are
    // dropped too. With field 3 and a match both waiting, the player goes to field 3 and the match
    // is forgotten.
    const Waiting waiting = std::exchange(_waiting, {});
    if (waiting.friendsTable)
        moveTo(*waiting.friendsTable);
    else if (waiting.field)
        playNowInField(*waiting.field);
    else if (waiting.isLeaving)
        leaveForHall();
    else if (waiting.match)
        moveTo(*waiting.match);
    else if (waiting.invitation)
        moveTo(*waiting.invitation);
}

} // namespace cardora
