/*
 * Shows the clock and, while on the stage, sets a timer for the next turn of the minute; each
 * reading sets it again.
 */
#include "ui/widgets/TimeLabel.h"

#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double FONT_SIZE = 26;
} // namespace

TimeLabel::TimeLabel(Color textColor) : Label({}, textStyles().numberStyle(FONT_SIZE, textColor)) {
    addedToStage.add({this, &TimeLabel::readClock});
    device().activated.add({this, &TimeLabel::readClock});
    removedFromStage.add({&_nextMinute, &forTheRun::Timer::stop});
    readClock();
}

void TimeLabel::readClock() {
    const QTime now = Clock::wallTime().time();
    setText(now.toString("H:mm"));
    if (isOnStage()) {
        const QTime turn(now.hour(), now.minute());
        // At 9:05:20 the minute began 20 s ago, so the timer gets 40 s. Reckoning from a fresh
        // reading keeps delays from adding up.
        _nextMinute.setDelay(1min - Duration(turn.msecsTo(now)));
        _nextMinute.restart();
    }
}

} // namespace cardora
