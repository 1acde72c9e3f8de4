#include "domain/store/LocalPayChannel.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/model/UserData.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/store/StoreJourney.h"

namespace cardora {

namespace {

constexpr char CARD_CODE[] = "7105 2233 4411";
constexpr char CARD_PASSWORD[] = "880124";
constexpr qint64 CARD_CHIPS = 250'000;

} // namespace

/// The store on the chips tab with its channel drop-down open.
class LocalPayJourney : public StoreJourney {
protected:
    [[nodiscard]] Ref<StorePopUpLocalPayControl> chipsControl() const {
        for (const auto& found : findAll(ofType<StorePopUpLocalPayControl>())) {
            auto control = std::dynamic_pointer_cast<StorePopUpLocalPayControl>(found);
            if (control && control->pageName() == "STORE_CHIPS_PAGE")
                return control;
        }
        throw std::runtime_error("no local payment control on the chips tab");
    }

    void openChannels() {
        tap(named("channel-box").within(exactly(chipsControl())));
        waitUntil([this] { return chipsControl()->localPayBtnVct().size() > 1; }, "the channel buttons");
        waitFor(pictureStartingWith(userField("CNDURL").toString() + "images/localPay/"));
        advance(300ms);
    }

    /// Scrolls the drop-down's buttons up by that much.
    void scrollChannels(double by) {
        const QPointF centre = centerOf(ofType<ScrollContainer>().within(named("local-pay-page")));
        drag(centre, centre - QPointF(0, by));
        advance(1s);
    }

    /// The button of that channel id and kind of record.
    [[nodiscard]] Ref<LocalPayButton> button(const QString& stab, const QString& payType) const {
        for (const auto& button : chipsControl()->localPayBtnVct()) {
            if (button->data()->stab() == stab && button->data()->payType() == payType)
                return button;
        }
        throw std::runtime_error("no button for " + stab.toStdString());
    }

    [[nodiscard]] Ref<TextInput> field(int index) const {
        const auto fields = findAll(ofType<TextInput>().within(exactly(chipsControl())));
        return std::dynamic_pointer_cast<TextInput>(fields.at(size_t(index)));
    }

    void typeInto(int index, const QString& text) {
        tap(exactly(field(index)));
        type(text);
    }
};

// The drop-down groups accounts above cards, with the app store's choice after the accounts; a card
// channel lists its rows without buttons and shows its form, which redeems one good card once.
TEST_F(LocalPayJourney, ACardChannelRedeemsItsCardThroughTheFormAndTheDropDownGroupsTheChannels) {
    sitAt({.opponents = {}});
    openFromTable();
    openChannels();
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PAGE_ACCOUNT_PAY")));
    EXPECT_TRUE(sees(picture("store_page_local_pay_google_play").within(ofType<LocalPayButton>())));
    // One channel of cards and accounts gives a button to each group, each with a record of its own.
    EXPECT_NE(button("saocard", "1")->data(), button("saocard", "2")->data());
    EXPECT_TRUE(button("saocard", "1")->data()->fields["payType"].toString() == "1");
    shot("store/channel-box");
    scrollChannels(300);
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PAGE_CARD_PAY")));
    shot("store/channel-box-cards");

    tap(exactly(button("maycard", "1")));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT"));
    EXPECT_FALSE(chipsControl()->isLocalPayPageShown());
    waitUntil([this] { return server.journal().count("morePay/getPayDetail") == 1; }, "the channel's rows");
    advance(500ms);
    EXPECT_TRUE(sees(text("11K VND").within(ofType<NewStoreChipsAndMirrunListItemRenderer>())));
    EXPECT_FALSE(
        sees(picture("store_buy_button_up").within(ofType<NewStoreChipsAndMirrunListItemRenderer>())));
    shot("store/card-channel");

    typeInto(0, CARD_CODE);
    typeInto(1, "111111");
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(text("Mã thẻ hoặc mật khẩu không đúng, xin kiểm tra lại."));
    EXPECT_EQ(field(0)->text(), CARD_CODE);
    EXPECT_EQ(field(1)->text(), "");
    shot("store/card-refused");

    const qint64 before = server.player().money;
    typeInto(1, CARD_PASSWORD);
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(textContaining("Nạp thẻ thành công"));
    EXPECT_EQ(server.player().money, before + CARD_CHIPS);
    EXPECT_EQ(field(0)->text(), "");
    EXPECT_EQ(field(1)->text(), "");
    const auto request = server.journal().last("morePay/card");
    EXPECT_EQ(request.text("stab"), "maycard");
    EXPECT_EQ(request.text("type"), "1");
}

} // namespace cardora
