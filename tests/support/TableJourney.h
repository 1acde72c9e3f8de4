#pragma once

#include "devserver/room/Table.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/table/GameRoomScreen.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "tests/support/Journey.h"

#include <functional>

namespace cardora {

/// A journey that begins at a staged table. The first call that leads to a table also starts the game and
/// logs the guest in.
class TableJourney : public Journey {
public:
    using Move = devserver::Move;
    using Staging = devserver::Stage;

    explicit TableJourney(devserver::Settings settings = {});

    /// "Play now": returns once the player has been seated, at the first free seat, with half the largest
    /// buy-in.
    devserver::Table& sitAt(const Staging& staging = {});
    /// Returns once the table is shown, with the player standing.
    devserver::Table& watch(const Staging& staging = {});
    /// Sets the table up that the next quick seat leads to.
    void stageTable(const Staging& staging) { _table = &server.stage(staging); }
    /// Ends on the main page. Does nothing for a player who is logged in.
    void enterLobby();
    void waitForTable();
    /// Drops the table's link and, once the game says that it is lost, taps its retry.
    void loseTheTableLinkAndRetry();
    /// From the main page, applies for the sit-and-go's intermediate tier and returns once its table is
    /// shown.
    void enterSitAndGo();
    /// From a sit-and-go's result, on its podium or in its dialog, plays again at the same server and returns
    /// once the next table is shown.
    void playTheSitAndGoAgain();

    [[nodiscard]] GameRoomScreen& screen() const;
    /// The table that was staged last.
    [[nodiscard]] devserver::Table& table() const { return *_table; }
    [[nodiscard]] UserSeat& seat(int seatId) const { return *SeatManager::getUserSeat(seatId); }
    [[nodiscard]] qint64 chipsAt(int seatId) const { return seat(seatId).seatData()->seatChips; }

    /// Whether the client has heard that the player is to act.
    [[nodiscard]] bool isOwnTurn() const { return _isOwnTurn; }
    void waitForOwnTurn();
    /// Waits for the player's turn and makes that move on the action bar, or the nearest one that it offers.
    void act(Move move);
    /// Checks and calls until the hand is over.
    void callDown();
    /// Whether the last hand that began has ended.
    [[nodiscard]] bool isHandOver() const { return _isHandOver; }
    void waitForGameOver();

    /// The table that the player sits at in the stand-in, which for a match is not the one staged.
    /// Throws when the player sits at no table.
    [[nodiscard]] devserver::Table& ownTable();
    /// Folds until the player's table is between two hands, where the seats are tidied before the next.
    void foldUntilBetweenHands();
    /// The seats chosen at the player's table lose their chips, and are out at the next tidying.
    void loseAllChips(const std::function<bool(const devserver::Seat&)>& chosen);
    /// All but `kept` of the bots at the player's table that still hold chips lose them.
    void bustBots(int kept);

    /// Waits until the button that shows this has been up long enough to take a tap.
    void waitForTheTapGuard(const Query& control);

    /// Waits for the dialog with the text of that id, and taps one of its buttons.
    void answer(const QString& messageId, const QString& buttonId = "COMMON.CONFIRM");
    /// Takes the quick settings' way back to the hall.
    void askToLeave();

private:
    void followHands();
    /// Fails when something else would take the tap.
    void tapControl(const Ref<OperationButton>& button);
    void raiseBy(qint64 chips);
    void enter(const Staging& staging, bool playNow);

    devserver::Table* _table = nullptr;
    bool _isOwnTurn = false;
    bool _isHandOver = false;
};

} // namespace cardora
