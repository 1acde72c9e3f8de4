/*
 * Shows a signed experience amount under an emblem and floats it past a seat. The constructor
 * settles gain or loss once, and that choice sets the picture, the colour and later the direction
 * of travel. The tween that floatBeside starts ends by taking the sprite off its parent.
 */
#include "features/tabletop/seats/view/ExpSprite.h"

#include "features/tabletop/seats/view/AmountPlate.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double TEXT_SIZE = 24;
constexpr Color GAIN_COLOR = 0xFF7F01;
constexpr Color LOSS_COLOR = 0x797876;
constexpr double TEXT_OVERLAP = 2;

constexpr double ABOVE_SEAT_BOTTOM = 50;
constexpr auto PAUSE = 500ms;
constexpr auto FLOAT = 1500ms;
constexpr double END_ALPHA = 0.75;
} // namespace

// Zero counts as a loss here: it gets the loss emblem and colour, with the text "+0".
ExpSprite::ExpSprite(int amount) : _isGain(amount > 0) {
    setTouchable(false);
    const auto emblem = add<Image>(_isGain ? "room-user-increase-exp" : "room-user-decrease-exp");

    const auto format =
        TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(TEXT_SIZE), _isGain ? GAIN_COLOR : LOSS_COLOR);
    const auto label = add<AmountPlate>(QString::asprintf("%+d", amount), format);
    label->setPosition((emblem->width() - label->width()) / 2, emblem->height() - layoutScale(TEXT_OVERLAP));
}

void ExpSprite::floatBeside(const QRectF& seat) {
    // Y grows downward, so a gain travels from this lower point to the seat's top, and a loss the
    // other way.
    const double low = seat.bottom() - layoutScale(ABOVE_SEAT_BOTTOM);
    setPosition(seat.left() - layoutScale(LEFT_OF_SEAT), _isGain ? low : seat.top());
    tween(this, FLOAT)
        .delay(PAUSE)
        .y(_isGain ? seat.top() : low)
        .alpha(END_ALPHA)
        .then({this, &ExpSprite::removeFromParent});
}

} // namespace cardora
