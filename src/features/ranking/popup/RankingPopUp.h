#pragma once

#include "domain/Lists.h"
#include "ui/pages/CommonPagePopUp.h"

#include <array>

namespace cardora {

class Label;
class NewCommonTabBar;
class PageHint;
class Value;
template <class Item>
class List;
struct RankingVO;

/// The ranking window: the measure in the column on its left, the scope in the bar on top, the player's place
/// and gap under it, and the ranking's rows. It only says which ranking is chosen, and shows what the ranking
/// module publishes.
class RankingPopUp : public CommonPagePopUp {
public:
    RankingPopUp(const QString& title, std::vector<PageTabGroupData> tabGroups);

protected:
    void initialize() override;
    void draw() override;
    void OnShowComplete() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onToggleGroup() override;

private:
    void addPlaceLine();
    void layOutPlaceLine();
    void announceTabs();

    void onTopTabChange(int topTab);
    void onMyRanking(const Value& place);
    void onMyRankingDesc(const Value& desc);
    void onRanking(const ListOrHint<RankingVO>& ranking);

    double _width = 0;
    Ref<NewCommonTabBar> _topToggle;
    Ref<Label> _place;
    Ref<Label> _desc;
    Ref<List<Ref<RankingVO>>> _list;
    std::array<Ref<DisplayObject>, 2> _shades;
    Ref<PageHint> _hint;
};

} // namespace cardora
