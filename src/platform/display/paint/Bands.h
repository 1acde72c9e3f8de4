#pragma once

#include <QRect>

#include <algorithm>

namespace cardora {

/// Qt's raster engine hands a blend of about a hundred rows or more to its pool of threads, and waking them
/// for every picture of a frame costs more than the blend itself, and far more on a busy machine; painted in
/// bands of fewer rows, it stays on this one.
inline constexpr int BAND_ROWS = 64;

/// Calls `paint` for each band of `rect`, from the top.
template <class Paint>
void forEachBand(const QRect& rect, Paint paint) {
    for (int top = rect.top(); top <= rect.bottom(); top += BAND_ROWS)
        paint(QRect(rect.left(), top, rect.width(), std::min(BAND_ROWS, rect.bottom() + 1 - top)));
}

} // namespace cardora
