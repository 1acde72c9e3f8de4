/*
 * Sets up a check box whose box skin is the same picture throughout, so that the tick and the
 * label's format tell that it is selected.
 */
#include "ui/inputs/CommonCheck.h"

#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {
constexpr SlicedSkin BOX_SKIN{"prompt_up_pop_up_check_background", {4, 4, 4, 4}};
// The label starts at 40, which leaves a gap of 10 after this width.
constexpr QRectF BOX{0, 0, 30, 30};
constexpr QPointF TICK_OFFSET{4, 4};
} // namespace

CommonCheck::CommonCheck(const QString& labelText, const TextFormat& unselectedLabelTf,
                         const TextFormat& selectedLabelTf)
    : CheckBox(labelText, unselectedLabelTf, selectedLabelTf,
               {.labelOffset = 40, .touchArea = {0, -20, 156, 80}}) {
    setSkins(BOX_SKIN.image(layoutScale(BOX)));
    setTick("prompt_up_pop_up_check_select", TICK_OFFSET);
}

} // namespace cardora
