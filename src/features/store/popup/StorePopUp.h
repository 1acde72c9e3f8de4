#pragma once

#include "features/store/popup/CashOfferClock.h"
#include "platform/core/Timeout.h"
#include "ui/pages/CommonPagePopUp.h"

namespace cardora {

class BalanceBox;
class StorePopUpSubPage;
struct StoreRequest;

/// The store's window: the player's chips above a column of tabs, and the page of the selected tab beside
/// it. Every screen opens it by a page name; it also fetches the cash offer whenever the chips page shows.
class StorePopUp : public CommonPagePopUp {
public:
    static constexpr char STORE_POP_UP_CHIPS_PAGE[] = "STORE_POP_UP_CHIPS_PAGE";
    static constexpr char STORE_POP_UP_VX_PAGE[] = "STORE_POP_UP_VX_PAGE";
    static constexpr char STORE_POP_UP_PROPS_PAGE[] = "STORE_POP_UP_PROPS_PAGE";
    static constexpr char STORE_POP_UP_VIP_PAGE[] = "STORE_POP_UP_VIP_PAGE";
    static constexpr char STORE_POP_UP_OWNER_PROPS_PAGE[] = "STORE_POP_UP_OWNER_PROPS_PAGE";
    static constexpr char STORE_POP_UP_BUY_HISTORY_PAGE[] = "STORE_POP_UP_BUY_HISTORY_PAGE";

    /// In design pixels.
    StorePopUp(const QString& title, std::vector<PageTabGroupData> tabGroups, double width = 868,
               double height = 572);

    /// The tab of that page for the next showing; a name outside the six changes nothing.
    void setSubPage(const QString& pageName);
    /// The channel to choose once that page shows.
    void setLocalPayType(const StoreRequest& request);

    /// The selected tab counted from 1, with the currency tab when there is one; 0 before any was selected.
    [[nodiscard]] int getTab() const { return _selectedTab + 1; }

    /// The name of the tab page on show; empty when none is.
    [[nodiscard]] QString shownPageName() const;

protected:
    void initialize() override;
    void draw() override;
    void OnShowComplete() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onToggleGroup() override;

private:
    struct PendingChannel {
        QString type;
        QString page;
    };

    [[nodiscard]] bool hasCurrencyTab() const;
    [[nodiscard]] int tabOf(const QString& pageName) const;
    [[nodiscard]] Ref<StorePopUpSubPage> pageAt(int tab) const;
    void addPages();
    void onChipsPageShown();
    void onChipsPageHidden();
    void onCurrencyPageShown();
    void presetChannel(const char* popUpPage, const QString& tabPage);
    void jumpTo(const StoreRequest& request);
    void showBalance();
    void releaseKeptPictures();

    std::optional<bool> _hasCurrencyTab;
    std::vector<Ref<StorePopUpSubPage>> _pages;
    Ref<BalanceBox> _balance;
    int _selectedTab = -1;
    PendingChannel _pendingChannel;
    CashOfferClock _offer;
    Timeout _chipsPageCheck;
    Timeout _currencyPageCheck;
    Timeout _contentRemoval;
    Timeout _pictureRelease;
};

} // namespace cardora
