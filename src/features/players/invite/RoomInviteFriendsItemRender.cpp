/*
 * Draws one friend as a row of the invitation list and sends the invitation when the button is
 * pressed. The widgets are built and placed once in initialize(), while draw() refills them from
 * the current record. Online and offline friends are invited through different events. The row
 * never locks its own button: it shows the record's isOperate, which RoomInviteFriendsPage sets
 * from its list of locked uids.
 */
#include "features/players/invite/RoomInviteFriendsItemRender.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/RequestLoginData.h"
#include "domain/social/FriendVO.h"
#include "domain/social/Invitations.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr QPointF STATUS{14, 28};
// Photo and button are centred in the row of 80 by their own top edge, 15 + 50 + 15. The texts
// take the whole height and are centred by addText(), and the divider covers the last two units,
// 78 to 80.
constexpr QRectF PHOTO{48, 15, 50, 50};
constexpr QRectF NAME{112, 0, 188, 80};
constexpr QRectF CHIPS{340, 0, 160, 80};
constexpr QRectF BUTTON{504, 15, 144, 50};
constexpr QRectF DIVIDER{16, 78, 636, 2};
constexpr QRgb CHIPS_COLOR = 0xFFD965;
} // namespace

void RoomInviteFriendsItemRender::initialize() {
    _status = add<Image>();
    _status->setPosition(layoutScale(STATUS));
    _photo = add<PhotoLoader>(layoutScale(PHOTO.width()), layoutScale(PHOTO.height()));
    _photo->setPosition(layoutScale(PHOTO.topLeft()));
    _name = addText(NAME);
    _name->setTruncates(true);
    _chips = addText(CHIPS);
    // Set after addText(), which applies the format shared with the name.
    _chips->setColor(CHIPS_COLOR);

    _button = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                        Skins::disabledScale9Textures);
    _button->setLabelFormat(textStyles().smallLightTextFormat);
    _button->triggered.add({this, &RoomInviteFriendsItemRender::invite});
    fitTo(*_button, layoutScale(BUTTON));
    fitTo(*add<Image>("store_page_buy_history_part_line"), layoutScale(DIVIDER));
}

Ref<Label> RoomInviteFriendsItemRender::addText(const QRectF& area) {
    const auto label = add<Label>();
    textStyles().tryUseTextField(*label, textStyles().smallLightTextFormat);
    label->setVerticalAlign(Align::Center);
    fitTo(*label, layoutScale(area));
    return label;
}

void RoomInviteFriendsItemRender::draw() {
    // A row without a record keeps what it last showed.
    if (!data())
        return;
    const FriendVO& person = *data();
    const bool isOffline = person.status == FriendVO::STATUS_OFF_LINE;
    // Only the offline status gets the offline icon, so an unknown status appears as online.
    // invite() makes the same split.
    _status->setPicture(isOffline ? "room-invitefriends-offline-icon" : "room-invitefriends-online-icon");
    // For uid 42 the first string is "42_50".
    _photo->loadAvatar({QString("%1_50").arg(person.uid), person.image}, person.sex);
    _name->setText(person.name);
    _chips->setText(Localization::getText("COMMON.USER_CHIP", Formatter::formatBigNumber(person.chip)));
    _button->setLabel(
        Localization::getText(person.isOperate ? "FRIEND.ALREAD_INVITED_TIP" : "FRIEND.TAB_INVITE"));
    // A locked friend cannot be invited again from this row until the page lifts the lock and has
    // the row drawn anew.
    _button->setEnabled(!person.isOperate);
}

void RoomInviteFriendsItemRender::invite() const {
    using namespace CommandEventNames;
    const int uid = data()->uid;
    // Only the sender of a live invitation knows whether it went out, so the lock is its to ask for.
    if (data()->status != FriendVO::STATUS_OFF_LINE)
        return context().dispatchEventWith(SEND_INVITE_FRIENDS_MESSAGE, uid);

    // May be missing, in which case the invitation goes out with table id 0.
    const auto table = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    context().dispatchEventWith(SEND_INVITE_OFFLINE_FRIENDS_MESSAGE, {uid, table ? table->tid : 0});
    // The offline path asks for the lock itself, right after sending. The page listens for this
    // event while it is on stage, adds the uid to its locks and refreshes the rows, which brings
    // this one back to draw() with a disabled button.
    context().dispatchEventWith(UPDATA_FRIENDS_OPERATE_LIST, uid);
}

} // namespace cardora
