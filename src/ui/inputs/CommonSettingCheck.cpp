/*
 * Passes the caller's two skins and touch area to the base check box, and adds its own label
 * offset and tick.
 */
#include "ui/inputs/CommonSettingCheck.h"

namespace cardora {

namespace {
constexpr double LABEL_OFFSET = 52;
// The negative height lifts the tick 8 design pixels above the box's top edge.
constexpr QPointF TICK_OFFSET{4, -8};
} // namespace

CommonSettingCheck::CommonSettingCheck(const QString& labelText, const TextFormat& unselectedLabelTf,
                                       const TextFormat& selectedLabelTf, const Skin& defaultSkin,
                                       const Skin& downSkin, const QRectF& touchArea)
    : CheckBox(labelText, unselectedLabelTf, selectedLabelTf, {LABEL_OFFSET, touchArea}) {
    setFlippingSkins(defaultSkin, downSkin);
    setTick("common-check-selected-icon", TICK_OFFSET);
}

} // namespace cardora
