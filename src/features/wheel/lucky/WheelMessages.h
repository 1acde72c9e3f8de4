#pragma once

#include "framework/localization/Localization.h"
#include "framework/localization/TextResource.h"

namespace cardora {

/// A text of the lucky wheel's own map, with the prize text in {0} where it has one.
[[nodiscard]] inline QString wheelMessage(const QString& key, const QString& prizeText = {}) {
    const auto& messages = Localization::getMap("ACTIVITY.ACT_WHEEL_MSG_OBJ");
    const auto found = messages.find(key);
    return found == messages.end() ? QString() : found->second.getText({Value(prizeText)});
}

} // namespace cardora
