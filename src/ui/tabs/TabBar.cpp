/*
 * Builds the row of tabs and moves the selector for the derived bars. addStrip must run before
 * addTabs and before the selector is moved, because it stores the rectangle and the step from
 * which leftOf works.
 */
#include "ui/tabs/TabBar.h"

#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"

#include <cmath>

namespace cardora {

void TabBar::addStrip(const Ref<DisplayObject>& background, const Ref<DisplayObject>& selector,
                      const QRectF& firstTab, double step) {
    _background = background;
    _selector = selector;
    _firstTab = firstTab;
    _step = step;
    for (const auto& part : {background, selector}) {
        part->setTouchable(false);
        addChild(part);
    }
    fitTo(*selector, firstTab);
    setSize(background->size());
}

void TabBar::addTabs(const QStringList& texts, const TextFormat& format) {
    for (const QString& text : texts) {
        const int index = buttonNum();
        const auto tab = _tabs.emplace_back(add<Button>());
        tab->setLabel(text, format);
        fitTo(*tab, {QPointF(leftOf(index), _firstTab.top()), _firstTab.size()});
        // The tab's picture may be narrower than the step, so the touch area is widened to the
        // full step and the bar's height.
        tab->setMinTouchSize({_step, actualHeight()});
        tab->triggered.add({this, [this, index] { onTabTapped(index); }});
    }
}

void TabBar::placeSelector(int index) {
    killTweensOf(_selector);
    _selector->setX(leftOf(index));
}

void TabBar::slideSelector(int index, Duration duration, const Callback<>& onArrival, bool inWholePixels) {
    killTweensOf(_selector);
    Tween slide = tween(_selector, duration);
    slide.x(leftOf(index)).then(onArrival);
    if (inWholePixels)
        slide.onUpdate({this, [this] { _selector->setX(std::round(_selector->x())); }});
}

double TabBar::leftOf(int index) const {
    // Rounding comes after the multiplication, so errors do not add up: from 3 with a step of
    // 133.4, tab 2 comes to 269.8 and is placed at 270.
    return std::round(_firstTab.left() + index * _step);
}

} // namespace cardora
