/*
 * Builds one slide per entry inside a clipped area and moves them upwards, one at a time, on a
 * timer. setData makes the slides and hands over to rewind, which puts the first in view and the
 * others below it; roll then swaps the slide at _current for the next. The timer runs while the
 * view is on stage with at least two slides.
 */
#include "features/lobby/banner/ActivityNewsPlayView.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "features/lobby/banner/ActivityContainer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "ui/buttons/VXSprite.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double PADDING = 12;
constexpr auto ROLL_PERIOD = 5s;
constexpr auto ROLL = 0.5s;

} // namespace

ActivityNewsPlayView::ActivityNewsPlayView(QSizeF size)
    : _size(size), _content(add<VXSprite>()), _rollTimer(ROLL_PERIOD, {this, &ActivityNewsPlayView::roll}) {
    _content->setClipRect(QRectF({}, size));
    _content->touched.add({this, &ActivityNewsPlayView::onTouch});
    addedToStage.add({this, &ActivityNewsPlayView::rewind});
    removedFromStage.add({&_rollTimer, &Timer::stop});
    context().addEventListener(CommandEventNames::USER_LOGGED_OUT, {this, [this] { setData({}); }});
}

void ActivityNewsPlayView::setData(const RecordList<ActivityEntry>& entries) {
    for (const auto& slide : std::exchange(_slides, {}))
        slide->dispose();
    const int padding = int(layoutScale(PADDING));
    // With a scaled padding of 12, each slide is 12 narrower than the view and stands at x = 6,
    // which leaves 6 on both sides.
    for (const auto& entry : entries) {
        _slides.push_back(_content->add<ActivityContainer>(*entry, _size - QSizeF(padding, 0)));
        _slides.back()->setX(padding / 2);
    }
    rewind();
}

void ActivityNewsPlayView::rewind() {
    _current = 0;
    for (const auto& slide : _slides) {
        // A roll still under way would carry the slide on from its reset place, and its end would
        // overwrite _current.
        killTweensOf(slide);
        slide->setY(slide == _slides.front() ? 0 : _size.height());
    }
    _rollTimer.reset();
    if (_slides.size() > 1 && isOnStage())
        _rollTimer.start();
}

void ActivityNewsPlayView::roll() {
    // The index wraps: with three slides, 2 is followed by (2 + 1) % 3 = 0. The timer starts with
    // two slides or more, so the divisor is not zero.
    const int next = (_current + 1) % int(_slides.size());
    tween(_slides[_current], ROLL).y(-_size.height()).ease(Ease::Linear);
    // A slide that has rolled out before is still above the view, so it is put below again to
    // enter from there.
    _slides[next]->setY(_size.height());
    tween(_slides[next], ROLL).y(0).ease(Ease::Linear).then({this, [this, next] { _current = next; }});
}

void ActivityNewsPlayView::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *_content) != TouchHelper::CLICK)
        return;
    AnalysisUtil::onEvent(AnalysisEventIds::HOME_PAGE_ACT_LATEST);
    context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, _current);
}

} // namespace cardora
