/*
 * Fills, measures and unfolds a list row whose header stays in place while its description opens
 * beneath it. The work starts in draw(): a new product is written in, measure() works out a closed
 * and an open height, and the row then jumps or glides to the one its selection calls for. A tap
 * on the arrow's side merely flips the selection; draw() finds that it differs from _shownSelected
 * and starts the animation. The height on show changes through setRowHeight(), which keeps the
 * background and the row itself the same size.
 */
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"

#include "domain/CommandEventNames.h"
#include "domain/store/ProductVO.h"
#include "features/store/rows/BuyButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <numbers>

namespace cardora {

namespace {

constexpr double SPACING = 12;
constexpr double EMPTY_HEIGHT = 100;
constexpr double LEAST_BUY_WIDTH = 120;
constexpr double ARROW_LEFT = 12;
constexpr double COLLAPSED_TURN = std::numbers::pi / 2;
constexpr double EXPANDED_TURN = std::numbers::pi;
constexpr auto EXPAND_TIME = 0.4s;
constexpr auto COLLAPSE_TIME = 0.3s;
constexpr auto ARROW_TIME = 0.2s;

constexpr char PICTURE_PREFIX[] = "store_pro_small_";
constexpr char FIRST_PICTURE[] = "store_pro_small_20";

} // namespace

void NewStorePropsAndVipListItemRenderer::initialize() {
    _background = Skins::itemBgTexture.addTo(*this);
    _header = add<Sprite>();
    _arrow = _header->add<Image>("store_arrow_icon");
    // With the pivot in its centre the arrow turns on the spot, and layOutHeader() can place it by
    // its centre.
    _arrow->setPivot(_arrow->bounds().center());
    _arrow->setRotation(COLLAPSED_TURN);
    _picture = _header->add<Image>(FIRST_PICTURE);
    _name = _header->add<Label>(QString(), textStyles().newStorePropsNameFmt);
    _name->setWordWrap(true);
    _buy = _header->add<BuyButton>();
    _description = add<Label>();
    if (Localization::currentLocaleId() == u"th_TH")
        _description->setFormat(textStyles().newStorePropsDescFmt);
    else
        textStyles().tryUseTextField(*_description, textStyles().newStorePropsDescFmt);
    _description->setWordWrap(true);
    _description->setVisible(false);
    _press.emplace(*this, _header);
    // Two fully transparent quads lie over the header and divide its touches: one hears the
    // toggle, the other the purchase. They have no size until layOutHeader() gives them one.
    _toggleArea = add<Quad>(0, 0, BLACK);
    _toggleArea->setAlpha(0);
    _toggleArea->touched.add({this, &NewStorePropsAndVipListItemRenderer::onToggleTouch});
    _buyArea = add<Quad>(0, 0, BLACK);
    _buyArea->setAlpha(0);
    _buyArea->touched.add({this, &NewStorePropsAndVipListItemRenderer::onBuyTouch});
    _rowHeight = layoutScale(EMPTY_HEIGHT);
}

// Its own height changes as it opens, so only a new product or a new width measures it again.
void NewStorePropsAndVipListItemRenderer::draw() {
    const bool isNewProduct = isInvalid(Invalid::Data);
    if (isNewProduct && data())
        showProduct(*data());
    // _measuredWidth starts at -1, which no real width equals, so the first draw measures in any
    // case.
    if (isNewProduct || rowWidth() != _measuredWidth)
        measure();
    // With the same product the change of selection is animated and nothing more is left to do.
    // With a new one the arrow is turned at once and the height follows below.
    if (isSelected() != _shownSelected) {
        _shownSelected = isSelected();
        if (!isNewProduct)
            return animateSelection();
        _arrow->setRotation(_shownSelected ? EXPANDED_TURN : COLLAPSED_TURN);
    }
    if (isNewProduct) {
        // A tween still running for the former product would go on writing that product's height
        // over the one set here.
        killTweensOf(this);
        _description->setVisible(_shownSelected);
        setRowHeight(_shownSelected ? _expandedHeight : _collapsedHeight);
    }
}

double NewStorePropsAndVipListItemRenderer::rowWidth() const {
    return explicitWidth().value_or(owner() ? owner()->width() : 0);
}

void NewStorePropsAndVipListItemRenderer::showProduct(const ProductVO& product) {
    const auto* props = dynamic_cast<const PropsProductVO*>(&product);
    QString picture;
    // For these two channels the number in img names the picture: "7" and "07" both ask for
    // store_pro_small_7. Text that is no number counts as 0 and meets the same check against the
    // atlas.
    if (!product.img.isEmpty() && (product.localPay == "props" || product.localPay == "vip")) {
        picture = PICTURE_PREFIX + QString::number(product.img.toInt());
        // A picture that the atlas lacks falls back to the first of its kind.
        if (!assets().findTexture(picture))
            picture = FIRST_PICTURE;
    } else if (assets().findTexture(PICTURE_PREFIX + product.id))
        picture = PICTURE_PREFIX + product.id;
    if (!picture.isEmpty())
        _picture->setTexture(assets().getTexture(picture));
    _name->setText(product.displayName);
    _description->setText(props ? props->description : QString());
    _buy->show(product.formattedPrice(), BuyButton::offersPurchase(product));
}

void NewStorePropsAndVipListItemRenderer::measure() {
    const double width = rowWidth();
    _measuredWidth = width;
    const double s = layoutScale(SPACING);
    // Without a product both heights are equal, so the selection makes no difference to an empty
    // row.
    if (!data()) {
        _collapsedHeight = _expandedHeight = layoutScale(EMPTY_HEIGHT);
        return;
    }
    const double pictureLeft = layoutScale(ARROW_LEFT) + _arrow->width() + s;
    // Kept for layOutHeader(), which has to size the button from the same price width that the
    // name is wrapped against here.
    _widestPrice = BuyButton::widestPrice(*this);
    const double buyWidth = BuyButton::widthFor(_widestPrice, layoutScale(LEAST_BUY_WIDTH));
    // The three spacings are two between picture and name and one before the button. At scale 1,
    // with a row of 600, an arrow of 20, a picture of 60 and a button of 120, the picture starts
    // at 44 and the name gets 340: it runs from 128 to 468, and the button starts at 480. Wrapping
    // comes before the heights are read, as it decides them.
    _name->wrapAt(std::max(0.0, width - buyWidth - pictureLeft - _picture->width() - 3 * s));
    _collapsedHeight = std::max(_picture->height(), _name->height()) + 2 * s;
    _description->wrapAt(std::max(0.0, width - pictureLeft - s));
    // One spacing above the description and one below; layOutHeader() puts its top at the closed
    // height plus the first of them.
    _expandedHeight = _collapsedHeight + s + _description->height() + s;
    layOutHeader();
}

void NewStorePropsAndVipListItemRenderer::layOutHeader() {
    const double width = rowWidth();
    const double s = layoutScale(SPACING);
    const double h = _collapsedHeight;
    _arrow->centerAt({layoutScale(ARROW_LEFT) + _arrow->width() / 2, h / 2});
    const double pictureLeft = layoutScale(ARROW_LEFT) + _arrow->width() + s;
    _picture->setPosition(pictureLeft, (h - _picture->height()) / 2);
    _name->setPosition(_picture->x() + _picture->width() + 2 * s, (h - _name->height()) / 2);
    const double buyWidth = BuyButton::widthFor(_widestPrice, layoutScale(LEAST_BUY_WIDTH));
    _buy->setSize({buyWidth, h}, _widestPrice);
    _buy->setPosition(width - buyWidth, 0);
    _description->setPosition(pictureLeft, h + s);
    const double pictureRight = _picture->x() + _picture->width();
    // The toggle side reaches from the row's left edge to the picture's right edge, and the buy
    // side takes over exactly there, so the two neither overlap nor leave a gap.
    _toggleArea->setSize({pictureRight, h});
    _buyArea->setSize({width - pictureRight, h});
    _buyArea->setX(pictureRight);
    _press->setSize({width, h});
}

// Called once for a jump and repeatedly by the tween. Storing the height lets a tween that is cut
// short be followed by one that starts from the height on show.
void NewStorePropsAndVipListItemRenderer::setRowHeight(double height) {
    _rowHeight = height;
    const double width = rowWidth();
    _background->setSize({width, height});
    setSize({width, height});
}

void NewStorePropsAndVipListItemRenderer::animateSelection() {
    _description->setVisible(false);
    // The row and its arrow are separate tween targets, so each has to be stopped, or a quick
    // second tap would leave opposite movements running together.
    killTweensOf(this);
    killTweensOf(_arrow);
    const bool opens = _shownSelected;
    // The description stays hidden on the way and comes back at the end. That last step asks for
    // the selection afresh instead of relying on the direction in which the tween set out.
    tween(this, opens ? EXPAND_TIME : COLLAPSE_TIME)
        .value(_rowHeight, opens ? _expandedHeight : _collapsedHeight,
               {this, &NewStorePropsAndVipListItemRenderer::setRowHeight})
        .ease(opens ? Ease::BackOut : Ease::QuadOut)
        .then({this, [this] { _description->setVisible(isSelected()); }});
    tween(_arrow, ARROW_TIME).rotation(opens ? EXPANDED_TURN : COLLAPSED_TURN);
}

void NewStorePropsAndVipListItemRenderer::onToggleTouch(const Touch& touch) {
    _toggleTouch.delayCheck(touch, *_toggleArea, {},
                            {this, &NewStorePropsAndVipListItemRenderer::onToggleTap});
}

void NewStorePropsAndVipListItemRenderer::onToggleTap(bool isTap) {
    if (!isTap)
        return;
    SoundManager::playButtonClickSound();
    setSelected(!isSelected());
}

void NewStorePropsAndVipListItemRenderer::onBuyTouch(const Touch& touch) {
    // Every touch has to pass through isTap(), since it also lowers and lifts the row; the product
    // is looked at after that.
    if (!_press->isTap(touch, _buyTouch, *_buyArea))
        return;
    if (data() && BuyButton::offersPurchase(*data()))
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, data());
}

} // namespace cardora
