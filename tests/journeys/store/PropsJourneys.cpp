/*
 * Covers the store's props, VIP and owned-props pages, from opening and buying rows to using what
 * the player has. Each test scripts the billing prices or server replies first, logs in, opens a
 * page through an event, then taps and compares the stage with the server's own records. Row
 * positions are snapshots, so they are taken again after each tap that moves the layout.
 */
#include "domain/CommandEventNames.h"
#include "domain/store/StoreRequest.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"
#include "features/store/rows/NewStoreSelfPropsItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/device/Device.h"
#include "tests/journeys/store/StoreJourney.h"
#include "ui/popups/InviteCardInfoPage.h"

#include <QBuffer>

#include <algorithm>

namespace cardora {

namespace {

/// The rows of the kind shown, from the top down.
template <class Row>
std::vector<QRectF> rowsOnScreen(const StageTest& test) {
    std::vector<QRectF> rows;
    for (const auto& row : test.findAll(ofType<Row>()))
        rows.push_back(row->stageBounds());
    // Sorting by top edge makes an index mean the same row in two snapshots, so closed[1] can be
    // compared with firstOpen[1].
    std::ranges::sort(rows, {}, [](const QRectF& row) { return row.top(); });
    return rows;
}

/// The arrow's side of a props row's header, and its price's side.
QPointF toggleOf(const QRectF& row) {
    // Measured from the top edge and not the centre, so the point stays on the header when the row
    // is open and taller.
    return {row.left() + layoutScale(40), row.top() + layoutScale(40)};
}

QPointF buyOf(const QRectF& row) {
    return {row.right() - layoutScale(60), row.top() + layoutScale(40)};
}

/// The buy buttons of the rows shown are one width, the widest price's, and at least 120 design pixels.
double expectOneButtonWidth(const StageTest& test) {
    const auto buttons =
        test.findAll(picture("store_buy_button_up").within(ofType<NewStorePropsAndVipListItemRenderer>()));
    // With fewer than two buttons the comparison of widths below would pass without proving
    // anything.
    EXPECT_GE(buttons.size(), 2);
    double widest = 0;
    for (const auto& button : buttons)
        widest = std::max(widest, button->width());
    // A second pass is needed because the widest is known only after all buttons have been
    // measured. Half a pixel of rounding is allowed.
    for (const auto& button : buttons)
        EXPECT_NEAR(button->width(), widest, 0.5);
    EXPECT_GE(widest, layoutScale(120));
    return widest;
}

} // namespace

TEST_F(StoreJourney, PropsRowsOpenOneAtATimeAndTheirPricesBuyWithoutOpening) {
    // The prices differ in length on purpose: the props tab has short ones, and the VIP price is
    // long enough to push its button past the minimum width.
    billing().behaviour.prices = {{"vn.cardora.prop.20", "22,000 VND"},
                                  {"vn.cardora.prop.21", "45,000 VND"},
                                  {"vn.cardora.prop.24", "110,000 VND"},
                                  {"vn.cardora.vip.7", "22,000,000,000 VND"}};
    logIn();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::PROPS_PAGE});
    waitForRows<NewStorePropsAndVipListItemRenderer>();
    advance(500ms);
    shot("store/props");
    expectOneButtonWidth(*this);
    const auto closed = rowsOnScreen<NewStorePropsAndVipListItemRenderer>(*this);
    // An ASSERT, since the rows are indexed up to 2 below and going on with fewer would read past
    // the end of the vector.
    ASSERT_GE(closed.size(), 3);
    const Query firstDescription = textContaining("Ném vào người chơi khác");

    tapAt(toggleOf(closed[0]));
    // At 200 ms the row is still opening; the next 400 ms bring it to 600 ms, by which time the
    // text must be there.
    advance(200ms);
    EXPECT_FALSE(sees(firstDescription)) << "the description waits for the row to open";
    advance(400ms);
    EXPECT_TRUE(sees(firstDescription));
    const auto firstOpen = rowsOnScreen<NewStorePropsAndVipListItemRenderer>(*this);
    EXPECT_GT(firstOpen[0].height(), closed[0].height());
    EXPECT_GT(firstOpen[1].top(), closed[1].top());
    shot("store/props-open");

    // Uses the new snapshot, because opening the first row has pushed the second one down.
    tapAt(toggleOf(firstOpen[1]));
    advance(600ms);
    const auto secondOpen = rowsOnScreen<NewStorePropsAndVipListItemRenderer>(*this);
    // Opening the second row has closed the first, whose height must return to exactly what it
    // was.
    EXPECT_FALSE(sees(firstDescription));
    EXPECT_DOUBLE_EQ(secondOpen[0].height(), closed[0].height());
    EXPECT_GT(secondOpen[1].height(), closed[1].height());

    tapAt(toggleOf(secondOpen[1]));
    advance(600ms);
    const auto allClosed = rowsOnScreen<NewStorePropsAndVipListItemRenderer>(*this);
    EXPECT_DOUBLE_EQ(allClosed[1].height(), closed[1].height());

    // Read before the tap, so that the later check measures the gain of 50 and not a fixed total.
    const int bombs = server.player().prop(2);
    tapAt(buyOf(allClosed[2]));
    waitForResult("0");
    EXPECT_EQ(billing().callsOf("purchase").front().at(0).toString(), "vn.cardora.prop.24");
    // The tap on the price must buy without toggling, so the row keeps its closed height.
    EXPECT_DOUBLE_EQ(rowsOnScreen<NewStorePropsAndVipListItemRenderer>(*this)[2].height(),
                     closed[2].height());
    // The purchase result can arrive before the server has credited the props, hence the wait on
    // the server's count.
    waitUntil([&] { return server.player().prop(2) == bombs + 50; }, "the bombs are credited");
    // The own props follow the purchase while the store stays open.
    tapTab(0, "STORE.ACCOUNT_MANAGE_ITEM");
    // Limited to the owned-props rows, so the same digits elsewhere on the stage cannot satisfy
    // the wait.
    waitFor(textContaining(QString::number(bombs + 50)).within(ofType<NewStoreSelfPropsItemRenderer>()));
    shot("store/own-props-after-purchase");

    tapTab(3);
    waitFor(text(Localization::getText("STORE.STORE_POP_UP_GOLD_CARD")).within(ofType<StorePopUp>()));
    // A long price widens its button rather than shrinking to fit it.
    const auto longPrice = find(text("22,000,000,000 VND").within(ofType<StorePopUp>()));
    EXPECT_DOUBLE_EQ(longPrice->scaleX(), 1);
    EXPECT_GT(longPrice->parent()->width(), layoutScale(120));
    // All buttons on the tab must share the long price's width, which the helper checks before
    // returning it.
    EXPECT_GT(expectOneButtonWidth(*this), layoutScale(120));
    shot("store/vip");
}

TEST_F(StoreJourney, OwnedPropsAreUsedOrLeadToTheTabThatSellsThem) {
    server.on("user/getUserProps")
        .reply(Value::parse(R"([{"a":3,"b":2,"c":"thẻ","e":0},{"a":30,"b":0,"c":"cái"},
                                {"a":6,"b":1,"c":"thẻ","d":true},{"a":77,"b":3,"c":"thẻ"},
                                {"a":55,"b":9,"c":"cái"}])"));
    // 7200 seconds is what the row later shows as 2 hours.
    server.on("user/useprops").reply(Value::parse(R"({"ret":0,"expire":7200})"));
    logIn();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                {.page = StoreRequest::OWNER_PROPS_PAGE});
    waitForRows<NewStoreSelfPropsItemRenderer>();
    advance(500ms);
    // Five entries are sent and four rows appear.
    EXPECT_EQ(count(ofType<NewStoreSelfPropsItemRenderer>()), 4) << "a kind without a row is left out";
    EXPECT_TRUE(sees(textOf("ROOM.PROP_USING")));
    EXPECT_TRUE(sees(textOf("ROOM.PROP_REMAIN", 2, "thẻ")));
    shot("store/own-props");

    tap(textOf("STORE.DOUBLE_EXP_PROP_NAME"));
    waitFor(textOf("ROOM.PROP_REMAIN", 2, Localization::getText("ROOM.HOUR")));
    // The scripted list still says 2, so the drop to 1 comes from using the card and not from a
    // changed reply.
    EXPECT_TRUE(sees(textOf("ROOM.PROP_REMAIN", 1, "thẻ")));
    EXPECT_TRUE(sees(picture("use-exp-card-effect")));
    EXPECT_EQ(server.journal().last("user/useprops").text("id"), "3");
    shot("store/exp-card-used");

    // Tapping this row leads to the props tab instead of using anything. The tests below return to
    // the owned props first, because each such tap leaves that tab.
    tap(textOf("STORE.SMALL_LABA_NAME"));
    advance(300ms);
    EXPECT_EQ(find<StorePopUp>()->shownPageName(), StorePopUpSubPage::STORE_PROPS_PAGE);

    tapTab(0, "STORE.ACCOUNT_MANAGE_ITEM");
    tap(textOf("ROOM.PROP_USING"));
    advance(300ms);
    EXPECT_EQ(find<StorePopUp>()->shownPageName(), StorePopUpSubPage::STORE_VIP_PAGE);

    tapTab(0, "STORE.ACCOUNT_MANAGE_ITEM");
    tap(textOf("STORE.STORE_USER_PRO_INVITE_CHECK_TEXT"));
    waitFor(ofType<InviteCardInfoPage>());

    logInAsAnotherPlayer();
    // Must come before the store is opened again, or the second player would be sent the first
    // one's scripted list and the checks for absence would fail.
    server.restore("user/getUserProps");
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                {.page = StoreRequest::OWNER_PROPS_PAGE});
    // Nothing on the stage signals that a row is absent, so a fixed time is given for the list to
    // arrive.
    advance(2s);
    EXPECT_FALSE(sees(textOf("STORE.STORE_USER_PRO_INVITE_CHECK_TEXT")))
        << "the first player's props are gone";
    EXPECT_FALSE(sees(textOf("ROOM.PROP_USING")));
}

TEST_F(StoreJourney, TheWebPropOpensThePageThatTheServerNames) {
    // A real PNG is encoded in memory. The buffer writes into the byte array, so the save has to
    // precede handing the bytes to the site.
    QImage ticket(64, 64, QImage::Format_ARGB32);
    ticket.fill(0xFFE09A1B);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ticket.save(&buffer, "PNG");
    // Within this test the local name hides the picture() query helper.
    const QString picture = server.site().file("store/ticket.png", png);
    server.on("user/getUserProps")
        .reply(Value::array({Value::object({{"a", 100}, {"b", 1}, {"c", "vé"}, {"f", picture}})}));
    server.on("user/useprops")
        .reply(Value::parse(R"({"ret":0,"url":"http://127.0.0.1:8470/event.html","tage":1})"));
    logIn();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                {.page = StoreRequest::OWNER_PROPS_PAGE});
    waitFor(text("Vé quay thưởng trên trang sự kiện."));
    tap(text("Vé quay thưởng trên trang sự kiện."));
    // The address comes with the reply to user/useprops, so the page opens some time after the
    // tap.
    waitUntil([] { return !device().openedUrls().isEmpty(); }, "the page opens");
    // Comparing the whole list also proves that the page was opened only once.
    EXPECT_EQ(device().openedUrls(), QStringList{"http://127.0.0.1:8470/event.html"});
}

// A web prop whose picture cannot be had shows its row all the same.
TEST_F(StoreJourney, AWebPropWhosePictureFailsStillShowsItsRow) {
    // The file exists and can be fetched, but its content does not decode as an image.
    const QString broken = server.site().file("store/broken-ticket.png", "not a picture");
    server.on("user/getUserProps")
        .reply(Value::array({Value::object({{"a", 100}, {"b", 1}, {"c", "vé"}, {"f", broken}})}));
    logIn();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                {.page = StoreRequest::OWNER_PROPS_PAGE});
    // The wait is the whole check: it fails if the row is held back until its picture loads.
    waitFor(text("Vé quay thưởng trên trang sự kiện."));
}

} // namespace cardora
