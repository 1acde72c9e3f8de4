/*
 * Turns touches, wheel steps and calls to scroll into movement of two axes, lane 0 sideways and
 * lane 1 up and down, and shows the result. The axes hold the positions; followAxes is the one
 * place that carries them over to the surface, the bars and the signals, so whatever changes an
 * axis calls it afterwards. While an axis moves, the scroller listens to the frame loop, and
 * advance drives both lanes. A touch reaches an axis only once grab has claimed it. Subclasses
 * supply the content's size through layOutContent, which draw turns into the ranges.
 */
#include "platform/widgets/Scroller.h"

#include "platform/core/FrameLoop.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/ScrollBar.h"

namespace cardora {

namespace {

/// A step of a mouse wheel moves the content by this share of the view.
constexpr double WHEEL_STEP_SHARE = 0.2;
/// It glides there, so that the scroller's notices come as they do for a drag.
constexpr Duration WHEEL_GLIDE = 200ms;

// Shared by all scrollers; while it is null no bars are made.
Scroller::ScrollBarFactory scrollBarFactory = nullptr;

} // namespace

void Scroller::setScrollBarFactory(ScrollBarFactory factory) {
    scrollBarFactory = factory;
}

// The window clips and the surface moves inside it. The bars are added last and outside the
// window, so they lie above the content and stand still.
Scroller::Scroller() : _window(add<Sprite>()), _surface(_window->add<Sprite>()), _bars(add<Sprite>()) {
    _bars->setAlpha(0);
    touched.add({this, &Scroller::onTouch});
}

void Scroller::setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical) {
    change(_lanes[0].policy, horizontal);
    change(_lanes[1].policy, vertical);
}

void Scroller::setScrollBars(ScrollBars mode, Duration fadeTime) {
    change(_barMode, mode);
    _barFadeTime = fadeTime;
    // A fade still running would overwrite the alpha set below.
    killTweensOf(_bars);
    _bars->setAlpha(mode == ScrollBars::Fixed ? 1 : 0);
}

void Scroller::setSnapToPages(bool snaps) {
    for (Lane& lane : _lanes)
        lane.axis.setSnapsToPages(snaps);
}

QPointF Scroller::scrollPosition() const {
    return {_lanes[0].axis.position(), _lanes[1].axis.position()};
}

QPointF Scroller::maxScrollPosition() const {
    validateForReading();
    return {_lanes[0].axis.maximum(), _lanes[1].axis.maximum()};
}

void Scroller::scrollTo(QPointF position, Duration duration) {
    validate();
    // Read before moveTo, which ends any drag, so that each interactionBegan gets its
    // interactionEnded.
    const bool wasDragged = isDragged();
    for (Lane& lane : _lanes)
        lane.axis.moveTo(along(lane.direction, position), duration);
    if (wasDragged)
        interactionEnded.emit();
    followAxes();
}

void Scroller::scrollToEnd(Duration duration) {
    // Rows that come into view at the end may turn out larger than they were taken to be.
    scrollTo(maxScrollPosition(), duration);
    // The maximum is asked for anew, and this move replaces the first.
    scrollTo(maxScrollPosition(), duration);
}

void Scroller::scrollToPage(int page, Duration duration) {
    const Lane& lane = pagedLane();
    // The last page may start beyond the maximum, and the axis then stops at its end. The other
    // axis goes to 0.
    const double start = page * lane.axis.viewLength();
    scrollTo(lane.direction == Direction::Horizontal ? QPointF(start, 0) : QPointF(0, start), duration);
}

void Scroller::stopScrolling() {
    // Moving to where it already is ends a drag or glide, and brings content pulled beyond an end
    // back into the range.
    scrollTo(scrollPosition());
}

bool Scroller::scrollSteps(int steps) {
    validate();
    // Up and down comes first, and sideways only if that lane is off or has nothing to scroll. The
    // result tells whether a lane took the steps.
    for (const Lane* lane : {&_lanes[1], &_lanes[0]}) {
        if (lane->policy == ScrollPolicy::Off || lane->axis.maximum() <= 0)
            continue;
        if (lane->axis.snapsToPages()) {
            scrollToPage(pageIndex() + steps, WHEEL_GLIDE);
        } else {
            QPointF target = scrollPosition();
            // Two steps in a view of 500 move the content by 200 pixels.
            const double distance = steps * lane->axis.viewLength() * WHEEL_STEP_SHARE;
            (lane->direction == Direction::Horizontal ? target.rx() : target.ry()) += distance;
            scrollTo(target, WHEEL_GLIDE);
        }
        return true;
    }
    return false;
}

int Scroller::pageIndex() const {
    return pagedLane().axis.page();
}

int Scroller::pageCount() const {
    return pagedLane().axis.pageCount();
}

const Scroller::Lane& Scroller::pagedLane() const {
    // Pages run sideways if that lane overflows and is not off, otherwise up and down.
    const bool overflowsSideways = maxScrollPosition().x() > 0 && _lanes[0].policy != ScrollPolicy::Off;
    return _lanes[overflowsSideways ? 0 : 1];
}

void Scroller::draw() {
    // The content is measured first, because actualSize is read only after the measured size is
    // set, and the clip and the ranges depend on it.
    const QSizeF content = layOutContent(offeredSize());
    setMeasuredSize(content);
    _window->setClipRect(QRectF({}, actualSize()));
    for (Lane& lane : _lanes)
        lane.axis.setRange(along(lane.direction, actualSize()), along(lane.direction, content));
    followAxes();
}

// A finger that was dragging lets go here, since the end of its touch no longer reaches this.
void Scroller::leaveStage() {
    if (!_scrolling)
        return;
    const bool wasDragged = isDragged();
    // Both axes come to rest at once, so followAxes then ends the scrolling and leaves the frame
    // loop.
    for (Lane& lane : _lanes)
        lane.axis.finish();
    if (wasDragged)
        interactionEnded.emit();
    followAxes();
}

DisplayObject* Scroller::hitTestContent(QPointF local) {
    // Where no child is hit, the scroller's own test is asked, so that a gap between items can
    // take the touch too.
    auto* hit = Sprite::hitTestContent(local);
    return hit ? hit : DisplayObject::hitTestContent(local);
}

void Scroller::onTouch(const Touch& touch) {
    // The end is handled before the checks below, so a drag also ends properly if the scroller was
    // disabled meanwhile.
    if (touch.ended())
        return release(touch);
    if (!isEnabled() || !isOnStage() || touch.isClaimedByOtherThan(*this))
        return;
    if (touch.began())
        catchMovingContent(touch);
    else
        drag(touch);
    followAxes();
}

// A press on moving content stops it, and is no tap on what happens to be there.
void Scroller::catchMovingContent(const Touch& touch) {
    for (Lane& lane : _lanes) {
        if (lane.axis.isMoving() && lane.policy != ScrollPolicy::Off)
            grab(lane, touch);
    }
}

void Scroller::drag(const Touch& touch) {
    const QPointF way = touch.position - touch.startPosition;
    for (Lane& lane : _lanes) {
        const double distance = std::abs(along(lane.direction, way));
        // The first lane to be grabbed must have at least half of the way: for (30, 10) that is
        // the sideways one, as 60 >= 40 but 20 < 40. Once one is dragged, the other joins when it
        // passes the threshold itself.
        const bool leads = isDragged() || 2 * distance >= way.manhattanLength();
        // With On, content that fits can be pulled too; Auto needs an overflow.
        const bool canScroll =
            lane.policy == ScrollPolicy::On || (lane.policy == ScrollPolicy::Auto && lane.axis.maximum() > 0);
        if (!lane.axis.isDragged() && canScroll && leads && distance > dragThreshold())
            grab(lane, touch);
        // An axis without a grip ignores this.
        lane.axis.drag(along(lane.direction, touch.positionIn(*this)), touch.time);
    }
}

void Scroller::grab(Lane& lane, const Touch& touch) {
    const bool isFirst = !isDragged();
    // Gripping at the previous place lets the content follow the latest step of the finger at
    // once, without jumping by the whole way since the press.
    const QPointF finger = globalToLocal(touch.began() ? touch.position : touch.previousPosition);
    touch.claim(*this);
    lane.axis.grab(along(lane.direction, finger), touch.time);
    // Announced once, even when both lanes are grabbed.
    if (isFirst)
        interactionBegan.emit();
}

void Scroller::release(const Touch& touch) {
    if (!isDragged())
        return;
    // The lane that was not dragged ignores the release. Afterwards an axis may still glide or
    // travel, so interactionEnded can come well before scrollCompleted.
    for (Lane& lane : _lanes)
        lane.axis.release(touch.time);
    interactionEnded.emit();
    followAxes();
}

bool Scroller::isDragged() const {
    return _lanes[0].axis.isDragged() || _lanes[1].axis.isDragged();
}

void Scroller::advance(Duration elapsed) {
    for (Lane& lane : _lanes)
        lane.axis.advance(elapsed);
    followAxes();
}

// Keeps the signals in order: scrollStarted, then scrolled, then scrollCompleted. A jump from rest
// emits scrolled alone.
void Scroller::followAxes() {
    const auto isMoving = [this] { return _lanes[0].axis.isMoving() || _lanes[1].axis.isMoving(); };
    if (isMoving())
        setScrolling(true);

    const QPointF position = scrollPosition();
    // The surface stands on whole pixels while the axes keep their fractions.
    _surface->setPosition(-position.toPoint());
    showContent({position, actualSize()});
    updateBars();
    // The new position is stored before the signal goes out, so a handler that scrolls again
    // compares with the right one.
    if (std::exchange(_shownPosition, position) != position)
        scrolled.emit();

    // Asked anew, because handlers called above may have set an axis going or stopped it.
    if (!isMoving())
        setScrolling(false);
}

void Scroller::setScrolling(bool scrolling) {
    // Repeated calls end here, so the frame listener is added once for each run of movement.
    if (std::exchange(_scrolling, scrolling) == scrolling)
        return;
    if (scrolling)
        FrameLoop::instance().animate.add({this, &Scroller::advance});
    else
        FrameLoop::instance().animate.remove({this, &Scroller::advance});
    // Fading bars appear at once and fade out over _barFadeTime.
    if (_barMode == ScrollBars::Fading)
        tween(_bars, scrolling ? Duration::zero() : _barFadeTime).alpha(scrolling ? 1 : 0);
    (scrolling ? scrollStarted : scrollCompleted).emit();
}

void Scroller::updateBars() {
    for (Lane& lane : _lanes) {
        // A bar is made when its lane first overflows and then kept: if the content fits again,
        // follow only hides it. It is taken away when bars or the lane are switched off.
        if (_barMode == ScrollBars::None || lane.policy == ScrollPolicy::Off) {
            _bars->removeChild(std::exchange(lane.bar, nullptr));
        } else if (!lane.bar && lane.axis.maximum() > 0 && scrollBarFactory) {
            lane.bar = scrollBarFactory(lane.direction);
            _bars->addChild(lane.bar);
        }
        if (lane.bar)
            lane.bar->follow(lane.axis, actualSize());
    }
}

} // namespace cardora
