#include "devserver/features/GiftBox.h"
#include "devserver/features/TicketState.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/room/Table.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>

namespace cardora::devserver {

namespace {

constexpr int CHIP_RUN = 102;
constexpr int GOLD_RUN = 103;
constexpr int PAID_IN_CHIPS = 1;
constexpr int PAID_IN_GOLD = 2;
constexpr int ROSE = 1;
constexpr int GOLDEN_DRAGON = 15;
constexpr Uid NOBODY = 99'999;

/// Everything of an account that the ledger moves, and the ledger's length.
struct Snapshot {
    Chips money = 0;
    Chips bank = 0;
    int gold = 0;
    int points = 0;
    std::map<int, int> props{};
    std::size_t gifts = 0;
    int tickets = 0;
    std::size_t moneyMoves = 0;
    std::size_t goodsMoves = 0;

    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& held, std::ostream* out) {
    *out << "chips " << held.money << ", bank " << held.bank << ", gold " << held.gold << ", points "
         << held.points << ", " << held.props.size() << " kinds of prop, " << held.gifts << " gifts, "
         << held.tickets << " tickets; ledger " << held.moneyMoves << " and " << held.goodsMoves;
}

Snapshot snapshotOf(StandIn& server, Account& account) {
    const World& world = server.world();
    return {account.money(),
            account.bank(),
            account.gold(),
            account.points(),
            account.props(),
            giftBoxOf(account).gifts().size(),
            account.state.get<TicketState>().count(),
            world.moneyMoves().size(),
            world.goodsMoves().size()};
}

QString signUp(StandIn& server, const WireClient& guest, int mid, int payType) {
    const ScheduledRun& run = *server.world().state.get<TournamentBook>().run(mid);
    return guest
        .call("match/applyNewW", QStringLiteral("mid=%1&time=%2&payType=%3&push=false")
                                     .arg(mid)
                                     .arg(server.world().calendar.unixTime(run.start))
                                     .arg(payType))["ret"]
        .toString();
}

QString entered(const std::optional<World::Entry>& entry) {
    return entry ? "entered" : "refused";
}

struct RefusedMove {
    const char* name;
    /// Brings the account to where the request must be refused.
    std::function<void(StandIn&, WireClient&)> prepare;
    /// Makes the request, and gives its answer.
    std::function<QString(StandIn&, WireClient&)> ask;
    QString answer;
};

} // namespace

// A purchase, a fee or a move that cannot be paid from what the account holds is refused whole: the answer
// says so, and neither the account's goods nor the ledger have moved.
TEST(StandInLedger, ARefusedMoveLeavesTheGoodsAndTheLedgerAsTheyWere) {
    const std::vector<RefusedMove> refusals{
        {"a run's fee in chips that only the chips at a table would cover",
         [](StandIn& server, WireClient& guest) {
             Table& table = server.stage();
             const Chips buyIn = table.rules.minBuyIn();
             server.hold(guest.account(), {.chips = buyIn + 100'000});
             guest.sit(table.id(), 0, buyIn);
             ASSERT_GE(server.world().balance(guest.account()),
                       server.world().state.get<TournamentBook>().run(CHIP_RUN)->chips);
         },
         [](StandIn& server, WireClient& guest) { return signUp(server, guest, CHIP_RUN, PAID_IN_CHIPS); },
         "-101"},
        {"a run's fee in gold beyond the gold held",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.gold = 1}); },
         [](StandIn& server, WireClient& guest) { return signUp(server, guest, GOLD_RUN, PAID_IN_GOLD); },
         "-100"},
        {"a gift presented to a list that names an unknown account", [](StandIn&, WireClient&) {},
         [](StandIn&, WireClient& guest) {
             return guest
                 .call("shop/present",
                       QStringLiteral("id=%1&list=%2,%3").arg(ROSE).arg(guest.uid()).arg(NOBODY))["ret"]
                 .toString();
         },
         "-1"},
        {"a gift bought with too little gold",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.gold = 49}); },
         [](StandIn&, WireClient& guest) {
             return guest.call("shop/pay", QStringLiteral("id=%1").arg(GOLDEN_DRAGON))["ret"].toString();
         },
         "0"},
        {"a deposit beyond the chips in hand",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.chips = 500}); },
         [](StandIn&, WireClient& guest) {
             const QString token = guest.call("mobileBank/bankClick")["token"].toString();
             return guest.call("mobileBank/bankSaveMoney", "money=501&token=" + token)["tag"].toString();
         },
         "-3"},
        {"a withdrawal beyond the chips in the bank",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.bank = 500}); },
         [](StandIn&, WireClient& guest) {
             const QString token = guest.call("mobileBank/bankClick")["token"].toString();
             return guest.call("mobileBank/bankGetMoney", "money=501&token=" + token)["tag"].toString();
         },
         "-3"},
        {"a prop used that the account never held", [](StandIn&, WireClient&) {},
         [](StandIn&, WireClient& guest) {
             return guest.call("user/useprops", QStringLiteral("id=%1").arg(Prop::DOUBLE_EXPERIENCE))["ret"]
                 .toString();
         },
         "-1"},
        {"a scratch ticket bought with too few chips",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.chips = 10}); },
         [](StandIn&, WireClient& guest) { return guest.call("ticket/add").toString(); }, "0"},
        {"a spin of the wheel bought with too few chips",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.chips = 10}); },
         [](StandIn&, WireClient& guest) { return guest.call("dazhuanpan/moneyPlay", "order=a").toString(); },
         "-2"},
        // Gifts and scratch tickets are counted by their features, but it is the ledger that refuses to take
        // one that is not there.
        {"a scratch ticket taken that the account does not hold",
         [](StandIn& server, WireClient& guest) { server.grant(guest.account(), {.scratchTickets = 1}); },
         [](StandIn& server, WireClient& guest) {
             Account& account = guest.account();
             const int held = account.state.get<TicketState>().count();
             return entered(server.world().enter(account, World::Good::Ticket, -2, held));
         },
         "refused"},
        {"a gift taken that the account does not hold",
         [](StandIn& server, WireClient& guest) { server.grant(guest.account(), {.gifts = {{.id = ROSE}}}); },
         [](StandIn& server, WireClient& guest) {
             const qint64 held = giftBoxOf(guest.account()).held(GOLDEN_DRAGON);
             return entered(
                 server.world().enter(guest.account(), World::Good::Gift, -1, held, GOLDEN_DRAGON));
         },
         "refused"},
    };
    for (const RefusedMove& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        StandIn server;
        WireClient guest(server, "guest");
        refusal.prepare(server, guest);
        const Snapshot before = snapshotOf(server, guest.account());
        EXPECT_EQ(refusal.ask(server, guest), refusal.answer);
        EXPECT_EQ(snapshotOf(server, guest.account()), before) << "nothing moved, nothing recorded";
    }
}

// Chips and goods leave an account only by a charge, which its caller must answer; a credit that would take
// them, or a charge that would give them, is a fault of the caller and moves nothing.
TEST(StandInLedger, ACreditTakesNothingAndAChargeGivesNothing) {
    StandIn server;
    WireClient guest(server, "guest");
    World& world = server.world();
    server.hold(guest.account(), {.chips = 1'000, .gold = 10});
    const Snapshot before = snapshotOf(server, guest.account());
    EXPECT_THROW(world.changeMoney(guest.account(), -1), std::logic_error);
    EXPECT_THROW(world.moveMoney(guest.account(), -1), std::logic_error);
    EXPECT_THROW(world.changeGoods(guest.account(), World::Good::Gold, -1), std::logic_error);
    EXPECT_THROW((void)world.chargeMoney(guest.account(), -1), std::logic_error);
    EXPECT_THROW((void)world.chargeGoods(guest.account(), World::Good::Gold, -1), std::logic_error);
    EXPECT_EQ(snapshotOf(server, guest.account()), before);
}

// A grant that would carry a count past what it can hold is refused too, rather than turning it negative.
TEST(StandInLedger, AGrantPastWhatACountCanHoldIsRefusedWhole) {
    StandIn server;
    WireClient guest(server, "guest");
    constexpr int MOST = std::numeric_limits<int>::max();
    server.hold(guest.account(), {.gold = MOST - 1});
    const Snapshot before = snapshotOf(server, guest.account());
    EXPECT_FALSE(server.world().changeGoods(guest.account(), World::Good::Gold, 2));
    EXPECT_EQ(snapshotOf(server, guest.account()), before);
    EXPECT_TRUE(server.world().changeGoods(guest.account(), World::Good::Gold, 1));
    EXPECT_EQ(guest.account().gold(), MOST);
}

} // namespace cardora::devserver
