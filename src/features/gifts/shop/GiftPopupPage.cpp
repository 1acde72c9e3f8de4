/*
 * Runs the gift shop window, from choosing a tab and a tag to opening the pop-up for a tapped
 * gift. A choice is announced through categoryTagChanged; the gifts themselves come back through
 * the model's GIFT_LIST_DISPLAYING entry, which the page watches and turns into tiles, a spinner
 * or a hint. Tab, tag and the wish for the sale button are kept as state, and draw() derives from
 * them which controls show. The grid, the hint and the four detail pop-ups must exist before the
 * watcher starts, because its handler and the taps use them unchecked.
 */
#include "features/gifts/shop/GiftPopupPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftVO.h"
#include "features/gifts/detail/DueGiftPopupPage.h"
#include "features/gifts/detail/GiftOperatePopupPage.h"
#include "features/gifts/detail/GloryGiftPopUpPage.h"
#include "features/gifts/detail/NormalGiftPopUpPage.h"
#include "features/gifts/shop/GiftItemRenderer.h"
#include "features/gifts/shop/GiftTagSelector.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/PageHint.h"
#include "ui/tabs/TabNavigator.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr double WIDTH = 800;
constexpr double HEIGHT = 506;
constexpr double HEADER = 108;
constexpr double TAB_BAR_TOP = 30;
constexpr double COLUMN_WIDTH = 184;
constexpr double GRID_GAP = 20;
constexpr double GRID_SIDE = 4;
constexpr QSizeF SALE_BUTTON{260, 60};
constexpr double SALE_GAP = 12;
constexpr auto WATCH_DELAY = 0.4s;
constexpr auto FADE = 0.3s;
constexpr double OPENING_ALPHA = 0.5;
constexpr int OWNED_TAB = 2;

// Both the tab labels and categories() depend on this answer, so the two must agree on it for a
// tab's index to name the right category.
bool supportsCurrency() {
    return model().getData(ModelKeys::STORE_SUPPORT_VX);
}

QString text(const char* id) {
    return Localization::getText(id);
}

} // namespace

// At a table the shop, and a gift's window over it, close as the player's turn comes, which they would
// otherwise let run out under them.
GiftPopupPage::GiftPopupPage() : DefaultPopUp(WIDTH, HEIGHT, HEADER) {
    giveWayToTheOwnTurn();
}

// The order has to match the labels in addTabBar(), since selectedCategory() looks the tab's index
// up in this list.
QStringList GiftPopupPage::categories() const {
    if (supportsCurrency())
        return {CHIPS_CATEGORY, CURRENCY_CATEGORY, OWNED_CATEGORY};
    return {CHIPS_CATEGORY, OWNED_CATEGORY};
}

void GiftPopupPage::initialize() {
    DefaultPopUp::initialize();
    addTabBar();
    addGrid();
    addColumns();
    _quicklySalesGiftButton =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _quicklySalesGiftButton->setLabel(text("GIFT.SALE_ALL_DUE_GIFT_HINT"), textStyles().smallLightTextFormat);
    _quicklySalesGiftButton->setMinWidth(layoutScale(SALE_BUTTON.width()));
    _quicklySalesGiftButton->setHeight(layoutScale(SALE_BUTTON.height()));
    _quicklySalesGiftButton->setVisible(false);
    _quicklySalesGiftButton->triggered.add(
        {this, [] { context().dispatchEventWith(QUICKLY_SALE_ALL_OVERDUE_GIFT); }});
    // The four pop-ups are made once and reused; each tap only hands them another gift and new
    // labels.
    _operate = make<GiftOperatePopupPage>();
    _normal = make<NormalGiftPopUpPage>();
    _glory = make<GloryGiftPopUpPage>();
    _due = make<DueGiftPopupPage>();
    // Watching starts last, after a short delay, when all that onDisplaying() touches has been
    // built.
    setTimeout(WATCH_DELAY, {this, &GiftPopupPage::initDataWatcher});
}

void GiftPopupPage::addTabBar() {
    QStringList labels{text("GIFT.CHIP_GIFT")};
    if (supportsCurrency())
        labels << text("GIFT.VX_GIFT");
    labels << text("GIFT.MY_GIFT");
    _tabBar = add<TabNavigator>(POPUP_WIDTH, labels);
    _tabBar->setPosition((POPUP_WIDTH - _tabBar->width()) / 2, layoutScale(TAB_BAR_TOP));
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &GiftPopupPage::onCategoryTabChange});
    // A tab asked for through setTab() before the bar existed was kept in selectedIndex and is
    // applied now; otherwise the first tab opens.
    _tabBar->gotoTab(selectedIndex.value_or(0));
}

void GiftPopupPage::addGrid() {
    const QRectF inner = bodyArea();
    // The grid takes what the tag column leaves of the body. This full area is kept, so that
    // layOutGrid() can shorten a copy and restore the height later.
    _gridArea = {inner.left() + layoutScale(COLUMN_WIDTH), inner.top(),
                 inner.width() - layoutScale(COLUMN_WIDTH), inner.height()};
    _grid = add<List<Ref<GiftVO>>>([this] {
        auto tile = make<GiftItemRenderer>();
        tile->tapped.add({this, &GiftPopupPage::onGiftClicked});
        return tile;
    });
    const double gap = layoutScale(GRID_GAP);
    _grid->setLayout({.flow = Flow::TiledRows,
                      .gap = gap,
                      .padding = {layoutScale(GRID_SIDE), gap, layoutScale(GRID_SIDE), gap},
                      .horizontalAlign = Align::Center});
    _grid->setItemSize(layoutScale(GiftItemRenderer::SIZE));
    _grid->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    fitTo(*_grid, _gridArea);
    _hint = add<PageHint>();
}

void GiftPopupPage::addColumns() {
    const QRectF inner = bodyArea();
    // The selector draws its panel 2 units taller than the size it is given, so subtracting 2 here
    // makes the panel fill the body's height.
    const QSizeF size(layoutScale(COLUMN_WIDTH), inner.height() - 2);
    _shopTags = add<GiftTagSelector>(std::vector<GiftTagSelector::Entry>{{text("GIFT.ALL"), "0"},
                                                                         {text("GIFT.BOUTIQUE"), "1"},
                                                                         {text("GIFT.FESTIVAL"), "2"},
                                                                         {text("GIFT.FUN"), "3"},
                                                                         {text("GIFT.OTHERS"), "4"}},
                                     size);
    _ownedTags = add<GiftTagSelector>(
        std::vector<GiftTagSelector::Entry>{{text("GIFT.ALL"), "0"}, {text("GIFT.GIFT_PAST_DUE"), "1"}},
        size);
    // Both columns share one place, and draw() shows the one that belongs to the selected tab.
    for (const auto& column : {_shopTags, _ownedTags}) {
        column->setPosition(inner.topLeft());
        column->changed.add({this, &GiftPopupPage::onCategoryTabChange});
    }
}

void GiftPopupPage::setTab(int index) {
    // Without the currency tab the player's gifts move up one place: setTab(2) becomes 1, which
    // categories() maps to OWNED_CATEGORY.
    if (!supportsCurrency() && index == OWNED_TAB)
        index = 1;
    selectedIndex = index;
    if (_tabBar)
        _tabBar->gotoTab(index);
}

// Empty until the tab bar is built, and also when the bar reports an index outside the list, so
// callers must allow for no category.
std::optional<QString> GiftPopupPage::selectedCategory() const {
    if (!_tabBar)
        return std::nullopt;
    const QStringList all = categories();
    const int index = _tabBar->tabSelectedIndex();
    return index >= 0 && index < all.size() ? std::optional(all[index]) : std::nullopt;
}

// An empty string means that the column has not been built yet, which differs from "0", the tag
// for all gifts.
QString GiftPopupPage::selectedTag() const {
    return _shopTags ? _shopTags->getSelectedValue() : QString();
}

QString GiftPopupPage::myGiftSelectedTag() const {
    return _ownedTags ? _ownedTags->getSelectedValue() : QString();
}

void GiftPopupPage::setSaleButtonShown(bool shown) {
    // Only the wish is stored; draw() applies it, and drops it if another tab than the player's
    // gifts is selected.
    _saleAllWanted = shown;
    invalidate(Invalid::Layout);
}

void GiftPopupPage::onCategoryTabChange() {
    // Listeners are told first, so a call to setSaleButtonShown() from one of them is already
    // stored when the page is next drawn.
    categoryTagChanged.emit();
    invalidate(Invalid::Layout);
}

void GiftPopupPage::draw() {
    DefaultPopUp::draw();
    if (!_tabBar)
        return;
    const bool owned = selectedCategory() == OWNED_CATEGORY;
    _ownedTags->setVisible(owned);
    _shopTags->setVisible(!owned);
    // Clearing the wish, rather than just hiding the button, keeps it hidden on return to the
    // owned tab until it is asked for again.
    if (!owned)
        _saleAllWanted = false;
    _quicklySalesGiftButton->setVisible(_saleAllWanted);
    // A new tab, tag or button state sends the grid back to its top. Any scrolling under way is
    // stopped first, so that it cannot carry on from the old position.
    if (isInvalid(Invalid::Layout)) {
        _grid->stopScrolling();
        _grid->setVerticalScrollPosition(0);
    }
    layOutGrid();
}

void GiftPopupPage::layOutGrid() {
    // Room is kept under the overdue tag, "1" in the owned column, whether or not the button is
    // visible, so the grid does not change height when the button appears.
    const bool shorter = selectedCategory() == OWNED_CATEGORY && myGiftSelectedTag() == u"1";
    const double saleRoom = _quicklySalesGiftButton->actualHeight() + layoutScale(SALE_GAP);
    QRectF area = _gridArea;
    if (shorter)
        area.setHeight(area.height() - saleRoom);
    fitTo(*_grid, area);
    _hint->moveOver(area);
    // The button has only a minimum width, so it is validated before its actual width is used to
    // centre it.
    _quicklySalesGiftButton->validate();
    // With the button 60 high, the reserved room is 60 + 12 = 72 units: the button starts 6 below
    // the grid and leaves 6 beneath it.
    _quicklySalesGiftButton->setPosition(area.center().x() - _quicklySalesGiftButton->actualWidth() / 2,
                                         area.bottom() + layoutScale(SALE_GAP) / 2);
}

void GiftPopupPage::initDataWatcher() {
    model().watchData(ModelKeys::GIFT_LIST_DISPLAYING, {this, &GiftPopupPage::onDisplaying});
}

// The list's own hint and spinner calls draw nothing, so the page says itself why its grid is empty.
void GiftPopupPage::onDisplaying(const ListOrHint<GiftVO>& shown) {
    const auto* gifts = std::get_if<RecordList<GiftVO>>(&shown);
    // Missing data is tested before the content of `shown`, because it means waiting, while a
    // stored string is a message to show.
    if (!model().hasData(ModelKeys::GIFT_LIST_DISPLAYING)) {
        _grid->clear();
        return _hint->waitOver(_grid->bounds());
    }
    if (!gifts) {
        _grid->clear();
        return _hint->sayOver(_grid->bounds(), std::get<QString>(shown));
    }
    _hint->clear();
    _grid->setItems(*gifts);
    layOutGrid();
    _grid->setVerticalScrollPosition(0);
}

void GiftPopupPage::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // Each opening fades in from half to full opacity over 0.3 seconds.
    setAlpha(OPENING_ALPHA);
    tween(this, FADE).alpha(1);
}

void GiftPopupPage::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    // The page may close in mid-fade, so the tween is ended and full opacity restored before the
    // page is used again.
    killTweensOf(this);
    setAlpha(1);
    // Closing the shop takes an open gift window with it. The pointers are null if the page leaves
    // before initialize() has made them.
    for (const auto& detail : details()) {
        if (detail)
            detail->removeFromParent();
    }
}

// The pop-up follows the tab that is chosen, not the gift, so a tap in the moment that a tab slides still
// opens the pop-up of the tab it goes to.
void GiftPopupPage::onGiftClicked(const Ref<GiftVO>& gift) {
    // All four get the gift before one is chosen, so whichever opens already holds it.
    for (const auto& detail : details())
        detail->setGiftVO(gift);
    if (selectedCategory() == OWNED_CATEGORY) {
        if (gift->giftType == GiftVO::OVERDUE) {
            // The empty first label hides the blue button, leaving a single action for an owned
            // gift.
            _due->setButtonLabels({}, text("GIFT.SALE_OVERDUE_GIFT"));
            return openDetail(_due);
        }
        const Ref<GiftDetailPopUp> detail = ownedDetailOf(*gift);
        detail->setButtonLabels({}, text("GIFT.USE"));
        return openDetail(detail);
    }
    _operate->setReceiver(_receiver);
    // User id 0 and the player's own uid both mean buying for oneself. With uid 12, a receiver of
    // 0 or 12 gets the buy label, while 57 gets the present label.
    const bool forSelf = _receiver.userId == 0 || _receiver.userId == userField("uid").toInt();
    const QString green = forSelf ? text("GIFT.BUY_LONG") : text("GIFT.PRESENT");
    // The offer for the whole table depends only on being in a room, so it can stand beside either
    // green label.
    const QString blue = _receiver.isInRoom ? text("GIFT.BUY_FOR_TABLE") : QString();
    _operate->setButtonLabels(blue, green);
    openDetail(_operate);
}

// An achievement that names its sender is told as an ordinary gift; a kind that the page does not know is
// shown as in the shop.
Ref<GiftDetailPopUp> GiftPopupPage::ownedDetailOf(const GiftVO& gift) const {
    // Overdue gifts are dealt with by the caller; one passed in here would end at the fallback.
    if (gift.giftType == GiftVO::CURRENT)
        return _normal;
    if (gift.giftType == GiftVO::ACHIEVEMENT)
        return gift.hasSenderName() ? Ref<GiftDetailPopUp>(_normal) : Ref<GiftDetailPopUp>(_glory);
    return _operate;
}

std::array<Ref<GiftDetailPopUp>, 4> GiftPopupPage::details() const {
    return {_operate, _normal, _glory, _due};
}

void GiftPopupPage::openDetail(const Ref<GiftDetailPopUp>& detail) {
    // A further tap while the window is open must not add it a second time.
    if (!popUpManager().isPopUp(*detail))
        popUpManager().addPopUp(detail);
}

} // namespace cardora
