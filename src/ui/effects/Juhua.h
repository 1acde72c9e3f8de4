#pragma once

#include "platform/core/Timeout.h"
#include "ui/effects/TurningImage.h"

namespace cardora {

/// The loading spinner. It stays unseen for its first second on the stage, so a quick reply never shows it.
class Juhua : public TurningImage {
public:
    explicit Juhua(const QString& pictureName = "loading-skin");

private:
    void hideForAWhile();
    void reveal();

    Timeout _timeInterval;
};

} // namespace cardora
