#pragma once

#include "platform/core/Duration.h"
#include "platform/widgets/ScrollAxis.h"
#include "platform/widgets/Widget.h"

#include <array>

namespace cardora {

class ScrollBar;

/// With `Auto` an axis can be dragged while its content overflows, with `On` always.
enum class ScrollPolicy { Auto, On, Off };
enum class ScrollBars { Fading, Fixed, None };

/// A view on content that is dragged, glides on and springs back; the base of `ScrollContainer` and `List`.
/// Positions are negative, or above the maximum, while the content is pulled beyond an end.
class Scroller : public Widget {
public:
    using ScrollBarFactory = Ref<ScrollBar> (*)(Direction);

    /// Gives all scrollers their bars from now on.
    static void setScrollBarFactory(ScrollBarFactory factory);

    /// The finger starts and stops dragging.
    Signal<> interactionBegan;
    Signal<> interactionEnded;

    /// A drag or an animated move starts; the position changes, for any reason; the movement is at rest.
    Signal<> scrollStarted;
    Signal<> scrolled;
    Signal<> scrollCompleted;

    void setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical);
    /// Fading bars take that long to fade once the movement is at rest.
    void setScrollBars(ScrollBars mode, Duration fadeTime = 250ms);

    /// A page is as large as the view.
    void setSnapToPages(bool snaps);

    [[nodiscard]] double horizontalScrollPosition() const { return scrollPosition().x(); }
    [[nodiscard]] double verticalScrollPosition() const { return scrollPosition().y(); }
    [[nodiscard]] QPointF scrollPosition() const;
    [[nodiscard]] QPointF maxScrollPosition() const;
    void setVerticalScrollPosition(double position) { scrollTo({horizontalScrollPosition(), position}); }

    /// These stay within the range, and are immediate without a duration.
    void scrollTo(QPointF position, Duration duration = {});
    void scrollToEnd(Duration duration = {});
    void scrollToPage(int page, Duration duration = {});
    void stopScrolling();

    /// Moves on by steps of a mouse wheel, downwards or else sideways, a page a step where pages snap.
    /// False when the content cannot move.
    bool scrollSteps(int steps);

    /// Pages lie side by side, unless the content overflows downwards only.
    [[nodiscard]] int pageIndex() const;
    [[nodiscard]] int pageCount() const;

    [[nodiscard]] bool isScrolling() const { return _scrolling; }

protected:
    Scroller();

    /// What moves; its origin is the content's corner.
    [[nodiscard]] Sprite& surface() const { return *_surface; }

    /// Lays the content out for a view of that size (see `offeredSize`) and gives the room that it takes.
    [[nodiscard]] virtual QSizeF layOutContent(QSizeF view) = 0;

    /// Called with the part of the content that is in view, after every layout and move.
    virtual void showContent(const QRectF& /*view*/) {}

    void draw() override;
    void leaveStage() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    struct Lane {
        Direction direction;
        ScrollAxis axis;
        ScrollPolicy policy = ScrollPolicy::Auto;
        Ref<ScrollBar> bar;
    };

    void onTouch(const Touch& touch);
    void catchMovingContent(const Touch& touch);
    void drag(const Touch& touch);
    void grab(Lane& lane, const Touch& touch);
    void release(const Touch& touch);
    [[nodiscard]] bool isDragged() const;
    [[nodiscard]] const Lane& pagedLane() const;

    void advance(Duration elapsed);
    void followAxes();
    void setScrolling(bool scrolling);
    void updateBars();

    Ref<Sprite> _window;
    Ref<Sprite> _surface;
    Ref<Sprite> _bars;
    std::array<Lane, 2> _lanes{{{Direction::Horizontal}, {Direction::Vertical}}};
    ScrollBars _barMode = ScrollBars::Fading;
    Duration _barFadeTime = 250ms;
    QPointF _shownPosition;
    bool _scrolling = false;
};

} // namespace cardora
