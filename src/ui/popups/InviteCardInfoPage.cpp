/*
 * Shows a product's picture beside its description, with a confirm button below. `setData` only
 * records the id and asks for a redraw; `draw` then fills in the picture and text before it lays
 * them out, since their sizes decide the positions. Until an id is set, the page keeps the
 * invitation card's content from `initialize`.
 */
#include "ui/popups/InviteCardInfoPage.h"

#include "domain/ModelKeys.h"
#include "domain/store/ProductVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF PAGE{618, 366};
constexpr double EDGE = DefaultPopUp::DEFAULT_BAND_HEIGHT;
constexpr double PICTURE_LEFT = 4 * EDGE;
constexpr double DESCRIPTION_GAP = 4 * EDGE;
constexpr double DESCRIPTION_MARGINS = 10 * EDGE;
constexpr double CONFIRM_WIDTH = 160;
constexpr double CONFIRM_BOTTOM = 2 * EDGE;
constexpr double CHINESE_LEADING = 14;

constexpr char PICTURE_PREFIX[] = "store_pro_small_";
/// For an item without a picture of its own.
constexpr char ANY_ITEM_PICTURE[] = "store_pro_small_default";

// `findTexture` may come back empty, and then the shared default picture stands in.
Ref<Texture> pictureOf(int productId) {
    const auto own = assets().findTexture(PICTURE_PREFIX + QString::number(productId));
    return own ? own : assets().getTexture(ANY_ITEM_PICTURE);
}

} // namespace

InviteCardInfoPage::InviteCardInfoPage(double, double, double)
    : DefaultPopUp(PAGE.width(), PAGE.height(), DEFAULT_HEADER_HEIGHT) {}

// The flag is raised without comparing ids, so setting the same product again also looks up its
// picture and text anew.
void InviteCardInfoPage::setData(int productId) {
    _data = productId;
    _isDataChanged = true;
    invalidate(Invalid::Data);
}

void InviteCardInfoPage::show() {
    if (!isOpen())
        open();
}

void InviteCardInfoPage::initialize() {
    DefaultPopUp::initialize();
    _title = addTitle(Localization::getText("LOGIN.DT_DETAIL"));

    // A copy, so that the wider leading for this locale does not change the shared style.
    TextFormat format = textStyles().promptUpdatePopUpLabelFmt;
    if (Localization::currentLocaleId() == u"zh_Hans")
        format.leading = layoutScale(CHINESE_LEADING);
    _description = add<Label>(Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD_DESC"), format);
    _description->setTouchable(false);

    _light = add<Image>("prompt_up_pop_up_back_light");
    _light->setTouchable(false);
    _picture = add<Image>(PICTURE_PREFIX + QString::number(INVITE_CARD));
    _picture->setTouchable(false);

    _confirm = add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    _confirm->setLabel(Localization::getText("COMMON.CONFIRM"), textStyles().smallLightTextFormat);
    _confirm->setWidth(layoutScale(CONFIRM_WIDTH));
    _confirm->triggered.add({this, &InviteCardInfoPage::removeFromParent});
    addChild(closeButton);
}

void InviteCardInfoPage::draw() {
    DefaultPopUp::draw();
    // The flag is cleared even when the id is -1, which stands for no product.
    if (std::exchange(_isDataChanged, false) && _data != -1)
        showProduct();

    const QRectF frame = frameArea();
    // Placed first, because the button's top edge is the lower limit for the description.
    placeIn(*_confirm, {0, 0, frame.width(), frame.height() - layoutScale(CONFIRM_BOTTOM)}, Align::Center,
            Align::End);
    const double pictureLeft = layoutScale(PICTURE_LEFT);
    const double textLeft = pictureLeft + _picture->width() + layoutScale(DESCRIPTION_GAP);
    // The picture's width cancels out: in design pixels the text starts at 64 + width + 64 and
    // wraps at 458 - width, so its right limit is 586 on the 618 wide page.
    _description->wrapAt(layoutScale(PAGE.width() - DESCRIPTION_MARGINS) - _picture->width());
    const double top = HEADER_HEIGHT;
    const double bottom = _confirm->y();
    // Centred between the header band and the button. The picture then follows the middle of the
    // text, and the light the middle of the picture, so these three lines depend on their order.
    _description->setPosition(textLeft, top + (bottom - top - _description->height()) / 2);
    _picture->setPosition(pictureLeft, _description->bounds().center().y() - _picture->height() / 2);
    _light->centerAt(_picture->bounds().center());
}

void InviteCardInfoPage::showProduct() {
    _picture->setTexture(pictureOf(_data));
    _description->setText(description(_data));
}

QString InviteCardInfoPage::description(int productId) {
    if (productId == INVITE_CARD)
        return Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD_DESC");
    std::optional<QString> found;
    const auto cards = model().getData(ModelKeys::STORE_PRODUCT_LIST_VIPS);
    // When the model holds something other than a product list, the pointer is null and the
    // fallback text is used.
    if (const auto* products = std::get_if<RecordList<ProductVO>>(&cards)) {
        for (const auto& product : *products) {
            // Ids are compared as text, and empty entries are skipped. The loop runs on after a
            // match, so the last of several equal ids wins. An empty description that was found is
            // returned as it is, without the fallback.
            if (product && product->id == QString::number(productId))
                found = product->desc;
        }
    }
    return found.value_or(Localization::getText("STORE.STORE_USER_PRO_NO_DESC"));
}

} // namespace cardora
