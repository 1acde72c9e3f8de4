/*
 * Makes a button that fills one slot of the bar, with three skins and a label colour each for the
 * up, down and disabled states.
 */
#include "features/actionbar/controls/OperationButton.h"

#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/controls/BarSkins.h"
#include "framework/localization/Localization.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TEXT_SIZE = 24;
constexpr double THAI_TEXT_SIZE = 30;
constexpr QRgb UP_COLOR = 0xCFEAD0;
constexpr QRgb DOWN_COLOR = 0x5F8E60;
constexpr QRgb DISABLED_COLOR = 0x838891;

} // namespace

TextFormat OperationButton::labelFormat(QRgb color) {
    // Thai text is set at 30 instead of 24. The locale is read at each call, which for the
    // button's own label means once, at construction.
    const double textSize = Localization::currentLocaleId() == "th_TH" ? THAI_TEXT_SIZE : TEXT_SIZE;
    return textStyles().style(textSize, color, TextStyleSource::Centred);
}

OperationButton::OperationButton(const QString& label)
    : DynamicHitAreaButton(BarSkins::GREEN_UP, BarSkins::GREEN_DOWN, BarSkins::BLUE_DOWN) {
    setSize(BarMetrics::buttonWidth(), BarMetrics::barHeight());
    setLabel(label);
    textStyles().tryUseBitmapFont(*this, labelFormat(UP_COLOR), labelFormat(DOWN_COLOR),
                                  labelFormat(DISABLED_COLOR));
}

} // namespace cardora
