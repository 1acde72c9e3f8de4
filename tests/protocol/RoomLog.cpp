/*
 * Turns what the client publishes into lines of text that tests compare with expected strings.
 * `listen` registers a callback for each model key, event and user field of interest; the values
 * of keys and events pass through `describe`, which picks a notation by type, and `note` appends
 * the line that `take` hands out. Records held by reference are also kept with their text at
 * publication, so that `changedRecords` can describe them again and find later changes. Opened
 * dialogs are stacked separately, with their callbacks, for the test to answer.
 */
#include "tests/protocol/RoomLog.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/SlotSuccData.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/match/KnockoutInfo.h"
#include "domain/match/MatchEntry.h"
#include "domain/notices/ShareCard.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/ChatLine.h"
#include "domain/room/Dealer.h"
#include "domain/room/LeaveSeatData.h"
#include "domain/social/Invitations.h"
#include "domain/social/OpenGraphStory.h"
#include "framework/FrameworkContext.h"
#include "protocol/room/HandMessages.h"
#include "protocol/room/MatchMessages.h"
#include "protocol/room/SocialMessages.h"
#include "protocol/room/TableMessages.h"
#include "protocol/room/WalletMessages.h"

namespace cardora {

namespace {

// Declared ahead because the calls go in a circle: `describe` calls `show`, `show` calls `fields`,
// and `fields` calls `describe`. For types such as int and QString, a template finds only the
// functions declared before it.
template <class T>
QString describe(const T& value);

template <class... Fields>
QString fields(const Fields&... each) {
    // The braces keep the fields in argument order. With no arguments the result is empty, which
    // is how an event without a payload ends up as a bare name.
    return QStringList{describe(each)...}.join(' ');
}

// clang-format off
QString show(const LoginSuccData& r) {
    // The order of the arguments is the order in the log line, so moving, adding or dropping one
    // changes every expected string for this record.
    return fields(r.smallBlind, r.minBuyIn, r.maxBuyIn, r.tableName, r.roomType, r.tableLevel, r.userChips,
                  r.betInExpire, r.gameStatus, r.maxSeatCount, r.roundCount, r.dealerSeatId, r.chipsPots,
                  r.publicCards, r.betInSeatId, r.callNeedChips, r.minRaiseChips, r.maxRaiseChips,
                  r.playerList, r.handCardFlag, r.handCard, r.tableFlag);
}
QString show(const TableUserData& r) {
    return fields(r.seatId, r.uid, r.totalChips, r.exp, r.vip, r.name, r.gender, r.photoUrl, r.winRound,
                  r.loseRound, r.currentPlace, r.homeTown, r.giftId, r.seatChips, r.betInChips,
                  r.operationStatus, r.platFlag);
}
QString show(const ExtraLoginInfoData& r) {
    return fields(r.currentDealer, r.userDealer, r.setDealer, r.dealerName, r.dealerCharge, r.autoBuyLotto,
                  r.buyNextLotto, r.lottoPrice, r.royalFlushScale, r.straightFlushScale, r.fourKindScale);
}
QString show(const GameStartData& r) {
    return fields(r.roundCount, r.dealerSeatId, r.seatArray, r.handCard1, r.handCard2, r.userChips);
}
QString show(const ChatDataNew& r) {
    return fields(r.messageType, r.senderTid, r.receiverTid, r.senderUid, r.senderName, r.receiverUid,
                  r.receiverName, r.message);
}
QString show(const ExpressionData& r) {
    return fields(r.seatId, r.expressionType, r.expressionId, r.minusMoney, r.totalMoney);
}
QString show(const MatchUserOutData& r) {
    return fields(r.ranking, r.chip, r.exp, r.mirrun, r.reward, r.score, r.hasGoods, r.email, r.propsId);
}
QString show(const SuperLottoVO& r) {
    return fields(r.uid, r.userName, r.photoUrl, r.money, r.cardType, r.percentage, r.cards, r.rewardId);
}
QString show(const OperationTurnToData& r) {
    return fields(r.seatId, r.callChips, r.minRaiseChips, r.maxRaiseChips);
}
// A seat 4 with uid 1001 and 2000 chips gives "4 1001 2000". Inside `seatArray` the seats are set
// apart by commas: "[4 1001 2000, 2 1002 1500]".
QString show(const GameStartData::Seat& r) { return fields(r.seatId, r.uid, r.seatChips); }
QString show(const OperationResultData& r) { return fields(r.seatId, r.operationType, r.betInChips); }
QString show(const TablePublicCard& r) { return fields(r.card1, r.card2, r.card3, r.card4, r.card5); }
QString show(const ShowHandCardData& r) { return fields(r.seatId, r.card1, r.card2); }
QString show(const GameOverData& r) { return fields(r.expChange, r.chips, r.playerList, r.chipsPotsInfo); }
QString show(const GameOverData::Player& r) { return fields(r.seatId, r.card1, r.card2, r.cardType); }
QString show(const GameOverData::Pot& r) { return fields(r.winMoney, r.perMoney, r.winner); }
QString show(const GameOverData::Winner& r) { return fields(r.seatId, r.uid, r.cardType, r.cards); }
QString show(const UserStandUpData& r) { return fields(r.seatId, r.userChips); }
QString show(const LeaveSeatData& r) { return fields(r.seatId, r.time); }
QString show(const ChatData& r) { return fields(r.seatId, r.senderName, r.message); }
QString show(const ChatLine& r) { return fields(r.senderName, r.message, r.type); }
QString show(const SendGiftsData& r) { return fields(r.sendSeatId, r.giftId, r.userArr); }
QString show(const SendGiftsData::Receiver& r) { return fields(r.seatId, r.seatUid); }
QString show(const SendChipsData& r) { return fields(r.senderSeatId, r.sendChips, r.recieverSeatId); }
QString show(const HddjData& r) { return fields(r.sendSeatId, r.hddjId, r.receiveSeatId, r.uid); }
QString show(const AddFriendData& r) { return fields(r.sendSeatId, r.receiveSeatId); }
QString show(const LottoPurchase& r) { return fields(r.seatId, r.uid, r.money); }
QString show(const UserCrashData& r) { return fields(r.times, r.subsidizeChips); }
QString show(const UserRankingData& r) { return fields(r.count, r.ranking, r.selfChip, r.differChip); }
QString show(const TableIdData& r) { return fields(r.tableId, r.startTime, r.duration, r.smallBlind); }
QString show(const KnockoutInfo& r) { return fields(r.buyIn, r.serviceCharge, r.rewards); }
QString show(const KnockoutInfo::Reward& r) { return fields(r.chip, r.mirrun, r.experience); }
QString show(const SlotSuccData& r) { return fields(r.winMoney, r.cards, r.modifyMoney); }
QString show(const TopTipRequest& r) { return fields(r.type, r.message); }
// Only the text goes into the line; the callback stays with the copy that `listen` puts in
// `dialogs`. An empty message leaves no "-" here, since it does not pass through `describe`.
QString show(const DialogRequest& r) { return r.message; }
QString show(const NetworkDialogRequest& r) { return r.myTexture; }
QString show(const ShareCard& r) { return fields(r.feedId, r.title); }
// Expects the image to be held as a QString; with another alternative in the variant `std::get`
// throws.
QString show(const NoticeCard& r) { return fields(r.title, std::get<QString>(r.image)); }
// A missing value and a real 0 look the same in the line.
QString show(const OpenGraphStory& r) { return fields(r.type, r.data.value_or(0)); }
QString show(const FriendInvitation& r) { return fields(r.name, r.table.tid, r.table.ip, r.table.port); }
// Here -1 marks a missing index, because 0 is an index of its own.
QString show(const DealerAction& r) { return fields(r.seatId, r.textIndex.value_or(-1)); }
// clang-format on

template <class T>
QString describe(const T& value) {
    // Has to come before the test for ranges, as a QString is itself a range and would be taken
    // apart into characters. The "-" for an empty text keeps the later fields at their places in
    // the line.
    if constexpr (std::is_same_v<T, QString>) {
        return value.isEmpty() ? "-" : value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Flags come out as 0 or 1 and enumerators as their numbers.
        return QString::number(qint64(value));
    } else if constexpr (std::is_same_v<T, Amount>) {
        return QString::number(value.value());
    } else if constexpr (std::ranges::range<T>) {
        QStringList items;
        for (const auto& item : value)
            items += describe(item);
        return '[' + items.join(", ") + ']';
    } else if constexpr (std::is_same_v<T, ChatMessage>) {
        return std::visit([](const auto& line) { return describe(line); }, value);
    } else if constexpr (requires { *value; }) {
        // Covers references and optionals alike: a null one is written as "nothing", any other as
        // the value it holds.
        return value ? describe(*value) : "nothing";
    } else {
        return show(value);
    }
}

} // namespace

void RoomLog::listen() {
    using namespace ModelKeys;
    // What is missing from these lists is not logged, so an expectation of "" says nothing about a
    // key or event that was never added here.
    watch(ROOM_LOGIN_SUCC_DATA, ROOM_EXTRA_LOGIN_INFO, ROOM_USER_SIT_DOWN_DATA, ROOM_USER_STAND_UP_DATA,
          ROOM_LEAVE_SEAT_DATA, PRIVATE_ROOM_OWNER, ROOM_USER_CRASH_DATA);
    watch(ROOM_GAME_START_DATA, ROOM_OPERATION_TURN_TO, ROOM_TABLE_PUBLIC_CARD_FLOP,
          ROOM_TABLE_PUBLIC_CARD_TURN, ROOM_TABLE_PUBLIC_CARD_RIVER, ROOM_POTS_INFO_DATA, ROOM_SHOW_HAND_CARD,
          ROOM_GAME_OVER_DATA, ROOM_ALL_IN_DATA);
    watch(ROOM_CHAT_DATA, ROOM_SMALL_LABA_DATA, ROOM_EXPRESSION_DATA, ROOM_SEND_GIFT_DATA,
          ROOM_SEND_CHIPS_DATA, ROOM_HDDJ_DATA, ROOM_ADD_FRIEND_DATA);
    watch(LOTTO_POOL, ROOM_CALCULATOR_DATA, USER_GLORY_FINISH);
    watch(ROOM_BLIND_CHANGE, ROOM_COUNT_DOWN_TIME_T, ROOM_MATCH_START_TIME_T, ROOM_MATCH_START,
          ROOM_MATCH_END, ROOM_MATCH_CLOSE, ROOM_MATCH_RANKING, ROOM_TABLE_ID_K, ROOM_MATCH_INFO_K);

    using namespace UIEventNames;
    using namespace CommandEventNames;
    hear(OPEN_DIALOG, OPEN_NETWORK_DIALOG, SHOW_TOP_TIP, ROOM_FACEBOOK_SHARE, ROOM_LEFT_BOTTOM_MESSAGE_NOTICE,
         SHOW_FRIENDS_INVITE, SHOW_SUPER_LOTTO_REWARD, CONFIRM_DEALER_INFO, SHOW_DEALER_ACTION);
    hear(ROOM_PASSIVE_LEAVE_ROOM, ROOM_SOCKET_CLOSE, ROOM_SERVER_SWITCH, ROOM_SERVER_STOP,
         ROOM_SOCKET_CONNECTED_DETERMINED, ROOM_DOUBLE_LOGIN_ERROR, LOGOUT);
    hear(NEW_MESSAGE_NOTICE, NEW_DOSH_BOARD_MESSAGE_NOTICE, SYSTEM_NOTICE_TASK_FINISHED, SOCIAL_OG);
    hear(ROOM_LOGIN_FAIL_DATA, ROOM_SIT_FAIL_DATA, ROOM_SEND_CHIPS_FAIL, LOTTO_BUY_FAIL, ROOM_SLOT_FAIL_DATA);
    hear(ROOM_USER_KICK_OUT, ROOM_OPERATION_RESULT, LOTTO_BUY_SUCCEED, LOTTO_REWARD, ROOM_SLOT_SUCC_DATA,
         ROOM_USER_OUT_T, ROOM_USER_OUT_K, ROOM_TOURNAMENT_OUT_RESULT);

    // `hear` above already writes the line for this event. This second listener keeps the whole
    // request, because `RoomTest::answer` needs its callback.
    context().addEventListener(OPEN_DIALOG,
                               {this, [this](const DialogRequest& dialog) { dialogs.push_back(dialog); }});
    // The dialog inside the request joins the same stack, so a test answers both kinds alike.
    context().addEventListener(OPEN_NETWORK_DIALOG, {this, [this](const NetworkDialogRequest& request) {
                                                         dialogs.push_back(request.dialog);
                                                     }});
    // These lines carry the field's name, as in "money 5000". Capturing the bare pointer is
    // enough, since the names are literals that last as long as the program.
    for (const char* field : {"money", "mirrun", "maxmoney", "experience", "level", "title", "vip", "score",
                              "discount", "itemDiscount"})
        model().watchProperty(USER_DATA, field,
                              {this, [this, field](const Value& value) { note(field, value.toString()); }},
                              false);
}

QString RoomLog::take(const QString& name) {
    // Lines that do not match are discarded, not left for the next call, so two names cannot be
    // taken one after the other from the same stretch. The match is by prefix: "SHOW_FRIENDS" also
    // finds SHOW_FRIENDS_INVITE.
    _lines.removeIf([&](const QString& line) { return !line.startsWith(name); });
    return take();
}

QStringList RoomLog::changedRecords() const {
    QStringList changed;
    for (const auto& [type, record] : _records) {
        // Describes the same object again: a record published as "4 2000" whose chips were later
        // set to 1500 gives "4 2000 became 4 1500".
        if (const QString now = record.describe(); now != record.published)
            changed += record.published + " became " + now;
    }
    return changed;
}

template <class... T>
void RoomLog::watch(Key<T>... keys) {
    // Each key may hold another type, so the lambda is a template of its own. It logs every value,
    // but keeps only those behind a reference; for a chat message, that is the alternative inside
    // the variant.
    const auto watchOne = [this]<class Held>(Key<Held> key) {
        const auto onWrite = [this, key](const Held& value) {
            note(key.name, describe(value));
            if constexpr (std::is_same_v<Held, ChatMessage>)
                std::visit([this](const auto& line) { keep(line); }, value);
            else if constexpr (requires { *value; })
                keep(value);
        };
        model().watchData(key, {this, onWrite}, false);
    };
    (watchOne(keys), ...);
}

template <class T>
void RoomLog::keep(const Ref<T>& record) {
    // One entry for each record type: a newer record replaces the older, so only the latest of a
    // type is checked for changes. The closure has its own copy of the reference and can describe
    // the record after the model has moved on to another.
    _records[typeid(T)] = {[record] { return describe(record); }, describe(record)};
}

template <class... Events>
void RoomLog::hear(Events... events) {
    (hearOne(events), ...);
}

template <class... Payload>
void RoomLog::hearOne(Event<Payload...> event) {
    context().addEventListener(
        event, {this, [this, event](const Payload&... payload) { note(event.name, fields(payload...)); }});
}

void RoomLog::note(std::string_view name, const QString& fields) {
    // Trimming removes the space left behind the name when there are no fields, so the line is
    // "ROOM_SOCKET_CLOSE" and not "ROOM_SOCKET_CLOSE ".
    _lines += (QString::fromUtf8(name) + ' ' + fields).trimmed();
}

} // namespace cardora
