#pragma once

#include "features/hall/data/HallRecords.h"
#include "framework/support/ObjectPool.h"
#include "platform/widgets/Control.h"

#include <map>

namespace cardora {

class AdvancedFieldBringTitle;
class AdvancedFieldSingleTableRender;

/// One group of the senior field: its title over a grid of tables. Only the tables in view have tiles, which
/// it borrows from a pool.
class AdvancedFieldTablesGroupRender : public Control {
public:
    using TilePool = ObjectPool<AdvancedFieldSingleTableRender>;

    /// In design pixels.
    static constexpr double WIDTH = 1000;

    AdvancedFieldTablesGroupRender(SeniorGroup group, Ref<TilePool> pool);

    [[nodiscard]] const Stakes& stakes() const { return _group.stakes; }

    /// Gives tiles to the tables that reach into that local rectangle, and takes them from the others.
    void showTablesIn(const QRectF& view);

    void setTitleContainVisible(bool visible);

    /// Fades the tiles in view in, row by row.
    void fadeIn();

private:
    void addTile(int index);
    void removeTile(int index);

    SeniorGroup _group;
    Ref<TilePool> _pool;
    Ref<AdvancedFieldBringTitle> _title;
    std::map<int, Ref<AdvancedFieldSingleTableRender>> _tiles;
};

} // namespace cardora
