/*
 * Builds a balloon from a plate, a pointer and a label, placed so that the pointer's tip is the
 * origin, and fits the text anew at each change.
 */
#include "features/tabletop/buyin/AmountBalloon.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double WIDTH = 180;
constexpr double PLATE_CAP = 16;
constexpr double PLATE_MIDDLE = 4;
constexpr double POINTER_OVERLAP = 3;
constexpr double TEXT_SIZE = 32;
constexpr QMarginsF TEXT_MARGINS{8, 0, 8, 0};
} // namespace

AmountBalloon::AmountBalloon() {
    setTouchable(false);
    _plate = add<ThreeSliceImage>("common-chip-text-top", PLATE_CAP, PLATE_MIDDLE);
    _plate->setWidth(layoutScale(WIDTH));

    const auto pointer = add<Image>("common-chip-text-bottom");
    pointer->setPosition(-pointer->width() / 2, -pointer->height());
    // With a pointer 20 high, a plate 50 high and an overlap of 3, the pointer starts at -20 and
    // the plate at -67, so the plate ends at -17, covering the joint.
    _plate->setPosition(-_plate->width() / 2, pointer->y() + layoutScale(POINTER_OVERLAP) - _plate->height());

    _label = add<Label>(QString(), textStyles().numberStyle(TEXT_SIZE));
}

void AmountBalloon::setText(const QString& text) {
    _label->setText(text);
    // Comes after the new text, whose size decides how far it must shrink; the plate keeps its
    // width.
    shrinkInto(*_label, _plate->bounds() - layoutScale(TEXT_MARGINS));
}

} // namespace cardora
