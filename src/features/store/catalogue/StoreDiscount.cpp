/*
 * Reduces several discounts to the largest one; they are never added up. Each search starts from
 * 0, so a negative entry cannot lower the result below that.
 */
#include "features/store/catalogue/StoreDiscount.h"

#include "domain/ModelKeys.h"
#include "domain/store/CashDiscount.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"

#include <algorithm>

namespace cardora {

// Item discounts of 10 and 25, a localpayoff of 30 and a cash discount of 20 give 30.
int storeDiscount() {
    int discount = 0;
    for (const auto& [item, percent] : userField("itemDiscount").members())
        discount = std::max(discount, percent.toInt());
    if (const Value localPay = userField("localpayoff"); localPay.exists())
        discount = std::max(discount, localPay.toInt());
    if (const auto cash = model().getData(ModelKeys::USER_CASH_DISCOUNT_DATA))
        discount = std::max(discount, cash->discount);
    return discount;
}

// Reads the cash offer's detail per product instead of its overall discount, and leaves
// localpayoff out, so it can differ from storeDiscount().
int appStoreDiscount() {
    int discount = 0;
    for (const auto& [item, percent] : userField("itemDiscount").members())
        discount = std::max(discount, percent.toInt());
    if (const auto cash = model().getData(ModelKeys::USER_CASH_DISCOUNT_DATA)) {
        for (const auto& [product, percent] : cash->detail.members())
            discount = std::max(discount, percent.toInt());
    }
    return discount;
}

void updateStoreDiscount() {
    model().setData(ModelKeys::STORE_DISCOUNT, storeDiscount());
}

} // namespace cardora
