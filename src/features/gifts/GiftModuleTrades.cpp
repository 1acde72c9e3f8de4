/*
 * Sends each trade to the server as a POST and acts on the reply with tips, events and a refreshed
 * list of owned gifts. Purchases and putting on close the shop as soon as the request is sent,
 * whereas a sale leaves that to onSaleReply. A purchase for oneself or the table goes on to
 * GIFT_USE, which returns through the event to onGiftUse. A successful sale takes the sold gifts
 * out of GIFT_LIST_OWNED and refreshes the grid through onCategoryTagChange.
 */
#include "features/gifts/GiftModule.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftVO.h"
#include "domain/room/OwnSeat.h"
#include "features/gifts/data/GiftCatalogue.h"
#include "features/gifts/data/SeatedPlayers.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "util/Currency.h"
#include "util/Questions.h"
#include "util/Utils.h"

#include <QStringList>

// The gift module's trades: a gift bought for oneself, for one player or for the whole table, put on, or sold
// back when it is out of date, one or all at once.

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr int NOT_SEATED_TIP = 0;

// An answer without a number in `ret` falls back to -1 and so counts as a failure.
bool succeeded(const Value& answer) {
    return answer["ret"].toNumber(-1) == 1;
}

/// The tip that the language's map holds for a result code; none for a code without one.
void tipResult(const char* mapId, const QString& code) {
    if (const auto text = Localization::findMapText(mapId, code))
        Utils::showTopTip(*text);
}

// Goes through the event that onGiftUse listens to. Its tips are off, so that the result of
// putting the gift on does not cover the tip about the purchase.
void useGift(int giftId) {
    context().dispatchEventWith(GIFT_USE, {.giftId = giftId, .showTips = false});
}

// The numbers 3, 7 and 12 become "3,7,12"; an empty list gives an empty text.
QString joined(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

} // namespace

// Besides answering, this closes the shop; on true the caller must return without sending
// anything.
bool GiftModule::stopsForTutorial() {
    if (!isTutoriaRunning())
        return false;
    closePopUp();
    return true;
}

void GiftModule::closePopUp() {
    _popUp->hidePopUp();
}

void GiftModule::onBuyGiftForSelf(int giftId) {
    if (stopsForTutorial())
        return;
    httpService().POST({{"mod", "shop"}, {"act", "pay"}, {"id", giftId}},
                       {this,
                        [this, giftId](const QString& reply) {
                            const Value answer = Value::parse(reply);
                            // An unreadable reply ends here, with no tip and no reload.
                            if (!answer.isObject())
                                return;
                            if (succeeded(answer))
                                useGift(giftId);
                            // Runs for success and failure alike, since the map is asked for the
                            // text of whichever code came back.
                            tipResult("GIFT.BUY_GIFT_RESULT_MSG", answer["ret"].toString());
                            // Clears the owned list before asking for it anew, so the line below
                            // empties the grid if the owned gifts are on show. The reply is used
                            // only if the tab of all gifts is still selected when it arrives.
                            loadOwnGift();
                            setDisplayingData();
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    // Runs right after the request is sent, not when it is answered; the callbacks above work with
    // the shop already closed.
    closePopUp();
}

void GiftModule::onBuyGiftForPerson(const GiftPurchase& purchase) {
    if (stopsForTutorial())
        return;
    // The seat matters only in a room; from elsewhere a present can be sent without one.
    if (purchase.is_in_room && ownSeatId() == Seats::NONE)
        return Utils::showTopTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", NOT_SEATED_TIP));
    // The same `act` serves the whole table: here `list` carries a single uid, there several
    // joined by commas.
    httpService().POST({{"mod", "shop"}, {"act", "present"}, {"list", purchase.uid}, {"id", purchase.id}},
                       {this,
                        [purchase](const QString& reply) {
                            const Value answer = Value::parse(reply);
                            if (!answer.isObject())
                                return;
                            // `purchase` is captured by value, because the parameter is only a
                            // reference and may be gone when the reply comes. The event carries
                            // lists, here with one player and one seat.
                            if (succeeded(answer))
                                context().dispatchEventWith(GIFT_NOTIFY_GIFT_FOR_TABLE,
                                                            {.giftId = purchase.id,
                                                             .userIds = {purchase.uid},
                                                             .seatIds = {purchase.seatId}});
                            tipResult("GIFT.BUY_GIFT_TO_TABLE_RESULT_MSG", answer["ret"].toString());
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    closePopUp();
}

void GiftModule::onBuyGiftForTable(int giftId) {
    if (stopsForTutorial())
        return;
    // Taken once and captured by the callback, so that the event names the players the request was
    // sent for, even if someone sits down or leaves before the reply. With uids 11, 25 and 40
    // seated, `list` is "11,25,40".
    const SeatedPlayers seated = SeatedPlayers::atTheTable();
    // The buyer must be one of the seated players, otherwise nothing is sent and the shop stays
    // open.
    if (!seated.includes(userField("uid").toInt()))
        return Utils::showTopTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", NOT_SEATED_TIP));
    httpService().POST({{"mod", "shop"}, {"act", "present"}, {"list", joined(seated.uids)}, {"id", giftId}},
                       {this,
                        [this, giftId, seated](const QString& reply) {
                            const Value answer = Value::parse(reply);
                            // An unreadable reply skips only the event and the tip; putting the
                            // gift on and reloading the list follow in any case.
                            if (answer.isObject()) {
                                if (succeeded(answer))
                                    context().dispatchEventWith(GIFT_NOTIFY_GIFT_FOR_TABLE,
                                                                {.giftId = giftId,
                                                                 .userIds = seated.uids,
                                                                 .seatIds = seated.seatIds});
                                tipResult("GIFT.BUY_GIFT_TO_TABLE_RESULT_MSG", answer["ret"].toString());
                            }
                            // The player is one of those who got it, and the server refuses a gift not owned.
                            useGift(giftId);
                            loadOwnGift();
                            setDisplayingData();
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    closePopUp();
}

// Serves both the player's own choice of a gift and the step that follows a purchase; `showTips`
// tells them apart.
void GiftModule::onGiftUse(const GiftUse& use) {
    httpService().POST({{"mod", "shop"}, {"act", "setHeadGift"}, {"id", use.giftId}},
                       {this,
                        [use](const QString& reply) {
                            // This reply is a bare code, not an object with `ret` as for the
                            // purchases, so it is compared as text.
                            const QString code = reply.trimmed();
                            if (use.showTips && !code.isEmpty())
                                tipResult("GIFT.USE_GIFT_RESULT_MSG", code);
                            if (code != u"1")
                                return;
                            // The login may have ended before the reply, so the user's record is
                            // looked up again here and may be missing.
                            if (const auto user = userData())
                                user->set("user_gift", use.giftId);
                            context().dispatchEventWith(GIFT_NOTIFY_GIFT_USED, use.giftId);
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    closePopUp();
}

void GiftModule::onSaleOverdueGift(const GiftSale& sale) {
    // Kept as text because the gifts' ids are texts too and are compared with it below. The
    // request names a gift as id and type: id 12 of type "1" is sent as "12:1".
    const QString soldId = QString::number(sale.id);
    httpService().POST({{"mod", "shop"}, {"act", "sell"}, {"id", soldId + ":" + sale.type}},
                       {this,
                        [this, soldId](const QString& reply) {
                            onSaleReply(reply, false, [this, soldId] {
                                auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
                                auto* gifts = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr;
                                // The owned list may have been cleared, or replaced by a text,
                                // since the request was sent; then there is nothing to take out.
                                if (!gifts)
                                    return;
                                std::erase_if(*gifts,
                                              [&](const Ref<GiftVO>& gift) { return gift->id == soldId; });
                                model().setData(ModelKeys::GIFT_LIST_OWNED, *owned);
                                // Refreshes the grid from the shortened list. With the owned gifts
                                // selected and no catalogue on its way, it also asks the server
                                // for the list again.
                                onCategoryTagChange();
                            });
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

// One gift's unreadable answer leaves the shop as it was; the sell-all prompt's closes it all the same.
void GiftModule::onSaleReply(const QString& reply, bool closesOnRubbish,
                             const std::function<void()>& onSold) {
    const Value answer = Value::parse(reply);
    // Must come before the test for an object: an empty reply is not an object either and would
    // otherwise pass without the failure tip.
    if (reply.trimmed().isEmpty()) {
        Utils::showTopTipById("GIFT.GIFT_SALE_FAIL");
    } else if (!answer.isObject()) {
        if (!closesOnRubbish)
            return;
    } else if (succeeded(answer)) {
        Utils::showTopTipById("GIFT.GIFT_SALE_SUCCEED");
        // Runs while the shop is still open, as the refresh it leads to depends on the selected
        // category and tab.
        onSold();
    } else {
        Utils::showTopTipById("GIFT.GIFT_SALE_FAIL");
    }
    closePopUp();
}

void GiftModule::qucikSaleAllDueGift() {
    const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
    // A missing list or a text in its place counts as no gifts. The question is then asked with a
    // total of 0, and sellAllDue sends nothing.
    const auto* list = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr;
    const RecordList<GiftVO> dueGiftlist = list ? *list : RecordList<GiftVO>{};
    qint64 total = 0;
    for (const auto& catalogued : model().getData(ModelKeys::GIFT_ALL_DATA)) {
        for (const auto& gift : dueGiftlist) {
            // Owned gifts carry no catalogue price of their own here, so they are matched by id.
            // Two overdue gifts with the same id both count: at a price of 1000 in type "1" they
            // add 300 each, 600 together. A gift the catalogue lacks adds nothing.
            if (gift->giftType == GiftVO::OVERDUE && gift->id == catalogued->id)
                total += GiftCatalogue::salePrice(*catalogued, Currency::multiple());
        }
    }
    // The callback keeps the list that the total was reckoned from, so confirming sells those
    // gifts even if the model's list has changed while the question was open.
    askToConfirm({.message = Localization::getText("GIFT.SALE_ALL_DUE_GIFT_PRICE_PROMPT", Amount::of(total)),
                  .confirm = Localization::getText("COMMON.CONFIRM")},
                 {this, [this, dueGiftlist] { sellAllDue(dueGiftlist); }});
}

void GiftModule::sellAllDue(const RecordList<GiftVO>& dueGiftlist) {
    QStringList entries;
    for (const auto& gift : dueGiftlist) {
        // The list may also hold current gifts and achievements, which must not be sold. Overdue
        // gifts 12 of type "1" and 30 of type "2" are sent as "12:1,30:2".
        if (gift->giftType == GiftVO::OVERDUE)
            entries << gift->id + ":" + gift->type;
    }
    if (entries.isEmpty())
        return;
    httpService().POST(
        {{"mod", "shop"}, {"act", "sell"}, {"id", entries.join(',')}},
        {this,
         [this, dueGiftlist](const QString& reply) {
             onSaleReply(reply, true, [this, dueGiftlist] {
                 // Starts from the list captured at the time of the question, not from the model,
                 // and keeps what was not overdue in it.
                 RecordList<GiftVO> kept = dueGiftlist;
                 std::erase_if(kept,
                               [](const Ref<GiftVO>& gift) { return gift->giftType == GiftVO::OVERDUE; });
                 model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(std::move(kept)));
                 onCategoryTagChange();
             });
         }},
        &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

} // namespace cardora
