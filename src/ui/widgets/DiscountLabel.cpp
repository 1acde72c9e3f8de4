/*
 * Shows a percentage on a small or a big badge and hides the badge at 0. getItemDiscount() reads
 * the user's discount field, followUser() hands the general figure to setDiscount(), and
 * setAutoChange() ties that to changes in the model.
 */
#include "ui/widgets/DiscountLabel.h"

#include "domain/store/ProductVO.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr char DISCOUNTS[] = "itemDiscount";
constexpr double OFF_Y = 38;
constexpr double NUMBER_OVERLAP = 2;

} // namespace

int DiscountLabel::getItemDiscount(const ProductVO* value) {
    const Value& discounts = userField(DISCOUNTS);
    if (!value)
        return discounts["discount"].toInt();
    // An entry of 0 still counts, so a single product can be kept out of its kind's discount.
    if (const Value& own = discounts["item" + value->id]; own.exists())
        return own.toInt();
    // A product of neither kind gets 0, not the general discount.
    const char* kind = dynamic_cast<const ChipsProductVO*>(value)    ? "chipDiscount"
                       : dynamic_cast<const MirrunProductVO*>(value) ? "mirrunDiscount"
                                                                     : nullptr;
    return kind ? discounts[kind].toInt() : 0;
}

DiscountLabel::DiscountLabel(Type type, bool autoChange) {
    const bool isSmall = type == TYPE_SMALL;
    _background = add<Image>(isSmall ? "discount-label-small-bg" : "discount-label-big-bg");
    if (!isSmall) {
        _off = add<Image>("discount-label-off");
        _off->setPosition(layoutCenter(0, _background->width(), _off->width()), layoutScale(OFF_Y));
    }
    _number = add<Label>(QString(),
                         isSmall ? textStyles().discountSmallTextFormat : textStyles().discountBigTextFormat);
    setTouchable(false);
    setVisible(false);
    // Comes last, because followUser() works on the children made above.
    setAutoChange(autoChange);
}

void DiscountLabel::setDiscount(int percent) {
    _discount = percent;
    setVisible(percent != 0);
    // The minus sign is dropped: 20 reads "+20%" and -20 reads "20%". The wider type lets even the
    // lowest int be made positive.
    _number->setText((percent > 0 ? "+" : "") + QString::number(std::abs(qint64{percent})) + '%');
    placeIn(*_number, _background->bounds());
    if (!_off)
        return;
    _off->setVisible(percent < 0);
    // For a price cut the number moves up to stand on the "off" picture, overlapping it slightly;
    // for a bonus it stays where placeIn() put it.
    if (percent < 0)
        _number->setY(_off->y() + layoutScale(NUMBER_OVERLAP) - _number->height());
}

void DiscountLabel::setAutoChange(bool autoChange) {
    const Callback<Value> follow{this, &DiscountLabel::followUser};
    // Removing first keeps a second call with true from watching twice.
    model().removePropertyWatcher(UserData::KEY, DISCOUNTS, follow);
    if (autoChange)
        model().watchProperty(UserData::KEY, DISCOUNTS, follow);
}

} // namespace cardora
