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
void addForTheRun(ScreenNavigator& navigator, const QString& id) {
    navigator.addScreen(id, make<ScreenType>(), transitionsFrom(id));
}

/// Let go at the end of a login (`endThisLogin`), and made anew for the next.
template <class ScreenType>
void addForEachLogin(ScreenNavigator& navigator, const QString& id) {
    const ScreenNavigator::Maker maker = [] { return make<ScreenType>(); };
    navigator.addScreen(id, maker, transitionsFrom(id));
}

} // namespace

// The login screen shows nobody's things; every other screen shows one login's, and the next login's is new.
void registerScreens(ScreenNavigator& navigator) {
    addForTheRun<NewLoginPageScreen>(navigator, ScreenNames::LOGIN_PAGE);
    addForEachLogin<MainPageScreen>(navigator, ScreenNames::MAIN_PAGE);
    addForEachLogin<NewNormalHallScreen>(navigator, ScreenNames::NORMAL_HALL);
    addForEachLogin<GameRoomScreen>(navigator, ScreenNames::GAME_ROOM);
    addForEachLogin<NewSNGHallScreen>(navigator, ScreenNames::KNOCKOUT_HALL);
    addForEachLogin<MTTHallScreen>(navigator, ScreenNames::MTTHall);
}

} // namespace cardora
