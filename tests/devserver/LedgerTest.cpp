#include "devserver/features/Mailbox.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/room/Table.h"
#include "devserver/world/Gifts.h"
#include "tests/devserver/KeptWorld.h"
#include "tests/devserver/WireClient.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <ranges>

namespace cardora::devserver {

namespace {

constexpr int CHIP_RUN = 102;
constexpr int GOLD_RUN = 103;
constexpr int PAID_IN_CHIPS = 1;
constexpr int PAID_IN_GOLD = 2;
using namespace GiftId;
constexpr Uid NOBODY = 99'999;
constexpr Chips GIVEN_AT_THE_TABLE = 300'000;
/// What the friend list gives and answers once given, and what the shop sells a rose for.
constexpr int GIVEN = 2;
constexpr Chips FRIENDS_GIFT = 20'000;
constexpr Chips ROSE_PRICE = 5'000;

/// Everything of an account that the ledger moves, and the ledger's length.
struct Snapshot {
    Chips money = 0;
    Chips bank = 0;
    int gold = 0;
    int points = 0;
    std::map<int, int> props{};
    std::size_t gifts = 0;
    int tickets = 0;
    std::size_t moves = 0;

    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& held, std::ostream* out) {
    *out << "chips " << held.money << ", bank " << held.bank << ", gold " << held.gold << ", points "
         << held.points << ", " << held.props.size() << " kinds of prop, " << held.gifts << " gifts, "
         << held.tickets << " tickets; ledger " << held.moves;
}

Snapshot snapshotOf(StandIn& server, Account& account) {
    const World& world = server.world();
    return {account.money(), account.bank(),         account.gold(),           account.points(),
            account.props(), account.gifts().size(), account.scratchTickets(), world.ledger().size()};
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

/// Opens the bank, which hands out its token, and deposits or withdraws; gives the bank's tag.
QString askTheBank(const WireClient& guest, const QString& operation, Chips chips) {
    const QString token = guest.call("mobileBank/bankClick")["token"].toString();
    return guest.call(operation, QStringLiteral("money=%1&token=%2").arg(chips).arg(token))["tag"].toString();
}

struct RefusedMove {
    const char* name;
    /// Brings the account to where the request must be refused.
    std::function<void(StandIn&, WireClient&)> prepare;
    /// Makes the request, and gives its answer.
    std::function<QString(StandIn&, WireClient&)> ask;
    QString answer;
};

/// Plays a cash table's hands for that long, the guest folding on time, tipping the dealer and paying for
/// an emote, and stands up in the middle of a hand.
void playHands(StandIn& server, WireClient& guest, Duration playing) {
    constexpr int PRICED_EMOTE = 1;
    Table& table = server.stage({.opponents = {{.seat = 2}, {.seat = 4}}});
    Wire& room = guest.sit(table.id(), 0, table.rules.minBuyIn());
    room.send(Packet(RoomRequest::TIP_DEALER));
    room.send(Packet(RoomRequest::EMOTE).i32(0).i32(PRICED_EMOTE));
    server.advance(playing);
    room.send(Packet(RoomRequest::STAND));
    guest.room.reset();
}

/// Plays the first sit-and-go tier to its end, with the guest sitting out after the start.
void playASitAndGo(StandIn& server, const WireClient& guest) {
    constexpr int LONGEST_MATCH_MINUTES = 180;
    Wire link(server, server.world().state.get<TournamentBook>().tiers.front().port);
    link.send(guest.matchLogin());
    const Table* table = server.world().table(guest.account().tableId);
    ASSERT_NE(table, nullptr);
    for (int minute = 0; minute < LONGEST_MATCH_MINUTES && table->playerCount() > 1; ++minute)
        server.advance(std::chrono::minutes(1));
}

/// Signs up to the run with chips, and lets the house play it out while nobody watches.
void playARun(StandIn& server, const WireClient& guest, int mid) {
    constexpr auto PLAYED_OUT = std::chrono::minutes(25);
    const ScheduledRun& run = *server.world().state.get<TournamentBook>().run(mid);
    ASSERT_EQ(signUp(server, guest, mid, PAID_IN_CHIPS), "1");
    server.advance(run.start - server.world().scheduler.now() + PLAYED_OUT);
}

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
         [](StandIn&, WireClient& guest) { return askTheBank(guest, "mobileBank/bankSaveMoney", 501); },
         "-3"},
        {"a withdrawal beyond the chips in the bank",
         [](StandIn& server, WireClient& guest) { server.hold(guest.account(), {.bank = 500}); },
         [](StandIn&, WireClient& guest) { return askTheBank(guest, "mobileBank/bankGetMoney", 501); }, "-3"},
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
        {"a scratch ticket taken that the account does not hold",
         [](StandIn& server, WireClient& guest) { server.grant(guest.account(), {.scratchTickets = 1}); },
         [](StandIn& server, WireClient& guest) {
             const bool taken = server.world().chargeGoods(guest.account(), World::Good::Ticket, 2);
             return QString(taken ? "taken" : "refused");
         },
         "refused"},
        {"a gift sold that the account does not hold",
         [](StandIn& server, WireClient& guest) {
             server.grant(guest.account(), {.gifts = {{.id = ROSE, .expiresIn = -1}}});
         },
         [](StandIn&, WireClient& guest) {
             return guest
                 .call("shop/sell",
                       QStringLiteral("id=%1:%2").arg(GOLDEN_DRAGON).arg(OwnedGift::BOUGHT))["ret"]
                 .toString();
         },
         "0"},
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
    EXPECT_THROW(world.changeMoney(guest.account(), -1, World::Party::House, World::Tell::Client),
                 std::logic_error);
    EXPECT_THROW(world.changeMoney(guest.account(), -1, World::Party::House, World::Tell::Nobody),
                 std::logic_error);
    EXPECT_THROW(world.changeGoods(guest.account(), World::Good::Gold, -1, World::Party::House),
                 std::logic_error);
    EXPECT_THROW((void)world.chargeMoney(guest.account(), -1, World::Tell::Client), std::logic_error);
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
    EXPECT_FALSE(server.world().changeGoods(guest.account(), World::Good::Gold, 2, World::Party::House));
    EXPECT_EQ(snapshotOf(server, guest.account()), before);
    EXPECT_TRUE(server.world().changeGoods(guest.account(), World::Good::Gold, 1, World::Party::House));
    EXPECT_EQ(guest.account().gold(), MOST);
}

// Every good that the features move goes through the ledger: after hands at a cash table, a tournament and a
// sit-and-go played out, the store, gifts, mail, the bank and the activities, and after a restart in the
// middle of a hand, each account holds what its opening and its moves add up to, and the world holds the
// chips that openings and purchases brought it, wherever they are: in hands, banks, seats, pots or the
// house's takings.
// What a purchase delivers comes from outside the world, whatever the goods: never from the house's takings.
TEST(StandInLedger, EveryPurchaseIsOnTheLedgerAsAPurchase) {
    constexpr int TOMATOES = 20;
    constexpr int LOUDSPEAKERS = 31;
    constexpr int BRONZE_CARD = 1;
    const std::vector<StorePurchase> purchases{
        {.kind = StoreKind::Chips, .num = 50'000},   {.kind = StoreKind::Gold, .num = 10},
        {.kind = StoreKind::Props, .id = TOMATOES},  {.kind = StoreKind::Props, .id = LOUDSPEAKERS},
        {.kind = StoreKind::Vip, .id = BRONZE_CARD},
    };
    for (const StorePurchase& purchase : purchases) {
        StandIn server;
        WireClient guest(server, "guest");
        const std::size_t before = server.world().ledger().size();
        const Chips takings = server.world().takings();
        deliverPurchase(server.world(), guest.account(), purchase);
        const auto moves = server.world().ledger() | std::views::drop(before);
        EXPECT_FALSE(moves.empty()) << int(purchase.kind) << " " << purchase.id;
        for (const LedgerMove& move : moves)
            EXPECT_EQ(move.party, Party::Purchase) << int(purchase.kind) << " " << purchase.id;
        EXPECT_EQ(server.world().takings(), takings);
    }
}

// What one player gives another, chips from the friend list or at a table and a gift from the shop, moves
// between the two accounts, each move naming the other; the house takes nothing of it but a gift's price, and
// a move that names a player without the other's is told as a fault of the ledger.
TEST(StandInLedger, WhatOnePlayerGivesAnotherIsBookedBetweenTheTwo) {
    struct Giving {
        const char* name;
        std::function<void(StandIn&, WireClient&, WireClient&)> give;
        Good good;
        int kind;
        qint64 count;
        /// What the house takes of it.
        Chips price;
    };
    const std::vector<Giving> givings{
        {"chips from the friend list",
         [](StandIn&, WireClient& guest, WireClient& other) {
             guest.account().friends.insert(other.uid());
             EXPECT_EQ(guest.call("friend/giveChipsNew", QString("touid=%1").arg(other.uid()))["ret"].toInt(),
                       GIVEN);
         },
         Good::Chips, 0, FRIENDS_GIFT, 0},
        {"chips at a table",
         [](StandIn& server, WireClient& guest, WireClient& other) {
             Table& table = server.stage({.opponents = {}});
             Wire& room = guest.sit(table.id(), 0, table.rules.minBuyIn());
             other.sit(table.id(), 2, table.rules.minBuyIn());
             room.send(Packet(RoomRequest::GIVE_CHIPS).i8(0).i64(GIVEN_AT_THE_TABLE).i8(2));
         },
         Good::Seat, 0, GIVEN_AT_THE_TABLE, 0},
        {"a rose from the shop",
         [](StandIn&, WireClient& guest, WireClient& other) {
             const Value presented =
                 guest.call("shop/present", QString("id=%1&list=%2").arg(ROSE).arg(other.uid()));
             EXPECT_EQ(presented["ret"].toInt(), 1);
         },
         Good::Gift, ROSE, 1, ROSE_PRICE},
    };
    for (const Giving& giving : givings) {
        SCOPED_TRACE(giving.name);
        StandIn server;
        WireClient guest(server, "guest");
        WireClient other(server, "other");
        const std::size_t before = server.world().ledger().size();
        const Chips takings = server.world().takings();
        giving.give(server, guest, other);
        std::vector<LedgerMove> passed;
        std::ranges::copy_if(server.world().ledger() | std::views::drop(before), std::back_inserter(passed),
                             [](const LedgerMove& move) { return move.party == Party::Player; });
        const std::vector<LedgerMove> named{
            {guest.uid(), giving.good, giving.kind, -giving.count, Party::Player, other.uid()},
            {other.uid(), giving.good, giving.kind, giving.count, Party::Player, guest.uid()}};
        EXPECT_EQ(passed, named);
        EXPECT_EQ(server.world().takings(), takings + giving.price);
        EXPECT_EQ(server.world().unreplayed().join("\n"), "");
    }

    StandIn server;
    const WireClient guest(server, "guest");
    const WireClient other(server, "other");
    server.world().changeMoney(other.account(), 100, Side::player(guest.uid()), World::Tell::Nobody);
    EXPECT_TRUE(server.world().unreplayed().contains(
        QString("%1 moved 100 chips with %2, who moved 0").arg(other.uid()).arg(guest.uid())));
}

TEST(StandInLedger, EveryAccountHoldsWhatItsOpeningAndItsMovesAddUpTo) {
    const KeptWorld kept;
    StandIn server(kept.settings());
    const auto expectReplayed = [&](const char* after) {
        EXPECT_EQ(server.world().unreplayed().join("\n"), "") << after;
    };
    expectReplayed("the world's making");
    WireClient guest(server, "guest");
    const WireClient other(server, "other");

    playHands(server, guest, std::chrono::minutes(3));
    expectReplayed("hands at a cash table");
    playARun(server, guest, CHIP_RUN);
    expectReplayed("a tournament played out");
    playASitAndGo(server, guest);
    expectReplayed("a sit-and-go played out");

    const QString order =
        guest.call("morePay/url", "tab=bank&payType=2&stab=nganhang&type=1&id=3")["url"].toString();
    fetch(server, order,
          QString("order=%1&uid=%2&pay=1")
              .arg(QUrlQuery(QUrl(order)).queryItemValue("order"))
              .arg(guest.uid()));
    guest.call("shop/pay", QStringLiteral("id=%1").arg(ROSE));
    guest.call("shop/present", QStringLiteral("id=%1&list=%2").arg(ROSE).arg(other.uid()));
    server.grant(guest.account(), {.letters = {{.items = {{.name = "Chip", .chips = 5'000}}}}});
    guest.call("msg/reward", QStringLiteral("id=%1").arg(mailboxOf(guest.account()).mails.back().id));
    askTheBank(guest, "mobileBank/bankSaveMoney", 1'000);
    guest.call("dazhuanpan/Play");
    guest.call("ticket/add");
    expectReplayed("the store, gifts, mail, the bank and the activities");

    Table& table = server.stage({.opponents = {{.seat = 2}}});
    guest.sit(table.id(), 0, table.rules.minBuyIn());
    server.advance(std::chrono::seconds(4));
    ASSERT_NE(table.croupier().hand(), nullptr) << "a hand under way";
    guest.room.reset();
    server.restart();
    expectReplayed("a restart in the middle of a hand");
}

} // namespace cardora::devserver
