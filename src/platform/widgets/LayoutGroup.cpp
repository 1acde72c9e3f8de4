#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

namespace cardora {

namespace {

/// How far a plain group's or picture's content starts right of and below its origin, where it is drawn
/// with a margin of its own: a control measures from its origin and has none to keep. Content that reaches
/// left of or above its origin is placed by its bounds, so that it stays in the view.
QPointF marginOf(const DisplayObject& item) {
    if (dynamic_cast<const Control*>(&item))
        return {};
    const QPointF start = item.bounds().topLeft() - item.transform().map(QPointF());
    return {std::max(start.x(), 0.0), std::max(start.y(), 0.0)};
}

} // namespace

LayoutGroup::LayoutGroup(const std::optional<Layout>& layout) : _layout(layout) {}

void LayoutGroup::setLayout(const Layout& layout) {
    _layout = layout;
    invalidate(Invalid::Layout);
}

void LayoutGroup::setViewSize(QSizeF size) {
    change(_viewSize, size, Invalid::Layout);
}

void LayoutGroup::draw() {
    for (const auto& child : std::vector(children())) {
        if (const auto control = refCast<Control>(child)) {
            control->validate();
            control->resized.add({this, &LayoutGroup::onChildResized});
        }
    }
    setMeasuredSize(_layout ? arrangeChildren(_viewSize.value_or(offeredSize()))
                            : extentOf(Sprite::localBounds()));
}

void LayoutGroup::childrenChanged() {
    invalidate(Invalid::Layout);
    itemsChanged.emit();
}

void LayoutGroup::onChildResized() {
    invalidate(Invalid::Layout);
}

QSizeF LayoutGroup::arrangeChildren(QSizeF view) {
    const auto items = children();
    std::vector<QSizeF> sizes;
    std::vector<QPointF> margins;
    for (const auto& item : items) {
        _layout->stretch(*item, view);
        const QSizeF size = settledSize(*item);
        margins.push_back(marginOf(*item));
        sizes.push_back(size + QSizeF(margins.back().x(), margins.back().y()));
    }
    // An item keeps its own margin: its content lies as far from its place as from its origin.
    const Arrangement arrangement = _layout->arrange(sizes, view);
    for (std::size_t index = 0; index < items.size(); ++index)
        placeAt(*items[index], arrangement.places[index].topLeft() + margins[index]);
    return arrangement.size;
}

} // namespace cardora
