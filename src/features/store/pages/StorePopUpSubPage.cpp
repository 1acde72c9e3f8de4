/*
 * Runs one store tab from its model key to the list on screen, and swaps in a payment channel's
 * rows when one is chosen. Model updates arrive through the watchers set in bind and end either as
 * rows in the list or as a hint over it. A channel choice arrives as an event, empties the list
 * and sends a request, whose answer counts only while that channel is still the current one. The
 * app store's goods and the channel's rows are held in separate lists, so returning to the app
 * store needs no new request. Drawing only places the parts and decides which of them show.
 */
#include "features/store/pages/StorePopUpSubPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/LocalPayChoice.h"
#include "domain/store/PayRecordVO.h"
#include "domain/store/ProductVO.h"
#include "domain/store/Props.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/pages/ChannelProducts.h"
#include "features/store/pages/ThaiLocalPayRow.h"
#include "features/store/rows/NewStoreBuyHistoryListItemRenderer.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"
#include "features/store/rows/NewStoreSelfPropsItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "ui/Skins.h"
#include "ui/hints/PageHint.h"
#include "util/TextFormatManager.h"

#include <stdexcept>

namespace cardora {

namespace {

constexpr double ROW_GAP = 12;
constexpr double THAI_ROW_TOP = 12;
constexpr double THAI_ROW_GAP = 8;
constexpr double LOCAL_PAY_TOP = 6;
constexpr char THAI[] = "th_TH";
constexpr char LOCAL_PAY_ON[] = "1";

/// The ask-again button under a channel's failure, and how far the two stand from the list's middle.
constexpr QSizeF RETRY_SIZE{180, 62};
constexpr double FAILURE_ABOVE_MIDDLE = 36;
constexpr double RETRY_BELOW_MIDDLE = 40;

/// Why a channel's rows are not shown: they could not be had, or the servers refused to price the channel.
constexpr char ROWS_LOST[] = "STORE.STORE_LOCAL_PAY_ROWS_LOST";
constexpr char ROWS_REFUSED[] = "STORE.STORE_LOCAL_PAY_ROWS_REFUSED";

/// What each page shows, and the kind code that its channel requests carry.
struct PageKind {
    const char* name;
    // Null on the pages that do not sell; isProductPage tests just this, so giving a page a code
    // also gives it the channel bar, the retry button and the channel listener.
    const char* typeCode;
    const char* emptyHint;
};

// Searched by name, so the order is free, but a page name that has no entry here makes the
// constructor throw.
constexpr std::array<PageKind, 6> PAGES{{
    {StorePopUpSubPage::STORE_CHIPS_PAGE, "1", "STORE.NO_PRODUCT_HINT"},
    {StorePopUpSubPage::STORE_VX_PAGE, "2", "STORE.NO_PRODUCT_HINT"},
    {StorePopUpSubPage::STORE_PROPS_PAGE, "3", "STORE.NO_PRODUCT_HINT"},
    {StorePopUpSubPage::STORE_VIP_PAGE, "4", "STORE.NO_PRODUCT_HINT"},
    {StorePopUpSubPage::STORE_OWN_PROPS_PAGE, nullptr, "STORE.NO_PRODUCT_HINT"},
    {StorePopUpSubPage::STORE_BUY_HISTORY_PAGE, nullptr, "STORE.NO_BUY_HISTORY_HINT"},
}};

// The reference points into the constant table and so stays valid for good. Since the constructor
// has already looked the name up, later calls with _name cannot throw.
const PageKind& kindOf(const QString& name) {
    const auto found = std::ranges::find_if(PAGES, [&](const PageKind& page) { return name == page.name; });
    if (found == PAGES.end())
        throw std::invalid_argument("the param is not right!");
    return *found;
}

// A name that matches none of the three gets the VIP key. That holds because bind asks for a key
// only when _products exists, which is on selling pages.
Key<ListOrHint<ProductVO>> productKeyOf(const QString& name) {
    if (name == StorePopUpSubPage::STORE_CHIPS_PAGE)
        return ModelKeys::STORE_PRODUCT_LIST_CHIPS;
    if (name == StorePopUpSubPage::STORE_VX_PAGE)
        return ModelKeys::STORE_PRODUCT_LIST_VX;
    if (name == StorePopUpSubPage::STORE_PROPS_PAGE)
        return ModelKeys::STORE_PRODUCT_LIST_PROPS;
    return ModelKeys::STORE_PRODUCT_LIST_VIPS;
}

bool isThai() {
    return Localization::currentLocaleId() == THAI;
}

} // namespace

StorePopUpSubPage::StorePopUpSubPage(const QString& name, double width, double height)
    : _name(name), _size(width, height), _currentChannel(LocalPayChannel::appStore()) {
    // Called only for its exception: a wrong name fails here, before a listener is added.
    kindOf(name);
    setSize(_size);
    // Whether a channel bar or the Thai row shows depends on the player, who may have changed meanwhile.
    addedToStage.add({this, [this] { invalidate(Invalid::Size); }});
    // Listening starts here and not in initialize, so a choice can arrive before the list exists;
    // onChannelChosen checks for that.
    if (isProductPage())
        context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
                                   {this, &StorePopUpSubPage::onChannelChosen});
}

bool StorePopUpSubPage::isProductPage() const {
    return kindOf(_name).typeCode != nullptr;
}

// The order matters: bind comes last because the handlers it registers write to _list and _hint,
// which must exist by then. Children added later are also drawn over earlier ones, so the shadows
// and the hint lie above the list.
void StorePopUpSubPage::initialize() {
    addList();
    addShadows();
    // The spinner and the hints are drawn by the page itself, where the shared calls draw nothing.
    _hint = add<PageHint>();
    if (isProductPage()) {
        _localPay = add<StorePopUpLocalPayControl>(_size.width(), _name);
        _localPay->setVisible(false);
        // The height of the bar is part of the list's position, so a change in the bar has the
        // page laid out again.
        _localPay->addEventListener(StorePopUpLocalPayControl::CHANGE,
                                    {this, [this] { invalidate(Invalid::Size); }});
    }
    if (isThai()) {
        // Built hidden; layOut decides at each drawing whether it shows. The same goes for the
        // channel bar above.
        _thaiRow = add<ThaiLocalPayRow>(_name, _size.width());
        _thaiRow->setVisible(false);
    }
    if (isProductPage())
        addRetryButton();
    bind();
}

void StorePopUpSubPage::addRetryButton() {
    _retry = add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _retry->setLabel(Localization::getText("COMMON.RETRY"), textStyles().middleLightTextFormat);
    _retry->setSize(layoutScale(RETRY_SIZE));
    _retry->setVisible(false);
    _retry->triggered.add({this, &StorePopUpSubPage::askForChannelRows});
}

// Exactly one of the three typed lists is made, and _list points to the same object. Layout and
// scrolling use _list, while the typed pointer takes the rows and, by being set, tells bind which
// key to watch.
void StorePopUpSubPage::addList() {
    if (isProductPage()) {
        const bool sellsAmounts = _name == STORE_CHIPS_PAGE || _name == STORE_VX_PAGE;
        _products = sellsAmounts ? make<List<Ref<ProductVO>>>(rowsOf<NewStoreChipsAndMirrunListItemRenderer>)
                                 : make<List<Ref<ProductVO>>>(rowsOf<NewStorePropsAndVipListItemRenderer>);
        _list = _products;
    } else if (_name == STORE_OWN_PROPS_PAGE) {
        _list = _props = make<List<Ref<UserProp>>>(rowsOf<NewStoreSelfPropsItemRenderer>);
    } else {
        _list = _history = make<List<Ref<PayRecordVO>>>(rowsOf<NewStoreBuyHistoryListItemRenderer>);
    }
    addChild(_list);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::None);
    _list->setLayout({.gap = layoutScale(ROW_GAP),
                      .padding = {0, layoutScale(ROW_GAP), 0, layoutScale(ROW_GAP)},
                      .horizontalAlign = Align::Stretch});
    _list->setVariableItemSize(true);
    _list->setSize(_size);
}

void StorePopUpSubPage::addShadows() {
    _topShadow = add<Image>("common_list_over_lay");
    // Flipped, so that one picture serves both edges. A flipped image extends upwards from its
    // position, which layOut allows for.
    _topShadow->setScaleY(-1);
    _bottomShadow = add<Image>("common_list_over_lay");
    for (const auto& shadow : {_topShadow, _bottomShadow}) {
        // The shadows lie over the list's edges and would otherwise catch touches meant for the
        // rows. They stay hidden until layOut has placed them.
        shadow->setTouchable(false);
        shadow->setVisible(false);
    }
}

void StorePopUpSubPage::bind() {
    if (_products)
        model().watchData(productKeyOf(_name), {this, &StorePopUpSubPage::showProducts});
    else if (_props)
        model().watchData(ModelKeys::ROOM_USER_PROP_DATA, {this, &StorePopUpSubPage::showProps});
    else
        model().watchData(ModelKeys::STORE_BUY_HISTORY, {this, &StorePopUpSubPage::showHistory});
}

// A hint with text is shown as it is; an empty hint, or a key without data, means still waiting
// and brings the spinner. Only a real list gets past both checks. The pointer returned leads into
// the argument, so it must be used before the caller's value goes away.
template <class Record>
const RecordList<Record>* StorePopUpSubPage::rowsToShow(const ListOrHint<Record>& shown, bool hasArrived) {
    const auto* hint = std::get_if<QString>(&shown);
    if (hint && !hint->isEmpty()) {
        _hint->sayOver(_list->bounds(), *hint);
        return nullptr;
    }
    if (hint || !hasArrived) {
        _hint->waitOver(_list->bounds());
        return nullptr;
    }
    const auto& rows = std::get<RecordList<Record>>(shown);
    showEmptyHint(rows.empty());
    return &rows;
}

void StorePopUpSubPage::showEmptyHint(bool isEmpty) {
    if (isEmpty)
        _hint->sayOver(_list->bounds(), Localization::getText(kindOf(_name).emptyHint));
    else
        _hint->clear();
}

// While a local channel is chosen the app store's goods are only kept: shown under the channel's name, a
// tap would buy through the app store.
void StorePopUpSubPage::showProducts(const ListOrHint<ProductVO>& products) {
    if (!_currentChannel->isAppStore()) {
        // Only a real list replaces the kept goods; a hint that arrives now is ignored, so the
        // channel's own hint stays on screen.
        if (const auto* goods = std::get_if<RecordList<ProductVO>>(&products))
            _storeList = *goods;
        return;
    }
    const auto* rows = rowsToShow(products, model().hasData(productKeyOf(_name)));
    // Rows from an earlier update are removed, so that the spinner or hint does not lie over them.
    if (!rows)
        return _products->clear();
    _storeList = *rows;
    _products->setItems(_storeList);
}

void StorePopUpSubPage::showProps(const RecordList<UserProp>& props) {
    showEmptyHint(props.empty());
    _props->setItems(props);
}

void StorePopUpSubPage::showHistory(const ListOrHint<PayRecordVO>& history) {
    const auto* rows = rowsToShow(history, model().hasData(ModelKeys::STORE_BUY_HISTORY));
    if (!rows)
        return _history->clear();
    _history->setItems(*rows);
}

bool StorePopUpSubPage::showsLocalPayControl() const {
    if (!_localPay || isThai() || !runtimeInfo().isAndroid() ||
        userField("islocalpay").toString() != LOCAL_PAY_ON)
        return false;
    // The page is looked for at a fixed place, not anywhere in the text: "34" opens the bar on
    // both props and VIP, "3" on props alone, and "4" on neither, since VIP needs the 4 as second
    // character.
    const QString more = userField("localPayMore").toString();
    return _name == STORE_CHIPS_PAGE || _name == STORE_VX_PAGE ||
           (_name == STORE_PROPS_PAGE && more.startsWith('3')) ||
           (_name == STORE_VIP_PAGE && more.mid(1, 1) == "4");
}

bool StorePopUpSubPage::showsThaiRow() const {
    // The locale is asked again here because the row, once built, stays with the page.
    // showsLocalPayControl refuses the Thai locale, so the bar and the row never show together.
    return _thaiRow && isThai() && userField("islocalpay").toString() == LOCAL_PAY_ON &&
           (_name == STORE_CHIPS_PAGE || _name == STORE_VX_PAGE);
}

// Laid out at every drawing, since whether the channel bar or the Thai row shows follows the player.
void StorePopUpSubPage::draw() {
    layOut();
}

void StorePopUpSubPage::layOut() {
    double listTop = 0;
    double listHeight = _size.height();
    if (_localPay) {
        // Brought up to date first, because its barHeight is read just below.
        _localPay->validate();
        _localPay->setVisible(showsLocalPayControl());
        if (_localPay->isVisible()) {
            _localPay->setY(layoutScale(LOCAL_PAY_TOP));
            listTop = _localPay->y() + _localPay->barHeight() + layoutScale(LOCAL_PAY_TOP);
            // With a scale of 1, a page height of 500 and a bar of 60, the list starts at 6 + 60 +
            // 6 = 72 and is 500 - 60 - 12 = 428 high, so it ends at the page's bottom edge.
            listHeight = _size.height() - _localPay->barHeight() - 2 * layoutScale(LOCAL_PAY_TOP);
        }
    }
    if (_thaiRow) {
        _thaiRow->setVisible(showsThaiRow());
        if (_thaiRow->isVisible()) {
            _thaiRow->setY(layoutScale(THAI_ROW_TOP));
            listTop = _thaiRow->y() + _thaiRow->height() + layoutScale(THAI_ROW_GAP);
            listHeight = _size.height() - listTop;
        }
    }
    _list->setY(listTop);
    _list->setSize({_size.width(), listHeight});
    // Being flipped, the image is placed one height lower, so that it covers the strip from
    // listTop downwards.
    _topShadow->setPosition(0, listTop + _topShadow->height());
    _topShadow->setWidth(_size.width());
    _bottomShadow->setPosition(0, listTop + _list->height() - _bottomShadow->height());
    _bottomShadow->setWidth(_size.width());
    _topShadow->setVisible(true);
    _bottomShadow->setVisible(true);
}

void StorePopUpSubPage::onChannelChosen(const LocalPayChoice& choice) {
    // Sent before any check, so a choice made for another page also closes the channel page and
    // stops this list.
    context().dispatchEventWith(CommandEventNames::STORE_LOCAL_PAY_PAGE_HIDE);
    if (_list)
        _list->stopScrolling();
    // The event reaches all selling pages; only the one named in the choice changes its channel.
    if (!choice.data || choice.pageName != _name)
        return;
    _currentChannel = choice.data;
    if (!_products)
        return;
    _retry->setVisible(false);
    if (_currentChannel->isAppStore()) {
        // Puts back the goods that showProducts kept up to date while a channel was chosen.
        _products->setItems(_storeList);
        _hint->clear();
        return;
    }
    askForChannelRows();
}

// The rows shown until then belong to another channel, or to the app store, and a tap on one would pay
// through it under this channel's name: they go at once, and only this channel's own rows come back.
void StorePopUpSubPage::askForChannelRows() {
    _retry->setVisible(false);
    _channelList.clear();
    _products->setItems(_channelList);
    _hint->waitOver(_list->bounds());
    // The callbacks hold the channel asked for, not the current one, so that a late answer can be
    // compared with whatever is chosen by then.
    const Ref<LocalPayChannel> channel = _currentChannel;
    const HttpResultCallback answer{
        this, [this, channel](const QString& reply) { onChannelProducts(channel, reply); }};
    // One callback serves both failure arguments of POST, so the player sees the same text for
    // either.
    const HttpFailureCallback failed{this, [this, channel] { onChannelFailed(channel, ROWS_LOST); }};
    httpService().POST({{"mod", "morePay"},
                        {"act", "getPayDetail"},
                        {"tab", channel->tab()},
                        {"payType", channel->payType()},
                        {"type", kindOf(_name).typeCode},
                        {"stab", channel->stab()}},
                       answer, failed, failed);
}

// Rows of a channel that the player has left meanwhile are dropped.
void StorePopUpSubPage::onChannelProducts(const Ref<LocalPayChannel>& channel, const QString& reply) {
    if (channel != _currentChannel)
        return;
    const Value products = Value::parse(reply);
    // A reply that is no object or has no "ret" tells nothing about the channel and counts as
    // lost. One with a "ret" other than "0" is an answer, and counts as refused.
    if (!products.isObject() || !products.has("ret"))
        return onChannelFailed(channel, ROWS_LOST);
    if (products["ret"].toString() != "0")
        return onChannelFailed(channel, ROWS_REFUSED);
    _hint->clear();
    _channelList = channelProducts(products, _name, channel);
    _products->setItems(_channelList);
    showEmptyHint(_channelList.empty());
}

// Also reached from the request's failure callback, which has not compared the channels, so the
// check is made here too.
void StorePopUpSubPage::onChannelFailed(const Ref<LocalPayChannel>& channel, const char* reason) {
    if (channel == _currentChannel)
        sayChannelFailed(reason);
}

void StorePopUpSubPage::sayChannelFailed(const char* reason) {
    // The text is moved up by 36 and the button down by 40, both scaled and measured from the
    // middle of the same area, so they do not cover each other.
    const QRectF area = _list->bounds();
    _hint->sayOver(area.translated(0, -layoutScale(FAILURE_ABOVE_MIDDLE)), Localization::getText(reason));
    _retry->centerAt(area.center() + QPointF(0, layoutScale(RETRY_BELOW_MIDDLE)));
    _retry->setVisible(true);
}

} // namespace cardora
