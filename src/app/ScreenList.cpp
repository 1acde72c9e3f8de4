#include "app/Registrations.h"
#include "app/ScreenTransitions.h"
#include "domain/ScreenNames.h"
#include "features/hall/NewNormalHallScreen.h"
#include "features/lobby/MainPageScreen.h"
#include "features/login/screen/NewLoginPageScreen.h"
#include "features/table/GameRoomScreen.h"
#include "features/tournaments/mtt/MTTHallScreen.h"
#include "features/tournaments/sng/NewSNGHallScreen.h"

namespace cardora {

namespace {

template <class ScreenType>
void add(ScreenNavigator& navigator, const QString& id) {
    navigator.addScreen(id, make<ScreenType>(), transitionsFrom(id));
}

} // namespace

void registerScreens(ScreenNavigator& navigator) {
    add<NewLoginPageScreen>(navigator, ScreenNames::LOGIN_PAGE);
    add<MainPageScreen>(navigator, ScreenNames::MAIN_PAGE);
    add<NewNormalHallScreen>(navigator, ScreenNames::NORMAL_HALL);
    add<GameRoomScreen>(navigator, ScreenNames::GAME_ROOM);
    add<NewSNGHallScreen>(navigator, ScreenNames::KNOCKOUT_HALL);
    add<MTTHallScreen>(navigator, ScreenNames::MTTHall);
}

} // namespace cardora
