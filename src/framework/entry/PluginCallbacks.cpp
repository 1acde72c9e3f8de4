/*
 * Runs the edition's menu handler, and does nothing without an entry or a handler. It calls a
 * copy, so the handler may remove its own registration.
 */
#include "framework/entry/PluginCallbacks.h"

#include "framework/FrameworkGlobal.h"
#include "framework/entry/PlatformEntryBase.h"

namespace cardora::PluginCallbacks {

void menuButtonHandler() {
    const auto* entry = FrameworkGlobal::entry();
    if (const auto handler = entry ? entry->getPluginCallback(MENU_BUTTON_HANDLER) : nullptr)
        handler();
}

} // namespace cardora::PluginCallbacks
