#include "domain/store/LocalPayChannel.h"
#include "domain/store/ProductVO.h"
#include "features/store/localpay/StorePopUpAccountInputPage.h"
#include "features/store/purchase/MimopayAndroidPurchaseService.h"
#include "features/store/rows/BuyButton.h"
#include "features/store/rows/StorePageDiscountIcon.h"
#include "framework/localization/Localization.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

class LocalPayFigures : public Journey {
protected:
    void SetUp() override { launch(); }
};

Ref<ProductVO> chipsRow(double num, int percent, const QString& price = "11000") {
    auto product = make<ChipsProductVO>();
    product->num = num;
    product->localPayDis = percent;
    product->localPayPrice = price;
    product->price = price + " VND";
    return product;
}

} // namespace

// A row sells by a tap unless its channel is paid through a form: a card channel of the first kind, unless
// the row is its special card or its SMS, and two of the gateway's channels. A row that does not sell shows
// its price without a button, and its tap buys nothing.
TEST_F(LocalPayFigures, ARowSellsByATapUnlessItsChannelIsPaidThroughAForm) {
    const struct {
        QString payType;
        QString stab;
        bool isSpecial = false;
        bool isSms = false;
        bool sells;
    } cases[] = {
        {.payType = "1", .stab = "maycard", .sells = false},
        {.payType = "1", .stab = "maycard", .isSpecial = true, .sells = true},
        {.payType = "1", .stab = "maycard", .isSms = true, .sells = true},
        {.payType = "3", .stab = "saocard", .sells = true},
        {.payType = "6", .stab = "sevelin", .sells = false},
        {.payType = "6", .stab = "upoint", .sells = true},
    };
    for (const auto& c : cases) {
        const auto props = make<PropsProductVO>();
        props->localPayData =
            make<LocalPayChannel>(Value::object({{"payType", c.payType}, {"stab", c.stab}}));
        props->isSpecialLocalPay = c.isSpecial;
        props->isSmslocalPay = c.isSms;
        EXPECT_EQ(BuyButton::offersPurchase(*props), c.sells)
            << c.stab.toStdString() << c.isSpecial << c.isSms;
    }
    EXPECT_TRUE(BuyButton::offersPurchase(PropsProductVO{})) << "the app store sells every row";
}

// The gateway charges ten elevenths of the row's price unless the row names its amount; the page counts the
// chips with the row's bonus, taken up.
TEST_F(LocalPayFigures, ThePhonePageChargesTenEleventhsAndCountsTheBonusUp) {
    for (const auto& [price, amount] :
         std::vector<std::pair<QString, QString>>{{"11000", "10000"}, {"5500", "5000"}, {"1000", "909"}}) {
        EXPECT_EQ(StorePopUpAccountInputPage::amountOf(*chipsRow(1, -1, price)), amount)
            << price.toStdString();
    }
    const auto named = chipsRow(1, -1);
    named->smsLocalPayPhoneNum = "7300";
    EXPECT_EQ(StorePopUpAccountInputPage::amountOf(*named), "7300");

    EXPECT_EQ(StorePopUpAccountInputPage::productText(*chipsRow(999, 5)),
              Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_TEXT", "1,049", "11000 VND"));
    EXPECT_EQ(StorePopUpAccountInputPage::productText(*chipsRow(999, -1)),
              Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_TEXT", "999", "11000 VND"));
    auto card = make<PropsProductVO>();
    card->displayName = "Thẻ VIP Bạc";
    card->price = "110000 VND";
    EXPECT_EQ(
        StorePopUpAccountInputPage::productText(*card),
        Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_PRODUCT_TEXT", "Thẻ VIP Bạc", "110000 VND"));
}

TEST_F(LocalPayFigures, TheGatewaysTextsAreJoinedWithoutTheirLeadingBlanks) {
    EXPECT_EQ(MimopayAndroidPurchaseService::joined({"", "", "a", "", "b"}), "a,,b");
    EXPECT_EQ(MimopayAndroidPurchaseService::joined({"upoint_airtime", "UP 1"}), "upoint_airtime,UP 1");
    EXPECT_EQ(MimopayAndroidPurchaseService::joined({}), "");
}

// The badge's picture grows richer with the size of the discount, either way; 0 hides it.
TEST_F(LocalPayFigures, TheBadgeTakesItsPictureByTheSizeOfTheDiscount) {
    const auto badge = stage().add<StorePageDiscountIcon>();
    for (const auto& [percent, name, label] :
         std::vector<std::tuple<int, QString, QString>>{{29, "store_page_discount_icon_one", "+29%"},
                                                        {30, "store_page_discount_icon_two", "+30%"},
                                                        {59, "store_page_discount_icon_two", "+59%"},
                                                        {60, "store_page_discount_icon_three", "+60%"},
                                                        {-45, "store_page_discount_icon_two", "-45%"}}) {
        badge->setDiscount(percent);
        frames(1);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_TRUE(sees(picture(name).within(exactly(badge)))) << percent;
        EXPECT_TRUE(sees(text(label).within(exactly(badge)))) << percent;
    }
    badge->setDiscount(0);
    badge->setVisible(true);
    frames(1);
    EXPECT_FALSE(badge->isVisible());
}

} // namespace cardora
