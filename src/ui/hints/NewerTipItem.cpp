#include "ui/hints/NewerTipItem.h"

#include "domain/UIEventNames.h"
#include "domain/notices/NewerTipId.h"
#include "framework/FrameworkContext.h"
#include "platform/display/DisplayObject.h"
#include "ui/hints/NewerTipManager.h"

namespace cardora {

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

void NewerTipItem::remove() {
    context().dispatchEventWith(UIEventNames::REMOVE_NEWER_TIP, {screenName, id});
}

void NewerTipItem::onAnchorTouched(const Touch& touch) {
    if (_touchHelper.check(touch, *button()) == TouchHelper::CLICK)
        NewerTipManager::instance().finishNewerTip(screenName, id);
}

} // namespace cardora
