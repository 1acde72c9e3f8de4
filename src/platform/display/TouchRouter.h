#pragma once

#include "platform/core/Ref.h"
#include "platform/display/Touch.h"

#include <vector>

namespace cardora {

/// Carries one finger's gesture from its target up to the stage.
/// The road is fixed at the press, so whoever saw a touch begin also sees it end.
class TouchRouter {
public:
    void begin(const Ref<DisplayObject>& target, QPointF position);
    void follow(TouchPhase phase, QPointF position);

private:
    [[nodiscard]] bool continuesTapSeries(QPointF position) const;
    void deliver(TouchPhase phase, QPointF position);

    Touch _touch{};
    bool _hasTouchedBefore = false;
    std::vector<Ref<DisplayObject>> _road;
};

} // namespace cardora
