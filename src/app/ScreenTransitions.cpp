/*
 * Holds every move between screens in one constant table and picks out the moves that leave a
 * given screen. Registration asks once for each screen and hands the answer to the navigator along
 * with the screen. A new way between two screens is therefore a new row here, and the navigator's
 * registration stays as it is.
 */
#include "app/ScreenTransitions.h"

#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"

namespace cardora {

namespace {

using namespace ScreenNames;
using namespace ScreenNavEventNames;

struct Route {
    QLatin1StringView from;
    Event<> event;
    QLatin1StringView to;
};

constexpr Route ROUTES[] = {
    {LOGIN_PAGE, LOGIN_PAGE_2_MAIN_PAGE, MAIN_PAGE},
    {LOGIN_PAGE, LOGIN_PAGE_2_GAME_ROOM, GAME_ROOM},
    {MAIN_PAGE, MAIN_PAGE_2_NORMAL_HALL, NORMAL_HALL},
    {MAIN_PAGE, MAIN_PAGE_2_KNOCKOUT_HALL, KNOCKOUT_HALL},
    {MAIN_PAGE, MAIN_PAGE_2_GAME_ROOM, GAME_ROOM},
    {MAIN_PAGE, MAIN_PAGE_2_LOGIN_PAGE, LOGIN_PAGE},
    {MAIN_PAGE, MAIN_PAGE_2_MTT_HALL, MTTHall},
    {NORMAL_HALL, NORMAL_HALL_2_MAIN_PAGE, MAIN_PAGE},
    {NORMAL_HALL, NORMAL_HALL_2_GAME_ROOM, GAME_ROOM},
    {GAME_ROOM, GAME_ROOM_2_NORMAL_HALL, NORMAL_HALL},
    {GAME_ROOM, GAME_ROOM_2_MAIN_PAGE, MAIN_PAGE},
    {GAME_ROOM, GAME_ROOM_2_LOGIN_PAGE, LOGIN_PAGE},
    {GAME_ROOM, GAME_ROOM_2_MTT_PAGE, MTTHall},
    {GAME_ROOM, GAME_ROOM_2_SNG_PAGE, KNOCKOUT_HALL},
    {KNOCKOUT_HALL, KNOCKOUT_HALL_2_MAIN_PAGE, MAIN_PAGE},
    {KNOCKOUT_HALL, KNOCKOUT_HALL_2_GAME_ROOM, GAME_ROOM},
    {MTTHall, MTT_HALL_2_MAIN_PAGE, MAIN_PAGE},
    {MTTHall, MTT_HALL_2_GAME_ROOM, GAME_ROOM},
};

} // namespace

// The rows found keep the table's order: for NORMAL_HALL the result leads to MAIN_PAGE, then to
// GAME_ROOM. An id that no row starts from gives an empty list.
std::vector<ScreenNavigator::Transition> transitionsFrom(const QString& screenId) {
    std::vector<ScreenNavigator::Transition> transitions;
    for (const Route& route : ROUTES) {
        if (route.from == screenId)
            transitions.push_back({route.event, route.to});
    }
    return transitions;
}

} // namespace cardora
