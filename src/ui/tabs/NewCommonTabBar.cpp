/*
 * Treats a tap as a request that takes effect only when the selector arrives. onTabTapped starts
 * the slide and leaves the index alone, arriveAt then selects the tab, and announce dispatches
 * TAB_CHANGE two frames later. setTabSelectedIndex, which the constructor also uses, skips the
 * slide and the event.
 */
#include "ui/tabs/NewCommonTabBar.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "platform/widgets/Button.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
constexpr Padding SELECTOR_INSET = paddingOf(2, 3);
constexpr auto SLIDE = 0.25s;
/// Lets the bar be painted at rest before the owner builds the new page.
constexpr int FRAMES_BEFORE_EVENT = 2;
} // namespace

NewCommonTabBar::NewCommonTabBar(const QStringList& tabNameArr, double width, double height,
                                 const SlicedSkin& backgroundTexture) {
    // The divisor is at least 1, so an empty list does not divide by zero. A width of 600 with
    // three names gives tabs of 200.
    const QRectF tab(0, 0, width / double(std::max<qsizetype>(1, tabNameArr.size())), layoutScale(height));
    addStrip(backgroundTexture.image({0, 0, width, tab.height()}), Skins::tabBarSelector.image(),
             tab - layoutScale(SELECTOR_INSET), tab.width());
    addTabs(tabNameArr, textStyles().helpPopUpTabBarDarkFmt);
    setTabSelectedIndex(0);
}

void NewCommonTabBar::setTabSelectedIndex(int index) {
    if (!hasTab(index))
        return;
    if (hasTab(_selectedIndex))
        _tabs[_selectedIndex]->setLabelFormat(textStyles().helpPopUpTabBarDarkFmt);
    _selectedIndex = index;
    _tabs[index]->setLabelFormat(textStyles().helpPopUpTabBarLightFmt);
    placeSelector(index);
}

void NewCommonTabBar::onTabTapped(int index) {
    // During a slide the index is still the old one, so a tap on the tab being left is ignored and
    // the slide goes on.
    if (index == _selectedIndex)
        return;
    SoundManager::playButtonClickSound();
    slideSelector(index, SLIDE, {this, [this, index] { arriveAt(index); }}, true);
}

void NewCommonTabBar::arriveAt(int index) {
    setTabSelectedIndex(index);
    taskExecutor().callLater<int>({this, &NewCommonTabBar::announce}, FRAMES_BEFORE_EVENT, index);
}

void NewCommonTabBar::announce(int index) {
    dispatchEventWith(TAB_CHANGE, index);
}

} // namespace cardora
