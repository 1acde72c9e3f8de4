/*
 * Covers the one-line orders that make the servers misbehave, first as text alone and then at work
 * on a server. Parsing yields a kind, a name, a number and an optional duration; applying the
 * order sets the fault, which ends when its time is up or a restore order lifts it. The second
 * test keeps one server throughout, so each fault has to be over before the next is set.
 */
#include "devserver/control/FaultOrder.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

TEST(StandInFaultOrders, ReadTheirWordsOrSayWhatIsWrong) {
    using Kind = FaultOrder::Kind;
    struct Case {
        const char* words;
        Kind kind;
        const char* name;
        int number;
        std::optional<Duration> lasting;
    };
    // A number left out reads as 0, but as 500 for a refusal. A room or broadcast command is named
    // in hex however it was written, so 4097 becomes 0x1001.
    for (const Case& row : {
             Case{"stall user/buy=8000", Kind::Stall, "user/buy", 8000, {}},
             Case{"stall * for 45", Kind::Stall, "*", 0, 45s},
             Case{"  silence   *  for 10 ", Kind::Silence, "*", 0, 10s},
             Case{"refuse taskNew/reward", Kind::Refuse, "taskNew/reward", 500, {}},
             Case{"refuse room:0x1001=0x9005", Kind::Refuse, "room 0x1001", 0x9005, {}},
             Case{"answer taskNew/reward=-1", Kind::Answer, "taskNew/reward", -1, {}},
             Case{"drop broadcast:4097", Kind::Drop, "broadcast 0x1001", 0, {}},
             Case{"restore mobile.php", Kind::Restore, "mobile.php", 0, {}},
             Case{"restore", Kind::Restore, "", 0, {}},
         }) {
        const FaultOrder order = FaultOrder::parse(row.words);
        EXPECT_EQ(order.kind, row.kind) << row.words;
        EXPECT_EQ(order.name, row.name) << row.words;
        EXPECT_EQ(order.number, row.number) << row.words;
        EXPECT_EQ(order.lasting, row.lasting) << row.words;
    }
    // A bare restore is an order, but a bare silence is none. A stall needs a number or a
    // duration, an answer needs its number, and a silence takes none.
    for (const char* wrong : {"", "hang user/buy", "stall user/buy", "stall user/buy=-1", "silence",
                              "silence a b", "silence x=3", "refuse tram:0x1001", "refuse room:0x1001=x",
                              "stall a=5 for", "drop a for ten", "refuse =4", "answer a"}) {
        EXPECT_THROW(FaultOrder::parse(wrong), std::invalid_argument) << wrong;
    }
}

TEST(StandInFaultOrders, SetTheOverridesThatATestSetsAndEndWhenTheirTimeIsUp) {
    StandIn server;
    WireClient guest(server, "guest");
    const QString name = "user/getUserFun";
    FaultOrder::parse("refuse user/getUserFun=503 for 5").apply(server);
    EXPECT_EQ(guest.post(name)->status, 503);
    // Faults last by the scheduler's clock, so moving it on by the whole 5 s ends this one without
    // real waiting.
    server.world().scheduler.advance(5s);
    EXPECT_EQ(guest.post(name)->status, HttpReply::OK);

    FaultOrder::parse("answer user/getUserFun=-2 for 5").apply(server);
    EXPECT_EQ(guest.call(name)["ret"], -2);
    server.world().scheduler.advance(5s);

    // A stall for a while answers what came meanwhile at its end, and then at once.
    const auto send = [&] {
        // Stays empty until the reply comes, and is shared because that can be after this lambda
        // has returned.
        auto answeredAt = std::make_shared<std::optional<Duration>>();
        server.request(
            {guest.record["CGI_ROOT"].toString(), "mod=user&act=getUserFun"},
            [&server, answeredAt](const HttpReply&) { *answeredAt = server.world().scheduler.now(); });
        return answeredAt;
    };
    const Duration start = server.world().scheduler.now();
    FaultOrder::parse("stall * for 4").apply(server);
    const auto first = send();
    server.world().scheduler.advance(3s);
    const auto second = send();
    server.world().scheduler.advance(1s);
    // The first request waited 4 s and the second, sent at 3 s, only 1 s. The third is sent after
    // the end and needs no further advance.
    EXPECT_EQ(**first, start + 4s);
    EXPECT_EQ(**second, start + 4s);
    EXPECT_EQ(**send(), start + 4s);

    FaultOrder::parse("silence *").apply(server);
    EXPECT_FALSE(guest.post(name));
    FaultOrder::parse("restore").apply(server);
    EXPECT_EQ(guest.post(name)->status, HttpReply::OK);

    const int tableId = server.stage().id();
    FaultOrder::parse("refuse room:0x1001=0x9005").apply(server);
    EXPECT_EQ(guest.enter(tableId).await(RoomMessage::LOGIN_REFUSED).u16(), 0x9005);
    FaultOrder::parse("restore room:0x1001").apply(server);
    guest.enter(tableId).await(RoomMessage::SNAPSHOT);
}

} // namespace cardora::devserver
