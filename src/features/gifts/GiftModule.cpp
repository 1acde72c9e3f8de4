#include "features/gifts/GiftModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/gifts/GiftPictureNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftShelves.h"
#include "domain/gifts/GiftVO.h"
#include "domain/room/OwnSeat.h"
#include "features/gifts/data/GiftCatalogue.h"
#include "features/gifts/data/OwnedGifts.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/table/seats/UserSeat.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "util/Formatter.h"
#include "util/Questions.h"
#include "util/Utils.h"

#include <QStringList>

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr char ALL_OWNED_TAB[] = "0";
constexpr char OVERDUE_TAB[] = "1";
constexpr char OWNED_CATEGORY[] = "mygift";
constexpr int NOT_SEATED_TIP = 0;

QString errorText() {
    return Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
}

bool hasCatalogue() {
    const auto shelves = model().findData(ModelKeys::GIFT_DATA);
    return shelves && std::holds_alternative<Ref<GiftShelves>>(*shelves);
}

bool succeeded(const Value& answer) {
    return answer["ret"].toNumber(-1) == 1;
}

/// The tip that the language's map holds for a result code; none for a code without one.
void tipResult(const char* mapId, const QString& code) {
    if (const auto text = Localization::findMapText(mapId, code))
        Utils::showTopTip(*text);
}

double currencyMultiple() {
    return Localization::getText("COMMON.CURRENCY_MULTIPLE").toDouble();
}

void useGift(int giftId) {
    context().dispatchEventWith(GIFT_USE, {.giftId = giftId, .showTips = false});
}

struct Seated {
    std::vector<int> uids;
    std::vector<int> seatIds;
};

Seated seatedPlayers() {
    Seated seated;
    if (const auto seats = model().getData(ModelKeys::ROOM_SIT_DOWN_USERS)) {
        for (const auto& seat : *seats) {
            if (!seat || !seat->seatData())
                continue;
            seated.uids.push_back(seat->seatData()->uid);
            seated.seatIds.push_back(seat->seatData()->seatId);
        }
    }
    return seated;
}

QString joined(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

} // namespace

void GiftModule::initialize() {
    _pictures = make<GiftPictureNames>();
    model().setData(ModelKeys::GIFT_ID_FILE_MAPPING, _pictures);
    _popUp = make<GiftPopupPage>();
    _popUp->categoryTagChanged.add({this, &GiftModule::onCategoryTagChange});

    context().addEventListener(OPEN_GIFT_POPUP, {this, &GiftModule::onOpenGiftPopup});
    context().addEventListener(USER_LOGGED_IN, {this, &GiftModule::onUserLoggedIn});
    context().addEventListener(GIFT_USE, {this, &GiftModule::onGiftUse});
    context().addEventListener(GIFT_BUY_FOR_SELF, {this, &GiftModule::onBuyGiftForSelf});
    context().addEventListener(GIFT_BUY_FOR_PERSON, {this, &GiftModule::onBuyGiftForPerson});
    context().addEventListener(GIFT_BUY_FOR_TABLE, {this, &GiftModule::onBuyGiftForTable});
    context().addEventListener(SALE_OVERDUE_GIFT, {this, &GiftModule::onSaleOverdueGift});
    context().addEventListener(QUICKLY_SALE_ALL_OVERDUE_GIFT, {this, &GiftModule::qucikSaleAllDueGift});
    loginEnded().add({this, &GiftModule::onLoginEnded});
}

void GiftModule::onUserLoggedIn() {
    buzy = loadOwnBuzy = loadDueBuzy = false;
    model().clearData(ModelKeys::GIFT_LIST_DISPLAYING);
    model().clearData(ModelKeys::GIFT_LIST_OWNED);
    cacheGiftXML();
}

// The catalogue and the shop's choices are anybody's; the owned gifts and the loads on their way are not.
void GiftModule::onLoginEnded() {
    ++_login;
    buzy = loadOwnBuzy = loadDueBuzy = false;
    model().clearData(ModelKeys::GIFT_LIST_OWNED);
    model().clearData(ModelKeys::GIFT_LIST_DISPLAYING);
}

void GiftModule::onOpenGiftPopup(const GiftPopUpRequest& request) {
    _popUp->setReceiver({.isInRoom = request.isInRoom,
                         .userId = request.uid,
                         .seatId = request.seatId,
                         .userNick = request.userNick});
    if (request.tabId)
        _popUp->setTab(*request.tabId);
    _popUp->open();
    cacheGiftXML();
    setmyGiftDisplayingData();
}

void GiftModule::cacheGiftXML() {
    if (buzy || hasCatalogue())
        return;
    const QString address = userField("GIFT_ROOT").toString();
    if (address.isEmpty())
        return;
    buzy = true;
    remoteCacheService().cacheXML(address, {this, &GiftModule::onCatalogue},
                                  {this, &GiftModule::onCatalogueFailed});
}

void GiftModule::onCatalogue(const Xml& document) {
    buzy = false;
    GiftCatalogue::Contents contents = GiftCatalogue::read(document, *_pictures);
    model().setData(ModelKeys::GIFT_ALL_DATA, std::move(contents.all));
    model().setData(ModelKeys::GIFT_DATA, RecordOrHint<GiftShelves>(contents.shelves));
    setDisplayingData();
}

void GiftModule::onCatalogueFailed() {
    buzy = false;
    model().setData(ModelKeys::GIFT_DATA, RecordOrHint<GiftShelves>(errorText()));
    setDisplayingData();
}

void GiftModule::setDisplayingData() {
    const auto category = _popUp->selectedCategory();
    if (!category)
        return;
    if (*category == OWNED_CATEGORY) {
        if (const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED))
            return model().setData(ModelKeys::GIFT_LIST_DISPLAYING, *owned);
        return model().clearData(ModelKeys::GIFT_LIST_DISPLAYING);
    }
    const auto data = model().findData(ModelKeys::GIFT_DATA);
    if (!data)
        return model().clearData(ModelKeys::GIFT_LIST_DISPLAYING);
    if (const auto* hint = std::get_if<QString>(&*data))
        return model().setData(ModelKeys::GIFT_LIST_DISPLAYING, ListOrHint<GiftVO>(*hint));
    const auto* shelves = std::get<Ref<GiftShelves>>(*data)->shelvesOf(*category);
    const auto tab = shelves ? shelves->find(_popUp->selectedTag()) : decltype(shelves->end()){};
    if (!shelves || tab == shelves->end() || tab->second.empty())
        return model().setData(ModelKeys::GIFT_LIST_DISPLAYING,
                               ListOrHint<GiftVO>(Localization::getText("GIFT.NO_GIFT_INFO_HINT")));
    model().setData(ModelKeys::GIFT_LIST_DISPLAYING, ListOrHint<GiftVO>(tab->second));
}

void GiftModule::onCategoryTagChange() {
    if (!buzy) {
        const auto category = _popUp->selectedCategory();
        if (category == OWNED_CATEGORY)
            setmyGiftDisplayingData();
        else if (category && !hasCatalogue())
            cacheGiftXML();
    }
    setDisplayingData();
}

void GiftModule::setmyGiftDisplayingData() {
    if (_popUp->myGiftSelectedTag() == OVERDUE_TAB)
        return loadDueGift();
    loadOwnGift();
    _popUp->setSaleButtonShown(false);
}

void GiftModule::loadOwnGift() {
    requestOwnedGifts(false);
}

void GiftModule::loadDueGift() {
    requestOwnedGifts(true);
}

void GiftModule::requestOwnedGifts(bool overdueOnly) {
    model().clearData(ModelKeys::GIFT_LIST_OWNED);
    // The shop's tab may still be sliding when the login ends.
    if (!userData())
        return;
    bool& busy = overdueOnly ? loadDueBuzy : loadOwnBuzy;
    if (busy)
        return;
    busy = true;
    const int login = _login;
    const auto failed = HttpFailureCallback(Callback<>{this, [this, login, overdueOnly] {
                                                           if (login == _login)
                                                               onOwnedGiftsFailed(overdueOnly);
                                                       }});
    httpService().POST({{"mod", "user"}, {"act", "getUserGiftNew"}},
                       {this,
                        [this, login, overdueOnly](const QString& reply) {
                            if (login == _login)
                                onOwnedGifts(overdueOnly, reply);
                        }},
                       failed, failed);
}

void GiftModule::onOwnedGifts(bool overdueOnly, const QString& reply) {
    (overdueOnly ? loadDueBuzy : loadOwnBuzy) = false;
    const QString wantedTab = overdueOnly ? OVERDUE_TAB : ALL_OWNED_TAB;
    const Value answer = Value::parse(reply);
    if (_popUp->myGiftSelectedTag() != wantedTab || reply.trimmed() == u"0" || !answer.isObject())
        return;
    RecordList<GiftVO> gifts =
        OwnedGifts::read(answer, overdueOnly ? OwnedGifts::Lists::OverdueOnly : OwnedGifts::Lists::All);
    if (gifts.empty()) {
        const char* hint = overdueOnly ? "GIFT.NO_OWN_DUE_GIFT_HINT" : "GIFT.NO_OWN_GIFT_HINT";
        model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(Localization::getText(hint)));
        if (overdueOnly)
            _popUp->setSaleButtonShown(false);
    } else {
        model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(std::move(gifts)));
        if (overdueOnly && _popUp->selectedCategory() == OWNED_CATEGORY)
            _popUp->setSaleButtonShown(true);
    }
    setDisplayingData();
}

void GiftModule::onOwnedGiftsFailed(bool overdueOnly) {
    (overdueOnly ? loadDueBuzy : loadOwnBuzy) = false;
    model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(errorText()));
    setDisplayingData();
}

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
                            if (!answer.isObject())
                                return;
                            if (succeeded(answer))
                                useGift(giftId);
                            tipResult("GIFT.BUY_GIFT_RESULT_MSG", answer["ret"].toString());
                            loadOwnGift();
                            setDisplayingData();
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    closePopUp();
}

void GiftModule::onBuyGiftForPerson(const GiftPurchase& purchase) {
    if (stopsForTutorial())
        return;
    if (purchase.is_in_room && ownSeatId() == Seats::NONE)
        return Utils::showTopTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", NOT_SEATED_TIP));
    httpService().POST({{"mod", "shop"}, {"act", "present"}, {"list", purchase.uid}, {"id", purchase.id}},
                       {this,
                        [purchase](const QString& reply) {
                            const Value answer = Value::parse(reply);
                            if (!answer.isObject())
                                return;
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
    const Seated seated = seatedPlayers();
    const int self = userField("uid").toInt();
    if (std::ranges::find(seated.uids, self) == seated.uids.end())
        return Utils::showTopTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", NOT_SEATED_TIP));
    httpService().POST({{"mod", "shop"}, {"act", "present"}, {"list", joined(seated.uids)}, {"id", giftId}},
                       {this,
                        [this, giftId, seated](const QString& reply) {
                            const Value answer = Value::parse(reply);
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

void GiftModule::onGiftUse(const GiftUse& use) {
    httpService().POST({{"mod", "shop"}, {"act", "setHeadGift"}, {"id", use.giftId}},
                       {this,
                        [use](const QString& reply) {
                            const QString code = reply.trimmed();
                            if (use.showTips && !code.isEmpty())
                                tipResult("GIFT.USE_GIFT_RESULT_MSG", code);
                            if (code != u"1")
                                return;
                            if (const auto user = userData())
                                user->set("user_gift", use.giftId);
                            context().dispatchEventWith(GIFT_NOTIFY_GIFT_USED, use.giftId);
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
    closePopUp();
}

void GiftModule::onSaleOverdueGift(const GiftSale& sale) {
    const QString soldId = QString::number(sale.id);
    httpService().POST({{"mod", "shop"}, {"act", "sell"}, {"id", soldId + ":" + sale.type}},
                       {this,
                        [this, soldId](const QString& reply) {
                            onSaleReply(reply, false, [this, soldId] {
                                auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
                                auto* gifts = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr;
                                if (!gifts)
                                    return;
                                std::erase_if(*gifts,
                                              [&](const Ref<GiftVO>& gift) { return gift->id == soldId; });
                                model().setData(ModelKeys::GIFT_LIST_OWNED, *owned);
                                onCategoryTagChange();
                            });
                        }},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

// One gift's unreadable answer leaves the shop as it was; the sell-all prompt's closes it all the same.
void GiftModule::onSaleReply(const QString& reply, bool closesOnRubbish,
                             const std::function<void()>& onSold) {
    const Value answer = Value::parse(reply);
    if (reply.trimmed().isEmpty()) {
        Utils::showTopTipById("GIFT.GIFT_SALE_FAIL");
    } else if (!answer.isObject()) {
        if (!closesOnRubbish)
            return;
    } else if (succeeded(answer)) {
        Utils::showTopTipById("GIFT.GIFT_SALE_SUCCEED");
        onSold();
    } else {
        Utils::showTopTipById("GIFT.GIFT_SALE_FAIL");
    }
    closePopUp();
}

void GiftModule::qucikSaleAllDueGift() {
    const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
    const auto* list = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr;
    const RecordList<GiftVO> dueGiftlist = list ? *list : RecordList<GiftVO>{};
    qint64 total = 0;
    for (const auto& catalogued : model().getData(ModelKeys::GIFT_ALL_DATA)) {
        for (const auto& gift : dueGiftlist) {
            if (gift->giftType == GiftVO::OVERDUE && gift->id == catalogued->id)
                total += GiftCatalogue::salePrice(*catalogued, currencyMultiple());
        }
    }
    askToConfirm({.message = Localization::getText("GIFT.SALE_ALL_DUE_GIFT_PRICE_PROMPT",
                                                   Formatter::formatBigNumber(total)),
                  .confirm = Localization::getText("COMMON.CONFIRM")},
                 {this, [this, dueGiftlist] { sellAllDue(dueGiftlist); }});
}

void GiftModule::sellAllDue(const RecordList<GiftVO>& dueGiftlist) {
    QStringList entries;
    for (const auto& gift : dueGiftlist) {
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
