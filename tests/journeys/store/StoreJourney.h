#pragma once

#include "domain/Lists.h"
#include "domain/store/ProductVO.h"
#include "features/store/popup/StorePopUp.h"
#include "platform/device/vendor/BillingExtension.h"
#include "tests/support/TableJourney.h"

namespace cardora {

class LocalPayButton;
class StorePopUpLocalPayControl;
class TextInput;

/// A journey through the store, with the app store's billing on a fresh phone.
class StoreJourney : public TableJourney {
public:
    using TableJourney::TableJourney;

protected:
    /// The one prepaid card that the stand-in takes, once over all accounts.
    static constexpr char CARD_CODE[] = "7105 2233 4411";
    static constexpr char CARD_PASSWORD[] = "880124";

    [[nodiscard]] static BillingExtension& billing() { return extension<BillingExtension>(); }

    /// The goods of every tab that the store has loaded.
    [[nodiscard]] static RecordList<ProductVO> productsOnSale();

    /// The store as the table's cash button opens it, on the chips tab once its rows are in.
    void openFromTable();
    /// The store as the main page's shop button opens it, on the chips tab once its rows are in.
    void openFromTheMainPage();

    /// Waits until the store shows rows of that type.
    template <class Row>
    void waitForRows() {
        waitFor(ofType<Row>().within(ofType<StorePopUp>()));
    }

    /// The words of that result code, in a top tip or in the dialog that ends a wait.
    [[nodiscard]] static Query resultTip(const QString& code);
    /// Waits for them, and closes their dialog as a player would.
    void waitForResult(const QString& code);
    /// Waits for the end of a purchase that the player waits for, however it ends, and closes the dialog that
    /// tells how.
    void awaitTheOutcome();

    [[nodiscard]] static QString resultText(const QString& code);
    void tapTab(int labelIndex, const char* arrayId = "STORE.PRODUCT_CATEGORY_ITEM");
    void closeStore();

    /// The local payment control of the chips tab, or of the tab that `onPage` named.
    [[nodiscard]] Ref<StorePopUpLocalPayControl> chipsControl() const;
    /// Lets the channel helpers work the control of another tab, by its page name.
    void onPage(const QString& page) { _page = page; }
    /// Opens the chips tab's drop-down of channels once their logos are in.
    void openChannels();
    /// Scrolls the drop-down's buttons up by that much.
    void scrollChannels(double by);
    /// The button of that channel id and kind of record.
    [[nodiscard]] Ref<LocalPayButton> button(const QString& stab, const QString& payType);
    /// Opens the drop-down, finds the channel's button, scrolling either way if need be, and chooses it.
    void chooseChannel(const QString& stab, const QString& payType);
    /// The same, without waiting for the channel's rows.
    void tapChannel(const QString& stab, const QString& payType);
    /// The fields of the chips tab's form, in order.
    [[nodiscard]] Ref<TextInput> field(int index) const;
    void typeInto(int index, const QString& text);
    /// What the stand-in's site answers to a request of the game's web window.
    QString fetch(const devserver::HttpRequest& request);
    /// Taps the button of the payment page that the game's web window shows, as its browser would post the
    /// page's form, and returns the page that answers; posted twice, as a reload sends the form again, the
    /// second answer.
    QString payOnThePaymentPage(bool postsTwice = false);
    /// Pays the order of the payment page at that address as a browser outside the game would.
    QString payAt(const QString& address, bool postsTwice = false);

private:
    QString _page = "STORE_CHIPS_PAGE";
    /// The control of that tab, which lives for the run.
    Ref<StorePopUpLocalPayControl> _control;
};

} // namespace cardora
