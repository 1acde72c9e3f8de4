#pragma once

#include "domain/room/EnterRoomData.h"
#include "platform/core/Callback.h"

namespace cardora {

/// The ways to another screen, and to a table.
namespace CommonFunction {

using Origin = RequestLoginData::Origin;

/// Empty until the first screen is shown.
[[nodiscard]] QString activeScreenId();

/// Raises the transition from the screen that is active now, at once or some frames later.
void gotoScreen(const QString& screenId, int delayFrames = 0);

/// Seats the player at a table of the server's choice. Without an origin, that is the active screen's.
void playNow(std::optional<Origin> enterFrom = {});

/// The table's screen says here how it plays now: it has to leave its table first.
void setTablePlayNow(const Callback<std::optional<Origin>>& playNow);

/// The table that `enetrRoom` enters; the table's screen fills it before each switch.
[[nodiscard]] EnterRoomData& enterRoomData();
void enetrRoom();

/// Enters a table from the main page or the cash-game hall. On any other screen it does nothing.
void enterFromLobby(const RoomInfo& table);

[[nodiscard]] Origin getEnterFrom(const QString& screenId = activeScreenId());

} // namespace CommonFunction

} // namespace cardora
