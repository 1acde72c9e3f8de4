#pragma once

#include "features/diamond/ranking/ActCommonTabNavigator.h"

namespace cardora {

/// The text tabs of the diamond ranking, in the activity's own pictures.
class ActTabNavigator : public ActCommonTabNavigator {
public:
    /// `ownerWidth` is in screen pixels.
    explicit ActTabNavigator(double ownerWidth, const QStringList& texts = {});
};

} // namespace cardora
