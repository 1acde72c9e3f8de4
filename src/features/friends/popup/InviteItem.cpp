#include "features/friends/popup/InviteItem.h"

#include "features/friends/invites/IInviteService.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"friend-invite-item-up", {16, 16, 8, 8}};
constexpr SlicedSkin PRESSED_BACKGROUND{"friend-invite-item-down", {16, 16, 8, 8}};
constexpr QSizeF SIZE{480, 124};
constexpr QPointF ICON{20, 22};
// On the icon's top right corner, clear of the title.
constexpr QPointF NEW_BADGE{62, 10};
constexpr QRectF TITLE{124, 16, 336, 36};
constexpr QRectF DESCRIPTION{124, 54, 336, 60};
constexpr int DESCRIPTION_LINES = 2;

} // namespace

InviteItem::InviteItem(const QString& icon, const Texts& texts, IInviteService& service)
    : _icon(icon), _service(service) {
    const QRectF area({}, layoutScale(SIZE));
    _background = BACKGROUND.addTo(*this, area);
    _pressedBackground = PRESSED_BACKGROUND.addTo(*this, area);
    _pressedBackground->setVisible(false);
    _iconImage = add<Image>(icon + "-up");
    _iconImage->setPosition(layoutScale(ICON));
    _iconImage->setTouchable(false);
    if (texts.isNew) {
        const auto badge = add<Image>("room-new-icon");
        badge->setPosition(layoutScale(NEW_BADGE));
        badge->setTouchable(false);
    }
    const auto title = add<Label>(texts.title, textStyles().friendPageBtnUpTextFmt);
    title->setTruncates(true);
    fitTo(*title, layoutScale(TITLE));
    const auto description =
        add<Label>(texts.description, textStyles().friendPageInviteFriendRewardPromptLabelTextFmt);
    description->wrapAt(layoutScale(DESCRIPTION.width()));
    description->setMaxLines(DESCRIPTION_LINES);
    description->setPosition(layoutScale(DESCRIPTION.topLeft()));
    for (const auto& label : {title, description})
        label->setTouchable(false);
    setHitArea(area);
    touched.add({this, &InviteItem::onTouch});
}

void InviteItem::onTouch(const Touch& touch) {
    const TouchHelper::Result result = _touchHelper.check(touch, *this);
    if (touch.began())
        press(true);
    if (result == TouchHelper::CLICK) {
        press(false);
        SoundManager::playButtonClickSound();
        _service.invite();
    } else if (result == TouchHelper::TOUCH_END) {
        press(false);
    }
}

void InviteItem::press(bool pressed) {
    _pressedBackground->setVisible(pressed);
    _background->setVisible(!pressed);
    _iconImage->setPicture(_icon + (pressed ? "-down" : "-up"));
}

} // namespace cardora
