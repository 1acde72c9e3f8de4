/*
 * Loads the gift catalogue and the player's own gifts over the network, keeps both in the model,
 * and picks from them the list that the shop's grid shows. Each answer, good or bad, is written
 * under GIFT_DATA or GIFT_LIST_OWNED, and setDisplayingData then copies the part that fits the
 * selected category and tab to GIFT_LIST_DISPLAYING. In place of a list the model may hold a text,
 * which the grid gets instead of gifts. A busy flag for each load keeps a second request of its
 * kind from starting. The handlers rely on the pop-up and the picture names that initialize
 * creates.
 */
#include "features/gifts/GiftModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftPictureNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftShelves.h"
#include "domain/gifts/GiftVO.h"
#include "features/gifts/data/GiftCatalogue.h"
#include "features/gifts/data/OwnedGifts.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr char ALL_OWNED_TAB[] = "0";
constexpr char OVERDUE_TAB[] = "1";
constexpr char OWNED_CATEGORY[] = "mygift";

QString errorText() {
    return Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
}

// GIFT_DATA holds either the shelves or an error text. Only shelves count here, so after a failed
// load the next opening or change of tab asks for the catalogue again.
bool hasCatalogue() {
    const auto shelves = model().findData(ModelKeys::GIFT_DATA);
    return shelves && std::holds_alternative<Ref<GiftShelves>>(*shelves);
}

} // namespace

void GiftModule::initialize() {
    // Goes into the model while still empty; onCatalogue later has this same object filled, so it
    // must not be replaced by a new one.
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
}

void GiftModule::onUserLoggedIn() {
    cacheGiftXML();
}

// Receiver and tab are set before the pop-up opens. The owned gifts are asked for at every
// opening, whichever category is selected, while the catalogue is fetched only if it is not there
// yet.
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
    // Without an address nothing is requested and no error is stored, so a later call can still
    // try.
    const QString address = userField("GIFT_ROOT").toString();
    if (address.isEmpty())
        return;
    // Raised before the call, so that even a callback that came at once would leave the flag
    // lowered.
    buzy = true;
    remoteCacheService().cacheXML(address, {this, &GiftModule::onCatalogue},
                                  {this, &GiftModule::onCatalogueFailed});
}

void GiftModule::onCatalogue(const Xml& document) {
    buzy = false;
    GiftCatalogue::Contents contents = GiftCatalogue::read(document, *_pictures);
    // The full list goes in before the shelves, so that whoever reacts to GIFT_DATA already finds
    // GIFT_ALL_DATA filled.
    model().setData(ModelKeys::GIFT_ALL_DATA, std::move(contents.all));
    model().setData(ModelKeys::GIFT_DATA, RecordOrHint<GiftShelves>(contents.shelves));
    setDisplayingData();
}

void GiftModule::onCatalogueFailed() {
    buzy = false;
    // No shelves are lost by this, since cacheGiftXML does not load once they are there.
    model().setData(ModelKeys::GIFT_DATA, RecordOrHint<GiftShelves>(errorText()));
    setDisplayingData();
}

// Reads the model and the pop-up's selection and starts no load, so it may be called after any
// change to either. Data that has not arrived clears the grid's list; a failed load or an empty
// tab puts a text there.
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
    // For a category without shelves, `tab` is an empty iterator that must not be compared; the
    // condition below tests `shelves` first and stops there.
    const auto tab = shelves ? shelves->find(_popUp->selectedTag()) : decltype(shelves->end()){};
    if (!shelves || tab == shelves->end() || tab->second.empty())
        return model().setData(ModelKeys::GIFT_LIST_DISPLAYING,
                               ListOrHint<GiftVO>(Localization::getText("GIFT.NO_GIFT_INFO_HINT")));
    model().setData(ModelKeys::GIFT_LIST_DISPLAYING, ListOrHint<GiftVO>(tab->second));
}

// While the catalogue is on its way no load starts here; its answer calls setDisplayingData again
// by itself.
void GiftModule::onCategoryTagChange() {
    if (!buzy) {
        const auto category = _popUp->selectedCategory();
        if (category == OWNED_CATEGORY)
            setmyGiftDisplayingData();
        else if (category && !hasCatalogue())
            cacheGiftXML();
    }
    // If the owned gifts were just requested, their list is now cleared, and so the grid empties
    // until the answer comes.
    setDisplayingData();
}

// The sale button is hidden at once for the tab of all gifts; for the overdue tab the answer
// decides, as only then is it known whether there is anything to sell.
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
    // Cleared even when a request is already running, whose answer then fills the list.
    model().clearData(ModelKeys::GIFT_LIST_OWNED);
    // The shop's tab may still be sliding when the login ends.
    if (!userData())
        return;
    // The flags are separate, so the overdue gifts can be requested while the full list is still
    // loading, and the other way round.
    bool& busy = *(overdueOnly ? loadDueBuzy : loadOwnBuzy);
    if (busy)
        return;
    busy = true;
    const Callback<> failed{this, [this, overdueOnly] { onOwnedGiftsFailed(overdueOnly); }};
    httpService().POST(
        {{"mod", "user"}, {"act", "getUserGiftNew"}},
        {this, [this, overdueOnly](const QString& reply) { onOwnedGifts(overdueOnly, reply); }}, failed,
        failed);
}

void GiftModule::onOwnedGifts(bool overdueOnly, const QString& reply) {
    (overdueOnly ? loadDueBuzy : loadOwnBuzy) = false;
    const QString wantedTab = overdueOnly ? OVERDUE_TAB : ALL_OWNED_TAB;
    const Value answer = Value::parse(reply);
    // Both loads write to GIFT_LIST_OWNED. If the player has moved from tab "0" to "1" meanwhile,
    // the full list is dropped here, or it would show under the overdue tab. The flag is already
    // lowered, so a return to the tab can load again.
    if (_popUp->myGiftSelectedTag() != wantedTab)
        return;
    // A refusal or an answer that cannot be read fails as a lost one does, so that the tab never waits for
    // ever.
    if (reply.trimmed() == u"0" || !answer.isObject())
        return onOwnedGiftsFailed(overdueOnly);
    RecordList<GiftVO> gifts =
        OwnedGifts::read(answer, overdueOnly ? OwnedGifts::Lists::OverdueOnly : OwnedGifts::Lists::All);
    if (gifts.empty()) {
        const char* hint = overdueOnly ? "GIFT.NO_OWN_DUE_GIFT_HINT" : "GIFT.NO_OWN_GIFT_HINT";
        model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(Localization::getText(hint)));
        if (overdueOnly)
            _popUp->setSaleButtonShown(false);
    } else {
        model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(std::move(gifts)));
        // The answer may arrive after the player has gone to another category, where the button
        // has no place.
        if (overdueOnly && _popUp->selectedCategory() == OWNED_CATEGORY)
            _popUp->setSaleButtonShown(true);
    }
    setDisplayingData();
}

// onOwnedGifts also comes here for a refused or unreadable answer, with the flag already down;
// lowering it twice changes nothing.
void GiftModule::onOwnedGiftsFailed(bool overdueOnly) {
    (overdueOnly ? loadDueBuzy : loadOwnBuzy) = false;
    model().setData(ModelKeys::GIFT_LIST_OWNED, ListOrHint<GiftVO>(errorText()));
    setDisplayingData();
}

} // namespace cardora
