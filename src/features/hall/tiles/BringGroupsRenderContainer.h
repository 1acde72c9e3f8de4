#pragma once

#include "domain/room/RoomFlag.h"
#include "features/hall/data/HallRecords.h"
#include "features/hall/frame/FieldContainer.h"
#include "platform/core/Timeout.h"

#include <array>

namespace cardora {

class BringGroupsRender;
class Image;
struct BringGroup;

/// The primary or the intermediate field, as six tiles. A tap on one dispatches `BRING_GROUP_ENTER_ROOM`.
class BringGroupsRenderContainer : public FieldContainer {
public:
    BringGroupsRenderContainer();

    /// Shows the first six groups; tiles beyond the last group are hidden.
    void addItems(const std::vector<BuyInGroup>& groups);
    [[nodiscard]] bool showsField(int field) const;

    void setBottomBg(bool isPrimary);

    /// Shows or hides all tiles.
    void setChipSpt(bool visible);

    /// Lets the tiles rise into their places, one after the other.
    void chipFlyEffMC();

    /// The tiles shine in turn, again and again.
    void play();
    void stop();

protected:
    [[nodiscard]] QRectF contentArea() const override;

private:
    static constexpr int TILE_COUNT = 6;

    void addTiles();
    void addSpeedToggle();
    void onSpeedChanged(int state);
    void onTileTriggered(const BuyInGroup& group);
    void announceEntry(const BringGroup& group);
    void onArrival();
    void onDeparture();

    Ref<Image> _bottom;
    Ref<Sprite> _tileLayer;
    std::array<Ref<BringGroupsRender>, TILE_COUNT> _tiles;
    int _entryFlag = RoomFlag::NORMAL;
    Timeout _nextShine;
};

} // namespace cardora
