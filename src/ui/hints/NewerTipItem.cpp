/*
 * Slides a hint's bubble out of a control or a fixed area, fades it after a while, and reports a
 * tap on the control to NewerTipManager as the end of the hint. showTip() clears the last showing,
 * picks a side with facing() and hands the start and end points to slideIn(). The listeners that
 * setButton() puts on the control also take the bubble away when the control leaves the stage. The
 * bubble is made at the first showing that has a target, and is reused until dispose().
 */
#include "ui/hints/NewerTipItem.h"

#include "domain/UIEventNames.h"
#include "domain/notices/NewerTipId.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/hints/NewerTip.h"
#include "ui/hints/NewerTipManager.h"

namespace cardora {

// The former anchor is unhooked first, so that a tap on it no longer finishes this hint. Null just
// detaches.
void NewerTipItem::setButton(const Ref<DisplayObject>& button) {
    if (const auto former = _button.lock()) {
        former->touched.remove({this, &NewerTipItem::onAnchorTouched});
        former->removedFromStage.remove({this, &NewerTipItem::remove});
    }
    _button = button;
    if (button) {
        button->touched.add({this, &NewerTipItem::onAnchorTouched});
        button->removedFromStage.add({this, &NewerTipItem::remove});
    }
}

bool NewerTipItem::showTip(Duration duration) {
    remove();
    context().dispatchEventWith(UIEventNames::SHOW_NEWER_TIP, {screenName, id});
    const auto anchor = button();
    const auto screen = FrameworkGlobal::screenNavigator()->activeScreen();
    if ((!anchor && !bounds) || !screen)
        return false;

    if (!_bubble)
        _bubble = make<NewerTip>(text);
    // A fixed area wins over the anchor, which may then be null.
    _currentBounds = bounds ? *bounds : anchor->boundsIn(*screen);
    const QRectF target = _currentBounds;
    const NewerTipDirection side = facing(target);
    _bubble->setDirection(side);

    const bool isUpright = side == NewerTipDirection::UP || side == NewerTipDirection::DOWN;
    // The slide is no longer than the target itself, so the arrow's tip starts inside it: with a
    // limit of 64, a target 40 high gives a slide of 40, one 100 high a slide of 64.
    const double slide =
        std::min(isUpright ? target.height() : target.width(), layoutScale(MAX_TWEEN_DISTANCE));
    const QPointF middle = target.center();
    switch (side) {
    // An arrow that points up touches the target's bottom edge, with the bubble below; the other
    // sides mirror this.
    case NewerTipDirection::UP:
        slideIn({middle.x(), target.bottom() - slide}, {middle.x(), target.bottom()}, duration);
        break;
    case NewerTipDirection::LEFT:
        slideIn({target.right() - slide, middle.y()}, {target.right(), middle.y()}, duration);
        break;
    case NewerTipDirection::RIGHT:
        slideIn({target.left() + slide, middle.y()}, {target.left(), middle.y()}, duration);
        break;
    default: slideIn({middle.x(), target.top() + slide}, {middle.x(), target.top()}, duration); break;
    }
    screen->addChild(_bubble);
    return true;
}

NewerTipDirection NewerTipItem::facing(const QRectF& target) const {
    switch (direction) {
    case NewerTipDirection::HORIZONTAL:
        // On a stage 960 wide, a target 100 wide at x = 200 lies left of the centred place, 430,
        // so the arrow points left and the bubble takes the roomier right side.
        return target.left() < (stageWidth() - target.width()) / 2 ? NewerTipDirection::LEFT
                                                                   : NewerTipDirection::RIGHT;
    case NewerTipDirection::VERTICAL:
        return target.top() < (stageHeight() - target.height()) / 2 ? NewerTipDirection::UP
                                                                    : NewerTipDirection::DOWN;
    default: return direction;
    }
}

void NewerTipItem::slideIn(QPointF start, QPointF end, Duration duration) {
    // A fade-out still pending from an earlier showing would otherwise hide the new one.
    killTweensOf(_bubble);
    _bubble->setPosition(start);
    _bubble->setAlpha(0);
    // Where it stands decides how far it must shift to stay on the screen.
    _bubble->invalidate();
    // The wait counts from the end of the slide: 3 s in all leaves 2.5 s, and anything under 500
    // ms leaves none.
    const Duration shown = std::max(Duration{}, duration - tweenTime);
    tween(_bubble, tweenTime).moveTo(end).alpha(1).then({this, [this, shown] {
                                                             tween(_bubble, {}).delay(shown).alpha(0);
                                                         }});
}

void NewerTipItem::remove() {
    context().dispatchEventWith(UIEventNames::REMOVE_NEWER_TIP, {screenName, id});
    if (_bubble) {
        killTweensOf(_bubble);
        _bubble->removeFromParent();
    }
}

void NewerTipItem::dispose() {
    setButton(nullptr);
    bounds.reset();
    // The member is emptied first, so a later showing makes a new bubble.
    if (const auto bubble = std::exchange(_bubble, nullptr)) {
        killTweensOf(bubble);
        bubble->dispose();
    }
}

void NewerTipItem::onAnchorTouched(const Touch& touch) {
    if (_touchHelper.check(touch, *button()) == TouchHelper::CLICK)
        NewerTipManager::instance().finishNewerTip(screenName, id);
}

} // namespace cardora
