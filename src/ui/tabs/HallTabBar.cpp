/*
 * Builds a bar of equally wide tabs with a selector, and lets a sideways swipe on a parent object
 * step to the neighbouring tab. Swipes count from the selected index.
 */
#include "ui/tabs/HallTabBar.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr SlicedSkin SELECTOR{"TabSelect", 32, 8};
constexpr double SIDE_MARGIN = 9;
constexpr double DIMMED = 0.6;
/// In screen pixels.
constexpr double SWIPE_DISTANCE = 150;
constexpr int LAST_SWIPED_TAB = 2;
} // namespace

HallTabBar::HallTabBar(const QStringList& textArray, DisplayObject* parent) {
    if (!textArray.isEmpty())
        setBtnText(textArray);
    if (parent)
        parent->touched.add({this, &HallTabBar::onParentTouched});
    // Off the stage the bar forgets its choice, so no tab counts as selected when it returns.
    removedFromStage.add({this, [this] { _selectedIndex = NO_TAB; }});
}

void HallTabBar::setBtnText(const QStringList& textArr) {
    const auto background = make<Image>("TabBg");
    const auto selector = SELECTOR.image();
    const double margin = layoutScale(SIDE_MARGIN);
    // Both margins come off before the division: a background 618 wide with margins of 9 gives
    // three tabs of 200. The list must not be empty, as its size is the divisor.
    const QSizeF tab((background->width() - 2 * margin) / double(textArr.size()), selector->height());
    addStrip(background, selector,
             {QPointF(margin, layoutCenter(0, background->height(), tab.height())), tab}, tab.width());
    addTabs(textArr, textStyles().newHallBarNormalFmt);
    for (const auto& button : _tabs)
        styleTab(*button, false);
}

void HallTabBar::styleTab(Button& tab, bool isChosen) const {
    tab.setLabelFormat(isChosen ? textStyles().newHallBarSelcetFmt : textStyles().newHallBarNormalFmt);
    tab.setAlpha(isChosen ? 1 : DIMMED);
}

void HallTabBar::onParentTouched(const Touch& touch) {
    if (!touch.ended() || !_swipes)
        return;
    // Negative for a swipe to the left, which leads to the next tab: from 400 to 240 is -160,
    // enough to go from tab 0 to 1.
    const double rightwards = touch.position.x() - touch.startPosition.x();
    if (rightwards <= -SWIPE_DISTANCE && _selectedIndex < LAST_SWIPED_TAB)
        gotoTab(_selectedIndex + 1);
    else if (rightwards > SWIPE_DISTANCE && _selectedIndex > 0)
        gotoTab(_selectedIndex - 1);
}

} // namespace cardora
