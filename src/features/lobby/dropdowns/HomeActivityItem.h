#pragma once

#include "platform/widgets/Widget.h"
#include "util/TouchHelper.h"

namespace cardora {

class Label;
struct ActivityVO;

/// One tile of the activity drop-down: the activity's icon over its title.
class HomeActivityItem : public Widget {
public:
    /// Dispatched on the tile when it is tapped.
    static constexpr Event<Ref<ActivityVO>> TRIGGERED{"triggered"};

    HomeActivityItem();

    [[nodiscard]] const Ref<ActivityVO>& actVo() const { return _actVo; }
    void setActVo(const Ref<ActivityVO>& activity);
    /// The tile has no room for a tip, and only lays itself out again.
    void setItemTips(const QString& /*tip*/) { invalidate(Invalid::Layout); }

protected:
    void draw() override;

private:
    void showActivity(const ActivityVO& activity);
    void onTouch(const Touch& touch);

    Ref<ActivityVO> _actVo;
    Ref<Sprite> _picture;
    Ref<Label> _title;
    TouchHelper _touchHelper;
};

} // namespace cardora
