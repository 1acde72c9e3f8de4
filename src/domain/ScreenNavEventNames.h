/*
 * Names the ways from one screen to another as events without arguments, each name reading as
 * source, 2 for "to", and destination. The four halls lead only to the main page or the game room,
 * so going from one hall to another takes two events.
 */
#pragma once

#include "platform/core/Event.h"

/// The screen on show leads to another by dispatching one of these on itself. On the bus they switch nothing.
namespace cardora::ScreenNavEventNames {

inline constexpr Event<> LOGIN_PAGE_2_MAIN_PAGE{"loginPage2MainPage"};
inline constexpr Event<> LOGIN_PAGE_2_GAME_ROOM{"loginPage2GameRoom"};
inline constexpr Event<> MAIN_PAGE_2_NORMAL_HALL{"mainPage2NormalHall"};
inline constexpr Event<> MAIN_PAGE_2_KNOCKOUT_HALL{"mainPage2KnockoutHall"};
inline constexpr Event<> MAIN_PAGE_2_MATCH_HALL{"mainPage2MatchHall"};
inline constexpr Event<> MAIN_PAGE_2_GAME_ROOM{"mainPage2GameRoom"};
inline constexpr Event<> MAIN_PAGE_2_LOGIN_PAGE{"mainPage2LoginPage"};
inline constexpr Event<> MAIN_PAGE_2_MTT_HALL{"mainPage2MTTHall"};
inline constexpr Event<> NORMAL_HALL_2_MAIN_PAGE{"normalHall2MainPage"};
inline constexpr Event<> NORMAL_HALL_2_GAME_ROOM{"normalHall2GameRoom"};
inline constexpr Event<> MATCH_HALL_2_MAIN_PAGE{"matchHall2MainPage"};
inline constexpr Event<> MATCH_HALL_2_GAME_ROOM{"matchHall2GameRoom"};
inline constexpr Event<> GAME_ROOM_2_NORMAL_HALL{"gameRoom2NormalHall"};
inline constexpr Event<> GAME_ROOM_2_MATCH_HALL{"gameRoom2MatchHall"};
inline constexpr Event<> GAME_ROOM_2_MAIN_PAGE{"gameRoom2MainPage"};
inline constexpr Event<> GAME_ROOM_2_LOGIN_PAGE{"gameRoom2LoginPage"};
// The texts do not always follow the ids in ScreenNames: these two have knockOutHall where the id
// is knockoutHall, and the next two have mttHall for MTTHall. Use the constants; a text built from
// two ids may match no event.
inline constexpr Event<> KNOCKOUT_HALL_2_MAIN_PAGE{"knockOutHall2MainPage"};
inline constexpr Event<> KNOCKOUT_HALL_2_GAME_ROOM{"knockOutHall2GameRoom"};
inline constexpr Event<> MTT_HALL_2_MAIN_PAGE{"mttHall2MainPage"};
inline constexpr Event<> MTT_HALL_2_GAME_ROOM{"mttHall2GameRoom"};
inline constexpr Event<> GAME_ROOM_2_MTT_PAGE{"gameRoom2MttPage"};
inline constexpr Event<> GAME_ROOM_2_SNG_PAGE{"gameRoom2SngPage"};

} // namespace cardora::ScreenNavEventNames
