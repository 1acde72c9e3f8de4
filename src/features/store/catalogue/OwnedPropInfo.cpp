/*
 * Joins the player's props to the products on sale: the kind of a prop leads through a fixed table
 * to product ids, and the remaining amount is written as text into the products with those ids.
 */
#include "features/store/catalogue/OwnedPropInfo.h"

#include "domain/ModelKeys.h"
#include "domain/store/ProductVO.h"
#include "domain/store/Props.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"

#include <QStringList>

#include <map>

namespace cardora {

namespace {

/// The products that sell each kind of prop.
const std::map<int, QStringList>& productsOfKinds() {
    static const std::map<int, QStringList> products{
        {1, {"1", "6", "7", "8"}}, {2, {"20", "21", "24", "27"}}, {30, {"31"}}, {32, {"33"}}, {77, {"77"}},
    };
    return products;
}

} // namespace

void showOwnedProps(const RecordList<UserProp>& props) {
    const auto list = model().getData(ModelKeys::STORE_PRODUCT_LIST_PROPS);
    // The key can also hold an error text or nothing, so there may be no list to write to.
    const auto* products = std::get_if<RecordList<ProductVO>>(&list);
    if (!products)
        return;
    for (const auto& prop : props) {
        const auto kind = productsOfKinds().find(prop->kind);
        if (kind == productsOfKinds().end())
            continue;
        // A prop that is not in use shows 0 whatever its count: kind 2 with count 5 then writes 0
        // into products 20, 21, 24 and 27.
        const QString owned =
            Localization::getText("ROOM.PROP_REMAIN", prop->inUse ? prop->count : 0, prop->unit);
        for (const auto& product : *products) {
            if (auto* sold = dynamic_cast<PropsProductVO*>(product.get());
                sold && kind->second.contains(sold->id))
                sold->ownInfo = owned;
        }
    }
}

} // namespace cardora
