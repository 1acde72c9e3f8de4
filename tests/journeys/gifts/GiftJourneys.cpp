/*
 * Plays the gift shop at a table, in the lobby and from the friend window: buying for oneself, for
 * the table and for a friend, wearing, selling what is overdue, and the answers that fail. The
 * fixture's methods stage the server, open the shop and tap a gift by its id; the tests then
 * follow a purchase through the journal, the balance and the seat. Gifts must be granted before
 * the login or the shop's load, and a balance is noted just before the tap that changes it. The
 * last tests look at what outlives a logout or a restart and what must not.
 */
#include "devserver/control/Journal.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Gifts.h"
#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftVO.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/TableUserData.h"
#include "features/gifts/detail/DueGiftPopupPage.h"
#include "features/gifts/detail/GiftOperatePopupPage.h"
#include "features/gifts/detail/GloryGiftPopUpPage.h"
#include "features/gifts/detail/NormalGiftPopUpPage.h"
#include "features/gifts/shop/GiftItemRenderer.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/tabletop/seats/view/SeatGift.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/List.h"
#include "tests/support/TableJourney.h"
#include "ui/tips/TopTipView.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

const Query SHOP = ofType<GiftPopupPage>();
const Query BUYING = ofType<GiftOperatePopupPage>();
using namespace devserver::GiftId;
constexpr qint64 DAY = 86'400;

class Gifts : public TableJourney {
public:
    /// A cup won for ever, a rose bought and a cake from a friend with days left, and an overdue beer and
    /// cat.
    void holdGiftsOfEveryKind() {
        // A negative expiresIn means the gift ran out that long ago. The half days make the
        // rounding visible: two and a half days left are shown as three.
        server.grant({.gifts = {{.id = GOLDEN_CUP, .isWon = true},
                                {.id = ROSE, .expiresIn = 5 * DAY + DAY / 2},
                                {.id = CHOCOLATE_CAKE, .from = "Lan Anh", .expiresIn = 2 * DAY + DAY / 2},
                                {.id = BEER, .expiresIn = -DAY},
                                {.id = LUCKY_CAT, .from = "Khoa", .expiresIn = -3 * DAY}}});
    }

    /// Sits down at a table where nothing moves while the player takes his time over his turn.
    void sitAtStillTable() {
        // The long turn keeps the table from moving on while a test has windows open; with a short
        // one the player's time could run out halfway through a purchase.
        Staging staging{.opponents = {{.seat = 2}, {.seat = 6}}};
        staging.rules.turnTime = 60s;
        sitAt(staging);
        waitForOwnTurn();
        advance(1s);
    }

    void tapGiftOf(int seatId) {
        // Limits the tap to the view of one seat, since other seats have a gift of the same type.
        tap(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(seatId))));
        waitFor(SHOP);
        advance(1s);
    }

    void openShop(const GiftPopUpRequest& request) {
        context().dispatchEventWith(OPEN_GIFT_POPUP, request);
        waitFor(SHOP);
        advance(1s);
    }

    /// Taps the tile of that gift in the grid.
    void choose(int giftId) {
        // The position comes from the list's data and not from the screen, because a tile further
        // down may have no renderer until the grid has been scrolled to it. Hence the order: find
        // the index, scroll, let it settle, then tap the renderer.
        const auto grid = find<List<Ref<GiftVO>>>();
        const auto& gifts = grid->items();
        const auto found =
            std::ranges::find_if(gifts, [&](const auto& gift) { return gift->numericId() == giftId; });
        // Ends this method only; the calling test goes on and fails at its next check.
        ASSERT_NE(found, gifts.end());
        grid->scrollToIndex(int(found - gifts.begin()));
        advance(0.3s);
        tap(exactly(grid->rendererAt(int(found - gifts.begin()))));
        advance(0.6s);
    }

    void choosePage(const char* labelId) {
        tap(textOf(labelId).within(SHOP));
        advance(0.8s);
    }

    // Takes either a text id or a finished text, told apart by whether the localization knows it.
    // It waits until the tip is gone, so a later tip with the same words is not confused with this
    // one.
    void expectTip(const QString& textOrId) {
        const Query tip = (Localization::hasText(textOrId) ? textOf(textOrId) : text(textOrId))
                              .within(ofType<TopTipView>());
        waitFor(tip);
        waitForNo(tip);
        advance(0.5s);
    }
};

TEST_F(Gifts, TheOwnSeatsGiftBuysOneToWearThatTheSeatShows) {
    sitAtStillTable();
    const int own = ownSeatId();
    tapGiftOf(own);
    EXPECT_TRUE(sees(textOf("GIFT.CHIP_GIFT")));
    shot("gifts/shop");

    choose(ROSE);
    ASSERT_TRUE(sees(BUYING));
    EXPECT_TRUE(sees(textOf("ROOM.PURCHASE_GIFT")));
    EXPECT_TRUE(sees(textOf("GIFT.BUY_FOR_TABLE")) && sees(textOf("GIFT.BUY_LONG")));
    shot("gifts/buy-at-the-table");

    // The balance is read before the tap, so the difference of 5,000 below is the price of the
    // rose and nothing else.
    const qint64 money = server.player().money();
    tap(textOf("GIFT.BUY_LONG"));
    EXPECT_FALSE(sees(SHOP)) << "the shop closes without waiting";
    // Buying to wear takes two requests, the payment and then the setting of the worn gift, so the
    // result is awaited and both are looked up in the journal.
    waitUntil([&] { return userField("user_gift").toInt() == ROSE; }, "the rose is worn");
    EXPECT_EQ(server.journal().last("shop/pay").integer("id"), ROSE);
    EXPECT_EQ(server.journal().last("shop/setHeadGift").integer("id"), ROSE);
    EXPECT_EQ(server.player().money(), money - 5'000);
    EXPECT_EQ(server.player().giftId, ROSE);
    advance(1s);
    // The account on the server is not enough: the seat's own data must show the rose as well, as
    // that is what the table displays.
    EXPECT_EQ(seat(own).seatData()->giftId, ROSE);
    shot("gifts/worn-at-the-seat");
}

// The shop opened while another player thinks closes as the own turn comes, a gift's window with it, and the
// bar takes the tap.
TEST_F(Gifts, TheShopGivesWayWhenTheOwnTurnComes) {
    // Seat 2 stalls on its move, which gives the player time to open the shop and a gift's window
    // before the turn comes round.
    sitAt({.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 6}},
           .deals = {{.player = "As Ks", .button = 2}}});
    // The shop may only be opened once the player is in the hand; otherwise no own turn would be
    // on its way to close it.
    waitUntil([] { return SeatManager::selfInGame(); }, "the hand");
    tapGiftOf(2);
    choose(ROSE);
    waitFor(ofType<GiftOperatePopupPage>());
    waitForOwnTurn();
    advance(100ms);
    EXPECT_FALSE(sees(SHOP));
    EXPECT_FALSE(sees(ofType<GiftOperatePopupPage>()));
    act(Move::check());
}

// It says beforehand what it costs, a gift for each player seated, and costs that.
TEST_F(Gifts, AGiftForTheTableGoesToEverySeatedPlayer) {
    sitAtStillTable();
    tapGiftOf(ownSeatId());
    choose(CHOCOLATE_CAKE);
    // The buyer counts too: with two opponents staged, three gifts are paid for.
    const auto players = qint64(table().seats().size());
    const auto catalogue = model().getData(ModelKeys::GIFT_ALL_DATA);
    const auto cake = std::ranges::find_if(
        catalogue, [](const auto& gift) { return gift->id == QString::number(CHOCOLATE_CAKE); });
    ASSERT_NE(cake, catalogue.end());
    // Widened before the multiplication, so the product is formed in 64 bits.
    const qint64 total = qint64((*cake)->price) * players;
    EXPECT_TRUE(sees(textOf("GIFT.BUY_FOR_TABLE_TOTAL", players,
                            Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT", Amount(total).text()))));
    shot("gifts/for-the-table-total");
    const qint64 money = server.player().money();
    tap(textOf("GIFT.BUY_FOR_TABLE"));
    // The payment goes over the web service and the news to the table over the room's connection;
    // the test waits for the second because it is what lets the seats change.
    waitUntil(
        [&] { return server.journal().count(devserver::Link::Room, devserver::RoomRequest::GIFT) == 1; },
        "the table is told");
    QStringList seated;
    for (const devserver::Seat* each : table().seats())
        seated << QString::number(each->account->uid);
    // The receivers travel in one request as a list separated by commas. The next check makes sure
    // it was not one request for each player.
    EXPECT_EQ(server.journal().last("shop/present").text("list").split(',').size(), seated.size());
    EXPECT_EQ(server.journal().count("shop/present"), 1);
    advance(2s);
    EXPECT_EQ(server.player().money(), money - total);
    for (const devserver::Seat* each : table().seats())
        EXPECT_EQ(seat(each->id).seatData()->giftId, CHOCOLATE_CAKE) << each->id;
    shot("gifts/for-the-table");
}

TEST_F(Gifts, AStandingPlayerIsToldToSitAndNothingIsSent) {
    // The player only watches here and has no seat, unlike in the tests that sit down.
    watch({});
    tapGiftOf(2);
    EXPECT_TRUE(sees(SHOP));
    choose(ROSE);
    const QString nick = seat(2).seatData()->name;
    EXPECT_TRUE(sees(textOf("GIFT.PRESENT_TO", nick)));
    shot("gifts/present-at-the-table");
    tap(textOf("GIFT.PRESENT"));
    expectTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", 0));
    EXPECT_TRUE(sees(BUYING)) << "both stay open";
    // The other button must be stopped for the same reason, so both ways are tried before the
    // journal is checked for a present.
    tap(textOf("GIFT.BUY_FOR_TABLE"));
    expectTip(Localization::getArrayText("GIFT.GIFT_MSG_ARR", 0));
    EXPECT_EQ(server.journal().count("shop/present"), 0);
}

TEST_F(Gifts, DuringTheTutorialABuyOnlyClosesTheShop) {
    enterLobby();
    openShop({.tabId = 0});
    // Set only after the shop is open, so that the purchase meets the tutorial and not the
    // opening.
    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    choose(ROSE);
    tap(textOf("GIFT.BUY_LONG"));
    advance(1s);
    EXPECT_FALSE(sees(SHOP));
    EXPECT_EQ(server.journal().count("shop/pay"), 0);
    // With the shop closed there is no button left to tap, so the two other kinds of purchase are
    // sent as events; they must be held back as well.
    context().dispatchEventWith(GIFT_BUY_FOR_TABLE, ROSE);
    context().dispatchEventWith(GIFT_BUY_FOR_PERSON, {.id = ROSE, .uid = 7});
    advance(1s);
    EXPECT_EQ(server.journal().count("shop/present"), 0);
}

TEST_F(Gifts, TheOwnGiftsTellTheirLifeAndAnOverdueOneSellsForItsShare) {
    holdGiftsOfEveryKind();
    enterLobby();
    // Goes through the player's own card because the shop should then open on the owned gifts,
    // which the check of the category confirms.
    context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, TableUserData::ofOwnRecord());
    waitFor(ofType<SelfUserInfoPopUp>());
    advance(0.5s);
    tap(textOf("GIFT.MY_GIFT").within(ofType<SelfUserInfoPopUp>()));
    waitFor(SHOP);
    advance(1s);
    EXPECT_EQ(find<GiftPopupPage>()->selectedCategory(), GiftPopupPage::OWNED_CATEGORY)
        << "from the own card";
    EXPECT_TRUE(sees(textOf("GIFT.PRESENT").within(SHOP)));
    EXPECT_TRUE(sees(textOf("GIFT.GIFT_BUY_BY_SELF").within(SHOP)));
    shot("gifts/own-gifts");

    // The kind of gift decides which window opens: the cup won for ever, the cake with days left
    // and the overdue beer each get a different one.
    choose(GOLDEN_CUP);
    ASSERT_TRUE(sees(ofType<GloryGiftPopUpPage>()));
    EXPECT_TRUE(sees(textOf("GIFT.EXPIRED_DAYS", Localization::getText("GIFT.EXPIRED_DAYS_FOREVER"))));
    EXPECT_TRUE(sees(textOf("GIFT.USE")));
    shot("gifts/achievement-gift");
    pressBack();
    advance(0.5s);

    choose(CHOCOLATE_CAKE);
    ASSERT_TRUE(sees(ofType<NormalGiftPopUpPage>()));
    EXPECT_TRUE(sees(textOf("GIFT.EXPIRED_DAYS", Localization::getText("GIFT.EXPIRED_DAYS_NUM", 3))))
        << "two and a half days are three";
    pressBack();
    advance(0.5s);

    tap(textOf("GIFT.GIFT_PAST_DUE").within(SHOP));
    advance(1s);
    EXPECT_TRUE(sees(textOf("GIFT.SALE_ALL_DUE_GIFT_HINT")));
    shot("gifts/overdue-gifts");
    choose(BEER);
    ASSERT_TRUE(sees(ofType<DueGiftPopupPage>()));
    EXPECT_TRUE(sees(textOf("GIFT.GIFT_PAST_DUE_PRICE", "300")));
    shot("gifts/overdue-gift");
    const qint64 money = server.player().money();
    tap(textOf("GIFT.SALE_OVERDUE_GIFT"));
    expectTip("GIFT.GIFT_SALE_SUCCEED");
    EXPECT_FALSE(sees(SHOP));
    EXPECT_FALSE(sees(ofType<DueGiftPopupPage>()));
    // The number before the colon is the gift's id, 2 for the beer here and 14 for the cat further
    // down.
    EXPECT_EQ(server.journal().last("shop/sell").text("id"), "2:1");
    EXPECT_EQ(server.player().money(), money + 300);
    // The server's balance changes with the sale, but the client hears of it separately, so the
    // two are compared only once they meet.
    waitUntil([&] { return userData()->money() == server.player().money(); }, "the money is pushed");

    openShop({});
    tap(textOf("GIFT.SALE_ALL_DUE_GIFT_HINT"));
    // The five gold of the cat sell at 30 %, each gold worth what the store sells it for.
    const QString total = Amount(qint64(5 * 0.3 * devserver::CHIPS_PER_GOLD)).text();
    // The share comes to one and a half gold. The beer is not part of the sum because it was sold
    // a moment ago.
    waitFor(textOf("GIFT.SALE_ALL_DUE_GIFT_PRICE_PROMPT", total));
    shot("gifts/sell-all");
    tap(textOf("COMMON.CONFIRM"));
    expectTip("GIFT.GIFT_SALE_SUCCEED");
    // Only the cat is named, which shows that selling all covers what is left and does not send
    // the beer again.
    EXPECT_EQ(server.journal().last("shop/sell").text("id"), "14:3");
}

} // namespace

} // namespace cardora

namespace cardora {

namespace {

TEST_F(Gifts, AnOwnListThatIsLostRefusedOrUnreadableShowsTheRequestErrorInsteadOfWaiting) {
    enterLobby();
    for (const int kind : {0, 1, 2}) {
        // No once() here: the answer stays in force for every load of the round and is replaced in
        // the next. The three kinds are a refusal, garbage, and a readable answer that is no list.
        devserver::Override& answer = server.on("user/getUserGiftNew");
        // Every load of the list while the shop opens gets this answer.
        (void)(kind == 0 ? answer.refuse() : kind == 1 ? answer.rubbish() : answer.reply(QString("0")));
        context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, TableUserData::ofOwnRecord());
        waitFor(ofType<SelfUserInfoPopUp>());
        advance(0.5s);
        tap(textOf("GIFT.MY_GIFT").within(ofType<SelfUserInfoPopUp>()));
        waitFor(SHOP);
        advance(1s);
        const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
        ASSERT_TRUE(owned) << "the tab would wait for ever, answer " << kind;
        // The entry holds a text in place of the list. That text ends the waiting and is what the
        // grid shows.
        EXPECT_EQ(std::get<QString>(*owned), Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG")) << kind;
        EXPECT_EQ(count(ofType<GiftItemRenderer>().within(SHOP)), 0) << kind;
        EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG").within(SHOP)))
            << "a bare grid, answer " << kind;
        if (kind == 0)
            shot("gifts/own-gifts-lost");
        // Two steps back, first out of the shop and then out of the player's card, so the next
        // round starts from the lobby again.
        pressBack();
        advance(0.5s);
        pressBack();
        advance(0.5s);
    }
}

TEST_F(Gifts, AFriendGetsAPresentFromTheFriendWindow) {
    devserver::Account& person = *server.world().account(*server.player().friends.begin());
    // Leaves a single friend on the server before the login, so the row to tap is certain to be in
    // the column.
    server.player().friends = {person.uid};
    enterLobby();
    context().dispatchEventWith(OPEN_FRIEND_POP_UP);
    advance(1s);
    tap(text(person.nick));
    advance(0.3s);
    tap(named("giveGift"));
    waitFor(SHOP);
    advance(1s);
    choose(ROSE);
    EXPECT_TRUE(sees(textOf("GIFT.PRESENT_TO", person.nick)));
    EXPECT_FALSE(sees(textOf("GIFT.BUY_FOR_TABLE"))) << "away from a table a gift goes to one friend";
    shot("gifts/present-to-a-friend");
    tap(textOf("GIFT.PRESENT"));
    expectTip(*Localization::findMapText("GIFT.BUY_GIFT_TO_TABLE_RESULT_MSG", "1"));
    // The list of receivers holds just this friend, where a gift for the table names every player
    // seated.
    EXPECT_EQ(server.journal().last("shop/present").integer("list"), person.uid);
}

TEST_F(Gifts, AnUnreadableSaleAnswerKeepsTheShopForOneGiftAndClosesItForAll) {
    holdGiftsOfEveryKind();
    enterLobby();
    openShop({.tabId = 2});
    tap(textOf("GIFT.GIFT_PAST_DUE").within(SHOP));
    advance(1s);
    choose(BEER);
    // Two unreadable answers, one for the single sale and one for the sale of all; both requests
    // must reach the server for the test to mean anything.
    server.on("shop/sell").rubbish().times(2);
    tap(textOf("GIFT.SALE_OVERDUE_GIFT"));
    advance(1s);
    // After a single sale that cannot be read both windows stay, so the player can try again from
    // where he was.
    EXPECT_TRUE(sees(ofType<DueGiftPopupPage>()));
    EXPECT_TRUE(sees(SHOP));
    pressBack();
    advance(0.5s);

    tap(textOf("GIFT.SALE_ALL_DUE_GIFT_HINT"));
    advance(0.5s);
    tap(textOf("COMMON.CONFIRM"));
    advance(1s);
    EXPECT_EQ(server.journal().count("shop/sell"), 2);
    EXPECT_FALSE(sees(SHOP));
}

// The tab bar's marker is still sliding to the player's own gifts when the login ends; it asks for no list.
TEST_F(Gifts, AShopTabThatArrivesAfterTheLogoutAsksForNothing) {
    enterLobby();
    openShop({.tabId = 0});
    tap(textOf("GIFT.MY_GIFT").within(SHOP));
    // No time is advanced between the tap and the logout, which is what keeps the marker on its
    // way when the login ends.
    context().dispatchEventWith(LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    advance(1s);
    // Joined into one text so that a failure prints the violations themselves and not just their
    // number.
    EXPECT_EQ(server.journal().violations().join(", "), "");
}

TEST_F(Gifts, TheNextPlayerSeesOnlyTheirOwnGifts) {
    enterLobby();
    openShop({.tabId = 2});
    // Counted before the guest buys the rose. The comparison at the end relies on both accounts
    // starting with equally many gifts.
    const int owned = int(find<List<Ref<GiftVO>>>()->items().size());
    context().dispatchEventWith(GIFT_BUY_FOR_SELF, ROSE);
    advance(1s);
    context().dispatchEventWith(LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // The list has to go with the logout itself; if it stayed, the next player's shop could show
    // it before their own had loaded.
    EXPECT_FALSE(model().hasData(ModelKeys::GIFT_LIST_OWNED));
    advance(1s);
    tap(textOf("NEWLOGIN.LOGINTYPE_EMAIL"));
    tap(textOf("LOGIN.YOUR_EMAIL"));
    type(server.world().settings.email);
    tap(textOf("LOGIN.YOUR_PASSWORD"));
    type(server.world().settings.password);
    tap(textOf("COMMON.LOGIN"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    advance(1s);
    openShop({});
    EXPECT_EQ(int(find<List<Ref<GiftVO>>>()->items().size()), owned) << "not the guest's new rose";
}

} // namespace

} // namespace cardora

namespace cardora {

namespace {

TEST_F(Gifts, AfterARestartTheWornGiftShowsWithoutADownload) {
    // Runs the client once beforehand, so the rose's picture and the catalogue are fetched and
    // stored before the run being checked.
    earlierRun([this] {
        sitAtStillTable();
        tapGiftOf(ownSeatId());
        choose(ROSE);
        advance(2s);
    });
    // The rose was only looked at and not bought, so the server is told directly that the player
    // wears it.
    server.player().giftId = ROSE;
    sitAtStillTable();
    advance(2s);
    EXPECT_EQ(seat(ownSeatId()).seatData()->giftId, ROSE);
    EXPECT_TRUE(sees(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(ownSeatId())))));
    // Counts the journal's entries whose name contains the given part; zero means the client asked
    // for no such file in this run.
    const auto downloads = [&](const QString& part) {
        return std::ranges::count_if(server.journal().names(),
                                     [&](const QString& name) { return name.contains(part); });
    };
    EXPECT_EQ(downloads("images/gifts/"), 0) << "the picture is kept from the last run";
    tapGiftOf(ownSeatId());
    EXPECT_EQ(downloads("catalogue.xml"), 0) << "and so is the catalogue";
    // Without tiles in the grid, the lack of a download could just as well mean that the shop had
    // stayed empty.
    EXPECT_GT(count(ofType<GiftItemRenderer>()), 4);
}

} // namespace

} // namespace cardora
