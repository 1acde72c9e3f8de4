#pragma once

#include "platform/widgets/ScreenNavigator.h"

namespace cardora {

/// The events by which a screen may leave, and where each leads.
[[nodiscard]] std::vector<ScreenNavigator::Transition> transitionsFrom(const QString& screenId);

} // namespace cardora
