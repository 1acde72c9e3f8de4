#include "tests/journeys/store/StoreJourney.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

RecordList<ProductVO> StoreJourney::productsOnSale() {
    RecordList<ProductVO> products;
    for (const auto* key : {&ModelKeys::STORE_PRODUCT_LIST_CHIPS, &ModelKeys::STORE_PRODUCT_LIST_VX,
                            &ModelKeys::STORE_PRODUCT_LIST_PROPS}) {
        const auto list = model().getData(*key);
        if (const auto* shown = std::get_if<RecordList<ProductVO>>(&list))
            products.insert(products.end(), shown->begin(), shown->end());
    }
    return products;
}

void StoreJourney::openFromTable() {
    tap(picture("room-head-icon-cash"));
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
}

QString StoreJourney::resultText(const QString& code) {
    return Localization::findMapText("STORE.BUY_RESULT_MSG", code).value_or(code);
}

Query StoreJourney::resultTip(const QString& code) {
    return text(resultText(code)).within(ofType<TopTipView>());
}

void StoreJourney::waitForResult(const QString& code) {
    waitFor(resultTip(code));
}

void StoreJourney::closeStore() {
    tap(named("close").within(ofType<StorePopUp>()));
    advance(500ms);
}

void StoreJourney::logOut() {
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
}

void StoreJourney::logInAsAnotherPlayer() {
    logOut();
    cookieService().writeString(CookieKeys::ANDROID_MAC, QString("02:00:00:00:00:%1").arg(++_phones));
    logIn();
}

void StoreJourney::tapTab(int labelIndex, const char* arrayId) {
    tap(text(Localization::getArrayText(arrayId, labelIndex)).within(ofType<StorePopUp>()));
    advance(300ms);
}

} // namespace cardora
