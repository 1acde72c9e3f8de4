#pragma once

#include "platform/core/Duration.h"

#include <deque>
#include <optional>

namespace cardora {

/// The movement of a scroller along one axis: dragging, gliding, springing back and snapping to pages.
/// Positions run from 0 to `maximum`, and beyond both while pulled.
class ScrollAxis {
public:
    [[nodiscard]] double position() const { return _position; }
    [[nodiscard]] double maximum() const { return _maximum; }
    [[nodiscard]] double viewLength() const { return _viewLength; }
    [[nodiscard]] bool isDragged() const { return _grip.has_value(); }
    [[nodiscard]] bool isMoving() const { return isDragged() || _velocity != 0 || _travel; }

    [[nodiscard]] int page() const;
    [[nodiscard]] int pageCount() const;

    void setRange(double viewLength, double contentLength);
    void setSnapsToPages(bool snaps) { _snapsToPages = snaps; }
    [[nodiscard]] bool snapsToPages() const { return _snapsToPages; }

    /// Goes to a position within the range, at once when `duration` is zero.
    void moveTo(double position, Duration duration);
    void stop();

    /// `finger` is the finger's place along the axis.
    void grab(double finger, Duration time);
    void drag(double finger, Duration time);
    void release(Duration time);

    /// Sets off for the nearest place of rest, unless it is there.
    void settle();

    /// Goes at once to where the present move would end, or else to the nearest place of rest.
    void finish();
    void advance(Duration elapsed);

private:
    struct Sample {
        double finger;
        Duration time;
    };

    struct Travel {
        double from;
        double to;
        Duration duration;
        Duration elapsed{};
    };

    [[nodiscard]] double inRange(double position) const;
    [[nodiscard]] double velocityAt(Duration time) const;
    void glide(Duration elapsed);
    void travel(Duration elapsed);

    double _position = 0;
    double _maximum = 0;
    double _viewLength = 0;
    bool _snapsToPages = false;

    /// The sum of the finger's place and the position, which dragging keeps constant.
    std::optional<double> _grip;
    std::deque<Sample> _samples;

    /// In pixels per millisecond.
    double _velocity = 0;
    std::optional<Travel> _travel;
};

} // namespace cardora
