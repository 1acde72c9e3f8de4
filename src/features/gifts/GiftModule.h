#pragma once

#include "domain/Lists.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

#include <optional>

namespace cardora {

class GiftPopupPage;
class Xml;
struct GiftPictureNames;
struct GiftPopUpRequest;
struct GiftPurchase;
struct GiftSale;
struct GiftUse;
struct GiftVO;

/// The gift shop and the player's gift box: loads the catalogue once and the owned gifts whenever they are
/// shown, feeds the shop's grid, and carries out every purchase, present, putting on and sale.
class GiftModule : public ModuleBase {
public:
    void initialize() override;

private:
    void onUserLoggedIn();
    void onOpenGiftPopup(const GiftPopUpRequest& request);

    void cacheGiftXML();
    void onCatalogue(const Xml& document);
    void onCatalogueFailed();
    void setDisplayingData();
    void onCategoryTagChange();
    void setmyGiftDisplayingData();
    void loadOwnGift();
    void loadDueGift();
    /// Both loads ask for the same list; each keeps its own busy flag and takes its own part of the answer.
    void requestOwnedGifts(bool overdueOnly);
    void onOwnedGifts(bool overdueOnly, const QString& reply);
    void onOwnedGiftsFailed(bool overdueOnly);

    void onBuyGiftForSelf(int giftId);
    void onBuyGiftForPerson(const GiftPurchase& purchase);
    void onBuyGiftForTable(int giftId);
    void onGiftUse(const GiftUse& use);
    void onSaleOverdueGift(const GiftSale& sale);
    void qucikSaleAllDueGift();
    void sellAllDue(const RecordList<GiftVO>& dueGiftlist);
    void onSaleReply(const QString& reply, bool closesOnRubbish, const std::function<void()>& onSold);

    /// During the tutorial purchases only close the shop.
    [[nodiscard]] bool stopsForTutorial();
    void closePopUp();

    Ref<GiftPopupPage> _popUp;
    Ref<GiftPictureNames> _pictures;
    /// The loads on their way, which the login's end drops.
    LoginState<bool> buzy;
    LoginState<bool> loadOwnBuzy;
    LoginState<bool> loadDueBuzy;
};

} // namespace cardora
