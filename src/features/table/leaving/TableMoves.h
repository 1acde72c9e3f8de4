#pragma once

#include "domain/room/RequestLoginData.h"
#include "domain/room/RoomInfo.h"
#include "platform/core/Owner.h"

#include <optional>

namespace cardora {

class GameRoomScreen;
class TableExit;
struct RoomMove;

/// Moves the player from this table to another. A move that must not cut the running hand short waits until
/// the server has stood the player up.
class TableMoves : public Owner {
public:
    using Origin = RequestLoginData::Origin;

    TableMoves(GameRoomScreen& screen, TableExit& exit);

    /// To a table of the server's choice.
    void playNow(std::optional<Origin> enterFrom = {});
    /// Without a move, the player leaves after the hand.
    void userStandUpAndLeaveRoom(const std::optional<RoomMove>& move);
    void acceptFriendsInvite(const RoomInfo& table);
    void enterMatchRoomOnNextHand(const RoomInfo& table);
    /// Drops a tournament move that waits for the hand to end.
    void forgetMatchMove() { _waiting.match.reset(); }
    /// The tournament table that the player moves to once the hand ends, if any.
    [[nodiscard]] const std::optional<RoomInfo>& waitingMatch() const { return _waiting.match; }

    /// For the player's own stand-up.
    void runWaitingMove();

private:
    struct Waiting {
        std::optional<RoomInfo> invitation;
        std::optional<RoomInfo> match;
        bool isLeaving = false;
        /// Set when the player leaves for a table of that stake group, and not for the hall.
        std::optional<int> field;
        std::optional<RoomInfo> friendsTable;
    };

    void leaveAfterHand(std::optional<int> field = {});
    void playNowInField(int field);
    void playNowEnterRoom(std::optional<Origin> enterFrom, std::optional<int> field) const;
    void moveTo(const RoomInfo& table);

    GameRoomScreen& _screen;
    TableExit& _exit;
    Waiting _waiting;
};

} // namespace cardora
