/*
 * Keeps an ordered list of children together with each child's pointer back to its parent. Both
 * are brought up to date before the added and removed signals go out, because handlers may change
 * the tree again. Drawing runs through the list forwards and hit testing backwards, so the child
 * drawn last is the first to be hit. Stage changes, picture releases and the end of callbacks are
 * passed down to the children.
 */
#include "platform/display/Sprite.h"

#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/paint/Canvas.h"
#include "platform/display/paint/Retained.h"

#include <algorithm>
#include <ranges>

namespace cardora {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // A child can outlive this sprite through another reference, and its parent pointer would then
    // dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    const auto* container = dynamic_cast<const Sprite*>(child.get());
    // `contains` is also true for the sprite itself, so this refuses adding a sprite to itself as
    // well as a cycle through an ancestor.
    if (!child || (container && container->contains(this))) {
        Faults::report("a child must be neither null nor an ancestor of its parent");
        return;
    }

    const bool isNew = child->_parent != this;
    if (isNew)
        child->removeFromParent();
    // Either it is being raised, or one of its removal handlers has just put it somewhere.
    if (child->_parent)
        std::erase(child->_parent->_children, child);

    // The child is out of the list by now, so the index counts the others. Raising A in A, B, C
    // through `addChild` passes 3, which is clamped to 2 and gives B, C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    requestPaint();
    childrenChanged();
    if (isNew)
        child->added.emit();
    // A handler of `added` may have taken the child away again; its stage state is then no longer
    // this sprite's to set.
    if (child->_parent == this)
        child->setOnStage(isOnStage());
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
    if (child)
        removeChild(*child);
}

void Sprite::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    // Must come before the erase: the list may hold the last reference, and `child` is still used
    // below.
    FrameLoop::instance().keepUntilFrameEnd(_children[index]);
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    requestPaint();
    childrenChanged();
    child.setOnStage(false);
    child.removed.emit();
}

void Sprite::removeChildren() {
    // Runs over a copy, since each removal changes the list. A child that a handler has already
    // taken out is no longer found and is skipped, and one added meanwhile stays.
    for (const auto& child : std::vector(_children))
        removeChild(child);
}

Ref<DisplayObject> Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

Ref<DisplayObject> Sprite::childByName(const QString& name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : int(found - _children.begin());
}

// Climbs from the object through its parents, so the cost depends on depth and not on the number
// of descendants. Null gives false.
bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

QRectF Sprite::localBounds() const {
    QRectF all;
    for (const auto& child : _children)
        all |= child->bounds();
    return all;
}

void Sprite::render(Canvas& canvas) {
    for (const auto& child : _children)
        canvas.draw(*child);
}

void Sprite::releasePictures() {
    // What this sprite's pictures were drawn into is kept by its containers too.
    for (DisplayObject* kept = this; kept; kept = kept->parent())
        kept->forgetRetained();
    for (const auto& child : _children)
        child->releasePictures();
}

Retained* Sprite::retained() {
    if (!_retained)
        _retained = std::make_unique<Retained>();
    return _retained.get();
}

void Sprite::forgetRetained() {
    _retained.reset();
}

DisplayObject* Sprite::hitTestContent(QPointF local) {
    for (const auto& child : _children | std::views::reverse) {
        bool isInvertible = false;
        // Takes the point into the child's coordinates: for a child moved 30 to the right, 50
        // becomes 20. A child scaled to 0 has no inverse and cannot be hit.
        const auto toChild = child->transform().inverted(&isInvertible);
        if (auto* hit = isInvertible ? child->hitTest(toChild.map(local)) : nullptr)
            return hit;
    }
    return nullptr;
}

void Sprite::setOnStage(bool onStage) {
    DisplayObject::setOnStage(onStage);
    if (!isOnStage() && !_keepsPicturesOffStage && !arePicturesKeptOffStage())
        _retained.reset();
    // Handlers may move children about, or even this sprite; each child follows what holds by then.
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this)
            child->setOnStage(isOnStage());
    }
}

void Sprite::endCallbacks() {
    DisplayObject::endCallbacks();
    for (const auto& child : _children)
        child->endCallbacks();
}

} // namespace cardora
