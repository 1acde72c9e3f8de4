/*
 * Dispatches the localized bad-network text as an event on the framework context, for its
 * listeners to show.
 */
#include "framework/module/ModuleBase.h"

#include "framework/localization/Localization.h"

namespace cardora {

namespace {
constexpr Event<QString> SHOW_TOP_TIP{"SHOW_TOP_TIP"};
}

void ModuleBase::badNetworkHandler() {
    context().dispatchEventWith(SHOW_TOP_TIP, Localization::getText("COMMON.BAD_NETWORK"));
}

} // namespace cardora
