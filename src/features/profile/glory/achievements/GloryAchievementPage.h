#pragma once

#include "features/profile/glory/GloryListShades.h"
#include "features/profile/glory/achievements/GloryRow.h"
#include "platform/widgets/Control.h"

#include <variant>

namespace cardora {

template <class Item>
class List;
class PageHint;
struct GloryGroup;

/// The design that the career and the record pages share: one group of the achievement list in rows of four,
/// in the list's order.
class GloryAchievementPage : public Control {
protected:
    /// In screen pixels; `group` is 0 for the career, 1 for the records.
    GloryAchievementPage(double width, double height, int group);

    void initialize() override;

private:
    void bindModelWatcher();
    void showGroups(const std::variant<std::vector<Ref<GloryGroup>>, QString>& list);

    int _group;
    Ref<List<GloryRow>> _list;
    Ref<PageHint> _hint;
    GloryListShades _shades;
};

} // namespace cardora
