#pragma once

#include "platform/core/Timer.h"
#include "platform/widgets/Label.h"

namespace cardora {

/// The local time as "9:05", in the number font unless `setFormat` gives it another style.
/// It reads the clock on reaching the stage, on activation and as each minute turns.
class TimeLabel : public Label {
public:
    explicit TimeLabel(Color textColor = 0x536E86);

private:
    void readClock();

    forTheRun::Timer _nextMinute{1min, {this, &TimeLabel::readClock}, 1};
};

} // namespace cardora
