/*
 * Shows one chips or mirrun product with its picture, amount, marks, rate, discount badge and
 * price, and sends the purchase command on a tap. The model's watchers only store the offer and
 * invalidate the row; draw then computes the figures, fills the children and calls layOut last,
 * since the places depend on the measured texts. While the row's product is in the running cash
 * offer, or is flagged isExpire, a strip with the time stands on top and makes the row taller.
 */
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashOffer.h"
#include "domain/store/ProductVO.h"
#include "features/store/rows/BuyButton.h"
#include "features/store/rows/StorePageDiscountIcon.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/widgets/DiscountLabel.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr double ROW_HEIGHT = 74;
constexpr double PICTURE_COLUMN = 120;
// Less than PICTURE_COLUMN, so the amount starts 10 units inside the picture's column.
constexpr double AMOUNT_LEFT = 110;
constexpr double MARK_LEFT = PICTURE_COLUMN + 146;
constexpr double MARK_GAP = 4;
constexpr double RATE_GAP = 10;
constexpr double RATE_PADDING = 8;
constexpr double RATE_PLATE_HEIGHT = 28;
constexpr double BUY_WIDTH = 120;
constexpr double STRIKE_THICKNESS = 3;
/// Room for the clock and the time beside it.
constexpr double STRIP_WIDTH = 96;
constexpr double STRIP_HEIGHT = 26;
constexpr double STRIP_ICON_INSET = 4;
constexpr double STRIP_ICON_WIDTH = 22;
constexpr double AMOUNT_GAP = 2;

constexpr char PICTURE_PREFIX[] = "store_prd_";
constexpr int LAST_LOCAL_CHIPS = 105;
constexpr int LAST_LOCAL_MIRRUN = 111;
/// The first picture of each kind, for a product whose own the atlas lacks.
constexpr char FIRST_CHIPS_PICTURE[] = "store_prd_101";
constexpr char FIRST_MIRRUN_PICTURE[] = "store_prd_106";

// The product's img names the picture, or its id when img is empty. Local products past the last
// picture of their kind share that last one: a "chip" product with number 130 gets store_prd_105.
// Text that is no number converts to 0 and so is never capped.
QString pictureOf(const ProductVO& product) {
    const QString number = product.img.isEmpty() ? product.id : product.img;
    const int value = number.toInt();
    if (product.localPay == "chip" && value > LAST_LOCAL_CHIPS)
        return PICTURE_PREFIX + QString::number(LAST_LOCAL_CHIPS);
    if (product.localPay == "mirrun" && value > LAST_LOCAL_MIRRUN)
        return PICTURE_PREFIX + QString::number(LAST_LOCAL_MIRRUN);
    return PICTURE_PREFIX + number;
}

/// Whether an id from the player's record names this product; numbers and texts compare by value.
bool names(const Value& list, const QString& id) {
    return std::ranges::any_of(list.items(), [&](const Value& entry) { return entry.toString() == id; });
}

} // namespace

NewStoreChipsAndMirrunListItemRenderer::NewStoreChipsAndMirrunListItemRenderer() {
    // The row watches the model only while it is on the stage. Each watcher is removed with the
    // same key and handler that it was added with, so the two lists must change together.
    addedToStage.add(
        {this, [this] {
             model().watchData(ModelKeys::USER_CASH_STORE_DATA,
                               {this, &NewStoreChipsAndMirrunListItemRenderer::userCashTimeHandler});
             model().watchProperty(UserData::KEY, "itemDiscount",
                                   {this, &NewStoreChipsAndMirrunListItemRenderer::onItemDiscount});
         }});
    removedFromStage.add(
        {this, [this] {
             model().clearWatcher(ModelKeys::USER_CASH_STORE_DATA,
                                  {this, &NewStoreChipsAndMirrunListItemRenderer::userCashTimeHandler});
             model().removePropertyWatcher(UserData::KEY, "itemDiscount",
                                           {this, &NewStoreChipsAndMirrunListItemRenderer::onItemDiscount});
         }});
}

void NewStoreChipsAndMirrunListItemRenderer::initialize() {
    _content = add<Sprite>();
    _background = Skins::itemBgTexture.addTo(*_content);
    _picture = _content->add<Image>(FIRST_CHIPS_PICTURE);
    _baseAmount = _content->add<Label>(QString(), textStyles().newStoreDiscountChipsFmt);
    // The strike takes the colour of the crossed-out amount; its width is set in layOut, once that
    // text is known.
    _strike =
        _content->add<Quad>(0, layoutScale(STRIKE_THICKNESS), textStyles().newStoreDiscountChipsFmt.color);
    _amount = _content->add<Label>(QString(), textStyles().newStoreProductFmt);
    _hot = _content->add<Image>("room-hot-icon");
    _new = _content->add<Image>("room-new-icon");
    _ratePlate = NOTE_PLATE_SKIN.addTo(*_content);
    _rate = _content->add<Label>(QString(), textStyles().newStoreChipsPriceDescFmt);
    _buy = _content->add<BuyButton>();
    _badge = _content->add<StorePageDiscountIcon>();
    _strip = _content->add<Sprite>();
    _strip->add<ThreeSliceImage>("store_user_crash_time_background", 12, 2)
        ->setSize(layoutScale(QSizeF(STRIP_WIDTH, STRIP_HEIGHT)));
    _strip->add<Image>("store_user_crash_discount_icon")->setPosition(layoutScale(STRIP_ICON_INSET), 0);
    _time = _strip->add<Label>(QString(), textStyles().userCrashTimeCountDownFmt);
    _strip->setVisible(false);
    _press.emplace(*this, _content);
    touched.add({this, &NewStoreChipsAndMirrunListItemRenderer::onTouch});
}

// No offer at all, as after the end of the login that it was made to, is one that has ended.
void NewStoreChipsAndMirrunListItemRenderer::userCashTimeHandler(const Ref<CashOffer>& offer) {
    // An ended offer also empties the discounts, so none of them can carry over into a later
    // offer.
    if (!offer || !offer->isRunning()) {
        _isShowCashDiscount = false;
        _cashDiscountData.clear();
    } else {
        _isShowCashDiscount = true;
        _remainTime = offer->info.expire;
        // An offer that comes without detail leaves the discounts already held in place; only new
        // detail replaces them, as a whole.
        if (offer->info.detail.exists()) {
            _cashDiscountData.clear();
            for (const auto& [id, percent] : offer->info.detail.members())
                _cashDiscountData[id] = percent.toInt();
        }
    }
    invalidate(Invalid::Data);
}

void NewStoreChipsAndMirrunListItemRenderer::onItemDiscount() {
    invalidate(Invalid::Data);
}

void NewStoreChipsAndMirrunListItemRenderer::draw() {
    const auto& product = data();
    // Without a product the row keeps its former look and size.
    if (!product)
        return;
    // The offer's discounts count only while the offer is shown; otherwise an empty map goes in.
    const ProductFigures figures =
        ProductFigures::of(*product, DiscountLabel::getItemDiscount(product.get()),
                           _isShowCashDiscount ? _cashDiscountData : ProductFigures::OfferDiscounts{},
                           Localization::currentLocaleId());
    showPicture(*product);
    showAmounts(figures);
    showMarks(*product);
    _rate->setText(figures.rate);
    _badge->setDiscount(figures.discount);
    _buy->show(product->formattedPrice(), BuyButton::offersPurchase(*product));
    const bool withStrip = showsStrip(*product);
    _strip->setVisible(withStrip);
    // A strip shown for isExpire alone, with no offer running, gets the text for zero seconds.
    _time->setText(Formatter::secondTo0H0M0S(_isShowCashDiscount ? _remainTime : 0));
    layOut(withStrip);
}

void NewStoreChipsAndMirrunListItemRenderer::showPicture(const ProductVO& product) {
    auto texture = assets().findTexture(pictureOf(product));
    if (!texture)
        texture = assets().getTexture(isChips(product) ? FIRST_CHIPS_PICTURE : FIRST_MIRRUN_PICTURE);
    _picture->setTexture(texture);
}

void NewStoreChipsAndMirrunListItemRenderer::showAmounts(const ProductFigures& figures) {
    _amount->setText(figures.amount);
    _baseAmount->setText(figures.baseAmount);
    _baseAmount->setVisible(!figures.baseAmount.isEmpty());
    _strike->setVisible(_baseAmount->isVisible());
}

void NewStoreChipsAndMirrunListItemRenderer::showMarks(const ProductVO& product) {
    const Value hotList = userField("itemHot");
    const Value newList = userField("itemNew");
    // A list in the player's record overrules the product's own flag even when it is empty: the
    // mark is then hidden although hasHotIcon is set.
    _hot->setVisible(hotList.exists() ? names(hotList, product.id) : product.hasHotIcon);
    _new->setVisible(newList.exists() ? names(newList, product.id) : product.hasNewIcon);
}

bool NewStoreChipsAndMirrunListItemRenderer::showsStrip(const ProductVO& product) const {
    return (_isShowCashDiscount && _cashDiscountData.contains(product.id)) || product.isExpire;
}

void NewStoreChipsAndMirrunListItemRenderer::layOut(bool withStrip) {
    const double width = explicitWidth().value_or(owner() ? owner()->width() : layoutScale(ROW_HEIGHT));
    const double rowHeight = layoutScale(ROW_HEIGHT);
    // The strip keeps its place at the row's top, and everything else moves down by its height: 74
    // units become 100.
    const double top = withStrip ? layoutScale(STRIP_HEIGHT) : 0;
    setSize({width, top + rowHeight});
    _press->setSize({width, top + rowHeight});

    _background->setSize({width, rowHeight});
    _background->setY(top);
    placeIn(*_picture, {0, top, layoutScale(PICTURE_COLUMN), rowHeight});

    const double amountLeft = layoutScale(AMOUNT_LEFT);
    // Both amounts are centred as one block. With heights of 20 and 30 and a gap of 2, the block
    // is 52 high and starts 11 below the top of a 74 high row, so the main amount starts at 33.
    if (_baseAmount->isVisible()) {
        const double pairHeight = _baseAmount->height() + layoutScale(AMOUNT_GAP) + _amount->height();
        const double pairTop = top + (rowHeight - pairHeight) / 2;
        _amount->setPosition(amountLeft, pairTop + _baseAmount->height() + layoutScale(AMOUNT_GAP));
        // Centred over the main amount, so a wider base amount starts further left than
        // amountLeft: 20 units for widths of 140 and 100.
        _baseAmount->setPosition(amountLeft + (_amount->width() - _baseAmount->width()) / 2, pairTop);
        _strike->setWidth(_baseAmount->width());
        // Reads the base amount's position, so it has to follow the line that sets it.
        _strike->setPosition(_baseAmount->x(),
                             _baseAmount->y() + (_baseAmount->height() - _strike->height()) / 2);
    } else {
        _amount->setPosition(amountLeft, top + (rowHeight - _amount->height()) / 2);
    }

    // An amount written whole may reach the marks' place; they then sit on the picture's upper right corner.
    const double amountRight =
        std::max(_amount->x() + _amount->width(),
                 _baseAmount->isVisible() ? _baseAmount->x() + _baseAmount->width() : 0);
    // In unscaled units the marks stand at 266, so an amount may reach 262. One that starts at 110
    // and is 160 wide ends at 270 and moves them.
    const bool isCovered = amountRight + layoutScale(MARK_GAP) > layoutScale(MARK_LEFT);
    for (const auto& mark : {_hot, _new}) {
        if (isCovered)
            mark->setPosition(layoutScale(PICTURE_COLUMN) - mark->width(), top);
        else
            mark->setPosition(layoutScale(MARK_LEFT), top + (rowHeight - mark->height()) / 2);
    }

    const double buyWidth = layoutScale(BUY_WIDTH);
    // The widest price of the whole list goes in, not this row's, to keep one text size down the
    // list.
    _buy->setSize({buyWidth, rowHeight}, BuyButton::widestPrice(*this));
    _buy->setPosition(width - buyWidth, top);
    // Placed leftwards from the button, which must be in position first. In a row 480 wide the
    // button starts at 360; a rate 60 wide then starts at 282, and its plate runs from 274 to 350,
    // leaving the gap of 10.
    _rate->setPosition(_buy->x() - layoutScale(RATE_GAP) - layoutScale(RATE_PADDING) - _rate->width(),
                       top + (rowHeight - _rate->height()) / 2);
    // A product without a rate text would otherwise show a bare plate.
    _ratePlate->setVisible(!_rate->text().isEmpty());
    _ratePlate->setSize({_rate->width() + 2 * layoutScale(RATE_PADDING), layoutScale(RATE_PLATE_HEIGHT)});
    _ratePlate->setPosition(_rate->x() - layoutScale(RATE_PADDING),
                            top + (rowHeight - _ratePlate->height()) / 2);
    _badge->setPosition(0, top);
    const double timeLeft = layoutScale(STRIP_ICON_INSET + STRIP_ICON_WIDTH);
    // These coordinates are the strip's own: the time is placed in the 70 units to the right of
    // the icon.
    placeIn(*_time, {timeLeft, 0, layoutScale(STRIP_WIDTH) - timeLeft, layoutScale(STRIP_HEIGHT)});
}

void NewStoreChipsAndMirrunListItemRenderer::onTouch(const Touch& touch) {
    if (!_press->isTap(touch, _touchHelper, *this))
        return;
    // The same test decides in draw whether the price stands on a button, so a row without one
    // ignores taps. The check for data comes first because offersPurchase takes a reference.
    if (data() && BuyButton::offersPurchase(*data()))
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, data());
}

} // namespace cardora
