/*
 * Asks the navigator for its active screen, or gives an empty string while there is no navigator.
 */
#include "framework/FrameworkGlobal.h"

#include "platform/widgets/ScreenNavigator.h"

namespace cardora {

QString FrameworkGlobal::activeScreenID() {
    return _screenNavigator ? _screenNavigator->activeScreenID() : QString();
}

} // namespace cardora
