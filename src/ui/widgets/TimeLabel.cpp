#include "ui/widgets/TimeLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double FONT_SIZE = 26;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
} // namespace

TimeLabel::TimeLabel(Color textColor) : Label({}, textStyles().numberStyle(FONT_SIZE, textColor)) {
    addedToStage.add({this, &TimeLabel::readClock});
    device().activated.add({this, &TimeLabel::readClock});
    removedFromStage.add({this, [this] {
                              FrameLoop::instance().animate.remove({this, &TimeLabel::advance});
                          }});
    readClock();
}

void TimeLabel::readClock() {
    _timeOfDay = Duration(Clock::wallTime().time().msecsSinceStartOfDay());
    advance(0ms);
    if (isOnStage())
        FrameLoop::instance().animate.add({this, &TimeLabel::advance});
}

void TimeLabel::advance(Duration passed) {
    _timeOfDay += passed;
    const int minute = int(_timeOfDay / 1min) % MINUTES_PER_DAY;
    if (std::exchange(_shownMinute, minute) != minute)
        setText(QTime(minute / MINUTES_PER_HOUR, minute % MINUTES_PER_HOUR).toString("H:mm"));
}

} // namespace cardora
