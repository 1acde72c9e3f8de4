/*
 * Gives each tab a third of the pop-up's width less the margins, then fits the strip to the tabs
 * it gets. The labels come with the constructor or later through setBtnText.
 */
#include "ui/tabs/TabNavigator.h"

#include "framework/Layout.h"
#include "platform/widgets/Button.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double SIDE_MARGINS = 48;
constexpr int TABS_ACROSS = 3;
constexpr double HEIGHT = 66;
constexpr Padding SELECTOR_INSET = paddingOf(3);
} // namespace

// If the margins scale to 48, a pop-up 948 wide gives tabs of 300.
TabNavigator::TabNavigator(double popUpWidth, const QStringList& textArray)
    : _tabWidth((popUpWidth - layoutScale(SIDE_MARGINS)) / TABS_ACROSS) {
    const QRectF tab(0, 0, _tabWidth, layoutScale(HEIGHT));
    addStrip(Skins::tabBarBackground.image(tab), Skins::tabBarSelector.image(),
             tab - layoutScale(SELECTOR_INSET), _tabWidth);
    if (!textArray.isEmpty())
        setBtnText(textArray);
}

void TabNavigator::setBtnText(const QStringList& textArr) {
    addTabs(textArr, textStyles().storePopupLabelNormalFmt);
    // addStrip made the strip one tab wide. Two tabs of 300 widen it to 600, and the bar's own
    // size has to follow.
    _background->setWidth(_tabWidth * buttonNum());
    setSize(_background->size());
}

void TabNavigator::styleTab(Button& tab, bool isChosen) const {
    tab.setLabelFormat(isChosen ? textStyles().storePopupLabelSelectedFmt
                                : textStyles().storePopupLabelNormalFmt);
}

} // namespace cardora
