/*
 * Picks a random first tip and then steps through the list in order. The timer is only set up
 * here; the tips change once startRotation() runs.
 */
#include "features/actionbar/controls/RoomTip.h"

#include "framework/localization/Localization.h"
#include "platform/core/Random.h"

namespace cardora {

namespace {

constexpr double TEXT_SIZE = 24;
constexpr Duration READING_TIME = 15s;

} // namespace

RoomTip::RoomTip(double width)
    : TextPlate(width, TEXT_SIZE), _tips(Localization::getStringArray("COMMON.TIPS_TEXT_ARR")),
      _index(Random::shared().below(int(_tips.size()))), _timer(READING_TIME, {this, &RoomTip::showNext}) {
    setText(_tips.value(_index));
}

void RoomTip::showNext() {
    // After the last tip it goes on with the first.
    _index = _index + 1 < _tips.size() ? _index + 1 : 0;
    setText(_tips.value(_index));
}

} // namespace cardora
