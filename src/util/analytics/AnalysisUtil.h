#pragma once

#include "platform/core/Value.h"
#include "util/analytics/AnalysisEventIds.h"

/// The one door through which usage events leave the game. This edition has no analytics service behind it:
/// nothing is recorded, stored or sent.
namespace cardora::AnalysisUtil {

inline void init() {}
inline void onUserLoggedIn() {}
inline void onUserLoggedOut() {}
inline void onEvent(std::string_view /*eventId*/, const QString& /*label*/ = {},
                    const Value& /*eventProps*/ = {}) {}

} // namespace cardora::AnalysisUtil
