/*
 * Routes a row's selection through the list that owns it, and makes its whole bounds take touches.
 */
#include "platform/widgets/ItemRenderer.h"

#include "platform/widgets/ListBase.h"

namespace cardora {

ListBase* ItemRendererBase::owner() const {
    // `_owner` is a raw pointer, returned only while the token has not expired.
    return _ownerToken.expired() ? nullptr : _owner;
}

void ItemRendererBase::setSelected(bool selected) {
    if (selected == _selected)
        return;
    change(_selected, selected, Invalid::Selected);
    if (ListBase* list = owner())
        list->setSelectedIndex(selected ? _index : ListBase::NONE);
}

QRectF ItemRendererBase::localBounds() const {
    validateForReading();
    const QSizeF size = actualSize();
    if (!size.isEmpty())
        return {{}, size};
    // A row 200 wide with height 0 comes out 200 wide and as high as its children reach below the
    // origin.
    const QSizeF content = extentOf(Sprite::localBounds());
    return {0, 0, size.width() > 0 ? size.width() : content.width(),
            size.height() > 0 ? size.height() : content.height()};
}

DisplayObject* ItemRendererBase::hitTestContent(QPointF local) {
    auto* hit = Sprite::hitTestContent(local);
    return hit ? hit : DisplayObject::hitTestContent(local);
}

} // namespace cardora
