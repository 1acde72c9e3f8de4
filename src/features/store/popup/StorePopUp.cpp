/*
 * Builds six pages once and shows one at a time inside mainContent, choosing it from the selected
 * tab. Three numberings meet here: page names from callers, places in TABS and _pages, and tab
 * numbers, which differ from the places when the currency tab is missing; tabOf and pageAt convert
 * between them. Opening runs from onAddedToStage to OnShowComplete, which puts the page on stage,
 * and that in turn starts the cash offer, the pending pay channel and a delayed check. Closing
 * undoes this in steps: the content goes first, the pictures later.
 */
#include "features/store/popup/StorePopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/LocalPayChoice.h"
#include "domain/store/StoreRequest.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "features/store/popup/BalanceBox.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double BALANCE_BAND = 46;
constexpr double PAGE_MARGIN = 20;
/// The pages of props, VIP cards and owned props end a little above the frame's bottom band.
constexpr double SHORTER_PAGE = 2;
constexpr auto LOCAL_PAY_CHECK = 4000ms;
/// A store put away is often opened again soon, as between two hands: it shows at once with the pictures of
/// the last opening, kept this long, or until another screen comes.
constexpr auto PICTURES_KEPT = 10s;
constexpr int CURRENCY_LABEL = 1;

/// Each page by the popped-up name that asks for it, in tab order with the currency tab.
struct Tab {
    // The name callers use to open the store on this page; the field below is the name the page
    // itself is made with.
    const char* popUpPage;
    const char* page;
    // Empty for a page whose opening is not reported.
    std::string_view analyticsId;
    bool isShorter;
};

// The order is relied on: addPages fills _pages from it, so one index serves both, and CHIPS and
// CURRENCY below are places in it.
constexpr std::array<Tab, 6> TABS{{
    {StorePopUp::STORE_POP_UP_CHIPS_PAGE, StorePopUpSubPage::STORE_CHIPS_PAGE,
     AnalysisEventIds::SEC_MENU_STORE_CHIPS, false},
    {StorePopUp::STORE_POP_UP_VX_PAGE, StorePopUpSubPage::STORE_VX_PAGE, {}, false},
    {StorePopUp::STORE_POP_UP_PROPS_PAGE, StorePopUpSubPage::STORE_PROPS_PAGE,
     AnalysisEventIds::SEC_MENU_STORE_PROPS, true},
    {StorePopUp::STORE_POP_UP_VIP_PAGE, StorePopUpSubPage::STORE_VIP_PAGE,
     AnalysisEventIds::SEC_MENU_STORE_VIP, true},
    {StorePopUp::STORE_POP_UP_OWNER_PROPS_PAGE, StorePopUpSubPage::STORE_OWN_PROPS_PAGE, {}, true},
    {StorePopUp::STORE_POP_UP_BUY_HISTORY_PAGE, StorePopUpSubPage::STORE_BUY_HISTORY_PAGE,
     AnalysisEventIds::SEC_MENU_STORE_HISTORY, false},
}};

constexpr int CHIPS = 0;
constexpr int CURRENCY = 1;

} // namespace

StorePopUp::StorePopUp(const QString& title, std::vector<PageTabGroupData> tabGroups, double width,
                       double height)
    : CommonPagePopUp(title, std::move(tabGroups), width, height) {
    // Moves the tab column down to leave the band in which draw() places the balance.
    LEFT_TOP_PADDING += int(layoutScale(BALANCE_BAND));
    keepPicturesOffStage();
    stage().repaintingWhole.add({this, [this] {
                                     if (!isOnStage())
                                         releaseKeptPictures();
                                 }});
}

bool StorePopUp::hasCurrencyTab() const {
    // Before initialize the model is asked directly, so a page can already be chosen; afterwards
    // the stored answer holds, and tab numbers keep their meaning even if the model changes.
    return _hasCurrencyTab.value_or(model().getData(ModelKeys::STORE_SUPPORT_VX));
}

// Without the currency tab its page keeps its place in the list, and the later tabs move up by one.
int StorePopUp::tabOf(const QString& pageName) const {
    const auto found = std::ranges::find_if(TABS, [&](const Tab& tab) { return pageName == tab.popUpPage; });
    if (found == TABS.end())
        return -1;
    const int index = int(found - TABS.begin());
    // Without the currency tab, the props page at place 2 becomes tab 1, while chips stays at 0.
    return hasCurrencyTab() || index == CHIPS ? index : index - 1;
}

Ref<StorePopUpSubPage> StorePopUp::pageAt(int tab) const {
    // The reverse of tabOf: without the currency tab, tab 1 leads to place 2. The range check
    // covers a selection of -1 without that tab, which becomes place 0 only after the shift, and a
    // call made before the pages exist.
    const int index = hasCurrencyTab() || tab == CHIPS ? tab : tab + 1;
    return index >= 0 && index < std::ssize(_pages) ? _pages[index] : nullptr;
}

void StorePopUp::setSubPage(const QString& pageName) {
    if (const int tab = tabOf(pageName); tab >= 0)
        setCurrentTab(tab);
}

void StorePopUp::setLocalPayType(const StoreRequest& request) {
    // A later request replaces one that has not been used yet.
    _pendingChannel = {request.type, request.page};
}

QString StorePopUp::shownPageName() const {
    const auto page = pageAt(_selectedTab);
    return page ? page->name() : QString();
}

void StorePopUp::initialize() {
    // Settled before the tabs are built, because the label removed below and the page numbering
    // must agree.
    _hasCurrencyTab = model().getData(ModelKeys::STORE_SUPPORT_VX);
    auto& groups = tabGroupData();
    if (!*_hasCurrencyTab && !groups.empty() && groups.front().itemTitle.size() > CURRENCY_LABEL)
        groups.front().itemTitle.removeAt(CURRENCY_LABEL);
    CommonPagePopUp::initialize();
    _balance = add<BalanceBox>();
    addPages();
    // Taken off until OnShowComplete adds it again, so the pages' stage handlers do not run during
    // the fade-in.
    removeChild(mainContent);
    context().addEventListener(CommandEventNames::STORE_SELF_PROP_PAGE_JUMP_PROP_PAGE,
                               {this, &StorePopUp::jumpTo});
    // Handlers are set up after the balance box exists; showBalance returns early without it.
    model().watchProperty(UserData::KEY, "money", {this, &StorePopUp::showBalance}, false);
}

void StorePopUp::addPages() {
    const QRectF inner = innerArea(TOP_PADDING, BOTTOM_PADDING);
    const double left = inner.left() + TAB_GROUP_WIDTH + layoutScale(PAGE_MARGIN);
    const double width = inner.right() - left - layoutScale(PAGE_MARGIN);
    mainContent->setPosition(left, inner.top());
    for (const Tab& tab : TABS) {
        // A shorter page gives up SHORTER_PAGE at its bottom; the top edge is the same for all
        // six.
        const double height = inner.height() - (tab.isShorter ? layoutScale(SHORTER_PAGE) : 0);
        _pages.push_back(make<StorePopUpSubPage>(tab.page, width, height));
    }
    _pages[CHIPS]->addedToStage.add({this, &StorePopUp::onChipsPageShown});
    _pages[CHIPS]->removedFromStage.add({this, &StorePopUp::onChipsPageHidden});
    _pages[CURRENCY]->addedToStage.add({this, &StorePopUp::onCurrencyPageShown});
    // The check belongs to the page on show, so leaving within the four seconds drops it.
    _pages[CURRENCY]->removedFromStage.add({this, [this] { _currencyPageCheck.cancel(); }});
}

void StorePopUp::draw() {
    CommonPagePopUp::draw();
    // Drawing can be asked for before initialize has made the box.
    if (!_balance)
        return;
    const QRectF inner = innerArea(TOP_PADDING, BOTTOM_PADDING);
    const QRectF band(inner.left(), inner.top(), TAB_GROUP_WIDTH, layoutScale(BALANCE_BAND));
    placeIn(*_balance, band);
}

void StorePopUp::onAddedToStage() {
    // Both timers of the last closing are stopped first; otherwise a quick reopening would lose
    // its content or pictures while the store is on show.
    _contentRemoval.cancel();
    _pictureRelease.cancel();
    showBalance();
    CommonPagePopUp::onAddedToStage();
}

void StorePopUp::onRemovedFromStage() {
    CommonPagePopUp::onRemovedFromStage();
    // The store is kept for the run, and is put away at the end of a login too.
    _contentRemoval = forTheRun::setTimeout(0ms, {this, [this] { removeChild(mainContent); }});
    _pictureRelease = forTheRun::setTimeout(PICTURES_KEPT, {this, &StorePopUp::releaseKeptPictures});
}

void StorePopUp::releaseKeptPictures() {
    // Also reached from the whole-repaint handler, where the timer may still be pending;
    // cancelling it avoids a second release.
    _pictureRelease.cancel();
    releasePictures();
    mainContent->releasePictures();
    assets().trimSoon();
}

// The page reaches the stage only once the fade-in is over.
void StorePopUp::OnShowComplete() {
    // Selects the page before the container goes on stage, so the page arrives together with it.
    onToggleGroup();
    addChild(mainContent);
}

void StorePopUp::onToggleGroup() {
    CommonPagePopUp::onToggleGroup();
    // The base class has handled the change by now; this copy is what getTab and shownPageName
    // read.
    _selectedTab = toggleGroup.selectedIndex();
    const auto page = pageAt(_selectedTab);
    if (!page)
        return;
    // Looks the page up by identity to get its place in TABS, since the tab number may be one
    // lower.
    const int index = int(std::ranges::find(_pages, page) - _pages.begin());
    if (!TABS[index].analyticsId.empty())
        AnalysisUtil::onEvent(TABS[index].analyticsId);
    // Removing the old page first lets its hidden handler cancel its check and, for chips, stop
    // the offer before the next page starts its own work.
    mainContent->removeChildren();
    mainContent->addChild(page);
}

void StorePopUp::onChipsPageShown() {
    _offer.ask();
    presetChannel(STORE_POP_UP_CHIPS_PAGE, StorePopUpSubPage::STORE_CHIPS_PAGE);
    // The check is sent four seconds after the page shows, provided the page is still there.
    _chipsPageCheck = setTimeout(LOCAL_PAY_CHECK, {this, [] {
                                                       context().dispatchEventWith(
                                                           CommandEventNames::STORE_PAGE_ADD_STAGE_CHECK_LOAD,
                                                           QString(StorePopUpSubPage::STORE_CHIPS_PAGE));
                                                   }});
}

void StorePopUp::onChipsPageHidden() {
    _offer.stop();
    _chipsPageCheck.cancel();
}

void StorePopUp::onCurrencyPageShown() {
    presetChannel(STORE_POP_UP_VX_PAGE, StorePopUpSubPage::STORE_VX_PAGE);
    _currencyPageCheck = setTimeout(
        LOCAL_PAY_CHECK, {this, [] {
                              context().dispatchEventWith(CommandEventNames::STORE_PAGE_ADD_STAGE_CHECK_LOAD,
                                                          QString(StorePopUpSubPage::STORE_VX_PAGE));
                          }});
}

// A channel asked for with another page waits for the next request.
void StorePopUp::presetChannel(const char* popUpPage, const QString& tabPage) {
    // The pending channel carries the caller's page name, so it is compared with popUpPage, while
    // the query below is sent with the tab page's own name.
    if (_pendingChannel.page != popUpPage || _pendingChannel.type.isEmpty())
        return;
    context().dispatchEventWith(CommandEventNames::STORE_PAGE_LOAD_LOCALPAY,
                                LocalPayQuery{.page = tabPage, .type = _pendingChannel.type});
    // Used once: showing the same page again does not choose the channel a second time.
    _pendingChannel = {};
}

void StorePopUp::jumpTo(const StoreRequest& request) {
    if (request.page != STORE_POP_UP_PROPS_PAGE && request.page != STORE_POP_UP_VIP_PAGE)
        return;
    // The request names a page, so tabOf allows for a missing currency tab: VIP is tab 3 with it
    // and tab 2 without.
    toggleGroup.setSelectedIndex(tabOf(request.page));
}

void StorePopUp::showBalance() {
    if (!_balance)
        return;
    _balance->setMoney(userField("money").toLong());
    // The plate's width may have changed with the amount, so draw() has to place it in its band
    // again.
    invalidate();
}

} // namespace cardora
