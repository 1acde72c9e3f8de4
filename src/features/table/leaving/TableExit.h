#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Timeout.h"

namespace cardora {

class GameRoomScreen;
struct HandState;

/// Takes the player off the table. It tears the table down, waits a while for the server to close the link,
/// and then lands on the screen that the player came from, or goes on to another table.
class TableExit : public Owner {
public:
    TableExit(GameRoomScreen& screen, HandState& hand);

    /// The player is leaving this table for good, or for another one.
    Signal<> departing;

    void confirmReturn();
    void singleGameConfirmReturn();
    void userKickOutRoom();
    /// `enterRoom` runs once this table is left. A later switch replaces it.
    void switchRoom(const Callback<>& enterRoom);
    /// Stops waiting for the server: closes the link and lands.
    void leaveRoomTimeout();
    void userQuitTutoriaHandler();
    /// The screen goes with its login: the table is emptied, and nothing lands.
    void leaveForGood();

private:
    void passiveLeaveRoom(bool isLoginToFollow);
    void tearDownToLeave();
    void waitForClose(Duration patience, const Callback<>& onClosed);
    void stopWaiting();
    void roomSocketCloseHandler();
    void landSoon();
    void decodeTheWayBack() const;
    void dispatchLeaveRoomScreen();
    void publishVisit();
    void raiseTransition() const;

    GameRoomScreen& _screen;
    HandState& _hand;
    /// Empty unless the link's close is waited for; it ends with the login that waits.
    Callback<> _onClosed;
    Timeout _patience;
    Timeout _landing;
};

} // namespace cardora
