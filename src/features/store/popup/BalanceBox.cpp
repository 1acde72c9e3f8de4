/*
 * Lays out the balance plate: the icon sits at the left and the amount is centred in what remains
 * beside it. The plate is sized anew from the text whenever an amount is set.
 */
#include "features/store/popup/BalanceBox.h"

#include "domain/Amount.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"store_pop_up_user_chips_background", 16, 2};
constexpr double HEIGHT = 34;
constexpr double PADDING = 24;
constexpr double LEAST_WIDTH = 110;
constexpr double ICON_INSET = 6;

} // namespace

BalanceBox::BalanceBox() {
    _background = BACKGROUND.addTo(*this);
    _icon = add<Image>("small-chip-icon");
    _amount = add<Label>(QString(), textStyles().tinyLightTextFormat);
    setTouchable(false);
}

void BalanceBox::setMoney(qint64 money) {
    _amount->setText(Amount(money));
    // Measured after the new text is in place, since the plate follows its width. At a layout
    // scale of 1, a 20 wide icon and a 40 wide text need 84, so LEAST_WIDTH gives 110.
    const double width =
        std::max(layoutScale(LEAST_WIDTH), _amount->width() + _icon->width() + layoutScale(PADDING));
    const double height = layoutScale(HEIGHT);
    _background->setSize({width, height});
    _icon->setPosition(layoutScale(ICON_INSET), (height - _icon->height()) / 2);
    const double textLeft = _icon->x() + _icon->width();
    _amount->setPosition(textLeft + (width - textLeft - _amount->width()) / 2,
                         (height - _amount->height()) / 2);
}

} // namespace cardora
