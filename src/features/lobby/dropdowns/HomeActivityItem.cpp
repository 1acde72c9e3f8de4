/*
 * Draws an activity as a picture over a title and reports a tap on it. setActVo only stores the
 * activity and marks the data as invalid; draw then updates the contents through showActivity and
 * lays them out. A finished image load and setItemTips ask for the layout alone, which spares the
 * contents a reload.
 */
#include "features/lobby/dropdowns/HomeActivityItem.h"

#include "domain/activity/ActivityVO.h"
#include "framework/Layout.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double HEIGHT = 120;
constexpr double PICTURE_TOP = 20;
constexpr double TITLE_TOP = 83;
constexpr double TITLE_HEIGHT = 48;

} // namespace

HomeActivityItem::HomeActivityItem() {
    setHeight(layoutScale(HEIGHT));
    _picture = add<Sprite>();
    // The picture's width changes when its image arrives, so it has to be centred anew.
    _picture->addEventListener(IRemoteCacheService::COMPLETE,
                               {this, [this] { invalidate(Invalid::Layout); }});
    _title = add<Label>(QString(), textStyles().mainPageActivityCenterNewsFmt);
    _title->setWordWrap(true);
    _title->setVerticalAlign(Align::Center);
    touched.add({this, &HomeActivityItem::onTouch});
}

void HomeActivityItem::setActVo(const Ref<ActivityVO>& activity) {
    _actVo = activity;
    invalidate(Invalid::Data);
}

void HomeActivityItem::draw() {
    // A tile without an activity is filled from a default one, so nothing of an earlier activity
    // remains.
    if (isInvalid(Invalid::Data))
        showActivity(_actVo ? *_actVo : ActivityVO());
    // The title decides whether the tile is seen: with no text the whole tile is hidden, picture
    // included.
    setVisible(!_title->text().isEmpty());
    // Covers the full tile, so that taps between the picture and the title count too.
    setHitArea(QRectF({}, actualSize()));
    fitTo(*_title, {0, layoutScale(TITLE_TOP), actualWidth(), layoutScale(TITLE_HEIGHT)});
    // An icon stands where its own offset puts it, below this line.
    _picture->setPosition(layoutCenter(0, actualWidth(), _picture->width()), layoutScale(PICTURE_TOP));
}

void HomeActivityItem::showActivity(const ActivityVO& activity) {
    _title->setText(activity.title);
    // A special activity's icon is shown at its own size, while a loaded image is scaled to the
    // layout. The scale is set each time, as the same sprite serves both kinds.
    _picture->setScale(activity.isSpecial ? 1 : layoutScale(1.0));
    remoteCacheService().cacheImage(activity.isSpecial ? QString() : activity.bimg, _picture);
    if (const auto icon = activity.isSpecial && activity.iconFactory ? activity.iconFactory() : nullptr)
        _picture->addChild(icon);
}

void HomeActivityItem::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK && _actVo)
        dispatchEventWith(TRIGGERED, _actVo);
}

} // namespace cardora
