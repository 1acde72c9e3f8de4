#include "ui/tips/TopTip.h"

#include "framework/Layout.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Immortal.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/tips/TipMargins.h"
#include "ui/tips/TopTipView.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {
constexpr double TIP_Y_GAP = -8;

// In design pixels a second.
constexpr double SLIDE_IN_SPEED = 200;
constexpr double SLIDE_OUT_SPEED = 300;
constexpr double SCROLL_SPEED = 120;

constexpr auto STAY = 3s;
constexpr auto STAY_WITH_BUTTON = 6s;
constexpr auto WAIT_BEFORE_SCROLL = 1.2s;
constexpr auto WAIT_AFTER_SCROLL = 1.8s;

double sideGapOf(const TopTipData& tip) {
    return layoutScale(tip.button ? TipMargins::WITH_BUTTON : TipMargins::PLAIN);
}
} // namespace

TopTip::TopTip()
    : _view(add<TopTipView>()), _imageLaba(make<Image>("icon_toptip_laba")),
      _imageMsg(make<Image>("icon_toptip_message")) {}

TopTip& TopTip::instance() {
    static Immortal<Ref<TopTip>> banner([] { return make<TopTip>(); });
    return **banner;
}

TopTipData TopTip::dataFor(const TopTipRequest& request) const {
    TopTipData tip{.message = request.message, .key = request.key, .button = request.button};
    switch (request.type) {
    case TopTipRequest::Type::BROADCAST:
        tip.img = _imageMsg;
        tip.format = textStyles().topTipMsgTextFormat;
        break;
    case TopTipRequest::Type::LABA:
        tip.img = _imageLaba;
        tip.format = textStyles().topTipLabaTextFormat;
        break;
    case TopTipRequest::Type::PLAIN:
        tip.img = request.image;
        tip.format = textStyles().topTipTextFormat;
        tip.hasImgLight = request.image != nullptr;
        break;
    }
    return tip;
}

void TopTip::show(const TopTipRequest& request) {
    const TopTipData tip = dataFor(request);
    if (_currentData == tip || std::ranges::count(_waitQueue, tip) > 0)
        return;

    const auto hasItsKey = [&](const TopTipData& other) {
        return !tip.key.isEmpty() && other.key == tip.key;
    };
    if (_currentData && hasItsKey(*_currentData)) {
        display(tip);
    } else if (const auto waiting = std::ranges::find_if(_waitQueue, hasItsKey);
               waiting != _waitQueue.end()) {
        *waiting = tip;
    } else {
        _waitQueue.push_back(tip);
        playNext();
    }
}

void TopTip::withdraw(const QString& key) {
    if (key.isEmpty())
        return;
    std::erase_if(_waitQueue, [&](const TopTipData& tip) { return tip.key == key; });
    if (_currentData && _currentData->key == key && _step != Step::HIDE)
        hide();
}

// A tip's button acts for the player who was logged in, so none outlives the login; a plain tip plays on.
void TopTip::dropButtonTips() {
    std::erase_if(_waitQueue, [](const TopTipData& tip) { return tip.button != nullptr; });
    if (!_currentData || !_currentData->button)
        return;
    _currentData->button->setTouchable(false);
    if (_step != Step::HIDE)
        hide();
}

void TopTip::playNext() {
    if (_currentData)
        return;
    // A tip's button over a pop-up could lie over the pop-up's own controls and take their taps: such a tip
    // is not played while one is open. What it offered can be had elsewhere.
    std::erase_if(_waitQueue, [](const TopTipData& tip) { return tip.button && popUpManager().topModal(); });
    if (_waitQueue.empty()) {
        FrameLoop::instance().animate.remove({this, &TopTip::advance});
        popUpManager().changed.remove({this, &TopTip::onPopUpsChanged});
        return removeFromParent();
    }
    display(_waitQueue.front());
    _waitQueue.pop_front();
    setY(hiddenY());
    enter(Step::SHOWING);
    // Each tip comes in anew, above any pop-up that was opened during the last one.
    removeFromParent();
    popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
    popUpManager().changed.add({this, &TopTip::onPopUpsChanged});
    FrameLoop::instance().animate.add({this, &TopTip::advance});
}

// Nor does it stay under the overlay of a pop-up that opened meanwhile, where it could not be pressed and a
// tap on it would go to the overlay: it leaves at once.
void TopTip::onPopUpsChanged() {
    const auto top = popUpManager().topModal();
    Sprite* layer = parent();
    if (!top || !layer || !_currentData || !_currentData->button || _step == Step::HIDE)
        return;
    if (top->overlay->parent() == layer && layer->childIndex(*top->overlay) > layer->childIndex(*this))
        hide();
}

void TopTip::display(const TopTipData& tip) {
    listenToButton(false);
    _currentData = tip;
    listenToButton(true);
    _scrollPos = 0;
    _view->show(tip, stageWidth() - 2 * sideGapOf(tip));
    setX(sideGapOf(tip));
}

void TopTip::listenToButton(bool listen) {
    const auto button = _currentData ? refCast<Button>(_currentData->button) : nullptr;
    if (button && listen)
        button->triggered.add({this, &TopTip::hide});
    else if (button)
        button->triggered.remove({this, &TopTip::hide});
}

void TopTip::enter(Step step, Duration wait) {
    _step = step;
    _waitLeft = wait;
}

void TopTip::advance(Duration passed) {
    const double seconds = Seconds(passed).count();
    _waitLeft -= passed;
    if (_waitLeft > 0ms)
        return;
    switch (_step) {
    case Step::SHOWING: return slideIn(seconds);
    case Step::SCROLL_BEGIN_WAITING: return enter(Step::SCROLLING);
    case Step::SCROLLING: return scroll(seconds);
    case Step::REMAINING:
    case Step::SCROLL_END_WAITING: return hide();
    case Step::HIDE: return slideOut(seconds);
    }
}

void TopTip::slideIn(double seconds) {
    const double restingY = layoutScale(TIP_Y_GAP);
    setY(std::min(restingY, y() + seconds * layoutScale(SLIDE_IN_SPEED)));
    if (y() < restingY)
        return;
    if (_view->scrollLength() > 0)
        enter(Step::SCROLL_BEGIN_WAITING, WAIT_BEFORE_SCROLL);
    else
        enter(Step::REMAINING, _currentData->button ? STAY_WITH_BUTTON : STAY);
}

void TopTip::scroll(double seconds) {
    _scrollPos = std::min(_view->scrollLength(), _scrollPos + seconds * layoutScale(SCROLL_SPEED));
    _view->scrollTo(_scrollPos);
    if (_scrollPos >= _view->scrollLength())
        enter(Step::SCROLL_END_WAITING, WAIT_AFTER_SCROLL);
}

void TopTip::slideOut(double seconds) {
    setY(std::max(hiddenY(), y() - seconds * layoutScale(SLIDE_OUT_SPEED)));
    if (y() > hiddenY())
        return;
    listenToButton(false);
    _currentData.reset();
    playNext();
}

// The plate's last rows are only its shadow.
double TopTip::hiddenY() const {
    return -_view->height() - layoutScale(TIP_Y_GAP);
}

} // namespace cardora
