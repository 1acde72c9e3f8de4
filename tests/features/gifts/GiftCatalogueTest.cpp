#include "features/gifts/data/GiftCatalogue.h"

#include "domain/gifts/GiftVO.h"

#include <gtest/gtest.h>

namespace cardora {

// The server pays back 30 % of the price, reckoned from left to right; a maker-currency gift in chips at
// the language's multiple a unit, which is what the store sells a unit for.
TEST(GiftCatalogue, ASaleBringsThirtyPerCentOfThePriceRoundedDown) {
    struct Case {
        const char* type;
        double price;
        qint64 chips;
    };
    for (const Case& sale : {Case{"1", 1000, 300}, Case{"1", 5, 1}, Case{"2", 1, 3'000}, Case{"2", 9, 27'000},
                             Case{"3", 1000, 0}}) {
        GiftVO gift;
        gift.type = sale.type;
        gift.price = sale.price;
        EXPECT_EQ(GiftCatalogue::salePrice(gift, 10000), sale.chips) << sale.type << " at " << sale.price;
    }
}

} // namespace cardora
