#pragma once

#include "domain/Lists.h"
#include "domain/store/ProductVO.h"
#include "features/store/popup/StorePopUp.h"
#include "platform/device/vendor/BillingExtension.h"
#include "tests/support/TableJourney.h"

namespace cardora {

/// A journey through the store, with the app store's billing on a fresh phone.
class StoreJourney : public TableJourney {
protected:
    [[nodiscard]] static BillingExtension& billing() { return extension<BillingExtension>(); }

    /// The goods of every tab that the store has loaded.
    [[nodiscard]] static RecordList<ProductVO> productsOnSale();

    /// The store as the table's cash button opens it, on the chips tab once its rows are in.
    void openFromTable();

    /// Waits until the store shows rows of that type.
    template <class Row>
    void waitForRows() {
        waitFor(ofType<Row>().within(ofType<StorePopUp>()));
    }

    /// The top tip with the text of that result code.
    [[nodiscard]] static Query resultTip(const QString& code);
    void waitForResult(const QString& code);

    [[nodiscard]] static QString resultText(const QString& code);
    void tapTab(int labelIndex, const char* arrayId = "STORE.PRODUCT_CATEGORY_ITEM");
    void closeStore();

    void logOut();
    /// Logs out and in again as the guest of another phone, who gets an account of their own.
    void logInAsAnotherPlayer();

private:
    int _phones = 0;
};

} // namespace cardora
