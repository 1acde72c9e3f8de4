/*
 * Makes a button from an emote id and decides on a tap whether the emote may go out. The checks
 * run in order: a seat first, then a free emote or VIP status. Sending is a command carrying the
 * id, while a player without VIP is offered the store instead.
 */
#include "features/chat/emotes/ExpressionButton.h"

#include "domain/CommandEventNames.h"
#include "domain/room/Emotes.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/Seats.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "util/Questions.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QSizeF CELL{100, 100};
constexpr double PICTURE_SCALE = 0.8;
// Indexed by the id's distance from the first bear id, so it needs an entry for every id in that
// set, in id order.
constexpr std::array BEAR_FRAMES{2, 2, 3, 5, 2, 5, 1, 4, 2, 2, 3, 3};

void openVipStore() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {StoreRequest::VIP_PAGE});
}

void offerVip() {
    askToConfirm({.message = Localization::getText("ROOM.GOLD_CARD_PLAY_EMOTION"),
                  .confirm = Localization::getText("LOGIN.BECOME_VIP"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 &openVipStore);
}

} // namespace

ExpressionButton::ExpressionButton(int id) : Button({}, "expression-btn-down"), _id(id) {
    const auto picture = make<Image>(pictureOf(id));
    picture->setScale(PICTURE_SCALE);
    setIcon(picture);
    setSize(layoutScale(CELL));
    triggered.add({this, &ExpressionButton::send});
}

QString ExpressionButton::pictureOf(int id) {
    // The first bear id has index 0 and takes frame 2, so its name ends in 0002. An id outside the
    // set ends in 0001.
    const int frame = Emotes::VIP_BEAR.contains(id) ? BEAR_FRAMES[id - Emotes::VIP_BEAR.first] : 1;
    return Emotes::framePrefix(id) + QString::asprintf("%04d", frame);
}

void ExpressionButton::send() const {
    // Standing players get the notice before the click sound and the analytics event.
    if (ownSeatId() == Seats::NONE)
        return Utils::showTopTipById("ROOM.SIT_DOWN_PLAY_EMOTION");

    SoundManager::playButtonClickSound();
    const Value vip = userField("vip");
    // Free emotes pass whatever the VIP field holds.
    if (Emotes::FREE.contains(_id) || vip.toInt() != 0) {
        AnalysisUtil::onEvent(AnalysisEventIds::ROOM_EXPRESSION);
        // A missing VIP field means the status is unknown, so the tap neither sends nor offers
        // anything.
        context().dispatchEventWith(CommandEventNames::ROOM_CHAT_SEND_EXPRESSION, _id);
    } else if (vip.exists()) {
        offerVip();
    }
}

} // namespace cardora
