#pragma once

#include "features/actionbar/controls/TextPlate.h"
#include "framework/task/LoginTime.h"

#include <QStringList>

namespace cardora {

/// Pieces of poker advice, one after another, for a player who watches a full table.
class RoomTip : public TextPlate {
public:
    explicit RoomTip(double width);

    /// Goes on from the tip that was shown last.
    void startRotation() { _timer.restart(); }
    void stopRotation() { _timer.stop(); }

private:
    void showNext();

    QStringList _tips;
    int _index;
    Timer _timer;
};

} // namespace cardora
