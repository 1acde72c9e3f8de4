/*
 * Checks the text orders that steer a running server: each is parsed from one line of words and
 * then applied to the server. The tests compare a parsed push with a packet built by hand, look
 * for the reason in the error of an unreadable order, and follow applied orders to what a
 * connected client receives. A login order has to be applied before the client is constructed,
 * because constructing it logs it in.
 */
#include "devserver/control/LoginOrder.h"
#include "devserver/control/MailOrder.h"
#include "devserver/control/PushOrder.h"
#include "devserver/control/WearOrder.h"
#include "devserver/features/Mailbox.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

// A full address, which must reach the client unchanged, unlike an upload's relative path.
constexpr auto ELSEWHERE = "http://127.0.0.2:8600/photo.png";

} // namespace

TEST(StandInOrders, APushOrderSendsItsFieldsInTheirWidthsOnTheLinkItNames) {
    // The cases mix command numbers in hex and decimal, negative values, an empty string, a
    // doubled space, text beyond ASCII and raw bytes.
    const struct {
        const char* words;
        Link link;
        Packet packet;
    } cases[] = {
        {"push room 0x7105 i8:1 i64:100 i32:0 i32:0 i64:0", Link::Room,
         Packet(0x7105).i8(1).i64(100).i32(0).i32(0).i64(0)},
        {"push room 0x7106 i64:-40", Link::Room, Packet(0x7106).i64(-40)},
        {R"(push room 0x7005 i32:12 i64:0 i32:0 i32:0 s:"" i32:0)", Link::Room,
         Packet(0x7005).i32(12).i64(0).i32(0).i32(0).string("").i32(0)},
        {R"(push  broadcast 8200 s:"Chào bạn" hex:00FF)", Link::Broadcast,
         Packet(8200).string("Chào bạn").append(Packet(0, QByteArray::fromHex("00ff")))},
        {"push room 0x7001 i32:0 i16:0", Link::Room, Packet(0x7001).i32(0).i16(0)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words);
        ASSERT_TRUE(PushOrder::isOne(each.words));
        const PushOrder order = PushOrder::parse(each.words);
        EXPECT_EQ(order.link, each.link);
        // Comparing bytes catches a wrong width that comparing values would miss: a zero sent as
        // i32 is shorter than one sent as i64.
        EXPECT_EQ(order.packet.bytes(), each.packet.bytes());
    }
}

TEST(StandInOrders, AnOrderThatCannotBeReadSaysWhy) {
    // The second text is a fragment that the error message must contain, not the whole message.
    // Command 0x10000 is 65536, one more than 16 bits can hold.
    const struct {
        const char* words;
        const char* why;
    } cases[] = {
        {"push room", "the form is"},
        {"push lobby 0x7001 i64:1", "is no link"},
        {"push room 0x10000 i64:1", "is no command number"},
        {"push room 0x7001 i64:forty", "is not a number"},
        {"push room 0x7001 f64:1", "is no field"},
        {"push room 0x7001 hex:0g", "is no field"},
        {"wear friends", "the form is"},
        {"wear someone http://a/b.png", "the form is"},
        {"mail player", "the form is"},
        {"mail player chips", "the form is"},
        {"mail player gold 5", "the form is"},
        {"mail player chips -5", "is no count"},
        {"mail somebody chips 5", "the form is"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words);
        try {
            // The first word chooses the parser, and whatever is neither a push nor a mail order
            // is read as a wear order.
            if (PushOrder::isOne(each.words))
                (void)PushOrder::parse(each.words);
            else if (MailOrder::isOne(each.words))
                (void)MailOrder::parse(each.words);
            else
                (void)WearOrder::parse(each.words);
            // Reached only when parsing returned without throwing, which means a bad order was
            // accepted.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            EXPECT_TRUE(QString(error.what()).contains(each.why)) << error.what();
        }
    }
}

TEST(StandInOrders, APushReachesThePlayerAtItsTableAndAWornPictureIsSentAsItsAddress) {
    StandIn server;
    Table& table = server.stage();
    WireClient guest{server, "guest"};
    Wire& room = guest.enter(table.id());
    PushOrder::parse("push room 0x7106 i64:-40").apply(server);
    EXPECT_EQ(room.await(0x7106).i64(), -40);

    WearOrder::parse(QString("wear friends ") + ELSEWHERE).apply(server);
    const Value friends = guest.call("friend/list");
    // Without a friend in the list the loop would check nothing and the test would pass.
    ASSERT_GT(friends.size(), 0);
    for (int row = 0; row < friends.size(); ++row)
        EXPECT_EQ(friends.at(row)["img"].toString(), ELSEWHERE);

    // A photo kept on the servers' own web server goes out at its address, as every other list sends it.
    const Uid someone = *guest.account().friends.begin();
    // Both markers take the same number, so for account 12 the order reads "wear 12
    // uploads/12-1.jpg".
    WearOrder::parse(QString("wear %1 uploads/%1-1.jpg").arg(someone)).apply(server);
    const Value again = guest.call("friend/list");
    EXPECT_EQ(again.at(0)["img"].toString(),
              server.world().settings.address(QString("uploads/%1-1.jpg").arg(someone)));
    // The expectation spans parsing and applying, so it holds whichever of the two refuses the
    // order.
    EXPECT_THROW(WearOrder::parse("wear 1 7").apply(server), std::invalid_argument);
}

TEST(StandInOrders, AMailOrderBringsTheGoodsInTheGamesNamesAndTheClaimCreditsThemOnce) {
    StandIn server;
    WireClient guest{server, "guest"};
    Account& player = guest.account();
    const Chips chips = player.money();
    MailOrder::parse("mail player chips 100000 cards 2").apply(server);

    const Value letters = guest.call("msg/get");
    ASSERT_EQ(letters.size(), 1);
    // The letter names goods in the game's words, not the order's: "chips" arrives as "chip", and
    // "cards" under the invitation card's display name.
    const Value items = letters.at(0)["l"];
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)["name"].toString(), "chip");
    EXPECT_EQ(items.at(0)["val"].toLong(), 100'000);
    EXPECT_EQ(items.at(1)["name"].toString(), "Thẻ mời giải đấu");
    EXPECT_EQ(items.at(1)["val"].toLong(), 2);
    EXPECT_EQ(player.money(), chips) << "nothing is paid before the claim";

    const QString id = QString::number(mailboxOf(player).mails.front().id);
    EXPECT_EQ(guest.call("msg/reward", "id=" + id).at(0)["ret"].toInt(), 1);
    // The second claim of the same letter must answer 0 and pay nothing, so the balance below
    // rises by 100,000 and not by 200,000.
    EXPECT_EQ(guest.call("msg/reward", "id=" + id).at(0)["ret"].toInt(), 0);
    EXPECT_EQ(player.money(), chips + 100'000);
    EXPECT_EQ(player.prop(Prop::INVITATION_CARD), 2);
    EXPECT_THROW(MailOrder::parse("mail 7 chips 1").apply(server), std::invalid_argument);
}

TEST(StandInOrders, ALoginOrderSetsTheTextOfAFieldOfTheNextLoginOnlyOrRemovesIt) {
    StandIn server;
    // The space inside the address and the doubled space after the comma show that the text is
    // kept as written, not split into words and joined again.
    const QString pages = R"([{"url": "http://127.0.0.2:8600/a b.html",  "full": 1}])";
    LoginOrder::parse("login popList " + pages).apply(server);
    // A field name with no text after it removes the field from the login.
    LoginOrder::parse("login  commentUrl").apply(server);
    const WireClient first{server, "first"};
    EXPECT_EQ(first.record["popList"].toString(), pages);
    EXPECT_FALSE(first.record.has("commentUrl"));
    // The first login used the order up, so this one no longer carries its text.
    const WireClient second{server, "second"};
    EXPECT_EQ(second.record["popList"].toString(), "");
    EXPECT_THROW((void)LoginOrder::parse("login "), std::invalid_argument);
}

} // namespace cardora::devserver
