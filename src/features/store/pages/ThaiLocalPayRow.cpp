/*
 * Draws a single wide row with partner logos and a buy button, and turns a tap on it into a
 * purchase event. The whole row is the touch target, not just the button picture. The product sent
 * is made at the tap and depends only on the page name given at construction.
 */
#include "features/store/pages/ThaiLocalPayRow.h"

#include "domain/CommandEventNames.h"
#include "domain/store/ProductVO.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <array>

namespace cardora {

namespace {

constexpr double HEIGHT = 94;
// The back panel starts this much lower than the content and is equally high. Of 94 units the
// content takes 0 to 88 and the back 6 to 94, so a strip of 6 shows beneath.
constexpr double BACK_DROP = 6;
constexpr double BUTTON_WIDTH = 120;
constexpr double LOGO_GAP = 24;
constexpr SlicedSkin BACKGROUND{"common_list_background_blue", {12, 12, 4, 4}};
constexpr std::array LOGOS{"th_local_pay_mobile", "th_local_pay_PB", "th_local_pay_PC"};
constexpr char PARTNER_PRODUCT[] = "TH_LOCAL";
constexpr char PARTNER_NAME[] = "th_localPay";

} // namespace

ThaiLocalPayRow::ThaiLocalPayRow(const QString& pageName, double width)
    : _pageName(pageName), _width(width) {}

void ThaiLocalPayRow::initialize() {
    const double height = layoutScale(HEIGHT);
    const double back = layoutScale(BACK_DROP);
    Skins::itemBgDownTexture.addTo(*this, {0, back, _width, height - back});
    const auto content = add<Sprite>();
    BACKGROUND.addTo(*content, {0, 0, _width, height - back});
    // A running left edge. At a scale of 1 and with a first logo 100 wide, the logo stands at 24
    // and the dividing line at 24 + 100 + 24 = 148; the line's width and another gap lead to the
    // next logo.
    double left = layoutScale(LOGO_GAP);
    for (size_t index = 0; index < LOGOS.size(); ++index) {
        if (index > 0) {
            const auto line = content->add<Image>("local_pay_item_part_line");
            line->setPosition(left, (height - back - line->height()) / 2);
            left += line->width() + layoutScale(LOGO_GAP);
        }
        const auto logo = content->add<Image>(LOGOS[index]);
        logo->setPosition(left, (height - back - logo->height()) / 2);
        left += logo->width() + layoutScale(LOGO_GAP);
    }
    const auto button = content->add<NineSliceImage>("store_buy_button_up", QRectF{16, 16, 4, 4});
    button->setSize({layoutScale(BUTTON_WIDTH), height - back});
    button->setX(_width - button->width());
    const auto label = content->add<Label>(Localization::getText("STORE.STORE_LOCAL_PAY_BUTTON_TEXT"),
                                           textStyles().newStoreBuyButtonFmt);
    // The button needs its size and place before this, since its bounds position the label; both
    // are children of content and share its coordinates.
    placeIn(*label, button->bounds());
    setSize({_width, height});
    _press.emplace(*this, content);
    _press->setSize({_width, height});
    touched.add({this, &ThaiLocalPayRow::onTouch});
}

void ThaiLocalPayRow::onTouch(const Touch& touch) {
    if (!_press->isTap(touch, _touchHelper, *this))
        return;
    SoundManager::playButtonClickSound();
    // Any page other than chips gives a mirrun product. StorePopUpSubPage shows the row on just
    // those two pages.
    const Ref<ProductVO> product = _pageName == StorePopUpSubPage::STORE_CHIPS_PAGE
                                       ? Ref<ProductVO>(make<ChipsProductVO>())
                                       : Ref<ProductVO>(make<MirrunProductVO>());
    // No price or count is set: the purchase carries only the partner's name and product id.
    product->displayName = PARTNER_NAME;
    product->id = PARTNER_PRODUCT;
    context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, product);
}

} // namespace cardora
