#pragma once

#include "features/tournaments/sng/items/ItemFactory.h"
#include "platform/widgets/Screen.h"

namespace cardora {

class ItemBase;
class Juhua;
class Label;
class MatchBottom;
class VXButton;
class VerticalToggleSwitch;
struct KnockoutHallList;
struct NewKnockoutVO;
struct RoomInfo;
struct SngMttVO;

/// The sit-and-go hall: four tiers for tables of five or nine, the one that suits the player's chips marked,
/// and the player's standing in the points ranking along the bottom.
class NewSNGHallScreen : public Screen {
public:
    NewSNGHallScreen();

    void onBackKey() override;

protected:
    void initialize() override;

private:
    void forgetPlayer();
    void addHeader();
    void addToggle();
    void addItems();

    void onTransitionStarted();
    void onTransitionCompleted();
    void hideForArrival();
    void slideIn(int index);
    void markRecommended();

    void showLoading(bool isLoading);
    void showList(const Ref<KnockoutHallList>& list);
    void showTiers();
    void hideItems();
    void onSeatsChanged();
    void showStanding(const Ref<SngMttVO>& standing);

    void enterTable(const RoomInfo& table);
    void leave();
    void goToGameRoom();
    void goToMainPage();

    int _seats = 5;
    std::vector<Ref<NewKnockoutVO>> _tiers;
    ItemFactory _factory;
    std::vector<Ref<ItemBase>> _items;

    Ref<Label> _title;
    Ref<Label> _noMatch;
    Ref<VerticalToggleSwitch> _toggle;
    Ref<VXButton> _help;
    Ref<MatchBottom> _bar;
    Ref<Juhua> _spinner;
};

} // namespace cardora
