/*
 * Runs tables through thousands of hands in simulated time and checks that none hangs and that no
 * chip appears or vanishes. The bot test walks a watching client from table to table and feeds the
 * packets it receives to a spectator, which rebuilds the betting from them alone. The random test
 * sends arbitrary requests from four people at one staged table. Both take a sum of the world's
 * chips once their clients are in place and compare later sums with it.
 */
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

// Adds takings, account balances and the chips of hands in play, so a chip that moves between
// these leaves the sum unchanged. A table without a hand adds 0.
Chips allChips(World& world) {
    Chips total = world.takings();
    for (const auto& [uid, account] : world.accounts()) {
        total += world.balance(account);
    }
    for (const auto& table : world.tables()) {
        total += table->croupier().hand() ? table->croupier().hand()->chipsInPlay() : 0;
    }
    return total;
}

/// Follows a table from its packets alone, as a client does, and checks that the pots hold what was bet.
class Spectator {
public:
    int handsStarted = 0;
    int handsEnded = 0;
    int runOuts = 0;

    void watch(const Packet& packet) {
        PacketReader body(packet);
        switch (packet.command()) {
        case RoomMessage::HAND_START:
            // The comparison uses the count before the increment, so a hand may start only when
            // all earlier ones have ended.
            EXPECT_EQ(handsStarted++, handsEnded);
            _staked = 0;
            break;
        case RoomMessage::ACTION: noteBet(body); break;
        case RoomMessage::POTS: checkPots(body); break;
        case RoomMessage::ALL_IN: ++runOuts; break;
        case RoomMessage::GAME_OVER:
            // checkPots clears the bets, so a bet still noted here was never followed by a pots
            // packet.
            EXPECT_TRUE(_bets.empty());
            ++handsEnded;
            break;
        default: break;
        }
    }

private:
    // An action carries the seat's whole bet, not what it added, so only the difference counts: a
    // seat that goes from 10 to 40 adds 30 to the stake.
    void noteBet(PacketReader& body) {
        Chips& bet = _bets[body.i8()];
        body.i8();
        const Chips newBet = body.i64();
        _staked += newBet - std::exchange(bet, newBet);
    }

    void checkPots(PacketReader& body) {
        Chips total = 0;
        for (int left = body.i8(); left > 0; --left) {
            total += body.i64();
        }
        EXPECT_EQ(total, _staked);
        // Bets start from zero again after the pots are gathered, but the stake runs on until the
        // next hand, because the pots hold everything bet since its start.
        _bets.clear();
    }

    std::map<int, Chips> _bets;
    Chips _staked = 0;
};

/// A well-formed request with arbitrary values, whether or not it makes sense just now.
Packet anyRequest(Chance& chance, const TableRules& rules) {
    const int seat = chance.between(-1, MAX_SEATS);
    // Multiplying before dividing keeps fractions of a buy-in: 5 and 2 give two and a half minimum
    // buy-ins. Zero and negative sums come up too.
    const Chips chips = chance.between(-2, 24) * rules.minBuyIn() / chance.between(1, 3);
    const std::vector<Packet> requests{
        Packet(RoomRequest::SIT_DOWN).i8(seat).i64(chips),
        Packet(RoomRequest::SIT_DOWN).i8(seat).i64(rules.minBuyIn()),
        Packet(RoomRequest::BET).i8(chance.between(1, 3)).i64(chips),
        Packet(RoomRequest::BET).i8(3).i64(0),
        Packet(RoomRequest::BET).i8(3).i64(chips),
        Packet(chance.oneOf(std::array{RoomRequest::STAND, RoomRequest::STAND_AFTER_HAND, RoomRequest::BACK,
                                       RoomRequest::AUTO_BUY_IN, RoomRequest::TIP_DEALER,
                                       RoomRequest::SHOW_CARDS})),
        Packet(chance.between(RoomRequest::LOTTO_NEXT, RoomRequest::LOTTO_KEEP)).i64(0),
        Packet(RoomRequest::GIVE_CHIPS).i8(0).i64(chips / 10).i8(seat),
        Packet(RoomRequest::EMOTE).i32(1).i32(7),
    };
    return chance.oneOf(requests);
}

void watchAll(Spectator& spectator, Wire& wire) {
    // Taking the inbox out whole leaves it empty, so no packet is counted twice.
    for (const Packet& packet : std::exchange(wire.inbox, {})) {
        spectator.watch(packet);
    }
}

} // namespace

TEST(StandInLongPlay, TenThousandBotHandsAllEndAndKeepEveryChip) {
    constexpr int HANDS = 10'000;
    constexpr int HANDS_AT_ONE_TABLE = 125;
    StandIn server({.seed = 7, .isLively = true});
    WireClient watcher(server, "watcher");
    const Chips chipsAtStart = allChips(server.world());
    int hands = 0;
    int runOuts = 0;

    for (std::size_t index = 0; hands < HANDS && !HasFailure(); ++index) {
        Table& table = *server.world().tables().at(index % server.world().tables().size());
        // The tournaments' tables deal only once their runs start.
        if (table.isMatch())
            continue;
        Wire& wire = watcher.enter(table.id());
        // Each visit needs a fresh spectator, since its counts and bets belong to one table.
        Spectator spectator;
        while (spectator.handsEnded < HANDS_AT_ONE_TABLE && table.playerCount() > 1) {
            // Five minutes must bring at least one hand to its end, unless a single player is
            // left.
            const int endedBefore = spectator.handsEnded;
            server.advance(5min);
            watchAll(spectator, wire);
            ASSERT_TRUE(spectator.handsEnded > endedBefore || table.playerCount() == 1) << "a hand hangs";
            ASSERT_EQ(allChips(server.world()), chipsAtStart);
        }
        wire.send(Packet(RoomRequest::LEAVE));
        server.advance(5min);
        // With the watcher gone the table must come to rest without a hand, so a later visit does
        // not begin in the middle of one.
        ASSERT_EQ(table.croupier().hand(), nullptr);
        hands += spectator.handsEnded;
        runOuts += spectator.runOuts;
    }
    EXPECT_EQ(allChips(server.world()), chipsAtStart);
    EXPECT_GT(runOuts, 0);
    EXPECT_LT(runOuts, hands / 5) << "the bots play wildly";
}

TEST(StandInLongPlay, PeopleWhoActAtRandomNeitherStallATableNorChangeItsChips) {
    StandIn server({.keepsJournal = false});
    Table& table = server.stage(
        {.rules = {.smallBlind = 5'000, .turnTime = 4s, .pause = 1s, .emotePrice = 700}, .opponents = {}});
    // A deque leaves its elements in place as it grows, so clients already connected are not
    // moved.
    std::deque<WireClient> people;
    for (const char* device : {"a", "b", "c", "d"}) {
        people.emplace_back(server, device).enter(table.id());
    }
    // Taken after all four have entered, so that whatever their accounts start with is in the sum.
    const Chips chipsAtStart = allChips(server.world());

    Chance chance(3);
    for (int step = 0; step < 30'000; ++step) {
        WireClient& person = people[chance.between(0, 3)];
        person.room->inbox.clear();
        person.room->send(anyRequest(chance, table.rules));
        ASSERT_TRUE(person.room->isOpen());
        server.advance(Duration(chance.between(0, 700)));
        ASSERT_TRUE(std::ranges::all_of(table.seats(), [](const Seat* seat) { return seat->chips >= 0; }));
    }
    // With no more requests coming, the people still seated run out their turns, and the last hand
    // must finish by itself.
    server.advance(10min);
    EXPECT_GT(table.croupier().handNumber(), 500);
    EXPECT_EQ(table.croupier().hand(), nullptr);
    EXPECT_LE(table.playerCount(), 1) << "all but the last one left have timed out";
    EXPECT_EQ(allChips(server.world()), chipsAtStart);
}

} // namespace cardora::devserver
