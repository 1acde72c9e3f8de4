#pragma once

#include "features/hall/data/HallRecords.h"
#include "ui/buttons/VXSprite.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;

/// The tile of one senior table, which a tap enters. Tiles are reused as the list scrolls.
class AdvancedFieldSingleTableRender : public VXSprite {
public:
    /// In design pixels.
    static constexpr QSizeF SIZE{320, 216};

    AdvancedFieldSingleTableRender();

    void setData(const SeniorTable& table);

    /// Drops the heads, with their downloads and marks.
    void recycle();

private:
    void addHeads(std::vector<SeatedPlayer> players);
    void addMoreBadge(int hiddenPlayers);
    void onTouch(const Touch& touch);

    RoomInfo _room;
    TouchHelper _touchHelper;
    Ref<Label> _count;
    Ref<Image> _quickMark;
    Ref<Sprite> _heads;
};

} // namespace cardora
