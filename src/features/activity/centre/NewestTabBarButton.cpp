/*
 * Draws one tab in layers: a background, a lock panel, the lock with a text, and above them a
 * holder for the activity's picture. Changing the activity or the selection marks the tab invalid,
 * and draw() then redoes just the parts concerned. The lock and text are built once and stay
 * underneath, so they show until a downloaded picture covers them. A click is passed on through
 * triggered while the tab holds an activity.
 */
#include "features/activity/centre/NewestTabBarButton.h"

#include "domain/activity/ActivityNewestVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin DARK_BACKGROUND{"activity_center_page_bottom_tab_background_dark", {10, 10, 2, 2}};
constexpr SlicedSkin LIT_BACKGROUND{"activity_center_page_bottom_tab_background", {10, 10, 2, 2}};
constexpr SlicedSkin LOCK_PANEL{"activity_center_page_bottom_tab_no_activity_image", {2, 2, 2, 2}};
constexpr QRectF INNER{6, 6, 268, 100};
constexpr double LABEL_WIDTH = 232;
constexpr double LOCK_GAP = 8;
/// The arrow's bottom stands this far below the tab's top edge.
constexpr double ARROW_OVERLAP = 2;

} // namespace

NewestTabBarButton::NewestTabBarButton() {
    setSize(layoutScale(QSizeF(BUTTON_WIDTH, BUTTON_HEIGHT)));
}

void NewestTabBarButton::setSelected(bool selected) {
    change(_selected, selected, Invalid::Selected);
}

void NewestTabBarButton::setData(const Ref<ActivityNewestVO>& activity) {
    if (activity == _data)
        return;
    _data = activity;
    setTouchable(_data != nullptr);
    invalidate(Invalid::Data);
}

void NewestTabBarButton::initialize() {
    Widget::initialize();
    // setData(nullptr) on a fresh tab returns early because nothing changes, so a tab that has had
    // no activity yet is made untouchable here.
    setTouchable(_data != nullptr);
    _background = DARK_BACKGROUND.addTo(*this, QRectF({}, size()));
    LOCK_PANEL.addTo(*this, layoutScale(INNER));
    _lock = add<Image>("activity_center_page_bottom_tab_lock");
    _label = add<Label>(QString(), textStyles().activityNewestTitleSmallerDarkFmt);
    _label->wrapAt(layoutScale(LABEL_WIDTH));
    _label->setTouchable(false);
    // Added after the lock and the label, so that a picture placed in it lies over both.
    _picture = add<Sprite>();
    _picture->setPosition(layoutScale(INNER.topLeft()));
    // A downloaded picture comes at its own size; the tab shows it over the lock panel.
    _picture->addEventListener(IRemoteCacheService::COMPLETE,
                               {this, [this] {
                                    if (const auto picture = _picture->childAt(0))
                                        picture->setSize(layoutScale(INNER.size()));
                                }});
    touched.add({this, &NewestTabBarButton::onTouch});
}

void NewestTabBarButton::draw() {
    // The text is set before layOutLock() runs, because the label's height enters the centring
    // there.
    if (isInvalid(Invalid::Data))
        showActivity();
    if (isInvalid(Invalid::Selected))
        showSelection();
    if (isInvalid(Invalid::Data) || isInvalid(Invalid::Styles))
        layOutLock();
    Widget::draw();
}

void NewestTabBarButton::showActivity() {
    // The old picture goes at once, so the loading or empty text shows in its place and not the
    // previous activity.
    _picture->removeChildren();
    _label->setText(
        Localization::getText(_data ? "ACTIVITY.ACT_NEWEST_LOADING_IMAGE" : "ACTIVITY.ACT_NEWEST_EMPTY"));
    if (_data)
        remoteCacheService().cacheImage(_data->buttonImageUrl, _picture);
}

void NewestTabBarButton::showSelection() {
    // The skin changes by replacing the whole image. The new one goes in at index 0, since on top
    // it would cover the lock, the label and the picture.
    _background->removeFromParent();
    _background = (_selected ? LIT_BACKGROUND : DARK_BACKGROUND).image(QRectF({}, size()));
    addChildAt(_background, 0);
    // The arrow exists only while the tab is drawn as selected; testing _arrow keeps a repeated
    // draw from adding a second one.
    if (_selected && !_arrow) {
        _arrow = add<Image>("activity_center_page_bottom_tab_arow");
        _arrow->setPosition((width() - _arrow->width()) / 2, layoutScale(ARROW_OVERLAP) - _arrow->height());
    } else if (!_selected && _arrow) {
        std::exchange(_arrow, nullptr)->removeFromParent();
    }
}

void NewestTabBarButton::layOutLock() {
    const double gap = layoutScale(LOCK_GAP);
    // Lock, gap and label are centred as one block. At a scale of 1, a lock of 40 and a label of
    // 24 give (112 - 40 - 24 - 8) / 2 = 20, so the lock starts at 20 and the label at 68.
    const double top = (height() - _lock->height() - _label->height() - gap) / 2;
    _lock->setPosition((width() - _lock->width()) / 2, top);
    _label->setPosition((width() - _label->width()) / 2, top + _lock->height() + gap);
}

void NewestTabBarButton::onTouch(const Touch& touch) {
    if (_data && _touchHelper.check(touch, *this) == TouchHelper::CLICK)
        triggered.emit();
}

} // namespace cardora
