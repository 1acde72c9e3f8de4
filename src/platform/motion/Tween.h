#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Duration.h"
#include "platform/motion/Ease.h"

#include <QRectF>

#include <vector>

namespace cardora {

class TweenRun;

/// A handle on a change over time, which runs on the animation clock from the next frame and dies with its
/// target.
///
///     tween(card, 0.3s).moveTo(seat).alpha(0).ease(Ease::Linear).then({this, &Dealer::dealNext});
///
/// Start values are read when the delay is over. At that moment the tween takes over its properties from
/// earlier tweens of the target; one that loses all of them ends without completing. Dropping the handle
/// stops nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(const Ref<TweenRun>& run) : _run(run) {}

    /// The end values, for a target that is a display object.
    Tween& x(double x);
    Tween& y(double y);
    Tween& moveTo(QPointF position);
    Tween& scaleX(double scale);
    Tween& scaleY(double scale);
    Tween& scale(double scale);
    Tween& rotation(double radians);
    Tween& alpha(double alpha);
    Tween& width(double width);
    Tween& height(double height);
    Tween& clipRect(const QRectF& rect);

    /// Moves along a smooth curve that is pulled towards the control points, or that passes through a point.
    Tween& curveTo(const std::vector<QPointF>& controls, QPointF end);
    Tween& curveThrough(QPointF point, QPointF end);

    /// Changes a number that lives at least as long as the target.
    Tween& field(double& number, double end);

    /// Hands each value on the way to a setter.
    Tween& value(double start, double end, const Callback<double>& setter);

    /// Makes the values given so far the start, applied at once, and the present ones the end.
    Tween& from();

    Tween& delay(Duration delay);

    /// Quadratic ease-out unless set.
    Tween& ease(Ease ease);

    /// Runs that many more times; with `yoyo`, every second run goes backwards.
    Tween& repeat(int count);
    Tween& yoyo();

    Tween& onStart(const Callback<>& callback);
    Tween& onUpdate(const Callback<>& callback);
    Tween& then(const Callback<>& callback);

    [[nodiscard]] bool isActive() const;

    /// Stops where it is, without completing.
    void kill();

    /// Jumps to the end and completes.
    void complete();

private:
    WeakRef<TweenRun> _run;
};

Tween tween(Owner* target, Duration duration);

template <class T>
Tween tween(const Ref<T>& target, Duration duration) {
    return tween(target.get(), duration);
}

enum class Completion { Skip, Run };

/// Ends all tweens of a target, delayed ones too. With `Completion::Run` they jump to their ends and
/// complete.
void killTweensOf(const Owner* target, Completion completion = Completion::Skip);

template <class T>
void killTweensOf(const Ref<T>& target, Completion completion = Completion::Skip) {
    killTweensOf(target.get(), completion);
}

} // namespace cardora
