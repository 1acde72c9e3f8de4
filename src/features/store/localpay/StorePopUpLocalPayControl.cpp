#include "features/store/localpay/StorePopUpLocalPayControl.h"

#include "domain/CommandEventNames.h"
#include "domain/store/LocalPayChannel.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/LocalPayForms.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

#include <cmath>

namespace cardora {

namespace {

constexpr double TITLE_WIDTH = 130;
constexpr double BOX_OFFSET = 140;
constexpr double LOGO_SPARE = 110;
constexpr double LOGO_INSET = 16;
constexpr double ARROW_INSET = 12;
constexpr double BAR_SPARE = 12;
constexpr double BANNER_GAP = 16;
constexpr double CARD_FORM_GAP = 12;
constexpr double ACCOUNT_FORM_GAP = 16;

constexpr double PANEL_TITLE_SPACE = 50;
constexpr double PANEL_BOTTOM_SPACE = 24;
constexpr double PANEL_MIN_HEIGHT = 300;
constexpr double PANEL_MAX_HEIGHT = 400;
constexpr double PANEL_ESTIMATE_SPARE = 48;
constexpr double STACK_GAP = 12;
constexpr double STACK_MARGIN = 8;
constexpr int PER_ROW = 3;
constexpr double BUTTON_GAP = 20;
constexpr double TITLED_BUTTONS_TOP = 32;
constexpr double UNTITLED_BUTTONS_TOP = 12;
constexpr double GROUP_END = 16;
constexpr double APP_STORE_GROUP_END = 8;

constexpr SlicedSkin BOX_UP{"store_local_pay_top_local_pay_background", {16, 16, 8, 8}};
constexpr SlicedSkin BOX_DOWN{"store_local_pay_top_local_pay_background_down", {16, 16, 8, 8}};
constexpr SlicedSkin PANEL_BACK{"store_local_pay_page_background_back", {20, 20, 8, 8}};
constexpr SlicedSkin PANEL_FACE{"store_local_pay_page_background_up", {16, 16, 8, 8}};
constexpr char APP_STORE_LOGO[] = "store_page_local_pay_google_play";
constexpr char PICTURES[] = "images/localPay/";

constexpr char CARD_GROUP[] = "1";
constexpr char ACCOUNT_GROUP[] = "2";
constexpr std::array ACCOUNT_FORM_CHANNELS{"sevelin", "smartfren"};

struct PageType {
    const char* page;
    int type;
};
constexpr std::array PAGE_TYPES{
    PageType{StorePopUpSubPage::STORE_CHIPS_PAGE, 1}, PageType{StorePopUpSubPage::STORE_VX_PAGE, 2},
    PageType{StorePopUpSubPage::STORE_PROPS_PAGE, 3}, PageType{StorePopUpSubPage::STORE_VIP_PAGE, 4}};

QString pictureAddress(const QString& name) {
    return userField("CNDURL").toString() + PICTURES + name;
}

Ref<LocalPayChannel> copyWith(const Value& record,
                              std::initializer_list<std::pair<const char*, Value>> fields) {
    Value copy = record;
    for (const auto& [name, value] : fields)
        copy.set(name, value);
    return make<LocalPayChannel>(copy);
}

/// The records of the buttons that one record of the server's list makes, by its kind.
std::vector<Ref<LocalPayChannel>> buttonRecordsOf(const Value& record) {
    const QString kind = record["payType"].toString();
    if (kind == "3")
        return {copyWith(record, {{"payType", CARD_GROUP}}), copyWith(record, {{"payType", ACCOUNT_GROUP}})};
    if (kind == "4")
        return {copyWith(record, {{"payType", CARD_GROUP}, {"isSpecialCard", true}}),
                copyWith(record, {{"payType", ACCOUNT_GROUP}})};
    if (kind == "5") {
        const bool isAccount = record["stab"].toString() == "zingPay";
        return {copyWith(record, {{"isSmsPay", true}, {"payType", isAccount ? ACCOUNT_GROUP : CARD_GROUP}})};
    }
    if (kind == "6")
        return {copyWith(record, {{"payType", ACCOUNT_GROUP}, {"isMimopay", true}})};
    return {make<LocalPayChannel>(record)};
}

/// Whether the two lists are alike, record by record, in their JSON texts.
bool isSameList(const Value& shown, const Value& received) {
    const auto& before = shown.items();
    const auto& after = received.items();
    if (before.size() != after.size())
        return false;
    for (size_t index = 0; index < before.size(); ++index) {
        if (before[index].toJson() != after[index].toJson())
            return false;
    }
    return true;
}

} // namespace

StorePopUpLocalPayControl::StorePopUpLocalPayControl(double width, const QString& pageName)
    : _width(width), _pageName(pageName) {
    context().addEventListener(CommandEventNames::USER_LOGGED_IN,
                               {this, &StorePopUpLocalPayControl::onLogin});
    context().addEventListener(CommandEventNames::STORE_PAGE_LOAD_LOCALPAY,
                               {this, &StorePopUpLocalPayControl::onPreset});
}

int StorePopUpLocalPayControl::pageType() const {
    const auto found =
        std::ranges::find_if(PAGE_TYPES, [&](const PageType& page) { return _pageName == page.page; });
    return found != PAGE_TYPES.end() ? found->type : 0;
}

void StorePopUpLocalPayControl::initialize() {
    addTopBar();
    addPanel();
    const LocalPayFormOwner owner{[this] { return pageType(); },
                                  [this]() -> const LocalPayChoice& { return _selectBtnData; }};
    _inputPage = make<CardCodeForm>(owner, _width);
    _oneInputPage = make<GatewayAccountForm>(owner, _width);
    context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_PAGE_HIDE,
                               {this, &StorePopUpLocalPayControl::hideLocalPayPage});
    context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
                               {this, &StorePopUpLocalPayControl::onChoice});
    stage().touched.add({this, &StorePopUpLocalPayControl::onStageTouch});
    // What one player typed or was sent to choose is not shown to the next.
    loginEnded().add({this, [this] {
                          hideLocalPayPage();
                          _localPayType.reset();
                          _inputPage->reset();
                          _oneInputPage->reset();
                      }});
    layOutTopBar();
}

void StorePopUpLocalPayControl::addTopBar() {
    const auto title = add<Label>(Localization::getText("STORE.STORE_LOCAL_PAY_TOP_TITLE"),
                                  textStyles().newStoreLocalPayTopTitleFmt);
    title->setName("title");
    title->setWordWrap(true);
    title->wrapAt(layoutScale(TITLE_WIDTH));
    title->setTouchable(false);

    _box = add<Sprite>();
    _box->setName("channel-box");
    const double boxWidth = (_width - layoutScale(BOX_OFFSET)) / 2;
    _boxUp = BOX_UP.addTo(*_box);
    _boxUp->setWidth(boxWidth);
    _boxDown = BOX_DOWN.addTo(*_box);
    _boxDown->setWidth(boxWidth);
    _boxDown->setVisible(false);
    _logo = _box->add<Sprite>();
    _logo->setTouchable(false);
    _logo->add<Image>(APP_STORE_LOGO);
    _logo->addEventListener(IRemoteCacheService::COMPLETE, {this, &StorePopUpLocalPayControl::layOutTopBar});
    _arrow = _box->add<Image>("store_local_pay_top_more_btn_icon");
    _arrow->setTouchable(false);
    _box->setX(layoutScale(BOX_OFFSET));
    _box->touched.add({this, &StorePopUpLocalPayControl::onBoxTouch});

    _banner = add<Sprite>();
    _banner->setTouchable(false);
    _banner->addEventListener(IRemoteCacheService::COMPLETE, {this, &StorePopUpLocalPayControl::placeBanner});
    title->setY((_boxUp->height() - title->height()) / 2);
}

void StorePopUpLocalPayControl::layOutTopBar() {
    const QSizeF box = _boxUp->size();
    if (_logo->numChildren() > 0) {
        auto& picture = *_logo->childAt(0);
        const double room = box.width() - layoutScale(LOGO_SPARE);
        picture.setScale(1);
        if (picture.width() > room && room > 0)
            picture.setScale(room / picture.width());
        _logo->setPosition(layoutScale(LOGO_INSET) +
                               (room + layoutScale(LOGO_SPARE) - layoutScale(LOGO_INSET) -
                                layoutScale(ARROW_INSET) - _arrow->width() - picture.width()) /
                                   2,
                           (box.height() - picture.height()) / 2);
    }
    _arrow->setPosition(box.width() - layoutScale(ARROW_INSET) - _arrow->width(),
                        (box.height() - _arrow->height()) / 2);

    const QString banner = userField("LocalImg").toString();
    if (banner.isEmpty())
        _banner->removeChildren();
    else
        remoteCacheService().cacheImage(pictureAddress(banner), _banner);
    placeBanner();
    layOutForms();
}

// Shrunk to the room right of the box, if need be.
void StorePopUpLocalPayControl::placeBanner() {
    const double left = _box->x() + _boxUp->width();
    const double room = _width - left - layoutScale(BANNER_GAP);
    _banner->setScale(1);
    if (_banner->width() > room && room > 0)
        _banner->setScale(room / _banner->width());
    const QSizeF size = _banner->size();
    _banner->setPosition(left + (_width - left - size.width()) / 2, (_boxUp->height() - size.height()) / 2);
}

double StorePopUpLocalPayControl::barHeight() const {
    if (!isInitialized())
        return 0;
    if (_form)
        return _form->y() + _form->height();
    return _boxUp->height() + layoutScale(BAR_SPARE);
}

void StorePopUpLocalPayControl::onBoxTouch(const Touch& touch) {
    touch.stopPropagation();
    switch (_boxTouch.check(touch, *_box)) {
    case TouchHelper::TOUCH_BEGIN: _boxDown->setVisible(true); break;
    case TouchHelper::TOUCH_END: _boxDown->setVisible(false); break;
    case TouchHelper::CLICK:
        _boxDown->setVisible(false);
        SoundManager::playButtonClickSound();
        toggleLocalPayPage();
        break;
    default: break;
    }
}

void StorePopUpLocalPayControl::toggleLocalPayPage() {
    if (isLocalPayPageShown())
        return hideLocalPayPage();
    _localPayPage->setY(_boxUp->height());
    addChild(_localPayPage);
    layOutPanel();
}

bool StorePopUpLocalPayControl::isLocalPayPageShown() const {
    return _localPayPage && _localPayPage->parent() == this;
}

void StorePopUpLocalPayControl::hideLocalPayPage() {
    if (isLocalPayPageShown())
        removeChild(_localPayPage);
}

void StorePopUpLocalPayControl::onStageTouch(const Touch& touch) {
    if (!touch.began() || !isLocalPayPageShown())
        return;
    // The box's own tap closes the panel.
    if (_box->boundsIn(stage()).contains(touch.position))
        return;
    if (!_localPayPage->boundsIn(stage()).contains(touch.position))
        hideLocalPayPage();
}

void StorePopUpLocalPayControl::addPanel() {
    _localPayPage = make<Sprite>();
    _localPayPage->setName("local-pay-page");
    _panelBack = PANEL_BACK.addTo(*_localPayPage);
    _panelArrow = _localPayPage->add<Image>("store_local_pay_page_background_arrow");
    _panelFace = PANEL_FACE.addTo(*_localPayPage);
    const auto title = _localPayPage->add<Label>(Localization::getText("STORE.STORE_LOCAL_PAY_PAGE_TITLE"),
                                                 textStyles().newStorePopupLocalPageTitleFmt);
    title->setTouchable(false);
    _panelTitle = title;
    _scroller = _localPayPage->add<ScrollContainer>(Layout{.gap = layoutScale(STACK_GAP),
                                                           .padding = paddingOf(layoutScale(STACK_MARGIN)),
                                                           .horizontalAlign = Align::Center,
                                                           .verticalAlign = Align::Center});
    _scroller->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _scroller->setScrollBars(ScrollBars::Fading);
    _localPayPage->addedToStage.add({this, &StorePopUpLocalPayControl::onPanelShown});
}

// Each time the panel comes on screen the list is asked for again.
void StorePopUpLocalPayControl::onPanelShown() {
    httpService().POST({{"mod", "morePay"}, {"act", "list"}, {"type", pageType()}},
                       {this, &StorePopUpLocalPayControl::onList}, Callback<>(&Utils::badNetworkHandler),
                       Callback<>(&Utils::badNetworkHandler));
}

void StorePopUpLocalPayControl::onList(const QString& reply) {
    const Value list = Value::parse(reply);
    if (!list.isObject() || list["ret"].toString() != "0")
        return;
    Value records = Value::array();
    for (const Value& record : list["data"].items())
        records.append(record);
    for (const auto& [key, record] : list["data"].members())
        records.append(record);
    if (!isSameList(_localPayData, records) || _localPayBtnVct.empty()) {
        _localPayData = records;
        std::vector<Ref<LocalPayChannel>> channels;
        for (const Value& record : records.items())
            std::ranges::move(buttonRecordsOf(record), std::back_inserter(channels));
        rebuild(channels);
    }
    layOutPanel();
    if (const auto waiting = std::exchange(_localPayType, std::nullopt))
        applyPreset(_pageName, *waiting);
}

void StorePopUpLocalPayControl::rebuild(const std::vector<Ref<LocalPayChannel>>& channels) {
    for (const auto& button : _localPayBtnVct)
        button->removeFromParent();
    _localPayBtnVct.clear();
    for (const auto& channel : channels) {
        auto button = make<LocalPayButton>(_pageName);
        button->setData(channel);
        _localPayBtnVct.push_back(std::move(button));
    }
    auto appStore = make<LocalPayButton>(_pageName, APP_STORE_LOGO);
    appStore->setData(LocalPayChannel::appStore());
    _localPayBtnVct.push_back(appStore);
    appStore->setBtnTriggered();
}

Ref<LocalPayButton> StorePopUpLocalPayControl::appStoreButton() const {
    return _localPayBtnVct.empty() ? nullptr : _localPayBtnVct.back();
}

void StorePopUpLocalPayControl::layOutPanel() {
    if (!isInitialized())
        return;
    const int count = int(_localPayBtnVct.size());
    const double rows = std::round(count / double(PER_ROW));
    const double estimate = rows * LocalPayButton::mHeight + (rows - 1) * BUTTON_GAP + PANEL_ESTIMATE_SPARE +
                            PANEL_TITLE_SPACE + PANEL_BOTTOM_SPACE;
    const double height = layoutScale(std::clamp(estimate, PANEL_MIN_HEIGHT, PANEL_MAX_HEIGHT));
    _panelBack->setSize({_width, height});
    _panelArrow->setPosition((_width - _panelArrow->width()) / 2, -_panelArrow->height() + layoutScale(2));
    const QRectF face{0, layoutScale(PANEL_TITLE_SPACE), _width,
                      height - layoutScale(PANEL_TITLE_SPACE) - layoutScale(PANEL_BOTTOM_SPACE)};
    fitTo(*_panelFace, face);
    _panelTitle->setPosition((_width - _panelTitle->width()) / 2, (face.top() - _panelTitle->height()) / 2);
    _scroller->setPosition(face.topLeft());
    _scroller->setSize(face.size());

    std::vector<Ref<LocalPayButton>> accounts;
    std::vector<Ref<LocalPayButton>> cards;
    for (const auto& button : std::span(_localPayBtnVct).first(std::max(0, count - 1))) {
        button->removeFromParent();
        const QString group = button->data()->payType();
        if (group == ACCOUNT_GROUP)
            accounts.push_back(button);
        else if (group == CARD_GROUP)
            cards.push_back(button);
    }
    const auto appStore = appStoreButton();
    if (appStore)
        appStore->removeFromParent();
    auto& stack = _scroller->content();
    stack.removeChildren();
    const bool titled = !accounts.empty() && !cards.empty();
    const double groupWidth = _width - 2 * layoutScale(STACK_MARGIN);
    const double left =
        (_width - PER_ROW * layoutScale(LocalPayButton::mWidth + BUTTON_GAP)) / 2 - layoutScale(STACK_MARGIN);
    const bool appStoreWithAccounts = !accounts.empty();
    const auto addGroup = [&](std::vector<Ref<LocalPayButton>> buttons, const char* titleId,
                              bool takesAppStore) {
        if (buttons.empty())
            return;
        const auto group = stack.add<Sprite>();
        // Holds the group's height, which reaches below its last button.
        const auto spacer = group->add<Quad>(groupWidth, 0);
        spacer->setAlpha(0);
        spacer->setTouchable(false);
        double top = layoutScale(UNTITLED_BUTTONS_TOP);
        if (titled) {
            const auto title = group->add<Label>(Localization::getText(titleId),
                                                 textStyles().newStorePopupLocalPageTitleFmt);
            title->setPosition(left, 0);
            title->setTouchable(false);
            top = layoutScale(TITLED_BUTTONS_TOP);
        }
        if (takesAppStore && appStore)
            buttons.push_back(appStore);
        const double stepX = layoutScale(LocalPayButton::mWidth + BUTTON_GAP);
        const double stepY = layoutScale(LocalPayButton::mHeight + BUTTON_GAP);
        for (size_t index = 0; index < buttons.size(); ++index) {
            group->addChild(buttons[index]);
            buttons[index]->setPosition(left + double(index % PER_ROW) * stepX,
                                        top + double(index / PER_ROW) * stepY);
        }
        const size_t places = takesAppStore && appStore ? buttons.size() - 1 : buttons.size();
        const double placeBottom =
            top + double(places / PER_ROW) * stepY + layoutScale(LocalPayButton::mHeight);
        spacer->setSize({groupWidth, placeBottom + layoutScale(takesAppStore && appStore ? APP_STORE_GROUP_END
                                                                                         : GROUP_END)});
    };
    addGroup(accounts, "STORE.STORE_LOCAL_PAY_PAGE_ACCOUNT_PAY", appStoreWithAccounts);
    addGroup(cards, "STORE.STORE_LOCAL_PAY_PAGE_CARD_PAY", !appStoreWithAccounts);
    _scroller->invalidate();
}

void StorePopUpLocalPayControl::onPreset(const LocalPayQuery& query) {
    if (query.page != _pageName)
        return;
    applyPreset(query.page, query.type);
}

void StorePopUpLocalPayControl::applyPreset(const QString& page, const QString& channel) {
    const auto appStore = appStoreButton();
    if (!channel.isEmpty()) {
        if (_localPayBtnVct.empty())
            _localPayType = channel;
        else
            _localPayType.reset();
        if (appStore)
            appStore->setIsSelect(false);
        for (const auto& button : _localPayBtnVct) {
            if (button->data() && button->data()->stab() == channel && button != appStore) {
                button->setIsSelect(true);
                button->loadLocalPay(page);
            }
        }
        return;
    }
    if (appStore && appStore->isSelect()) {
        appStore->setIsSelect(false);
        _localPayBtnVct.front()->loadLocalPay(page);
    }
}

void StorePopUpLocalPayControl::onLogin() {
    if (const auto appStore = appStoreButton())
        appStore->setBtnTriggered();
}

void StorePopUpLocalPayControl::onChoice(const LocalPayChoice& choice) {
    if (choice.pageName != _pageName)
        return;
    _selectBtnData = choice;
    showLogo(choice);
    const LocalPayChannel* channel = choice.data.get();
    if (!channel)
        return;
    const QString group = channel->payType();
    if (group == CARD_GROUP) {
        showForm(_inputPage);
    } else if (group == ACCOUNT_GROUP || group == LocalPayChannel::APP_STORE) {
        const bool takesAccount =
            channel->isMimopay() &&
            std::ranges::find(ACCOUNT_FORM_CHANNELS, channel->stab()) != ACCOUNT_FORM_CHANNELS.end();
        showForm(takesAccount ? Ref<Sprite>(_oneInputPage) : nullptr);
    }
    if ((channel->isSpecialCard() || channel->isSmsPay()) && _form == _inputPage)
        showForm(nullptr);
}

void StorePopUpLocalPayControl::showLogo(const LocalPayChoice& choice) {
    if (choice.texture) {
        _logo->removeChildren();
        _logo->add<Image>(choice.texture);
        layOutTopBar();
    } else if (!choice.imgUrl.isEmpty()) {
        remoteCacheService().cacheImage(pictureAddress(choice.imgUrl), _logo);
        layOutTopBar();
    }
}

void StorePopUpLocalPayControl::showForm(const Ref<Sprite>& form) {
    if (_form)
        removeChild(_form);
    _form = form;
    if (_form)
        addChildAt(_form, 0);
    layOutForms();
    dispatchEventWith(CHANGE);
}

void StorePopUpLocalPayControl::layOutForms() {
    if (!_form)
        return;
    const double barBottom = _boxUp->height();
    _form->setPosition(0, barBottom + layoutScale(_form == _inputPage ? CARD_FORM_GAP : ACCOUNT_FORM_GAP));
}

} // namespace cardora
