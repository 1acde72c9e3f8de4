#pragma once

#include "platform/widgets/Widget.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;
struct ActivityNewestVO;

/// One tab under the activity centre's page: the activity's tab picture, or a lock while it has none. The
/// selected tab is lit and points up at the page.
class NewestTabBarButton : public Widget {
public:
    static constexpr double BUTTON_WIDTH = 280;
    static constexpr double BUTTON_HEIGHT = 112;

    NewestTabBarButton();

    /// A tap on a tab that holds an activity.
    Signal<> triggered;

    [[nodiscard]] int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    [[nodiscard]] bool selected() const { return _selected; }
    void setSelected(bool selected);
    [[nodiscard]] const Ref<ActivityNewestVO>& data() const { return _data; }
    void setData(const Ref<ActivityNewestVO>& activity);

protected:
    void initialize() override;
    void draw() override;

private:
    void showActivity();
    void showSelection();
    void layOutLock();
    void onTouch(const Touch& touch);

    int _index = 0;
    bool _selected = false;
    Ref<ActivityNewestVO> _data;

    Ref<NineSliceImage> _background;
    Ref<Image> _lock;
    Ref<Label> _label;
    Ref<Sprite> _picture;
    Ref<Image> _arrow;
    TouchHelper _touchHelper;
};

} // namespace cardora
