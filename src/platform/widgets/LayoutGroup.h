#pragma once

#include "platform/widgets/Layout.h"
#include "platform/widgets/Widget.h"

namespace cardora {

/// Places its children by a layout, anew whenever one comes, goes or (being a control) changes its size.
/// Without a layout the children stay where they are put, and it only measures them.
class LayoutGroup : public Widget {
public:
    explicit LayoutGroup(const std::optional<Layout>& layout = {});

    /// A child came or went.
    Signal<> itemsChanged;

    void setLayout(const Layout& layout);

    /// The room to align and wrap in, where that is not the group's own size: a scroller's view.
    void setViewSize(QSizeF size);

protected:
    void draw() override;
    void childrenChanged() override;

private:
    void onChildResized();
    [[nodiscard]] QSizeF arrangeChildren(QSizeF view);

    std::optional<Layout> _layout;
    std::optional<QSizeF> _viewSize;
};

} // namespace cardora
