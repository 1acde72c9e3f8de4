#pragma once

#include <QPointF>
#include <optional>

namespace cardora {

class DisplayObject;

/// Shrinks a pressed object a little about its centre. It works on the pivot and leaves the position alone,
/// so the owner may move the object at any time.
class PressShrink {
public:
    explicit PressShrink(DisplayObject& object) : _object(object) {}

    /// Makes the object's present scale the one to which a release returns; until then that is 1.
    void takeRestingScale();

    void press();
    void release();

private:
    DisplayObject& _object;
    double _restingScaleX = 1;
    double _restingScaleY = 1;
    /// Known while pressed.
    std::optional<QPointF> _restingPivot;
};

} // namespace cardora
