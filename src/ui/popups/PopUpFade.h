#pragma once

#include "platform/core/Duration.h"
#include "platform/motion/Ease.h"

#include <QSizeF>

namespace cardora {

class PopUp;

/// How a pop-up whose origin is its top left corner fades in on the middle of the stage, kept there while the
/// stage changes size under it. The diamond and the task pop-ups share this motion, each with its own
/// timings.
struct PopUpFade {
    double from = 0;
    Duration duration;
    Ease ease = Ease::QuadOut;

    /// Centres a pop-up already in the pop-up layer, `size` in screen pixels, and fades it in.
    void open(PopUp& popUp, QSizeF size) const;
};

/// Where a pop-up of `size` screen pixels stands in the middle of the stage.
void centreOnStage(PopUp& popUp, QSizeF size);

} // namespace cardora
