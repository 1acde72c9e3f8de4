/*
 * Fits a plate round a text that can change, and centres it anew each time.
 */
#include "features/tabletop/seats/view/CardTypeTip.h"

#include "framework/Layout.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double PLATE_CAP = 12;
constexpr double PLATE_MIDDLE = 4;
constexpr double MIN_WIDTH = 108;
constexpr double PADDING = 8;
constexpr double TEXT_SIZE = 22;
constexpr Color TEXT_COLOR = 0xF5F5F5;
} // namespace

CardTypeTip::CardTypeTip() {
    setTouchable(false);
    _background = add<ThreeSliceImage>("room-table-card-type-background", PLATE_CAP, PLATE_MIDDLE);
    _label = add<Label>();
    textStyles().tryUseBitmapFont(*_label,
                                  TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(TEXT_SIZE), TEXT_COLOR));
}

void CardTypeTip::setCardType(const QString& text) {
    _label->setText(text);
    // The text must be set first, as its width is measured here. In design pixels, a text of 80
    // needs 96 and gets the minimum of 108; one of 100 gets 116.
    _background->setWidth(std::max(layoutScale(MIN_WIDTH), _label->width() + 2 * layoutScale(PADDING)));
    _background->setX(-_background->width() / 2);
    placeIn(*_label, _background->bounds());
}

} // namespace cardora
