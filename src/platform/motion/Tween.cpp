/*
 * Builds tweens by chaining. `tween` launches a run on a target, and the calls that follow add
 * tracks or settings to it through a weak handle, so they do nothing once the run is gone. A track
 * holds the end value and the means to read and write the number; the run does the moving, frame
 * by frame.
 */
#include "platform/motion/Tween.h"

#include "platform/core/Faults.h"
#include "platform/display/DisplayObject.h"
#include "platform/motion/TweenRun.h"

namespace cardora {

namespace {

/// A number of a display object. Its address tells which tweens share it.
struct Property {
    std::function<double(const DisplayObject&)> read;
    std::function<void(DisplayObject&, double)> write;
};

// An object without a clip starts from its local bounds, so the first write gives it a clip
// rectangle.
Property clipEdge(double (QRectF::*read)() const, void (QRectF::*write)(double)) {
    const auto clipOf = [](const DisplayObject& object) {
        return object.clipRect().value_or(object.localBounds());
    };
    return {[=](const DisplayObject& object) { return (clipOf(object).*read)(); },
            [=](DisplayObject& object, double value) {
                QRectF clip = clipOf(object);
                (clip.*write)(value);
                object.setClipRect(clip);
            }};
}

const Property X{&DisplayObject::x, &DisplayObject::setX};
const Property Y{&DisplayObject::y, &DisplayObject::setY};
const Property SCALE_X{&DisplayObject::scaleX, &DisplayObject::setScaleX};
const Property SCALE_Y{&DisplayObject::scaleY, &DisplayObject::setScaleY};
const Property ROTATION{&DisplayObject::rotation, &DisplayObject::setRotation};
const Property ALPHA{&DisplayObject::alpha, &DisplayObject::setAlpha};
const Property WIDTH{&DisplayObject::width, &DisplayObject::setWidth};
const Property HEIGHT{&DisplayObject::height, &DisplayObject::setHeight};
// The move functions keep the size, and the size setters keep the corner. So the four clip tracks
// can be written one after another without undoing each other.
const Property CLIP_X = clipEdge(&QRectF::x, &QRectF::moveLeft);
const Property CLIP_Y = clipEdge(&QRectF::y, &QRectF::moveTop);
const Property CLIP_WIDTH = clipEdge(&QRectF::width, &QRectF::setWidth);
const Property CLIP_HEIGHT = clipEdge(&QRectF::height, &QRectF::setHeight);

// The property is kept by address, both as the track's identity and for later calls, so it must
// outlive the run; the constants above do.
void addTrack(const WeakRef<TweenRun>& handle, const Property& property, TweenRun::Track track) {
    const auto run = handle.lock();
    // An active run also means that the target still lives, which the cast below relies on.
    if (!run || !run->isActive())
        return;
    auto* object = dynamic_cast<DisplayObject*>(run->target());
    if (!object) {
        Faults::report("the target of this tween is no display object");
        return;
    }
    track.property = &property;
    // The bare pointer is enough because a run stops being active when its target dies, and tracks
    // are read and written only while it is active.
    track.read = [object, &property] { return property.read(*object); };
    track.write = [object, &property](double value) { property.write(*object, value); };
    run->tracks.push_back(std::move(track));
}

// A setting replaces the earlier one: of two callbacks given to `then`, only the second is called.
template <class T>
void configure(const WeakRef<TweenRun>& handle, T TweenRun::*setting, const T& value) {
    if (const auto run = handle.lock())
        *run.*setting = value;
}

} // namespace

Tween& Tween::x(double x) {
    addTrack(_run, X, {.end = x});
    return *this;
}

Tween& Tween::y(double y) {
    addTrack(_run, Y, {.end = y});
    return *this;
}

Tween& Tween::moveTo(QPointF position) {
    return x(position.x()).y(position.y());
}

Tween& Tween::scaleX(double scale) {
    addTrack(_run, SCALE_X, {.end = scale});
    return *this;
}

Tween& Tween::scaleY(double scale) {
    addTrack(_run, SCALE_Y, {.end = scale});
    return *this;
}

Tween& Tween::scale(double scale) {
    return scaleX(scale).scaleY(scale);
}

Tween& Tween::rotation(double radians) {
    addTrack(_run, ROTATION, {.end = radians});
    return *this;
}

Tween& Tween::alpha(double alpha) {
    addTrack(_run, ALPHA, {.end = alpha});
    return *this;
}

Tween& Tween::width(double width) {
    addTrack(_run, WIDTH, {.end = width});
    return *this;
}

Tween& Tween::height(double height) {
    addTrack(_run, HEIGHT, {.end = height});
    return *this;
}

Tween& Tween::clipRect(const QRectF& rect) {
    addTrack(_run, CLIP_X, {.end = rect.x()});
    addTrack(_run, CLIP_Y, {.end = rect.y()});
    addTrack(_run, CLIP_WIDTH, {.end = rect.width()});
    addTrack(_run, CLIP_HEIGHT, {.end = rect.height()});
    return *this;
}

// Both axes get the same number of guides, so at any moment they are on the same piece of the
// curve. With no controls the path is a straight line.
Tween& Tween::curveTo(const std::vector<QPointF>& controls, QPointF end) {
    TweenRun::Track across{.end = end.x()};
    TweenRun::Track down{.end = end.y()};
    for (const QPointF control : controls) {
        across.guides.push_back(control.x());
        down.guides.push_back(control.y());
    }
    addTrack(_run, X, std::move(across));
    addTrack(_run, Y, std::move(down));
    return *this;
}

// The point is reached at half of the eased share. On one axis, from 0 to 10 through 8, `valueAt`
// puts the control at 2 * 8 - 5 = 11, and the middle comes out at 8.
Tween& Tween::curveThrough(QPointF point, QPointF end) {
    addTrack(_run, X, {.end = end.x(), .guides = {point.x()}, .passesThrough = true});
    addTrack(_run, Y, {.end = end.y(), .guides = {point.y()}, .passesThrough = true});
    return *this;
}

// The number's address is the property, so a later tween of the same target takes the number over.
Tween& Tween::field(double& number, double end) {
    if (const auto run = _run.lock()) {
        run->tracks.push_back({.property = &number,
                               .read = [&number] { return number; },
                               .write = [&number](double value) { number = value; },
                               .end = end});
    }
    return *this;
}

// With no property, this track is never lost to another tween; with no `read`, the given start
// stands.
Tween& Tween::value(double start, double end, const Callback<double>& setter) {
    if (const auto run = _run.lock())
        run->tracks.push_back({.write = setter, .start = start, .end = end});
    return *this;
}

// Turns round only the tracks added before this call. With alpha at 1, `alpha(0).from()` reads 1,
// swaps to start 0 and end 1, and writes 0 at once.
Tween& Tween::from() {
    if (const auto run = _run.lock(); run && run->isActive()) {
        for (auto& track : run->tracks) {
            // Emptying `read` keeps `begin` from replacing the start with the value just written.
            if (const auto read = std::exchange(track.read, nullptr))
                track.start = read();
            std::swap(track.start, track.end);
            track.write(track.start);
        }
    }
    return *this;
}

Tween& Tween::delay(Duration delay) {
    configure(_run, &TweenRun::delay, delay);
    return *this;
}

Tween& Tween::ease(Ease ease) {
    configure(_run, &TweenRun::ease, ease);
    return *this;
}

// The count comes on top of the first run: 0.2 s with `repeat(2)` takes 0.6 s. A negative count
// goes on without end, unless the duration is zero.
Tween& Tween::repeat(int count) {
    configure(_run, &TweenRun::repeats, count);
    return *this;
}

// An odd repeat count ends on the start value: `repeat(1).yoyo()` goes there and back.
Tween& Tween::yoyo() {
    configure(_run, &TweenRun::yoyo, true);
    return *this;
}

Tween& Tween::onStart(const Callback<>& callback) {
    configure(_run, &TweenRun::onStart, callback);
    return *this;
}

Tween& Tween::onUpdate(const Callback<>& callback) {
    configure(_run, &TweenRun::onUpdate, callback);
    return *this;
}

Tween& Tween::then(const Callback<>& callback) {
    configure(_run, &TweenRun::onComplete, callback);
    return *this;
}

bool Tween::isActive() const {
    const auto run = _run.lock();
    return run && run->isActive();
}

void Tween::kill() {
    if (const auto run = _run.lock())
        run->kill();
}

// Also works during the delay: the run then begins first, reading its start values and calling
// `onStart`, before it jumps.
void Tween::complete() {
    if (const auto run = _run.lock())
        run->complete();
}

// Without a target, the fault is reported and the handle is empty, so the calls chained to it do
// nothing.
Tween tween(Owner* target, Duration duration) {
    if (target)
        return Tween(TweenRun::launch(target, duration));
    Faults::report("a tween needs a target");
    return {};
}

void killTweensOf(const Owner* target, Completion completion) {
    // `activeOn` returns a list of its own, so a completion callback may launch or end tweens
    // during the loop. Tweens launched there are not ended by it.
    for (const auto& run : TweenRun::activeOn(target)) {
        if (completion == Completion::Run)
            run->complete();
        else
            run->kill();
    }
}

} // namespace cardora
