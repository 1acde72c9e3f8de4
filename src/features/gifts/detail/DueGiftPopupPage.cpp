#include "features/gifts/detail/DueGiftPopupPage.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftVO.h"
#include "features/gifts/data/GiftCatalogue.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/Label.h"
#include "util/Currency.h"

namespace cardora {

// The price is the last catalogue entry's of that id; a currency the catalogue does not know sells for
// nothing that could be named, so the line stays empty.
void DueGiftPopupPage::showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) {
    if (!catalogued)
        return;
    Ref<GiftVO> last;
    for (const auto& entry : model().getData(ModelKeys::GIFT_ALL_DATA)) {
        if (entry->id == gift.id)
            last = entry;
    }
    if (!last || (last->type != u"1" && last->type != u"2"))
        return;
    const qint64 price = GiftCatalogue::salePrice(*last, Currency::multiple());
    giftSalePrice->setText(Localization::getText("GIFT.GIFT_PAST_DUE_PRICE", Amount(price)));
    giftSalePrice->setVisible(true);
}

} // namespace cardora
