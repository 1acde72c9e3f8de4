#pragma once

#include "features/hall/data/HallRecords.h"
#include "features/hall/frame/FieldContainer.h"

namespace cardora {

class AdvancedFieldBringTitle;
class BringFastLocalTabBar;
class PullIndicator;
class SeniorTableList;

/// The senior field: a list of single tables between the filters and the locate bar. While the list scrolls
/// it turns the hall's swipes off with `NEW_HALL_TOUCH_GOTO_TABLE_ENABLE`.
class AdvacedFieldContainer : public FieldContainer {
public:
    AdvacedFieldContainer();

    /// Groups without tables are left out.
    void setGroupList(std::vector<SeniorGroup> groups);
    void clearGroupContainer();

protected:
    [[nodiscard]] QRectF contentArea() const override;

private:
    void addList();
    void addFilters();
    void addLocateBar();
    void onSeatsChanged(int state);

    void onScrollStarted();
    void onScrolled();
    void onScrollCompleted();
    void pinTitleOf(std::optional<int> group);
    void allowSwipes(bool allowed);
    void onDeparture();

    /// Where the list stood when the player took hold of it; nothing while it is at rest.
    std::optional<double> _scrollStart;
    Ref<SeniorTableList> _list;
    Ref<AdvancedFieldBringTitle> _pinnedTitle;
    Ref<PullIndicator> _pullIndicator;
    Ref<BringFastLocalTabBar> _locateBar;
};

} // namespace cardora
