#pragma once

#include "platform/widgets/Screen.h"

namespace cardora {

class HallTabBar;
class MTTListContainer;
class MatchBottom;
class VXButton;
struct MttHallList;
struct RoomInfo;
struct SngMttVO;

/// The hall of the multi-table tournaments: three tabs of tiles, the player's chips and tickets, the rules,
/// and the player's standing in the points ranking along the bottom, which follows the list's scrolling.
class MTTHallScreen : public Screen {
public:
    MTTHallScreen();

    void onBackKey() override;

protected:
    void initialize() override;

private:
    void onArrival();
    void onDeparture();
    void onTransitionStarted();
    void onTransitionCompleted();
    void onActivated();
    [[nodiscard]] bool isActive() const;

    void onTabChanged(int index);
    void showLoading(bool isLoading);
    void showList(const Ref<MttHallList>& list);
    void showStanding(const Ref<SngMttVO>& standing);
    void barToTop();
    void followList(double offsetY);
    void showRules(bool shown);
    [[nodiscard]] double barShownY() const;

    void enterTable(const RoomInfo& table);
    void leave();

    bool _playAni = false;
    /// The list type whose tiles are shown, 0 for none.
    int _shownType = 0;

    Ref<HallTabBar> _tabBar;
    Ref<MTTListContainer> _list;
    Ref<VXButton> _rules;
    Ref<MatchBottom> _bar;
    Owner _whileShown;
};

} // namespace cardora
