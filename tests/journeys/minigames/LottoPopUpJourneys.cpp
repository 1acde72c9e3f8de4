/*
 * Walks through the pop-up that sells lucky-pot tickets, first as a standing player who reads its
 * pages and then as a seated one who buys. The fixture fixes the login fields before a test takes
 * its place at a table, and opens the pop-up either by its event or through the corner's list.
 * Checks go both ways: what the pop-up shows is compared with the pot in the server's world, and
 * what the player taps with the commands in the server's journal. Accessors such as buyPage() need
 * the pop-up to be open.
 */
#include "devserver/features/LuckyPot.h"
#include "devserver/wire/Commands.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/notices/TopTipRequest.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/corner/RoomActListItem.h"
#include "features/minigames/corner/RoomActListPage.h"
#include "features/minigames/lotto/LottoBuyInContainer.h"
#include "features/minigames/lotto/LottoRewardItemRender.h"
#include "features/minigames/lotto/LottoRewardList.h"
#include "features/minigames/lotto/PokersGroup.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "features/minigames/lotto/SuperLottoPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/List.h"
#include "tests/support/TableJourney.h"
#include "ui/inputs/SettingCheck.h"
#include "ui/popups/Dialog.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

using devserver::Link;
using devserver::RoomRequest::LOTTO_ALWAYS;
using devserver::RoomRequest::LOTTO_CANCEL;
using devserver::RoomRequest::LOTTO_KEEP;
using devserver::RoomRequest::LOTTO_NEXT;

// Counted in the journal to tell when the winners page asks for its list anew.
constexpr auto WINNERS = "duojindao/getRewardUids";

/// At a cash table that sells lucky-pot tickets, with the pop-up that sells them.
class LottoPopUps : public TableJourney {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        // Login fields take effect at the next login, so they are set here, before a test calls
        // sitAt() or watch().
        server.nextLogin("superLotto", 1);
        server.nextLogin("superLottoSB", 0);
        server.nextLogin("RoomAct", 0);
        server.on("act/list").reply(Value::array());
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips << tip.message; }});
    }

    // Looks the pop-up up at each call, so after a close and a reopening it gives the one now on
    // the stage.
    [[nodiscard]] Ref<SuperLottoPopUp> popUp() const { return find<SuperLottoPopUp>(); }
    [[nodiscard]] bool isOpen() const { return sees(ofType<SuperLottoPopUp>()); }
    // Dereferences the pop-up without a check, so it may be called only while isOpen() holds.
    [[nodiscard]] const LottoBuyInContainer& buyPage() const { return *popUp()->buyPage(); }
    [[nodiscard]] const Ref<Button>& buyButton() const { return buyPage().buyButton(); }
    // Counts room commands since the journal began; the expected numbers in a test therefore add
    // up from step to step.
    [[nodiscard]] int sent(int command) { return server.journal().count(Link::Room, command); }

    // Goes round the corner's list by sending the event itself. A failed ASSERT in a helper ends
    // the helper and not the test that called it.
    void openPopUp() {
        context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
        advance(300ms);
        ASSERT_TRUE(isOpen());
    }

    /// As a player would: the corner, then the lucky pot's row of its list.
    void openFromTheCorner() {
        const auto corner = find<RoomActContainer>();
        // The point lies 20 layout units inside the corner's own origin, scaled so that it meets
        // the same spot at any stage size.
        tapAt(corner->localToGlobal() + QPointF(layoutScale(20.0), layoutScale(20.0)));
        advance(300ms);
        const auto list = refCast<RoomActListPage>(findAll(ofType<RoomActListPage>()).back());
        // The row is picked by its act and not by its position, so other rows in the list do not
        // matter.
        for (const auto& row : list->shownRows()) {
            if (row->actID() == RoomActListItem::LOTTO)
                tap(exactly(row));
        }
        advance(300ms);
        ASSERT_TRUE(isOpen());
    }

    void tapPageButton(const char* name) { tap(picture(name).within(ofType<SuperLottoPopUp>())); }

    QStringList tips;
};

// Builds the amount as the pop-up and the table's icon print it: 1480000 becomes the currency
// label followed by 1,480,000.
[[nodiscard]] QString pool(qint64 amount) {
    return Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") + QLocale(QLocale::English).toString(amount);
}

} // namespace

TEST_F(LottoPopUps, StandingThePlayerReadsThePagesAndIsToldToSitToBuy) {
    // Three earlier winners among the house's players, the newest last.
    auto& prizes = server.world().state.get<devserver::LuckyPot>().prizes;
    // The second nickname is made long on purpose, to be cut in the winners list later on.
    const std::pair<const char*, qint64> earlier[] = {
        {"Hoàng Long", 1'480'000},
        {"Mai Anh Thư - cô gái may mắn nhất phố cổ Hà Nội", 4'200'500},
        {"Tuấn Kiệt", 980'000}};
    for (const auto& [nick, money] : earlier) {
        // Picks a bot that has no prize yet. As the list grows with each turn, the three winners
        // are three different accounts.
        devserver::Account& house = *server.world().findAccount([&](const devserver::Account& account) {
            return account.isBot &&
                   std::ranges::none_of(prizes, [&](const auto& prize) { return prize.uid == account.uid; });
        });
        house.nick = nick;
        // The id is worked out before the prize is added, so an empty list gives the ids 1, 2 and
        // 3.
        prizes.push_back({.id = qint64(prizes.size() + 1),
                          .uid = house.uid,
                          .name = nick,
                          .picture = house.picture,
                          .money = money,
                          .handType = 9,
                          .cards = devserver::parseCards("As Ah Ac Ad Qs"),
                          .isClaimed = true,
                          .time = server.world().calendar.unixTime()});
    }
    // Watching instead of sitting leaves the player without a seat, which the refusal to sell
    // depends on.
    watch({.rules = {.smallBlind = 100}});
    openFromTheCorner();
    EXPECT_EQ(popUp()->poolText(), pool(server.world().state.get<devserver::LuckyPot>().pool))
        << "the first opening shows the pool told at the table at once";
    EXPECT_EQ(buyPage().priceText(), Localization::getText("LOTTO.BUY_LOTTO_TEXT", "100"));
    // Group 0 names entry 10 of the card types and group 2 names entry 8, so a higher hand stands
    // earlier on the page.
    EXPECT_EQ(buyPage().groups()[0]->caption(),
              Localization::getText("LOTTO.REWARD_TYPE_POT", Localization::getArrayText("ROOM.CARD_TYPE", 10),
                                    "80"));
    EXPECT_EQ(buyPage().groups()[2]->caption(),
              Localization::getText("LOTTO.REWARD_TYPE_POT", Localization::getArrayText("ROOM.CARD_TYPE", 8),
                                    "10"));
    shot("minigames/lotto-buy-page");

    tap(exactly(buyButton()));
    // Comparing the whole list also proves that no other tip came before this one. The refusal
    // happens on the player's side: the button stays enabled and no order reaches the server.
    EXPECT_EQ(tips, QStringList{Localization::getText("LOTTO.NOT_IN_SEAT")});
    EXPECT_TRUE(buyButton()->isEnabled());
    EXPECT_EQ(sent(LOTTO_NEXT), 0);

    tapPageButton("slot-help-btn-up");
    EXPECT_EQ(popUp()->page(), SuperLottoPopUp::Page::Rules);
    EXPECT_TRUE(sees(textOf("LOTTO.RULE_REWARD")));
    shot("minigames/lotto-rules-page");

    // The count is read first because only the difference matters, whatever has been asked for up
    // to here.
    const int asked = server.journal().count(WINNERS);
    tap(textOf("LOTTO.REWARD_LIST_TITLE"));
    advance(300ms);
    EXPECT_EQ(popUp()->page(), SuperLottoPopUp::Page::Winners);
    EXPECT_EQ(server.journal().count(WINNERS), asked + 1);
    const auto& winners = popUp()->winnersPage()->list().items();
    ASSERT_EQ(winners.size(), 3u);
    // The server's list has its newest prize last, and the page turns that order round.
    EXPECT_EQ(winners.front()->userName, "Tuấn Kiệt") << "the newest winner first";
    const auto rows = findAll(ofType<LottoRewardItemRender>());
    ASSERT_GE(rows.size(), 3u);
    bool isCut = false;
    // One shortened name is enough, since the other two may well fit; a cut name ends in two dots.
    for (const auto& row : rows)
        isCut |= refCast<LottoRewardItemRender>(row)->nickname().endsWith("..");
    EXPECT_TRUE(isCut) << "the long nickname is cut to its room";
    shot("minigames/lotto-winners-page");

    tapPageButton("lotto-return-up");
    EXPECT_EQ(popUp()->page(), SuperLottoPopUp::Page::Buy);
    tap(textOf("LOTTO.REWARD_LIST_TITLE"));
    advance(300ms);
    pressBack();
    advance(300ms);
    EXPECT_FALSE(isOpen());

    // It opens again on the winners, and asks for them again.
    openPopUp();
    EXPECT_EQ(popUp()->page(), SuperLottoPopUp::Page::Winners);
    // Three requests since the reading: the tap from the rules page, the tap after returning to
    // the buy page, and this reopening.
    EXPECT_EQ(server.journal().count(WINNERS), asked + 3);
    // No time is advanced before the check, so the pop-up has to close within the event itself.
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
    EXPECT_FALSE(isOpen()) << "being moved out of the room closes it";
}

TEST_F(LottoPopUps, ASeatedPlayerOrdersATicketAndSwitchesAutomaticBuyingOnAndOff) {
    sitAt({.rules = {.smallBlind = 100}});
    openPopUp();
    tap(exactly(buyButton()));
    // One tap sends one order, and the disabled button keeps the player from ordering twice for
    // the same hand.
    EXPECT_EQ(sent(LOTTO_NEXT), 1);
    EXPECT_FALSE(buyButton()->isEnabled());
    EXPECT_TRUE(sees(textOf("LOTTO.BOUGHT_NEXT_ROUND")));
    shot("minigames/lotto-ticket-ordered");

    // The next hand sells the ticket, and the pool follows the sale.
    waitUntil([] { return model().getData(ModelKeys::LOTTO_IS_CURRENT_BUY); }, "the ticket", 30s);
    EXPECT_TRUE(tips.contains(Localization::getText("LOTTO.BUY_NEXT_SUCCEED")));
    EXPECT_TRUE(sees(picture("top-tip-turn"))) << "the table's icon glows";
    EXPECT_TRUE(buyButton()->isEnabled());
    EXPECT_TRUE(sees(textOf("LOTTO.BUY_NEXT_ROUND")));
    // The shown pool needs this time to finish counting up. The server's pool is read afterwards,
    // so it includes the sale.
    advance(800ms);
    const qint64 sold = server.world().state.get<devserver::LuckyPot>().pool;
    EXPECT_EQ(popUp()->poolText(), pool(sold)) << "the pool told at the table has counted up to the sale";

    devserver::sellLuckyPotTicket(server.world(), 50'000);
    // At 400 ms the number is caught on its way, strictly between the old pool and the old pool
    // plus 50,000. Half a second later it must have arrived.
    advance(400ms);
    EXPECT_GT(popUp()->oldValue(), double(sold));
    EXPECT_LT(popUp()->oldValue(), double(sold + 50'000)) << "a later amount counts up";
    advance(500ms);
    EXPECT_EQ(popUp()->poolText(), pool(sold + 50'000));
    EXPECT_EQ(find<SuperLottoEntry>()->amountText(), pool(sold + 50'000)) << "the table's icon counts too";

    tap(exactly(buyPage().autoBuyCheck()));
    EXPECT_EQ(sent(LOTTO_ALWAYS), 1);
    EXPECT_TRUE(model().getData(ModelKeys::LOTTO_IS_AUTO_BUY));
    shot("minigames/lotto-auto-buy");

    // A refusal unticks the box without cancelling anything.
    table().send(server.player().uid, devserver::Packet(devserver::RoomMessage::LOTTO_REFUSED)
                                          .i16(devserver::Refusal::TOO_FEW_CHIPS_FOR_LOTTO));
    advance(300ms);
    EXPECT_FALSE(buyPage().autoBuyCheck()->isSelected());
    // Unticking by the program must not look like a tap by the player, which would send a cancel.
    EXPECT_EQ(sent(LOTTO_CANCEL), 0);
    EXPECT_TRUE(tips.contains(Localization::getText("LOTTO.MOENY_NOT_ENOUGH")));

    // The refusal left the box empty, so the first tap orders again (the second LOTTO_ALWAYS) and
    // the second one cancels. The third tap below brings LOTTO_ALWAYS to 3 and leaves the box
    // ticked for the change of table.
    tap(exactly(buyPage().autoBuyCheck()));
    tap(exactly(buyPage().autoBuyCheck()));
    EXPECT_EQ(sent(LOTTO_CANCEL), 1);
    tap(exactly(buyPage().autoBuyCheck()));
    EXPECT_EQ(sent(LOTTO_ALWAYS), 3);
    pressBack();
    advance(300ms);

    // The next table is asked to go on buying.
    tap(picture("room-head-icon-stand"));
    // Standing up may or may not ask for confirmation, so the dialog is answered only if it is
    // there.
    if (sees(ofType<Dialog>()))
        tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitFor(picture("room-head-icon-switch"), 30s);
    tap(picture("room-head-icon-switch"));
    // The new table gets LOTTO_KEEP without any tap on the box, because automatic buying was still
    // on when the old one was left.
    waitUntil([this] { return sent(LOTTO_KEEP) == 1; }, "the order at the next table", 10s);
    openPopUp();
    EXPECT_TRUE(buyPage().autoBuyCheck()->isSelected());
}

} // namespace cardora
