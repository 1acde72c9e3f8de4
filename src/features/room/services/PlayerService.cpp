/*
 * Answers commands about people by posting to the web service or using the broadcast socket. A
 * ranking goes into the model, an invitation ends in a tip, and an accepted friend request
 * lengthens the friend list. Online friends are invited over the socket, which has to be
 * connected; offline friends are invited over HTTP.
 */
#include "features/room/services/PlayerService.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/BestHand.h"
#include "domain/room/PlayerRanking.h"
#include "domain/social/Invitations.h"
#include "features/room/PersonalRecords.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "protocol/LabaSocketDataProvider.h"
#include "util/Utils.h"

namespace cardora {

namespace {

/// The Thai edition reaches absent friends through a push server of its own.
constexpr char PUSH_LOCALE[] = "th_TH";
constexpr char PUSH_HOST_SETTING[] = "InvitePushHost";
constexpr char PUSH_PATH[] = "/m/web-velpik/push.php";

/// One hexadecimal digit for the type, and then one each for every card's suit and value.
void saveBestHand(const BestHand& hand) {
    // Type 9 with a first card of suit 1 and value 13 begins "91d". Each number must stay below
    // 16, or an extra digit would shift all that follow.
    QString digits = QString::number(hand.cardType, 16);
    for (const Card card : hand.cards)
        digits += QString::number(Cards::suit(card), 16) + QString::number(Cards::value(card), 16);
    savePersonalRecord("bestpoker", digits);
}

void saveBiggestWin(qint64 chips) {
    savePersonalRecord("maxaward", chips);
}

void onRanking(const QString& reply) {
    // A reply that is not an object leaves the earlier ranking in the model.
    if (const Value player = Value::parse(reply); player.isObject())
        model().setData(ModelKeys::ROOM_USER_RANKING_DATA, make<PlayerRanking>(player["rankMoney"].toInt()));
}

void loadRanking(int uid) {
    httpService().POST({{"mod", "user"}, {"act", "othermain"}, {"puid", uid}}, &onRanking);
}

void onOfflineFriendInvited(const QString& reply) {
    const Value result = Value::parse(reply);
    // Without a readable reply there is no tip at all; otherwise ret 0 alone counts as sent.
    if (result.isAbsent())
        return;
    const bool wasSent = result["ret"].number() == 0;
    Utils::showTopTipById(wasSent ? "FRIEND.FRIEND_POPUP_INVITE_SUCC" : "FRIEND.FRIEND_POPUP_CALLBACK_FAILE");
}

void inviteOfflineFriend(const OfflineInvitation& invitation) {
    const IHttpService::Params request{{"mod", "invite"}, {"act", "friend"}, {"fuid", invitation.fuid}};
    const QString pushHost = runtimeInfo().getConfigText(PUSH_HOST_SETTING);
    // Both conditions are needed: with no host configured, the path alone would be no address, so
    // even this locale then uses the normal service.
    if (Localization::currentLocaleId() == PUSH_LOCALE && !pushHost.isEmpty())
        httpService().POST_URL(pushHost + PUSH_PATH, request, &onOfflineFriendInvited,
                               &Utils::badNetworkHandler);
    else
        httpService().POST(request, &onOfflineFriendInvited, &Utils::badNetworkHandler);
}

} // namespace

PlayerService::PlayerService(LabaSocketDataProvider& laba) : _laba(laba) {
    using namespace CommandEventNames;
    context().addEventListener(ROOM_SET_BEST_POKER, &saveBestHand);
    context().addEventListener(ROOM_SET_MAX_AWARD, &saveBiggestWin);
    context().addEventListener(ROOM_GET_USER_RANKING, &loadRanking);
    context().addEventListener(ROOM_REQUEST_ADD_FRIEND, {this, &PlayerService::addFriend});
    context().addEventListener(SEND_INVITE_FRIENDS_MESSAGE, {this, &PlayerService::inviteOnlineFriend});
    context().addEventListener(SEND_INVITE_OFFLINE_FRIENDS_MESSAGE, &inviteOfflineFriend);
}

void PlayerService::inviteOnlineFriend(int uid) {
    if (!_laba.connected())
        return Utils::badNetworkHandler();
    // The tip below follows the sending, not an answer: nothing here waits to learn whether the
    // invitation arrived.
    _laba.getInvitePlayGame(uid);
    context().dispatchEventWith(CommandEventNames::UPDATA_FRIENDS_OPERATE_LIST, uid);
    Utils::showTopTipById("FRIEND.FRIEND_POPUP_INVITE_SUCC");
}

void PlayerService::addFriend(int uid) {
    // The reply comes after this method has returned, so uid is copied into the lambda. The friend
    // list is looked up only then, and may be absent.
    const auto onReply = [uid](const QString& reply) {
        if (const auto friends = model().getData(ModelKeys::FRIEND_UID_LIST); friends && reply == "1")
            friends->push_back(uid);
    };
    httpService().POST({{"mod", "friend"}, {"act", "setPoker"}, {"fuid", uid}}, {this, onReply});
}

} // namespace cardora
