#pragma once

#include "domain/Lists.h"
#include "platform/display/Sprite.h"

namespace cardora {

class NewestTabBarButton;
struct ActivityNewestVO;

/// The three tabs of the activity centre, one for each of the first three activities of the list. Selecting
/// a tab reports its activity; an index without an activity is kept but selects nothing.
class NewestTabBar : public Sprite {
public:
    static constexpr int BUTTON_NUMBER = 3;

    /// In screen pixels.
    explicit NewestTabBar(QSizeF size);

    /// The activity of the selected tab, or null when none is.
    Signal<Ref<ActivityNewestVO>> changed;

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    [[nodiscard]] const RecordList<ActivityNewestVO>& dataProvider() const { return _dataProvider; }
    void setDataProvider(const RecordList<ActivityNewestVO>& activities);

    [[nodiscard]] const Ref<NewestTabBarButton>& button(int index) const { return _buttons.at(index); }

private:
    void onTriggered(int index);

    std::vector<Ref<NewestTabBarButton>> _buttons;
    RecordList<ActivityNewestVO> _dataProvider;
    int _selectedIndex = -1;
};

} // namespace cardora
