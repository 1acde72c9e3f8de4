/*
 * Lays out one group's tables in a grid of three columns and keeps tiles only for those in view.
 * The owner calls showTablesIn with the visible rectangle, and tiles are then borrowed from the
 * shared pool or returned to it. The map from table index to tile records which tables have one.
 */
#include "features/hall/senior/AdvancedFieldTablesGroupRender.h"

#include "features/hall/senior/AdvancedFieldBringTitle.h"
#include "features/hall/senior/AdvancedFieldSingleTableRender.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Widget.h"

namespace cardora {

namespace {

constexpr QSizeF TILE = AdvancedFieldSingleTableRender::SIZE;
constexpr QSizeF GAP{20, 30};
constexpr int COLUMNS = 3;
constexpr double TITLE_HEIGHT = 50;
constexpr double GRID_TOP = 60;

constexpr int FADED_TILES = 12;
constexpr auto FADE = 800ms;
constexpr auto ROW_STAGGER = 300ms;

// Index 4 is row 1, column 1. With a pitch of 340 by 246 its tile stands at x 340, y 60 + 246 =
// 306, before layout scaling.
QRectF placeOf(int index) {
    const int row = index / COLUMNS;
    const QSizeF pitch = TILE + GAP;
    return layoutScale(QRectF({index % COLUMNS * pitch.width(), GRID_TOP + row * pitch.height()}, TILE));
}

} // namespace

AdvancedFieldTablesGroupRender::AdvancedFieldTablesGroupRender(SeniorGroup group, Ref<TilePool> pool)
    : _group(std::move(group)), _pool(std::move(pool)) {
    // Rounds up, so that a last row with fewer tables counts too: 7 tables give (7 + 2) / 3 = 3
    // rows.
    const int rows = (int(_group.tables.size()) + COLUMNS - 1) / COLUMNS;
    setSize(layoutScale(QSizeF(WIDTH, TITLE_HEIGHT + rows * TILE.height() + (rows - 1) * GAP.height())));

    _title = add<AdvancedFieldBringTitle>();
    _title->setData(_group.stakes);
    placeIn(*_title, localBounds(), Align::Center, Align::Start);
}

void AdvancedFieldTablesGroupRender::showTablesIn(const QRectF& view) {
    for (int index = 0; index < std::ssize(_group.tables); ++index) {
        const bool isInView = placeOf(index).intersects(view);
        // Tables that already have a tile keep it, so repeated calls with a similar view only
        // touch the tiles at the edges.
        if (isInView && !_tiles.contains(index))
            addTile(index);
        else if (!isInView && _tiles.contains(index))
            removeTile(index);
    }
}

void AdvancedFieldTablesGroupRender::addTile(int index) {
    const auto tile = _tiles[index] = _pool->retrive();
    tile->setData(_group.tables[index]);
    tile->setPosition(placeOf(index).topLeft().toPoint());
    addChild(tile);
}

void AdvancedFieldTablesGroupRender::removeTile(int index) {
    // Takes the tile out of the map together with its entry. The index must be in the map, which
    // showTablesIn checks.
    const auto tile = _tiles.extract(index).mapped();
    // The tile leaves this group before it goes back, since the pool may next lend it to another
    // one.
    tile->removeFromParent();
    _pool->recycle(tile);
}

void AdvancedFieldTablesGroupRender::setTitleContainVisible(bool visible) {
    _title->setVisible(visible);
}

void AdvancedFieldTablesGroupRender::fadeIn() {
    for (const auto& [index, tile] : _tiles) {
        // Stopping here is right because the map is sorted by index: all later tiles are past the
        // limit as well.
        if (index >= FADED_TILES)
            break;
        tile->setAlpha(0);
        // The integer division gives tiles of a row the same delay: indices 0 to 2 start at once,
        // 3 to 5 after 300 ms, and 9 to 11 after 900 ms.
        tween(tile, FADE).alpha(1).delay(index / COLUMNS * ROW_STAGGER);
    }
}

} // namespace cardora
