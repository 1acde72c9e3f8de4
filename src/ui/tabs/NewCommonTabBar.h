#pragma once

#include "ui/Skins.h"
#include "ui/tabs/TabBar.h"

namespace cardora {

/// The slim tab bar of the page pop-ups. It starts on its first tab, and its index changes when a slide ends.
class NewCommonTabBar : public TabBar {
public:
    /// One tab for each name; `width` is in screen pixels and `height` in design pixels.
    NewCommonTabBar(const QStringList& tabNameArr, double width, double height = 54,
                    const SlicedSkin& backgroundTexture = Skins::tabBarBackground);

    /// Selects a tab at once, without an event.
    void setTabSelectedIndex(int index);

protected:
    void onTabTapped(int index) override;

private:
    void arriveAt(int index);
    void announce(int index);
};

} // namespace cardora
