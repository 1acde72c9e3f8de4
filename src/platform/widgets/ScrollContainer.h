#pragma once

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Scroller.h"

namespace cardora {

/// Scrolls any display objects: `container->content().add<Label>(rules, format)`.
/// After moving or resizing an item that is not a control, call `invalidate`.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(const std::optional<Layout>& layout = {});

    /// The parent of what scrolls; children of the container itself stand still.
    [[nodiscard]] LayoutGroup& content() const { return *_content; }

    void setLayout(const Layout& layout) { _content->setLayout(layout); }

protected:
    [[nodiscard]] QSizeF layOutContent(QSizeF view) override;

private:
    Ref<LayoutGroup> _content;
};

} // namespace cardora
