/*
 * Asks for a phone number and hands it, with an amount worked out from the product, to the
 * gateway's purchase service. show() stores the product, makes sure that the page is open and lays
 * it out again, since the product text and so its height may differ. confirm() locks the button
 * and starts the payment, and one of four outcome events on the application context unlocks it.
 * Those events are heard only while the page is on the stage, so show() also unlocks the button
 * itself.
 */
#include "features/store/localpay/StorePopUpAccountInputPage.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/store/ProductVO.h"
#include "features/store/pricing/BonusAmount.h"
#include "features/store/pricing/ProductFigures.h"
#include "features/store/purchase/MimopayAndroidPurchaseService.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double HEADER = 64;
constexpr double BOTTOM = 24;
constexpr double TEXT_SPARE = 64;
constexpr double PRODUCT_DROP = 48;
constexpr double FIELD_DROP = 32;
constexpr double FIELD_SPARE = 200;
constexpr double FIELD_HEIGHT = 50;
constexpr double FIELD_TEXT_SIZE = 24;
constexpr double FIELD_PADDING = 12;
constexpr int MAX_CHARS = 120;
constexpr double BUTTON_GAP = 24;
constexpr QSizeF BUTTON{120, 64};
constexpr double TIPS_DROP = 32;
constexpr double TIPS_LEFT = 32;
constexpr double TIPS_BOTTOM_ROOM = 32;
constexpr SlicedSkin CONFIRM_UP{"store_buy_button_common", {16, 12, 8, 20}};
constexpr SlicedSkin CONFIRM_DOWN{"store_buy_button_dark", {8, 8, 4, 8}};
/// The gateway takes the airtime amount without the operator's tenth.
constexpr double AIRTIME_SHARE = 10.0 / 11.0;

// The ways a payment can end that this page listens for. Adding and removing the listeners both
// run through this array, so an outcome put in here is registered and released alike.
constexpr std::array OUTCOMES{CommandEventNames::STORE_MIMOPAY_PURCHASE_SUCCESSED,
                              CommandEventNames::STORE_MIMOPAY_PURCHASE_ERROR,
                              CommandEventNames::STORE_MIMOPAY_PURCHASE_FETAL_ERROR,
                              CommandEventNames::STORE_MIMOPAY_PURCHASE_CANCELED};

} // namespace

StorePopUpAccountInputPage::StorePopUpAccountInputPage(double width, double height)
    : DefaultPopUp(width, height, HEADER, BOTTOM) {}

// A text in smsLocalPayPhoneNum is taken as the amount, unchanged, and wins over the price.
// Otherwise the local price, read as a whole number, loses its eleventh part and is rounded to the
// nearest unit: 11000 gives 10000, and 5000 gives 4545.
QString StorePopUpAccountInputPage::amountOf(const ProductVO& product) {
    if (!product.smsLocalPayPhoneNum.isEmpty())
        return product.smsLocalPayPhoneNum;
    const qint64 price = Value(product.localPayPrice).toLong();
    return QString::number(std::llround(double(price) * AIRTIME_SHARE));
}

// Chips and mirrun products are described by their count, after the shown discount percentage has
// been applied and rounded up; other products go by their display name. Chips share the text of
// the other products, while mirrun products have one of their own.
QString StorePopUpAccountInputPage::productText(const ProductVO& product) {
    const int percent = ProductFigures::shownDiscountOf(product);
    const bool isChips = dynamic_cast<const ChipsProductVO*>(&product) != nullptr;
    const bool isMirrun = dynamic_cast<const MirrunProductVO*>(&product) != nullptr;
    if (!isChips && !isMirrun)
        return Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_TEXT", product.displayName,
                                     product.formattedPrice());
    const QString count = Amount(discountedAmount(product.num, percent, Rounding::Up));
    return Localization::getText(isChips ? "STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_TEXT"
                                         : "STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_VX_TEXT",
                                 count, product.formattedPrice());
}

// Creates the widgets with their sizes but sets no positions: these depend on the height of the
// product line, which layOut() knows only once a product is set.
void StorePopUpAccountInputPage::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_TITLE"),
             textStyles().middleLightCenterTextFormat)
        ->setTouchable(false);
    _productLine = add<Label>(QString(), textStyles().smallLightTextFormat);
    _productLine->setWordWrap(true);
    _productLine->wrapAt(POPUP_WIDTH - layoutScale(TEXT_SPARE));
    _productLine->setTouchable(false);

    const TextFormat& prompt = textStyles().mirrunAccountSmallTextFormat;
    _phone = add<TextInput>(Skins::inputScale9Textures,
                            textStyles().smallLightTextFormat.withSize(layoutScale(FIELD_TEXT_SIZE)));
    _phone->setPrompt(Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_TEXTINPUT"), prompt);
    _phone->setPromptHiddenWhileFocused(true);
    _phone->setMaxChars(MAX_CHARS);
    _phone->setPadding(paddingOf(layoutScale(FIELD_PADDING), 0));
    _phone->setSize(POPUP_WIDTH - layoutScale(FIELD_SPARE), layoutScale(FIELD_HEIGHT));
    _phone->setReturnKey(Qt::EnterKeyDone);

    _confirm = add<DynamicHitAreaButton>(CONFIRM_UP, CONFIRM_DOWN, CONFIRM_DOWN);
    _confirm->setLabel(Localization::getText("INTRO.CONFIRM"), textStyles().newStoreBuyButtonFmt);
    _confirm->setSize(layoutScale(BUTTON));
    _confirm->triggered.add({this, &StorePopUpAccountInputPage::confirm});

    _tips = add<Label>(Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_TIPS"),
                       textStyles().tinyLightCenterTextFormat);
    _tips->setWordWrap(true);
    _tips->wrapAt(POPUP_WIDTH - layoutScale(TEXT_SPARE));
    _tips->setTouchable(false);
}

// The page must be initialized before the button and the labels are touched, as they are made in
// initialize(). That is why opening and validating come ahead of the rest.
void StorePopUpAccountInputPage::show(const Ref<ProductVO>& product) {
    _product = product;
    if (!isOpen())
        open();
    validate();
    // Each showing is a new order, which takes a confirm even if the last one never heard its outcome.
    _confirm->setEnabled(true);
    JuhuaAndHintManager::clear(*this);
    layOut();
}

void StorePopUpAccountInputPage::layOut() {
    _productLine->setText(_product ? productText(*_product) : QString());
    // The field, the gap and the button are centred as one block, and the product line starts at
    // the block's left edge. At a scale of 1 and a pop-up width of 600 the block is 400 + 24 + 120
    // = 544 wide, so it starts at 28.
    const double pair = _phone->width() + layoutScale(BUTTON_GAP) + _confirm->width();
    const double left = (POPUP_WIDTH - pair) / 2;
    _productLine->setPosition(left, HEADER_HEIGHT + layoutScale(PRODUCT_DROP));
    const double fieldTop = _productLine->y() + _productLine->height() + layoutScale(FIELD_DROP);
    _confirm->setPosition(left + _phone->width() + layoutScale(BUTTON_GAP), fieldTop);
    // Centres the field on the taller button: at heights of 50 and 64 it sits 7 below the button's
    // top.
    _phone->setPosition(left, fieldTop + (_confirm->height() - _phone->height()) / 2);
    _tips->setPosition(layoutScale(TIPS_LEFT), fieldTop + _confirm->height() + layoutScale(TIPS_DROP));
    // The pop-up grows when the tips would not fit, rounded up so that no part of a pixel is lost.
    // It does not shrink again here: a height gained for one product stays for the next showing.
    const double needed = _tips->y() + _tips->height() + layoutScale(TIPS_BOTTOM_ROOM);
    if (needed > POPUP_HEIGHT) {
        POPUP_HEIGHT = int(std::ceil(needed));
        layOutFrame();
    }
}

void StorePopUpAccountInputPage::confirm() {
    if (!_product)
        return;
    // An empty field only brings a tip; the button stays enabled and nothing is sent. Whether the
    // text looks like a phone number is not checked here.
    if (_phone->text().isEmpty())
        return Utils::showTopTipById("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_INPUT_PHONENUM_TIP");
    Utils::showTopTipById("STORE.STORE_LOCAL_PAY_SMS_SENDING");
    // The button is locked before the service is called, so that a second tap cannot start a
    // second payment. Locking it after the call could also undo the unlocking by an outcome that
    // arrives during the call.
    _confirm->setEnabled(false);
    JuhuaAndHintManager::showJuhua(*this);
    MimopayAndroidPurchaseService::instance().executeUPointAirtime(amountOf(*_product), _phone->text(),
                                                                   false);
}

void StorePopUpAccountInputPage::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // The flag keeps the listeners registered once, even if this handler runs again without a
    // removal in between.
    if (!std::exchange(_isListening, true)) {
        for (const auto& outcome : OUTCOMES)
            context().addEventListener(outcome, {this, &StorePopUpAccountInputPage::onOutcome});
    }
}

// Once the page has left the stage, an outcome no longer reaches it, and the button stays locked
// until the next show().
void StorePopUpAccountInputPage::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    if (std::exchange(_isListening, false)) {
        for (const auto& outcome : OUTCOMES)
            context().removeEventListener(outcome, {this, &StorePopUpAccountInputPage::onOutcome});
    }
}

// Success, errors and cancelling are treated alike: the wait indicator goes and the button works
// again. The page stays open with its number, so the user can retry.
void StorePopUpAccountInputPage::onOutcome() {
    _confirm->setEnabled(true);
    JuhuaAndHintManager::clear(*this);
}

} // namespace cardora
