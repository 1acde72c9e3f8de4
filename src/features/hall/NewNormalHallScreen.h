#pragma once

#include "domain/room/RoomInfo.h"
#include "platform/widgets/Screen.h"

namespace cardora {

class AdvacedFieldContainer;
class BringGroupsRenderContainer;
class HallHeader;
class HallTabBar;
struct BringGroup;
struct HallRoomData;

/// The cash-game hall: a tab for each field, on which the player picks a buy-in group or a single table.
class NewNormalHallScreen : public Screen {
public:
    NewNormalHallScreen();

    void onBackKey() override;

protected:
    void initialize() override;

private:
    void addTabBar();
    void addQuickEnterButton();
    void onArrival();
    void onDeparture();
    [[nodiscard]] bool isArrivingOnTiles() const;
    void onTransitionStarted();
    void onTransitionCompleted();

    void onTabChanged(int index);
    void showTiles();
    void showSeniorField();
    void showRoomData(const Ref<HallRoomData>& data);
    void onFieldUnavailable(int field);

    void enterGroup(const BringGroup& group);
    void enterTable(const std::optional<RoomInfo>& table);
    void onReturnButton();
    void goToGameRoom();
    void goToMainPage();

    /// The tab that the next arrival opens.
    int _rememberedTab = 0;
    int _shownField = 0;
    Ref<BringGroupsRenderContainer> _tiles;
    /// Null until the senior tab is first chosen.
    Ref<AdvacedFieldContainer> _senior;
    Ref<HallHeader> _header;
    Ref<HallTabBar> _tabBar;
};

} // namespace cardora
