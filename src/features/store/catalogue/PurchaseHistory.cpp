/*
 * Fetches the player's payment records and publishes the outcome under one model key, as a list or
 * as an error text.
 */
#include "features/store/catalogue/PurchaseHistory.h"

#include "domain/ModelKeys.h"
#include "domain/store/PayRecordVO.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

namespace {

void onHistoryFailed() {
    model().setData(ModelKeys::STORE_BUY_HISTORY, Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

// An answer that cannot be read fails as a lost one does, so that the history never waits for ever.
void onHistory(const QString& reply) {
    const Value history = Value::parse(reply);
    if (!history.isArray() && !history.isObject())
        return onHistoryFailed();
    RecordList<PayRecordVO> purchases;
    // The records come as an array or as an object keyed by order, of which only the values are
    // kept. An empty one of either sort publishes an empty list, not the error text.
    if (history.isArray()) {
        for (const Value& purchase : history.items())
            purchases.push_back(make<PayRecordVO>(purchase));
    } else {
        for (const auto& [order, purchase] : history.members())
            purchases.push_back(make<PayRecordVO>(purchase));
    }
    model().setData(ModelKeys::STORE_BUY_HISTORY, purchases);
}

} // namespace

void loadPurchaseHistory() {
    // Cleared before the request goes out, so that the former list does not pass for the current
    // one meanwhile.
    model().clearData(ModelKeys::STORE_BUY_HISTORY);
    httpService().POST({{"mod", "user"}, {"act", "getpay"}, {"channel", userField("channel")}}, &onHistory,
                       &onHistoryFailed, &onHistoryFailed);
}

} // namespace cardora
