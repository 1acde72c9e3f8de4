/*
 * Builds the plate and its text once, in the constructor; the label is measured first, since the
 * plate's width is the text's plus 7 design pixels at either end.
 */
#include "features/tabletop/seats/view/AmountPlate.h"

#include "framework/Layout.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Label.h"

namespace cardora {

namespace {
constexpr double PLATE_CAP = 14;
constexpr double PLATE_MIDDLE = 4;
constexpr double PADDING = 7;
} // namespace

AmountPlate::AmountPlate(const QString& text, const TextFormat& format) {
    const auto plate = add<ThreeSliceImage>("room-seat-amount-plate", PLATE_CAP, PLATE_MIDDLE);
    const auto label = add<Label>(text, format);
    plate->setWidth(label->width() + 2 * layoutScale(PADDING));
    placeIn(*label, plate->bounds());
}

} // namespace cardora
