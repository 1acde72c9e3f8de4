#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A star of the win effects, which turns and pulses about its position while it is on the stage.
class SparkStar : public Image {
public:
    explicit SparkStar(const QString& pictureName = "small-win-spark-star");

private:
    void start();
    void stop();
    void twinkle();

    double _alphaStep;
};

} // namespace cardora
