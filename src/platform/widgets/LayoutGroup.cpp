#include "platform/widgets/LayoutGroup.h"

namespace cardora {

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
    for (const auto& item : items) {
        _layout->stretch(*item, view);
        sizes.push_back(settledSize(*item));
    }
    const Arrangement arrangement = _layout->arrange(sizes, view);
    for (std::size_t index = 0; index < items.size(); ++index)
        placeAt(*items[index], arrangement.places[index].topLeft());
    return arrangement.size;
}

} // namespace cardora
