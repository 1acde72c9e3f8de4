/*
 * Shows the pool under an icon and asks for the pot's pop-up by an event when tapped. Joining the
 * stage starts two model watches held by _whileOnStage, and leaving it drops them, so an entry off
 * the stage hears of neither the pool nor a purchase. Pool changes go through onPool into
 * setOldValue, at once or as a tween, and each new amount leads to draw, which measures and places
 * the control again.
 */
#include "features/minigames/lotto/SuperLottoEntry.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoRules.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/effects/TurningImage.h"
#include "util/Utils.h"
#include "util/text/TextStyleSource.h"

#include <cmath>

namespace cardora {

namespace {

constexpr double AMOUNT_SIZE = 22;
constexpr QRgb AMOUNT_COLOR = 0xFFCC00;
constexpr double GLOW_SCALE = 1.25;
constexpr auto GLOW_TIME = 3500ms;
/// The entry's lower right corner, in its holder.
constexpr QPointF CORNER{64, 64};
constexpr auto NO_AMOUNT = "......";

} // namespace

bool SuperLottoEntry::checkEnabled(const LoginSuccData& table) {
    return SuperLottoRules::checkEnabled(table);
}

double SuperLottoEntry::minSmallBlind() {
    return SuperLottoRules::minSmallBlind();
}

SuperLottoEntry::SuperLottoEntry() {
    addedToStage.add({this, &SuperLottoEntry::onAdded});
    removedFromStage.add({this, [this] { _whileOnStage.dropCallbacks(); }});
    touched.add({this, &SuperLottoEntry::onTouch});
}

void SuperLottoEntry::initialize() {
    _icon = add<Image>("lotto-icon");
    _amount = add<Label>(NO_AMOUNT, TextFormat::bitmap(NUMBER_FONT, layoutScale(AMOUNT_SIZE), AMOUNT_COLOR,
                                                       TextAlign::Center));
    _amount->setTouchable(false);
}

void SuperLottoEntry::draw() {
    Control::draw();
    const double width = std::max(_icon->width(), _amount->width());
    _icon->setX((width - _icon->width()) / 2);
    _amount->setPosition((width - _amount->width()) / 2, _icon->height());
    const QSizeF size(width, _icon->height() + _amount->height());
    setMeasuredSize(size);
    // The position follows from the size, so the lower right corner stays put while a longer
    // amount pushes the left edge outwards.
    setPosition(layoutScale(CORNER) - QPointF(size.width(), size.height()));
}

QString SuperLottoEntry::amountText() const {
    return _amount ? _amount->text() : QString();
}

void SuperLottoEntry::setOldValue(double value) {
    // Halves round up, so a count passing 1234.5 shows 1235; NaN or an infinity becomes 0.
    _oldValue = std::isfinite(value) ? std::floor(value + 0.5) : 0;
    // The label is made in initialize, so validate has to come before the text is set.
    validate();
    _amount->setText(Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") + Amount::of(_oldValue).text());
    invalidate();
}

void SuperLottoEntry::onAdded() {
    model().watchData(ModelKeys::LOTTO_POOL, {&_whileOnStage, [this](qint64 pool) { onPool(pool); }}, false);
    model().watchData(ModelKeys::LOTTO_IS_CURRENT_BUY,
                      {&_whileOnStage, [this](bool isBought) { onCurrentBuy(isBought); }});
}

// The first amount shows at once, and each later one counts up from the amount shown.
void SuperLottoEntry::onPool(qint64 pool) {
    // A count still running would go on writing its own values. The new one starts where that one
    // stopped: at 1500 on the way to 2000, a pool of 3000 counts from 1500 to 3000.
    killTweensOf(this);
    if (_oldValue == 0 && pool != 0)
        return setOldValue(double(pool));
    tween(this, COUNT_TIME).value(_oldValue, double(pool), {this, [this](double value) {
                                                                setOldValue(value);
                                                            }});
}

void SuperLottoEntry::onCurrentBuy(bool isBought) {
    if (!isBought)
        return;
    Utils::showTopTipById("LOTTO.BUY_NEXT_SUCCEED");
    validate();
    if (!_glow) {
        _glow = make<TurningImage>("top-tip-turn", TurningImage::turnsPerSecond(1));
        _glow->setScale(GLOW_SCALE);
        _glow->setTouchable(false);
    }
    // Index 0 puts the glow behind the icon and the amount.
    addChildAt(_glow, 0);
    _glow->setPosition(_icon->bounds().center());
    // A second purchase during the glow cancels the earlier removal, so the glow lasts its full
    // 3.5 seconds from the latest one.
    _glowRemoval.cancel();
    _glowRemoval = setTimeout(GLOW_TIME, {this, [this] { _glow->removeFromParent(); }});
}

void SuperLottoEntry::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK)
        context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
}

} // namespace cardora
