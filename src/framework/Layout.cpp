/*
 * Turns design measures into screen pixels by the one factor that `RuntimeInfo` holds, and answers
 * questions about the stage from the same object. Nothing is cached here, so results follow
 * whatever `RuntimeInfo` currently says.
 */
#include "framework/Layout.h"

#include "framework/RuntimeInfo.h"

#include <cmath>

namespace cardora {

double layoutScale(double value) {
    return value * runtimeInfo().layoutScale();
}

QPointF layoutScale(QPointF point) {
    return point * runtimeInfo().layoutScale();
}

QPointF layoutScale(double x, double y) {
    return layoutScale(QPointF(x, y));
}

QSizeF layoutScale(QSizeF size) {
    return size * runtimeInfo().layoutScale();
}

QRectF layoutScale(const QRectF& rect) {
    return {layoutScale(rect.topLeft()), layoutScale(rect.size())};
}

QMarginsF layoutScale(const QMarginsF& margins) {
    return margins * runtimeInfo().layoutScale();
}

// Applies no scale, so all three values must be in the same unit. The offset is cut towards zero:
// a width of 50 in a span of 101 from 10 gives 10 + 25 = 35.
double layoutCenter(double srcPos, double srcWidth, double descWidth) {
    return srcPos + std::trunc((srcWidth - descWidth) / 2);
}

double layoutRight(double value) {
    return stageWidth() - value;
}

double layoutBottom(double value) {
    return stageHeight() - value;
}

double stageWidth() {
    return runtimeInfo().stageWidth();
}

double stageHeight() {
    return runtimeInfo().stageHeight();
}

} // namespace cardora
