/*
 * Shows one payment channel and keeps the choice single on a page without the buttons knowing each
 * other: a choice goes out as an event that each button listens to, and those of the same page
 * with another record drop their frame. The logo is either a given picture or one fetched through
 * the remote cache. A tap takes effect only once a logo is there, because its texture travels with
 * the choice. Changes of state set a flag and invalidate, and draw() brings the frame and the
 * badge in line.
 */
#include "features/store/localpay/LocalPayButton.h"

#include "domain/CommandEventNames.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/LocalPayChoice.h"
#include "features/store/catalogue/StoreDiscount.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "features/store/rows/StorePageDiscountIcon.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PLATE{"store_local_pay_page_pay_button", 20, 8};
constexpr SlicedSkin FRAME{"store_local_pay_more_btn_disable_skin", {14, 14, 4, 4}};
constexpr double FRAME_OUTSET = 2;
constexpr double BADGE_OUTSET = 2;
constexpr char PICTURES[] = "images/localPay/";

} // namespace

LocalPayButton::LocalPayButton(const QString& pageName, const QString& logoPicture)
    : _pageName(pageName), _logoPicture(logoPicture) {
    context().addEventListener(CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
                               {this, &LocalPayButton::onChoice});
}

// Before initialize() there is no sprite to load into, so this request does nothing and
// initialize() makes it again.
void LocalPayButton::setData(const Ref<LocalPayChannel>& data) {
    _data = data;
    requestLogo();
    invalidate(Invalid::Data);
}

void LocalPayButton::initialize() {
    const QSizeF size = layoutScale(QSizeF(mWidth, mHeight));
    setSize(size);
    PLATE.addTo(*this, {{0, 0}, size});
    _logo = add<Sprite>();
    _logo->setTouchable(false);
    // A fetched logo arrives later, and only then can it be fitted into the button.
    _logo->addEventListener(IRemoteCacheService::COMPLETE, {this, &LocalPayButton::placeLogo});
    if (!_logoPicture.isEmpty())
        _logo->add<Image>(_logoPicture);
    else
        requestLogo();
    // Fits a given picture at once; while a fetched logo is still missing this does nothing, and
    // COMPLETE repeats the call.
    placeLogo();
    _pressed = add<Image>("store_buy_button_dark");
    _pressed->setSize(size);
    _pressed->setVisible(false);
    _pressed->setTouchable(false);
    const double outset = layoutScale(FRAME_OUTSET);
    // The frame stands out on all four sides, hence twice the outset in each dimension: 168 by 80
    // design pixels become 172 by 84.
    _frame = FRAME.addTo(*this, {-outset, -outset, size.width() + 2 * outset, size.height() + 2 * outset});
    _frame->setTouchable(false);
    _badge = add<StorePageDiscountIcon>();
    _badge->setPosition(-layoutScale(BADGE_OUTSET), -layoutScale(BADGE_OUTSET));
    touched.add({this, &LocalPayButton::onTouch});
}

void LocalPayButton::requestLogo() {
    // Nothing is fetched without a sprite to hold the logo, when a fixed picture was given, or
    // when the record is absent or names no picture.
    if (!_logo || !_logoPicture.isEmpty() || !_data || _data->img().isEmpty())
        return;
    remoteCacheService().cacheImage(userField("CNDURL").toString() + PICTURES + _data->img(), _logo);
}

void LocalPayButton::placeLogo() {
    if (_logo && _logo->numChildren() > 0)
        placeIn(*_logo, {{0, 0}, layoutScale(QSizeF(mWidth, mHeight))});
}

// Null means that no logo has been loaded yet, which tap() takes as not ready.
Ref<Texture> LocalPayButton::shownLogo() const {
    if (!_logo)
        return nullptr;
    for (const auto& child : _logo->children()) {
        if (const auto* picture = dynamic_cast<const Image*>(child.get()))
            return picture->texture();
    }
    return nullptr;
}

void LocalPayButton::draw() {
    if (_logoPicture.isEmpty() && isInvalid(Invalid::Data))
        requestLogo();
    _frame->setVisible(_isSelect);
    _badge->setDiscount(badgeValue());
}

// The record's own showDis wins whenever it is above 0, even over a larger app-store discount: 5
// against 20 shows 5. Without it, only the app-store button on the chips page has a value.
int LocalPayButton::badgeValue() const {
    if (!_data)
        return 0;
    if (const int own = _data->fields["showDis"].toInt(); own > 0)
        return own;
    if (_data->isAppStore() && _pageName == StorePopUpSubPage::STORE_CHIPS_PAGE)
        return std::max(0, appStoreDiscount());
    return 0;
}

void LocalPayButton::onTouch(const Touch& touch) {
    switch (_touchHelper.check(touch, *this)) {
    case TouchHelper::TOUCH_BEGIN: _pressed->setVisible(true); break;
    case TouchHelper::TOUCH_END: _pressed->setVisible(false); break;
    case TouchHelper::CLICK:
        // Hides the cover here too, so that it does not depend on a TOUCH_END coming before the
        // click.
        _pressed->setVisible(false);
        tap();
        break;
    default: break;
    }
}

void LocalPayButton::tap() {
    SoundManager::playButtonClickSound();
    const Ref<Texture> logo = shownLogo();
    // Without a logo the tap is heard but chooses nothing.
    if (!logo)
        return;
    _isSelect = true;
    invalidate(Invalid::Selected);
    // This button hears its own event as well, and keeps its frame because onChoice() finds the
    // same record.
    context().dispatchEventWith(CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
                                LocalPayChoice{.data = _data, .texture = logo, .pageName = _pageName});
}

void LocalPayButton::setBtnTriggered() {
    // Set ahead of tap(), so the flag holds even when tap() returns early for want of a logo.
    _isSelect = true;
    tap();
}

// Unlike a tap, this needs no loaded logo and makes no sound: it sends the picture's name in place
// of a texture.
void LocalPayButton::loadLocalPay(const QString& pageName) {
    if (pageName != _pageName)
        return;
    _isSelect = true;
    invalidate(Invalid::Selected);
    context().dispatchEventWith(
        CommandEventNames::STORE_LOCAL_PAY_BUTTON_TRIGGERED,
        LocalPayChoice{.data = _data, .pageName = _pageName, .imgUrl = _data ? _data->img() : QString()});
}

// Another record chosen on this page takes the frame away; a button never shown pays no heed.
void LocalPayButton::onChoice(const LocalPayChoice& choice) {
    // Records are compared, not buttons, so another button of the page that shows the same record
    // keeps its frame.
    if (!isInitialized() || choice.pageName != _pageName || choice.data == _data)
        return;
    _isSelect = false;
    invalidate(Invalid::Selected);
}

} // namespace cardora
