#pragma once

#include "domain/ScreenNames.h"
#include "tests/support/TableJourney.h"
#include "ui/tabs/HallTabBar.h"

namespace cardora {

/// A journey through the cash-game hall.
class HallJourney : public TableJourney {
public:
    static constexpr auto TABLE_INFO = "table/tableInfo";
    static constexpr auto PRIMARY = "NEW_HALL.PRIMARIY_FIELD";
    static constexpr auto INTERMEDIATE = "NEW_HALL.MID_FIELD";
    static constexpr auto SENIOR = "NEW_HALL.SENIOR_FIELD";

    /// Long enough for the tiles to fly or fade in.
    static constexpr Duration SETTLE = 1500ms;

    /// Logs in if need be, and takes the main page's button.
    void openHall() {
        enterLobby();
        advance(SETTLE);
        tap(picture("main_normalgame_btn_icon"));
        waitForHall();
    }

    void waitForHall() {
        waitForScreen(ScreenNames::NORMAL_HALL);
        advance(SETTLE);
    }

    void leaveHall() {
        tap(picture("backBtn"));
        waitForScreen(ScreenNames::MAIN_PAGE);
    }

    void leaveTable() {
        askToLeave();
        answer("ROOM.LEAVE_TABLE_CONFIRM2");
        waitForHall();
    }

    void openTab(const QString& labelId) {
        tap(textOf(labelId));
        advance(SETTLE);
    }

    [[nodiscard]] int selectedTab() const { return find<HallTabBar>()->tabSelectedIndex(); }
    [[nodiscard]] int fetches() { return server.journal().count(TABLE_INFO); }

    /// Waits for the game room, and gives the table that the server let the player in at.
    devserver::Table& enteredTable() {
        waitForScreen(ScreenNames::GAME_ROOM);
        waitForTable();
        return *server.world().table(
            server.journal().last(devserver::Link::Room, devserver::RoomRequest::LOGIN).i32());
    }

    /// The stand-in's table of normal speed with that small blind and so many seats.
    [[nodiscard]] devserver::Table& tableAt(devserver::Chips smallBlind, int seats) {
        return **std::ranges::find_if(server.world().tables(), [&](const auto& table) {
            return table->rules.smallBlind == smallBlind && table->rules.seats == seats;
        });
    }

    /// Makes the first players of a table the player's friends.
    void befriendAt(devserver::Table& table, int friends) {
        for (int index = 0; index < friends; ++index)
            server.player().friends.insert(table.seats().at(index)->account->uid);
    }
};

} // namespace cardora
