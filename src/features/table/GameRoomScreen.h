#pragma once

#include "domain/Card.h"
#include "domain/room/RequestLoginData.h"
#include "features/tabletop/TableScreen.h"

#include <array>
#include <memory>

namespace cardora {

class LabelLoading;
struct LoginSuccData;
struct MatchState;

/// The poker table's screen. The server deals and decides; this shows what it reports and passes the player's
/// wishes on. Its jobs are done by those in `frame/`, `flow/` and `leaving/`, which exist once it has been
/// shown.
class GameRoomScreen : public TableScreen {
public:
    /// Asks for the stand-up and switch buttons to be brought up to date.
    static constexpr Invalid INVALIDATION_FLAG_KNOCKTOUT = Invalid::State;

    GameRoomScreen();
    ~GameRoomScreen() override;

    // The table.

    /// Null before the first table.
    [[nodiscard]] const Ref<LoginSuccData>& loginSuccData() const { return _loginSuccData; }
    /// What the table was asked for with.
    [[nodiscard]] RequestLoginData requestLoginData() const;
    [[nodiscard]] bool isMatch() const;
    [[nodiscard]] MatchState& match() const;

    [[nodiscard]] DisplayObject& gameBackground() const override;
    [[nodiscard]] Sprite& gameTableSprite() const;
    /// Whether the top bar offers to stand up, or else to switch tables.
    void setStandUpButton(bool isOffered);
    void resetRoomInfo();
    /// Lays the loading overlay over everything, and hands it out to be told what to say.
    LabelLoading& showLoading();

    // The hand.

    [[nodiscard]] const std::array<Card, 2>& handCardArr() const;
    [[nodiscard]] const std::array<Card, 5>& publicCardArr() const override;
    [[nodiscard]] qint64 getTotalChipsInTable() const;
    /// False once a new hand has begun: what is left of the last one's end must then stop.
    [[nodiscard]] bool handledGameOver() const;
    /// Whether the player has won more in this hand than he has put in; false again after
    /// `invalidSelfTrueWin`.
    [[nodiscard]] bool selfTrueWin() const;
    void invalidSelfTrueWin();

    /// The deal begins at this seat.
    void setSmallBlindUserSeatId(int seatId);
    void dealHandCard();
    /// Clears the table for the next hand.
    void refreshGameRoom();

    // Leaving.

    /// Empties the table and stops following the server.
    void cleanUpGameRoom();
    void returnToHall() override;
    void playAgain() override;
    void playNow(std::optional<RequestLoginData::Origin> enterFrom = {});
    /// Leaves this table, then calls back to enter the next.
    void switchRoom(const Callback<>& enterRoom);
    void leaveRoomTimeout();

    void onBackKey() override;
    void onMenuKey() override;
    /// The seats, chips, board and bar are the run's, and the next login's table finds them empty.
    void onLetGo() override;

protected:
    void initialize() override;
    void draw() override;

private:
    struct Parts;

    void connectLayers();
    void onShown();
    void onHidden();
    void roomLoginSuccHandler(const Ref<LoginSuccData>& snapshot);
    void clearLastSnapshot();
    void bringControlsIn();
    [[nodiscard]] bool claimSelfTrueWin();

    std::unique_ptr<Parts> _parts;
    Ref<LoginSuccData> _loginSuccData;
    /// The bus listeners that last only while the screen is on the stage.
    Owner _whileShown;
};

} // namespace cardora
