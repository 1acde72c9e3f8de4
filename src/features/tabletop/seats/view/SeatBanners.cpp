/*
 * Plays short animations of a chip amount over a seat. Both entry points build an icon-and-amount
 * row with addAmountRow and hand it to drift, which moves and fades it and then disposes of it.
 * Nothing is kept between calls, so banners started close together run independently.
 */
#include "features/tabletop/seats/view/SeatBanners.h"

#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/AmountPlate.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora::SeatBanners {

namespace {

constexpr double AMOUNT_SIZE = 24;
constexpr Color AMOUNT_COLOR = 0xECCE0B;
constexpr double PHOTO_TOP = 32;
constexpr auto DRIFT = 2s;

constexpr auto GLOW_RISE = 700ms;
constexpr double BUY_IN_GAP = 2;
constexpr double BUY_IN_ABOVE_GLOW = 20;
constexpr double BUY_IN_END_ALPHA = 0.75;

constexpr double CHARGE_GAP = 4;
constexpr double CHARGE_END_ALPHA = 0.7;

/// An icon and an amount side by side, centred on the seat.
Ref<Sprite> addAmountRow(Sprite& layer, const QString& iconPicture, double designGap, qint64 chips) {
    const auto row = layer.add<Sprite>();
    const auto icon = row->add<Image>(iconPicture);
    const auto amount = row->add<AmountPlate>(Formatter::formatChipsForNumberFont(chips),
                                              textStyles().numberStyle(AMOUNT_SIZE, AMOUNT_COLOR));
    amount->setPosition(icon->width() + layoutScale(designGap), (icon->height() - amount->height()) / 2);
    // The row's width comes from its children, so it can be centred only after both are added and
    // the amount is placed.
    row->setX((UserSeat::SEAT_WIDTH - row->width()) / 2);
    return row;
}

void drift(const Ref<Sprite>& row, double fromY, double toY, double endAlpha) {
    row->setY(fromY);
    tween(row, DRIFT).y(toY).alpha(endAlpha).ease(Ease::Linear).then({row.get(), &Sprite::dispose});
}

} // namespace

// The glow is added before the row, so it lies behind the icon and the amount.
void playBuyIn(Sprite& layer, qint64 chips) {
    const auto glow = layer.add<Image>("buyin-action-yellowbackground");
    glow->setY(UserSeat::SEAT_HEIGHT - glow->height());
    glow->setAlpha(0);
    tween(glow, GLOW_RISE).alpha(1);
    // The second tween waits for the first: alpha rises for 700 ms, then falls for the remaining
    // 1300 ms, so the glow goes just as the row's two seconds end.
    tween(glow, DRIFT - GLOW_RISE).delay(GLOW_RISE).alpha(0).then({glow.get(), &Image::dispose});

    const auto row = addAmountRow(layer, "buyin-action-icon", BUY_IN_GAP, chips);
    drift(row, glow->y() - layoutScale(BUY_IN_ABOVE_GLOW), layoutScale(PHOTO_TOP), BUY_IN_END_ALPHA);
}

void playCharge(Sprite& layer, qint64 chips) {
    const auto row = addAmountRow(layer, "play-expression-minus-money-icon", CHARGE_GAP, chips);
    // Subtracting the row's height lets it come to rest with its lower edge on the seat's bottom.
    drift(row, layoutScale(PHOTO_TOP), UserSeat::SEAT_HEIGHT - row->height(), CHARGE_END_ALPHA);
}

} // namespace cardora::SeatBanners
