/*
 * Sorts messages of the broadcast link by type, decodes their packets and passes them on. Messages
 * for one player go first through updateAccount(), which changes the user record, and then through
 * announce(), which shows things; messages for everybody go to onSystemMessage(). A packet is read
 * front to back, so each branch has to read its fields in the order they were sent, including
 * those it has no use for. Types that no switch lists are ignored without being read.
 */
#include "features/room/broadcast/BroadcastMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/social/Invitations.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"
#include "util/Utils.h"

namespace cardora {

using namespace ServerCommand;

namespace {

void setIfSent(UserData& user, const char* field, const Value& value) {
    // A field the server left out keeps its current value in the user record.
    if (value.exists())
        user.set(field, value);
}

void onScore(UserData& user, const Value& update) {
    // The test is whether there is a number, not whether it differs from zero: a nowPoint of 0
    // does set the score to 0, while a missing one changes nothing.
    if (const auto score = update["nowPoint"].number())
        user.set("score", *score);
}

void onInvitation(const Value& invitation) {
    // The same object holds the friend's name and the table's fields, so it is read once for the
    // name and once more as a RoomInfo.
    if (invitation.isObject())
        context().dispatchEventWith(UIEventNames::SHOW_FRIENDS_INVITE,
                                    {invitation["name"].toString(), RoomInfo::parse(invitation)});
}

void onActivityProgress(PacketReader& packet) {
    // The first number is not used, but it has to be read to get to the flag behind it.
    packet.readInt32();
    const bool isDone = packet.readInt32() == 1;
    if (isDone)
        Announcements::showActivityCompleted();
}

void onActivityMessage(PacketReader& packet) {
    packet.readInt32(); // the activity
    const QString message = packet.readString();
    // The second text decides whether the first is shown: only "other" puts the message on screen.
    if (packet.readString() == "other")
        Announcements::showServerNotice(message);
}

void onDoll(PacketReader& packet, Announcements& announcements) {
    // The name is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. With both reads inside the call, the number could be taken first.
    const QString name = packet.readString();
    announcements.offerDollCard(name, packet.readInt32());
}

void onLuckySlot(PacketReader& packet, Announcements& announcements) {
    // The packet holds six texts, and the indexes count from 0: the amount is the fourth and the
    // time the sixth. All six are read as a list so that the positions hold.
    constexpr int FIELD_COUNT = 6;
    constexpr int WIN_AMOUNT = 3;
    constexpr int WIN_TIME = 5;
    const auto fields = packet.readList(FIELD_COUNT, &PacketReader::readString);
    announcements.claimLuckySlot({.amount = fields[WIN_AMOUNT], .time = fields[WIN_TIME]});
}

void onLottoPrize(PacketReader& packet) {
    const auto prize = make<SuperLottoVO>();
    prize->uid = packet.readInt32();
    prize->userName = packet.readString();
    prize->photoUrl = packet.readString();
    prize->money = packet.readChips();
    prize->cardType = packet.readInt32();
    // The percentage is not in the packet. It is worked out from the card type, so this line has
    // to follow the read above.
    prize->percentage = SuperLottoVO::percentageFor(prize->cardType);
    prize->cards = packet.readCards<5>();
    // This 64-bit number is skipped, yet it must be read: without it rewardId would take its
    // value.
    packet.readInt64();
    prize->rewardId = packet.readInt64();
    context().dispatchEventWith(CommandEventNames::LOTTO_REWARD, prize);
}

/// What the player has paid, toward the day's task; a text that is no amount counts nothing.
void countPayment(const QString& amount) {
    if (const auto paid = Value(amount).number())
        TaskReporter::instance().reportUserPay(*paid);
}

} // namespace

void BroadcastMessages::onSingleMessage(int type, PacketReader& packet) {
    // With no user logged in, account changes are dropped, but the message still goes to
    // announce().
    if (const auto user = userData())
        updateAccount(type, packet, *user);
    // Both calls share one reader. The types they list are different, so only one of them reads
    // the packet; a type added to both would find its fields already consumed in the second.
    announce(type, packet);
}

void BroadcastMessages::updateAccount(int type, PacketReader& packet, UserData& user) {
    switch (type) {
    case LB_SVR_TYPE_LEVEL_UP: return AccountUpdates::levelUp(user, packet.readInt32());
    // This number is an amount to add, unlike the level above it and the discount below, which
    // replace the stored value.
    case LB_SVR_TYPE_EXP: return user.add("experience", packet.readInt32());
    case LB_SVR_TYPE_EDIT_CHIP: return _account.updateChips(user, packet.readJson());
    // Only the level is taken from the object, so a payload without vip_level leaves the player's
    // vip as it is.
    case LB_SVR_TYPE_GET_VIP: return setIfSent(user, "vip", packet.readJson()["vip_level"]);
    case LB_SVR_TYPE_EDIT_SCORE: return onScore(user, packet.readJson());
    case LB_SVR_TYPE_MB_DISCOUNT: return user.set("discount", packet.readInt32());
    case LB_SVR_TYPE_MB_ITEM_DISCOUNT: return setIfSent(user, "itemDiscount", packet.readJson());
    case LB_SVR_TYPE_MB_USER_PAY: return countPayment(packet.readString());
    }
}

void BroadcastMessages::announce(int type, PacketReader& packet) {
    // The first two types carry nothing that is read here; their arrival alone raises the event.
    switch (type) {
    case LB_SVR_TYPE_MESSAGE: return context().dispatchEventWith(CommandEventNames::NEW_MESSAGE_NOTICE);
    case LB_SVR_TYPE_DOSH_BOARD_MESSAGE:
        return context().dispatchEventWith(CommandEventNames::NEW_DOSH_BOARD_MESSAGE_NOTICE);
    case LB_SVR_TYPE_INVITE_PLAY: return onInvitation(packet.readJson());
    case LB_SVR_TYPE_GLORY_FINISH: return _announcements.showAchievement(packet.readInt32());
    case LB_SVR_TYPE_MATCH_PROMPT: return _announcements.promptForMatch(packet.readJson());
    case LB_SVR_TYPE_PUSH_MATCH_MESSAGE: return Announcements::showPush(packet.readJson());
    case LB_SVR_TYPE_SLOT_REWARD: return onLuckySlot(packet, _announcements);
    case LB_SVR_TYPE_SUCCESS_ACT: return onActivityProgress(packet);
    case LB_SVR_TYPE_MB_SYS_MSG: return onActivityMessage(packet);
    case LB_SVR_TYPE_MB_DOLL_ACQUIRE_PROMPT: return onDoll(packet, _announcements);
    case LB_SVR_TYPE_MB_ACCEPT_RED_PACKS: return Announcements::offerRedPackCard(packet.readString());
    case LB_SVR_TYPE_MB_SINGLE_MESSAGE: return Utils::showTopTip(packet.readString());
    case LB_SVR_TYPE_MB_COMMON_MESSAGE_PROMPT: return Announcements::showPrompt(packet.readJson());
    }
}

// No user is looked up here, so these messages are handled whether or not somebody is logged in.
void BroadcastMessages::onSystemMessage(int type, PacketReader& packet) {
    switch (type) {
    case LB_SVR_TYPE_ALL_TIP: return Announcements::showServerNotice(packet.readString());
    case LB_SVR_TYPE_SMALL_LABA: return Announcements::showSmallLoudspeaker(packet.readJson());
    case LB_SVR_TYPE_BIG_LABA: return Announcements::showBigLoudspeaker(packet.readJson());
    case LB_SVR_TYPE_PUSH_MESSAGE: return Announcements::showPush(packet.readJson());
    case LB_SVR_TYPE_LOTTO_REWARD: return onLottoPrize(packet);
    // The pool is only stored in the model, replacing the previous amount; no tip or dialog comes
    // from here.
    case LB_SVR_TYPE_LOTTO_POOL: return model().setData(ModelKeys::LOTTO_POOL, packet.readChips());
    }
}

} // namespace cardora
