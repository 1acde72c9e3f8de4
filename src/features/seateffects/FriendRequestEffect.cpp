/*
 * Shows a friend request as an envelope flying from the sender's seat to the receiver's. If the
 * receiver is this player and the sender is seated and not yet a friend, a tip with a confirm
 * button appears as well. Pressing it runs accept(), which sends the friend request back and
 * either broadcasts the answer to the room or stores it in the model.
 */
#include "features/seateffects/FriendRequestEffect.h"

#include "domain/AppState.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/AddFriendData.h"
#include "domain/social/FriendUids.h"
#include "features/seateffects/EffectPlaces.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Button.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr auto FLIGHT = 2s;
constexpr QSizeF BUTTON_SIZE{128, 60};

void accept(const UserSeat& sender, int uid) {
    // The tip can outlast the sender's stay, so the seat may hold someone else by the time of the
    // press; the answer is then dropped.
    if (sender.seatData()->uid != uid)
        return;
    // The roles are swapped in the answer: this player is now the sender, and the one who asked is
    // the receiver.
    const AddFriendData answer{.sendSeatId = SeatManager::selfSeatId(), .receiveSeatId = sender.seatId()};
    // The player had a seat when the offer was made but may have left it since. Without one there
    // is no seat to broadcast from, so the answer is kept in the model instead.
    const bool isSeated = SeatManager::selfInSeat();
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_ADD_FRIEND, {}, Value::object({{"is_in_seat", isSeated}}));
    if (isSeated)
        context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_ADD_FRIEND, answer);
    else
        model().setData(ModelKeys::ROOM_ADD_FRIEND_DATA, make<AddFriendData>(answer));
    // Runs in both cases: the request itself goes by uid and needs no seat.
    context().dispatchEventWith(CommandEventNames::ROOM_REQUEST_ADD_FRIEND, uid);
}

void offerToAccept(const UserSeat& sender) {
    const TableUserData& player = *sender.seatData();
    const auto button = make<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(Localization::getText("COMMON.CONFIRM"), textStyles().smallLightTextFormat);
    button->setSize(layoutScale(BUTTON_SIZE));
    // The uid is copied at the time of the offer while the seat is held by reference; accept()
    // compares the two to notice a change of player.
    button->triggered.add({&sender, [&sender, uid = player.uid] { accept(sender, uid); }});
    // The name is escaped because the tip's text is markup, and a name with markup characters
    // would otherwise alter it.
    context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP,
                                TopTipRequest{.message = Localization::getText("ROOM.ROOM_ADD_FRIEND_TIP",
                                                                               Markup::escape(player.name)),
                                              .button = button});
}

void flyEnvelope(QPointF start, QPointF end) {
    const auto envelope = make<Image>("room-add-friend");
    envelope->centerPivot();
    envelope->setPosition(start);
    tween(envelope, FLIGHT).moveTo(end).ease(Ease::CircInOut);
    // Shown for exactly as long as the flight, so the envelope disappears on arrival.
    AnimationManager::showFor(envelope, FLIGHT);
}

} // namespace

void FriendRequestEffect::play(const AddFriendData& request) {
    const auto receiver = EffectPlaces::seat(request.receiveSeatId);
    // Without a receiving seat there is nowhere to fly to, and the request cannot be for this
    // player's seat either.
    if (!receiver)
        return;
    const auto sender = SeatManager::getUserSeat(request.sendSeatId);
    const bool isForPlayer = request.receiveSeatId == SeatManager::selfSeatId();
    // The offer does not depend on the app being active, unlike the flight below, so a request
    // that arrives in the background can still be answered.
    if (isForPlayer && sender && !sender->isEmpty() && !isFriend(sender->seatData()->uid))
        offerToAccept(*sender);

    // The request of a player without a seat comes from the corner of the screen.
    if (!isAppDeactivated())
        flyEnvelope(EffectPlaces::seat(request.sendSeatId).value_or(QRectF()).center(), receiver->center());
}

} // namespace cardora
