#include "tests/journeys/store/StoreJourney.h"

#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/localization/Localization.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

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

void StoreJourney::tapTab(int labelIndex, const char* arrayId) {
    tap(text(Localization::getArrayText(arrayId, labelIndex)).within(ofType<StorePopUp>()));
    advance(300ms);
}

} // namespace cardora
