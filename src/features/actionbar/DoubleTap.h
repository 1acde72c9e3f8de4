#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Touch.h"

#include <optional>

namespace cardora {

/// Hears the touches of one object and reports two quick taps. A third tap begins a new pair.
class DoubleTap : public Owner {
public:
    Signal<> tappedTwice;

    void listenTo(DisplayObject& object);
    void stopListening();

private:
    void doubleClickHandler(const Touch& touch);

    std::optional<Duration> _firstTapTime;
};

} // namespace cardora
