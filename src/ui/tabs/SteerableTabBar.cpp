/*
 * Stores the chosen index first and lets the look and the event follow: between gotoTab and
 * arriveAt no tab is styled as chosen.
 */
#include "ui/tabs/SteerableTabBar.h"

#include "platform/widgets/Button.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
constexpr auto SLIDE = 0.3s;
}

void SteerableTabBar::gotoTab(int idx) {
    if (idx == _selectedIndex || !hasTab(idx) || _tabs[idx]->label().isEmpty())
        return;
    // Set before the slide, so a second call for the same tab during it returns early instead of
    // starting over.
    _selectedIndex = idx;
    for (const auto& tab : _tabs)
        styleTab(*tab, false);
    if (isOnStage()) {
        slideSelector(idx, SLIDE, {this, [this, idx] { arriveAt(idx); }});
    } else {
        placeSelector(idx);
        arriveAt(idx);
    }
}

void SteerableTabBar::onTabTapped(int index) {
    SoundManager::playButtonClickSound();
    gotoTab(index);
}

void SteerableTabBar::arriveAt(int index) {
    styleTab(*_tabs[index], true);
    dispatchEventWith(TAB_CHANGE, index);
}

} // namespace cardora
