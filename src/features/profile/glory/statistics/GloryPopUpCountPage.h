#pragma once

#include "features/profile/glory/GloryListShades.h"
#include "platform/widgets/Control.h"

#include <variant>

namespace cardora {

template <class Item>
class List;
class NewCommonTabBar;
class PageHint;
struct StatisticsGroup;

/// The play statistics, group by group, for the time scope chosen on the tab bar above them.
class GloryPopUpCountPage : public Control {
public:
    /// In screen pixels.
    GloryPopUpCountPage(double w, double h);

protected:
    void initialize() override;

private:
    void bindDataWatcher();
    void showGroups(const std::variant<std::vector<Ref<StatisticsGroup>>, QString>& groups);

    double _mWidth;
    double _mHeight;
    Ref<NewCommonTabBar> _topTabGroup;
    Ref<List<Ref<StatisticsGroup>>> _userCountList;
    Ref<PageHint> _hint;
    GloryListShades _shades;
};

} // namespace cardora
