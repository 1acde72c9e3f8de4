/*
 * Checks how store data from the server becomes products and payment records. Products are read
 * from XML into one list per kind, with unusable ids left out, while payment records come from
 * JSON. In both, a number that cannot be read becomes NaN, so the tests ask isnan, as NaN never
 * equals itself.
 */
#include "domain/store/PayConfiguration.h"
#include "domain/store/PayRecordVO.h"
#include "domain/store/ProductVO.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

#include <gtest/gtest.h>

namespace cardora {

TEST(PayConfiguration, ReadsEachGroupInOrderAndSkipsProductsWithoutAUsableId) {
    // Four chips stand in two separate groups. Ids 0 and x are skipped, which leaves 3 and 4 in
    // document order.
    const Xml root = Xml::parse(R"(<pay>
        <chips>
          <chip><id>3</id><pid>chips.3</pid><name>3M chip</name><num>3000000</num><price>22.000 ₫</price>
                <st>1</st><oid>A-17</oid></chip>
          <chip><id>0</id><name>none</name></chip>
          <chip><id>x</id><name>none</name></chip>
        </chips>
        <cards><card><id>43</id><name>VIP 3</name><dname></dname><num>30</num>
               <desc>  ◆ Thêm 30% chip khi nạp ◆Huy hiệu vàng
               ◆  </desc></card></cards>
        <chips><chip><id>4</id><name>5M chip</name><num>lots</num><st>2</st></chip></chips>
        <mirruns><mirrun><id>9</id><name>Xu</name></mirrun></mirruns>
      </pay>)");
    const PayConfiguration config = PayConfiguration::parse(root);

    ASSERT_EQ(config.chips.size(), 2u);
    const ProductVO& first = *config.chips[0];
    EXPECT_NE(dynamic_cast<const ChipsProductVO*>(&first), nullptr);
    EXPECT_EQ(first.id, "3");
    EXPECT_EQ(first.displayName, "3M chip") << "the name serves without a display name";
    EXPECT_EQ(first.num, 3'000'000);
    EXPECT_TRUE(first.hasOff);
    EXPECT_EQ(first.orderid, "A-17");
    EXPECT_EQ(first.formattedPrice(), "22.000 ₫");
    // An unreadable num does not cost the product its place in the list.
    EXPECT_TRUE(std::isnan(config.chips[1]->num));
    EXPECT_FALSE(config.chips[1]->hasOff);
    EXPECT_TRUE(config.chips[1]->orderid.isEmpty());

    ASSERT_EQ(config.mirruns.size(), 1u);
    EXPECT_NE(dynamic_cast<const MirrunProductVO*>(config.mirruns[0].get()), nullptr);
    EXPECT_TRUE(config.props.empty());

    ASSERT_EQ(config.cards.size(), 1u);
    const auto* card = dynamic_cast<const PropsProductVO*>(config.cards[0].get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->displayName, "") << "a display name that is there wins, even empty";
    // The text is split at each ◆, the pieces are trimmed and the blank last one is dropped. The
    // rest are joined by a carriage return, each with ◆ and one space in front, even where the
    // source had no space.
    EXPECT_EQ(card->description, "◆ Thêm 30% chip khi nạp\r◆ Huy hiệu vàng");
}

TEST(ProductVO, APriceFormatterTakesOverThePrice) {
    ChipsProductVO product;
    product.price = "0.99";
    product.priceFormatter = [](const ProductVO& shown) { return "US$ " + shown.price; };
    EXPECT_EQ(product.formattedPrice(), "US$ 0.99");
    EXPECT_EQ(PropsProductVO::describe(""), "");
    // Marks with nothing but white space between them leave no line at all.
    EXPECT_EQ(PropsProductVO::describe("◆ ◆\t"), "");
}

TEST(PayRecordVO, LeavesOutWhatIsEmptyOrZeroAndReadsSecondsAsDates) {
    // Zero counts as absent here, both as the number in buyMoney and as the text in status.
    // buyTime is in seconds, so 1,700,000,000 becomes 1,700,000,000,000 milliseconds, and a
    // missing settleTime stays unset.
    const PayRecordVO record(Value::parse(
        R"({"appOrderId":"P-1","buyMoney":0,"buyMirrun":"12","money":"","buyTime":1700000000,"status":"0"})"));
    EXPECT_EQ(record.appOrderId, "P-1");
    EXPECT_TRUE(std::isnan(record.buyMoney));
    EXPECT_EQ(record.buyMirrun, 12);
    EXPECT_TRUE(std::isnan(record.money));
    ASSERT_TRUE(record.buyTime);
    EXPECT_EQ(record.buyTime->toMSecsSinceEpoch(), 1'700'000'000'000);
    EXPECT_FALSE(record.settleTime);
    EXPECT_TRUE(record.status.isEmpty());
}

} // namespace cardora
