#pragma once

#include "platform/core/Duration.h"

namespace cardora {

class PopUp;

/// How a pop-up pivoted on its centre grows onto the middle of the stage and shrinks off it again. The
/// activity pop-ups share this motion, each with its own timings; both halves keep the pop-up centred while
/// the stage changes size under them.
struct PopUpGrowth {
    Duration opening;
    Duration openingDelay;
    /// The strength it opens from; the scale is where the last closing left it.
    double openingAlpha = 0;
    Duration closing;
    double closedScale = 1;

    /// Brings a pop-up already in the pop-up layer to full size and strength, ending a closing on its way.
    void open(PopUp& popUp) const;

    /// Shrinks and fades it, and takes it from the pop-up layer at the end, unless something else did first.
    void close(PopUp& popUp) const;
};

} // namespace cardora
