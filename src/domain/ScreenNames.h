#pragma once

#include <QString>

/// The ids by which the navigator knows the screens.
namespace cardora::ScreenNames {

inline constexpr QLatin1StringView LOGIN_PAGE{"loginPage"};
inline constexpr QLatin1StringView MAIN_PAGE{"mainPage"};
inline constexpr QLatin1StringView NORMAL_HALL{"normalHall"};
inline constexpr QLatin1StringView MATCH_HALL{"matchHall"};
inline constexpr QLatin1StringView GAME_ROOM{"gameRoom"};
inline constexpr QLatin1StringView KNOCKOUT_HALL{"knockoutHall"};
inline constexpr QLatin1StringView MTTHall{"MTTHall"};

} // namespace cardora::ScreenNames
