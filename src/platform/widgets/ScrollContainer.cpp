/*
 * Puts a layout group on the scroller's moving surface and reports its size as the content's; a
 * change of its size or items asks for a new layout.
 */
#include "platform/widgets/ScrollContainer.h"

namespace cardora {

ScrollContainer::ScrollContainer(const std::optional<Layout>& layout)
    : _content(surface().add<LayoutGroup>(layout)) {
    const Callback<> remeasure{this, [this] { invalidate(Invalid::Layout); }};
    _content->resized.add(remeasure);
    _content->itemsChanged.add(remeasure);
}

QSizeF ScrollContainer::layOutContent(QSizeF view) {
    // The group is told the view before its size is read, since its layout can depend on it.
    _content->setViewSize(view);
    _content->invalidate(Invalid::Layout);
    return _content->size();
}

} // namespace cardora
