/*
 * Turns a count into digit pictures: setInteger stores the padded text, and rebuild empties the
 * batch and adds the digits again from left to right.
 */
#include "features/penalty/widgets/DotsNumber.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

DotsNumber::DotsNumber(int value, Color color) : _color(color) {
    setTouchable(false);
    _integer = -1;
    setInteger(std::max(value, 0));
}

void DotsNumber::setInteger(int value) {
    if (value < 0)
        return;
    _integer = value;
    // Padding turns 7 into 07 and leaves 123 whole, since it never cuts.
    _numberText = QString::number(value).rightJustified(2, '0');
    rebuild();
}

void DotsNumber::rebuild() {
    reset();
    for (qsizetype k = 0; k < _numberText.size(); ++k) {
        Image digit(QString("football-number-") + _numberText.at(k));
        digit.setX(layoutScale(DIGIT_STEP) * double(k));
        if (_color != 0)
            digit.setColor(_color);
        addImage(digit);
    }
}

} // namespace cardora
