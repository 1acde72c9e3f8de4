#pragma once

#include "framework/model/Key.h"
#include "platform/core/Ref.h"

#include <functional>

namespace cardora {

class Button;

/// What an edition may hand to the shared screens through the entry. Without one, a screen does its own
/// thing.
namespace PluginCallbacks {

/// In place of the login page's exit confirmation.
inline constexpr Key<std::function<void()>> EXIT{"exit"};
inline constexpr Key<std::function<void()>> MENU_BUTTON_HANDLER{"menuButtonHandler"};

/// In place of the settings' own logout button.
inline constexpr Key<std::function<Ref<Button>()>> LOGOUT_BUTTON_FACTORY{"HOME_PAGE.LOGOUT_BUTTON_FACTORY"};

/// The menu key of the screens that offer one: the edition's handler, or nothing.
void menuButtonHandler();

} // namespace PluginCallbacks

} // namespace cardora
