/*
 * Keeps the placement, looks and stage state of one node of the display tree. Setters store a
 * value through `changeLooks`, which skips equal values and otherwise calls `requestPaint`; that
 * stamps the node and its ancestors with the current painting number and, on stage, asks the stage
 * to paint. Coordinates travel through `transform`, chained from parent to parent by
 * `transformToStage`. `setOnStage` runs the platform hooks first and then the notices.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/display/paint/Glow.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardora {

namespace {
std::uint64_t made = 0;
std::uint64_t paintings = 0;
} // namespace

// A new object counts as changed in the current painting.
DisplayObject::DisplayObject() : _changedIn(paintings) {
    ++made;
}

std::uint64_t DisplayObject::beginPainting() {
    return ++paintings;
}

std::uint64_t DisplayObject::madeSoFar() {
    return made;
}

DisplayObject::~DisplayObject() = default;

template <class T>
void DisplayObject::changeLooks(T& property, const T& value) {
    // Qt compares points and rectangles approximately, so a minute move may count as no change.
    if (property == value)
        return;
    property = value;
    requestPaint();
}

void DisplayObject::requestPaint() const {
    // The stamp is set off stage too, where no painting is asked for.
    noteChange();
    if (_onStage)
        stage().setNeedsPaint();
}

void DisplayObject::noteChange() const {
    // An object stamped already has ancestors stamped as late: a child that moves stamps its new parent.
    for (const DisplayObject* object = this; object && object->_changedIn != paintings;
         object = object->_parent)
        object->_changedIn = paintings;
}

void DisplayObject::setPosition(QPointF position) {
    // An infinite or NaN coordinate is ignored and the old position stays.
    if (std::isfinite(position.x()) && std::isfinite(position.y()))
        changeLooks(_position, position);
}

void DisplayObject::setPivot(QPointF pivot) {
    changeLooks(_pivot, pivot);
}

void DisplayObject::centerPivot() {
    setPivot(localBounds().center());
}

void DisplayObject::setScaleX(double scale) {
    if (std::isfinite(scale))
        changeLooks(_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    if (std::isfinite(scale))
        changeLooks(_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    // The remainder lies within half a turn either way: 3π/2 is kept as -π/2, and a full turn as
    // 0, which lets `transform` take its short way.
    if (std::isfinite(radians))
        changeLooks(_rotation, std::remainder(radians, 2 * std::numbers::pi));
}

void DisplayObject::setAlpha(double alpha) {
    changeLooks(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    changeLooks(_visible, visible);
}

void DisplayObject::setBlendMode(BlendMode mode) {
    changeLooks(_blendMode, mode);
}

void DisplayObject::setGlow(std::optional<Color> color) {
    // Each call makes a new Glow, even for the same colour, so a pointer got from `glow()` earlier
    // is no longer valid.
    _glow = color ? std::make_unique<Glow>(*color) : nullptr;
    requestPaint();
}

void DisplayObject::setClipRect(std::optional<QRectF> rect) {
    changeLooks(_clipRect, rect);
}

void DisplayObject::setWidth(double width) {
    // The scale is worked out from the unscaled content, not from the present scale: content 50
    // wide set to 100 gets a scale of 2. Empty content leaves the scale alone, which avoids
    // dividing by zero.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(height / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

QRectF DisplayObject::bounds() const {
    // The clip is in local coordinates, so it is applied before the transform.
    return transform().mapRect(_clipRect ? localBounds() & *_clipRect : localBounds());
}

QRectF DisplayObject::stageBounds() const {
    return _parent ? _parent->transformToStage().mapRect(bounds()) : bounds();
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const {
    // In a Qt product the left transform applies first: up to the stage, then down into `space`.
    return (transformToStage() * space.transformToStage().inverted()).mapRect(localBounds());
}

void DisplayObject::centerAt(QPointF center) {
    // Bounds move one to one with the position: at (10, 10) with the bounds centred on (30, 20),
    // centring at (50, 50) gives position (30, 40).
    setPosition(_position + center - bounds().center());
}

QTransform DisplayObject::transform() const {
    // Unrotated objects skip the matrix products. With x 100, pivot 20 and scale 2 the offset is
    // 60, so the pivot lands on 20 * 2 + 60 = 100.
    if (_rotation == 0)
        return {_scaleX, 0, 0, _scaleY, x() - _pivot.x() * _scaleX, y() - _pivot.y() * _scaleY};
    // The last call applies first: the pivot moves to the origin, then come scale, rotation and
    // position.
    return QTransform::fromTranslate(x(), y())
        .rotateRadians(_rotation)
        .scale(_scaleX, _scaleY)
        .translate(-_pivot.x(), -_pivot.y());
}

QTransform DisplayObject::transformToStage() const {
    return _parent ? transform() * _parent->transformToStage() : transform();
}

QPointF DisplayObject::localToGlobal(QPointF local) const {
    return transformToStage().map(local);
}

QPointF DisplayObject::globalToLocal(QPointF global) const {
    // A scale of 0 has no inverse; Qt then gives the identity and the point comes back unchanged.
    return transformToStage().inverted().map(global);
}

DisplayObject* DisplayObject::hitTest(QPointF local) {
    if (!_visible || !_touchable || (_clipRect && !_clipRect->contains(local)))
        return nullptr;
    // A hit area decides alone: neither the content nor a descendant is asked.
    if (_hitArea)
        return _hitArea->contains(local) ? this : nullptr;
    return hitTestContent(local);
}

DisplayObject* DisplayObject::hitTestContent(QPointF local) {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

bool DisplayObject::arePicturesKeptOffStage() const {
    for (const Sprite* ancestor = _parent; ancestor; ancestor = ancestor->parent()) {
        if (ancestor->keepsPicturesOffStage())
            return true;
    }
    return false;
}

void DisplayObject::dispose() {
    // Removal comes first, while the callbacks still stand. The next call relies on the object
    // outliving its removal.
    removeFromParent();
    endCallbacks();
}

void DisplayObject::endCallbacks() {
    dropCallbacks();
}

void DisplayObject::setOnStage(bool onStage) {
    if (std::exchange(_onStage, onStage) == onStage)
        return;
    if (onStage) {
        enterStage();
        // The hook may have taken the object off the stage again; then the notice must not fire.
        if (_onStage)
            addedToStage.emit();
    } else {
        leaveStage();
        removedFromStage.emit();
    }
}

} // namespace cardora
