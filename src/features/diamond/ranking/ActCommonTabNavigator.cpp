/*
 * Builds a tab bar on a grid of equal tabs, each a third of the owner's width less the side
 * margins. The constructor hands the strip and the highlight to the base; the tabs come later,
 * from texts kept until initialize() or from a call of setBtnText(). The strip and the bar then
 * take their width from the number of tabs.
 */
#include "features/diamond/ranking/ActCommonTabNavigator.h"

#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double SIDE_MARGINS = 48;
constexpr int TABS_ACROSS = 3;
constexpr double OVERLAY_LEFT = 3;
constexpr double OVERLAY_NARROWER = 6;
constexpr double LABEL_RISE = 5;
/// The tabs stand on the strip's own grid, one tab width apart, a little below its top; the highlight slides
/// 3 to the right of each.
constexpr double TAB_TOP = 2;

} // namespace

ActCommonTabNavigator::ActCommonTabNavigator(double ownerWidth, const SlicedSkin& background,
                                             const SlicedSkin& overlay, const QStringList& texts)
    : ActCommonTabNavigator(ownerWidth, background, overlay, texts, 0, LABEL_RISE) {}

// The owner's width is already in screen pixels, so only the margins are scaled. At a scale of 1,
// an owner 720 wide gives tabs of (720 - 48) / 3 = 224.
ActCommonTabNavigator::ActCommonTabNavigator(double ownerWidth, const SlicedSkin& background,
                                             const SlicedSkin& overlay, const QStringList& texts,
                                             double overlayTop, double labelRise)
    : _tabWidth((ownerWidth - layoutScale(SIDE_MARGINS)) / TABS_ACROSS), _labelRise(labelRise),
      _texts(texts) {
    const auto strip = background.image();
    strip->setWidth(_tabWidth);
    const auto selector = overlay.image();
    // Starting 3 to the right and being 6 narrower leaves 3 free on each side: a tab of 224 has a
    // highlight of 218.
    const QRectF firstTab{layoutScale(OVERLAY_LEFT), layoutScale(overlayTop),
                          _tabWidth - layoutScale(OVERLAY_NARROWER), selector->height()};
    // The last argument is the highlight's step from tab to tab, the same width that setBtnText()
    // uses to place the tabs.
    addStrip(strip, selector, firstTab, _tabWidth);
}

// The texts become tabs when the bar first reaches the stage.
void ActCommonTabNavigator::initialize() {
    // The base is initialized before any tab is added. The exchange leaves _texts empty, so the
    // texts are used up once.
    SteerableTabBar::initialize();
    if (!_texts.isEmpty())
        setBtnText(std::exchange(_texts, {}));
}

void ActCommonTabNavigator::setBtnText(const QStringList& textArr) {
    addTabs(textArr, textStyles().storePopupLabelNormalFmt);
    for (int index = 0; index < buttonNum(); ++index) {
        Button& tab = *_tabs[std::size_t(index)];
        tab.setName(QString::number(index));
        // A negative offset raises the label; a _labelRise of 0 leaves it centred.
        tab.setLabelOffset({0, -layoutScale(_labelRise)});
        placeAt(tab, {index * _tabWidth, layoutScale(TAB_TOP)});
    }
    // Two tabs of 224 make a strip of 448, and the bar's size follows it.
    _background->setWidth(_tabWidth * buttonNum());
    setSize(_background->size());
}

void ActCommonTabNavigator::styleTab(Button& tab, bool isChosen) const {
    tab.setLabelFormat(isChosen ? textStyles().storePopupLabelSelectedFmt
                                : textStyles().storePopupLabelNormalFmt);
}

} // namespace cardora
