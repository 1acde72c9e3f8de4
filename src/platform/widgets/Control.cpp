/*
 * Keeps a control's size and the flags for what must be redrawn. `invalidate` gathers flags and
 * queues the control once; `validate` initialises it if needed and draws with the gathered flags.
 * The laid-out size comes from explicit, measured and limiting values, and `resized` is emitted
 * only when that result changes.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/ValidationQueue.h"

#include <QScopedValueRollback>

namespace cardora {

// Only the first flag queues the control, as later ones find it waiting. Off the stage flags
// merely gather, and `enterStage` queues them.
void Control::invalidate(Invalid what) {
    const bool wasValid = _invalid == 0;
    _invalid |= unsigned(what);
    if (wasValid && isOnStage())
        ValidationQueue::instance().add(*this);
}

bool Control::isInvalid(Invalid what) const {
    return ((_beingDrawn ? _beingDrawn : _invalid) & unsigned(what)) != 0;
}

void Control::validate() {
    initializeOnce();
    if (_invalid == 0 || _beingDrawn || _initializing)
        return;
    // The flags are cleared before `draw`, so those raised during it are kept for another drawing
    // instead of being wiped.
    const QScopedValueRollback drawing(_beingDrawn, std::exchange(_invalid, 0));
    draw();
}

void Control::initializeOnce() {
    if (_initialized || _initializing)
        return;
    // Stops a `validate` called from within `initialize` from starting it again.
    const QScopedValueRollback initializing(_initializing, true);
    initialize();
    _initialized = true;
}

void Control::enterStage() {
    initializeOnce();
    if (_invalid != 0)
        ValidationQueue::instance().add(*this);
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        invalidate(Invalid::State);
}

// Lowering the maximum width from 200 to 150 with a measured width of 100 asks for a redraw but
// emits nothing, as the laid-out size stays 100.
template <class T>
void Control::changeSize(T& property, const T& value) {
    if (property == value)
        return;
    const QSizeF before = actualSize();
    property = value;
    // A control that sizes itself while drawing knows of it already.
    if (!_beingDrawn)
        invalidate(Invalid::Size);
    if (actualSize() != before)
        resized.emit();
}

void Control::setWidth(double width) {
    changeSize(_explicitWidth, std::optional(std::max(0.0, width)));
}

void Control::setHeight(double height) {
    changeSize(_explicitHeight, std::optional(std::max(0.0, height)));
}

void Control::clearExplicitSize() {
    changeSize(_explicitWidth, {});
    changeSize(_explicitHeight, {});
}

void Control::setMinWidth(double width) {
    changeSize(_minSize.rwidth(), width);
}

void Control::setMinHeight(double height) {
    changeSize(_minSize.rheight(), height);
}

void Control::setMaxWidth(double width) {
    changeSize(_maxSize.rwidth(), width);
}

// An explicit width hides a new measured width, so that change alone returns false.
bool Control::setMeasuredSize(QSizeF size) {
    const QSizeF before = actualSize();
    _measuredSize = size;
    if (actualSize() == before)
        return false;
    resized.emit();
    return true;
}

QSizeF Control::actualSize() const {
    // The minimum is applied last and wins: 50 measured, at most 30, at least 40 gives 40.
    // Explicit sizes ignore both limits.
    const QSizeF measured = _measuredSize.value_or(QSizeF(0, 0)).boundedTo(_maxSize).expandedTo(_minSize);
    return {_explicitWidth.value_or(measured.width()), _explicitHeight.value_or(measured.height())};
}

QRectF Control::localBounds() const {
    const bool hasSize = _measuredSize || _explicitWidth || _explicitHeight;
    return hasSize ? QRectF({}, actualSize()) : Sprite::localBounds();
}

} // namespace cardora
