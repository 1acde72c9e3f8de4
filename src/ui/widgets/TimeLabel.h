#pragma once

#include "platform/widgets/Label.h"

namespace cardora {

/// The local time as "9:05", in the number font unless `setFormat` gives it another style.
/// It reads the clock on reaching the stage and on activation, and counts frame time in between.
class TimeLabel : public Label {
public:
    explicit TimeLabel(Color textColor = 0x536E86);

private:
    void readClock();
    void advance(Duration passed);

    Duration _timeOfDay{};
    int _shownMinute = -1;
};

} // namespace cardora
