#pragma once

#include "features/hall/senior/AdvancedFieldTablesGroupRender.h"
#include "platform/widgets/Scroller.h"

namespace cardora {

/// Scrolls the senior field's groups, which stand one below the other and share one pool of tiles.
class SeniorTableList : public Scroller {
public:
    using Group = AdvancedFieldTablesGroupRender;

    SeniorTableList();

    [[nodiscard]] const std::vector<Ref<Group>>& groups() const { return _groups; }
    void setGroups(const std::vector<SeniorGroup>& groups);

    /// The first group that has not yet passed the top edge.
    [[nodiscard]] std::optional<int> currentGroup() const;

    /// Whether the top edge lies within that group, with room left for a title.
    [[nodiscard]] bool isTopEdgeWithin(int index) const;

    void jumpToGroup(int index);

protected:
    [[nodiscard]] QSizeF layOutContent(QSizeF view) override;
    void showContent(const QRectF& view) override;

private:
    [[nodiscard]] double bottomOf(int index) const;

    Ref<Group::TilePool> _pool;
    std::vector<Ref<Group>> _groups;
};

} // namespace cardora
