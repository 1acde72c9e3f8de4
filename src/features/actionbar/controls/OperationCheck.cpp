/*
 * Dresses a checkbox for the action bar, once, in its constructor: skins and icons first, then the
 * label, and last the click sound. Both the unselected and the selected look have a pressed
 * variant, and the two pressed variants share one skin and one label colour.
 */
#include "features/actionbar/controls/OperationCheck.h"

#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/controls/BarSkins.h"
#include "features/actionbar/controls/OperationButton.h"
#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QPointF ICON_CENTER{36, 38};
constexpr double LABEL_INDENT = 44;

struct LabelColors {
    QRgb normal;
    QRgb pressed;
    QRgb selected;
};

constexpr LabelColors COLORS{0xC9D1DE, 0x838891, 0xCEE6EA};
constexpr LabelColors RICH_TEXT_COLORS{0xD9E8F9, 0x3471B2, 0xE9EDF2};

} // namespace

OperationCheck::OperationCheck(const QString& label) {
    setLabel(label);
    setUpSkins();
    setUpLabel();
    triggered.add(&SoundManager::playButtonClickSound);
}

void OperationCheck::setUpSkins() {
    using enum ButtonState;
    const QRectF area(0, 0, BarMetrics::buttonWidth(), BarMetrics::barHeight());
    setSkins(BarSkins::BLUE_UP.image(area), BarSkins::BLUE_DOWN.image(area), BarSkins::BLUE_DOWN.image(area));
    setSkin(Selected, BarSkins::SELECTED.image(area));
    setSkin(SelectedDown, BarSkins::BLUE_DOWN.image(area));

    setIcon("room-operation-check-unselected-icon");
    setIcon(Selected, "room-operation-check-selected-icon");
    // The offset places the icon's top left corner, so half the icon's size is taken off to bring
    // its middle to ICON_CENTER. The icon has to be set before it is measured here.
    setIconOffset(layoutScale(ICON_CENTER) - QRectF({}, icon().naturalSize()).center());
}

void OperationCheck::setUpLabel() {
    using enum ButtonState;
    const bool isRich = textStyles().textRenderType == TextStyleSource::TEXT_RENDER_TYPE_RICH;
    const LabelColors& colors = isRich ? RICH_TEXT_COLORS : COLORS;
    setLabelFormat(Up, OperationButton::labelFormat(colors.normal));
    setLabelFormat(Down, OperationButton::labelFormat(colors.pressed));
    setLabelFormat(Selected, OperationButton::labelFormat(colors.selected));
    setLabelFormat(SelectedDown, OperationButton::labelFormat(colors.pressed));

    // The width loses the same indent by which the label is shifted, so the label ends at the
    // box's right edge.
    labelView().setWidth(BarMetrics::buttonWidth() - layoutScale(LABEL_INDENT));
    setLabelOffset(layoutScale(LABEL_INDENT, 0));
}

} // namespace cardora
