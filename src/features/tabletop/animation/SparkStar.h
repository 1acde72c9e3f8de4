#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A star of the win effects, which turns and pulses about its position while it is on the stage and shown.
class SparkStar : public Image {
public:
    explicit SparkStar(const QString& pictureName = "small-win-spark-star");

    /// Shows or hides it; hidden, it rests, and lets the frames rest too.
    void show(bool shown);

private:
    void start();
    void stop();
    void twinkle();

    double _alphaStep;
};

} // namespace cardora
