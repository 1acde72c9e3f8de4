/*
 * Runs the payment bar of one store page: the box with the logo of the chosen channel, the banner
 * beside it and the form below. A tap on the box toggles the drop-down panel, whose content is
 * built by the other half of this class in StorePopUpLocalPayPanel.cpp. Choices come back as
 * events on the application context, and onChoice() turns them into a logo and a form, or no form.
 * Several controls may hear the same event, so the handlers for choices and presets first compare
 * the page name. A preset channel that arrives before the list waits in _localPayType.
 */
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
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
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

constexpr SlicedSkin BOX_UP{"store_local_pay_top_local_pay_background", {16, 16, 8, 8}};
constexpr SlicedSkin BOX_DOWN{"store_local_pay_top_local_pay_background_down", {16, 16, 8, 8}};
constexpr char PICTURES[] = "images/localPay/";

// Channels whose server code asks for the account form. The code alone is not enough: onChoice()
// also requires the channel to be marked as a Mimopay one.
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

} // namespace

// These two listeners are added at construction and not in initialize(), so a preset sent before
// the control is first shown is still kept for later.
StorePopUpLocalPayControl::StorePopUpLocalPayControl(double width, const QString& pageName)
    : _width(width), _pageName(pageName) {
    context().addEventListener(CommandEventNames::USER_LOGGED_IN,
                               {this, &StorePopUpLocalPayControl::onLogin});
    context().addEventListener(CommandEventNames::STORE_PAGE_LOAD_LOCALPAY,
                               {this, &StorePopUpLocalPayControl::onPreset});
}

// The number sent as the type in the list request; a page that is not in the table gives 0.
int StorePopUpLocalPayControl::pageType() const {
    const auto found =
        std::ranges::find_if(PAGE_TYPES, [&](const PageType& page) { return _pageName == page.page; });
    return found != PAGE_TYPES.end() ? found->type : 0;
}

void StorePopUpLocalPayControl::initialize() {
    addTopBar();
    addPanel();
    // The forms get functions and not values, so they see the page type and the choice as they are
    // at the moment of use. The second returns a reference to _selectBtnData, which onChoice()
    // overwrites. Both capture this, so they may be called only while the control lives.
    const LocalPayFormOwner owner{[this] { return pageType(); },
                                  [this]() -> const LocalPayChoice& { return _selectBtnData; }};
    _inputPage = make<CardCodeForm>(owner, _width);
    _oneInputPage = make<GatewayAccountForm>(owner, _width);
    context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_PAGE_HIDE,
                               {this, &StorePopUpLocalPayControl::hideLocalPayPage});
    context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
                               {this, &StorePopUpLocalPayControl::onChoice});
    stage().touched.add({this, &StorePopUpLocalPayControl::onStageTouch});
    // Comes last, since it measures the box and the arrow made in addTopBar().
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
    // Half of what is left beside the title: at a scale of 1 and a width of 600 the box is (600 -
    // 140) / 2 = 230 wide.
    const double boxWidth = (_width - layoutScale(BOX_OFFSET)) / 2;
    _boxUp = BOX_UP.addTo(*_box);
    _boxUp->setWidth(boxWidth);
    _boxDown = BOX_DOWN.addTo(*_box);
    _boxDown->setWidth(boxWidth);
    _boxDown->setVisible(false);
    _logo = _box->add<Sprite>();
    _logo->setTouchable(false);
    _logo->add<Image>(APP_STORE_LOGO);
    // A picture loaded from the server has its real size only when it is complete, so the bar is
    // laid out again then.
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
        // The scale goes back to 1 first, so that the picture is measured at its natural size and
        // not at the one an earlier layout gave it.
        picture.setScale(1);
        if (picture.width() > room && room > 0)
            picture.setScale(room / picture.width());
        // Centres the logo between the left inset and the arrow. With a box 230 wide at a scale of
        // 1, the room is 120, so a picture 200 wide shrinks to 120; with an arrow 20 wide it
        // starts at 16 + (230 - 16 - 12 - 20 - 120) / 2 = 47.
        _logo->setPosition(layoutScale(LOGO_INSET) +
                               (room + layoutScale(LOGO_SPARE) - layoutScale(LOGO_INSET) -
                                layoutScale(ARROW_INSET) - _arrow->width() - picture.width()) /
                                   2,
                           (box.height() - picture.height()) / 2);
    }
    _arrow->setPosition(box.width() - layoutScale(ARROW_INSET) - _arrow->width(),
                        (box.height() - _arrow->height()) / 2);

    // The banner is requested again at each layout of the bar. Its own COMPLETE event therefore
    // leads to placeBanner() and not back here, where each load would start another request.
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
    // With a control 600 wide and a box from 140 to 370, the room is 214 after the gap. A banner
    // 428 wide is halved to 214 and centred in the remaining 230, at x = 378.
    const double left = _box->x() + _boxUp->width();
    const double room = _width - left - layoutScale(BANNER_GAP);
    _banner->setScale(1);
    if (_banner->width() > room && room > 0)
        _banner->setScale(room / _banner->width());
    const QSizeF size = _banner->size();
    _banner->setPosition(left + (_width - left - size.width()) / 2, (_boxUp->height() - size.height()) / 2);
}

// Before initialization there is no box to measure, hence the 0. With a form on show, the height
// ends at the form's lower edge; an open panel does not count.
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
    // The panel is in the display list only while it is open. Adding it puts it above the form and
    // sets off onPanelShown(), which asks for a new list; meanwhile layOutPanel() arranges the
    // buttons already there.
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

// Reacts to the start of a touch outside the panel. The box is left out because otherwise the
// press would hide the panel and the click that follows would open it again.
void StorePopUpLocalPayControl::onStageTouch(const Touch& touch) {
    if (!touch.began() || !isLocalPayPageShown())
        return;
    // The box's own tap closes the panel.
    if (_box->boundsIn(stage()).contains(touch.position))
        return;
    if (!_localPayPage->boundsIn(stage()).contains(touch.position))
        hideLocalPayPage();
}

void StorePopUpLocalPayControl::onPreset(const LocalPayQuery& query) {
    if (query.page != _pageName)
        return;
    applyPreset(query.page, query.type);
}

void StorePopUpLocalPayControl::applyPreset(const QString& page, const QString& channel) {
    const auto appStore = appStoreButton();
    if (!channel.isEmpty()) {
        // Without buttons the list has not arrived yet, so the channel is kept and onList()
        // applies it. With buttons it is applied now, and an older waiting channel is dropped.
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
    // An empty channel means no particular wish: if the app store is selected, the page moves to
    // the first button of the list. front() exists here, because the app store button comes from
    // the same list.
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
    // Stored before any form is shown, since the forms read the choice through their owner.
    _selectBtnData = choice;
    showLogo(choice);
    const LocalPayChannel* channel = choice.data.get();
    if (!channel)
        return;
    const QString group = channel->payType();
    if (group == LocalPayChannel::CARD_GROUP) {
        showForm(_inputPage);
    } else if (group == LocalPayChannel::ACCOUNT_GROUP || group == LocalPayChannel::APP_STORE) {
        // App store and account channels show no form, except for the Mimopay channels named in
        // ACCOUNT_FORM_CHANNELS. A group that is neither of these nor cards leaves the current
        // form alone.
        const bool takesAccount =
            channel->isMimopay() &&
            std::ranges::find(ACCOUNT_FORM_CHANNELS, channel->stab()) != ACCOUNT_FORM_CHANNELS.end();
        showForm(takesAccount ? Ref<Sprite>(_oneInputPage) : nullptr);
    }
    // Must follow the choice by group. A record of kind "5" other than zingPay, for example,
    // arrives in the card group with isSmsPay set, so the card form put up above has to go again.
    if ((channel->isSpecialCard() || channel->isSmsPay()) && _form == _inputPage)
        showForm(nullptr);
}

// A ready texture replaces the logo at once, while an address is loaded into the same sprite and
// laid out again on completion. With neither, the old logo stays.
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
    // Index 0 puts the form behind the bar and an open panel. The form is laid out before CHANGE
    // goes out, so a listener that calls barHeight() gets the new height.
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
