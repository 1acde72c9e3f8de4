#include "devserver/features/LuckyPot.h"
#include "devserver/room/TablePackets.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

using namespace RoomMessage;

// The tests' literal amounts are worked out from this: 1'950'000, for one, is what is left of it
// after the small blind of 50'000. A change here has to be carried into them.
constexpr Chips BUY_IN = 2 * MILLION;
/// The broadcast message that tells the lucky pot's pool.
constexpr int LUCKY_POT_POOL_TYPE = 0x2008;

// The chips are those added by this move, not the total of the street: after the small blind,
// 50'000 calls a big blind of 100'000.
Packet pay(Chips chips) {
    return Packet(RoomRequest::BET).i8(3).i64(chips);
}

// Only the fields, without a packet's header, so that the bytes can be looked for inside a larger
// body or joined to one.
QByteArray wireForm(const char* cards) {
    return cardFields(parseCards(cards)).body();
}

// True if even one of the cards occurs, so its negation says that none of them was sent. The
// two-byte code is looked for at any offset of any body, hence an amount with the same bytes would
// count as a card.
bool sawAnyOf(const Wire& wire, const char* cards) {
    return std::ranges::any_of(parseCards(cards), [&](Card card) {
        const QByteArray code = Packet::fields().i16(card).body();
        return std::ranges::any_of(wire.inbox,
                                   [&](const Packet& packet) { return packet.body().contains(code); });
    });
}

// Waits for the push and adds its two amounts up, so the result is the same however the account's
// chips are split between them. The fields have to be read in this order, the skipped number
// included.
Chips pushedBalance(Wire& broadcast) {
    PacketReader body = broadcast.await(BroadcastCommand::FOR_ONE);
    body.i32();
    EXPECT_EQ(body.i32(), Push::CHIP_UPDATE);
    const Value update = Value::parse(body.string());
    return update["money"].toLong() + update["chips"].toLong();
}

// The server is declared before the guest because members are built in that order and the guest
// connects to it.
class StandInRoom : public testing::Test {
protected:
    /// The guest is on the button against one opponent, who holds the better hand.
    Table& stageLosingHand(std::deque<Move> moves = {}) {
        // The first cards are seat 0's, where the guest must sit. On this board it has only king
        // high against a pair of aces, so any showdown is lost.
        return server.stage({.rules = {.seats = 9},
                             .opponents = {{.seat = 1, .moves = std::move(moves)}},
                             .deals = {{"7d 2c", {{1, "As Ah"}}, "Kd 9h 8c 4s 3h", 0}}});
    }

    // The scheduler's time and not the real one: it moves with the server's advance and while a
    // test awaits a packet.
    Duration now() { return server.world().scheduler.now(); }

    StandIn server;
    WireClient guest{server, "guest"};
};

} // namespace

TEST_F(StandInRoom, AnAllInRunsOutInOrderAndTheNextHandWaitsForIt) {
    Table& table = stageLosingHand();
    ASSERT_EQ(guest.call("table/quickIn")["tid"].toInt(), table.id());
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    room.send(Packet(RoomRequest::AUTO_BUY_IN));
    server.advance(4s);
    // The positions 5 and 7 read below depend on this exact order: the first of the two blinds and
    // the guest's turn.
    EXPECT_EQ(room.commands(),
              (std::vector{SNAPSHOT, EXTRA_INFO, OWNER, SAT_DOWN, HAND_START, ACTION, ACTION, TO_ACT}));
    EXPECT_EQ(room.inbox[5].body(), Packet::fields().i8(0).i8(5).i64(50'000).body());
    // The guest's choices after its small blind: 50'000 to call, 150'000 for the least raise,
    // which makes 200'000 in all, and 1'950'000 for everything it has left.
    EXPECT_EQ(room.inbox[7].body(), Packet::fields().i8(0).i64(50'000).i64(150'000).i64(1'950'000).body());

    room.inbox.clear();
    // All that is left after the small blind, so the guest is all in and the opponent's call
    // leaves no more betting.
    room.send(pay(1'950'000));
    server.advance(1600ms);
    EXPECT_EQ(room.commands(),
              (std::vector{ACTION, TO_ACT, ACTION, POTS, ALL_IN, FLOP, TURN, RIVER, GAME_OVER}));
    // Both put in 2'000'000, so there is a single pot of 4'000'000. The winner's best five are the
    // two aces with the board's king, nine and eight.
    Packet pot = Packet::fields().i8(1).i8(1).i64(2 * BUY_IN).i64(2 * BUY_IN);
    pot.i8(1).i32(table.seat(1)->account->uid).i8(3);
    EXPECT_TRUE(room.inbox.back().body().endsWith(pot.body() + wireForm("As Ah Kd 9h 8c")));

    const Duration end = now();
    EXPECT_EQ(room.await(SAT_DOWN).i8(), 0);
    EXPECT_EQ(room.await(HAND_START).i32(), 2);
    // The next hand must leave the clients time to show the run-out, though the guest is seated
    // again before it.
    EXPECT_GE(now() - end, 11.5s);
    // One buy-in is lost and the automatic second one lies on the table, so both are missing from
    // the account's money.
    EXPECT_EQ(guest.account().money(), STARTING_CHIPS - 2 * BUY_IN);
}

TEST_F(StandInRoom, NobodyIsSentCardsThatWereNotShownDown) {
    // Packets are searched byte by byte, so these are cards whose codes occur in no amount of this hand.
    const char* first = "As Ks";
    const char* second = "Qs Jh";
    const char* folder = "Ts 9h";
    // The third player calls once and folds at its next turn, so there are cards in this hand that
    // no showdown may reveal.
    Table& table = server.stage(
        {.rules = {.seats = 9},
         .opponents = {{.seat = 2, .moves = {Move::call(), Move::fold()}}},
         .deals = {
             {.seats = {{0, first}, {1, second}, {2, folder}}, .board = "8d 7c 4h 3s 2s", .button = 0}}});
    WireClient other(server, "other");
    WireClient spectator(server, "spectator");
    guest.sit(table.id(), 0, BUY_IN);
    other.sit(table.id(), 1, BUY_IN);
    spectator.enter(table.id());
    // Both guests bet 0 at every step, in turn or not, which keeps them in the hand until the
    // showdown. One also keeps asking to show its cards, which must reveal nothing while the hand
    // runs. The limit of 1000 steps, 100 seconds of server time, ends the loop if the awaited
    // state never comes.
    const auto playUntil = [&](const std::function<bool()>& isDone) {
        for (int step = 0; step < 1000 && !isDone(); ++step) {
            guest.room->send(pay(0));
            other.room->send(pay(0));
            other.room->send(Packet(RoomRequest::SHOW_CARDS));
            server.advance(100ms);
        }
    };
    const auto expectOwnCardsOnly = [&] {
        // Finding each guest's own cards proves that the search works; without it the refusals
        // below would also pass on empty inboxes.
        EXPECT_TRUE(sawAnyOf(*guest.room, first) && sawAnyOf(*other.room, second));
        EXPECT_FALSE(sawAnyOf(*guest.room, second) || sawAnyOf(*other.room, first));
        EXPECT_FALSE(sawAnyOf(*spectator.room, first) || sawAnyOf(*spectator.room, second));
        EXPECT_FALSE(sawAnyOf(*guest.room, folder) || sawAnyOf(*spectator.room, folder));
    };

    playUntil([&] { return table.croupier().hand() && table.croupier().hand()->street() == Street::River; });
    expectOwnCardsOnly();
    // Entering again gives each a new link with an empty inbox, so the second check covers the
    // snapshots of a hand in progress.
    for (WireClient* client : {&guest, &other, &spectator}) {
        client->enter(table.id());
    }
    EXPECT_EQ(guest.room->commands().front(), REENTRY_SNAPSHOT);
    expectOwnCardsOnly();

    playUntil([&] { return !table.croupier().hand(); });
    EXPECT_TRUE(sawAnyOf(*spectator.room, first) && sawAnyOf(*guest.room, second));
    EXPECT_FALSE(sawAnyOf(*guest.room, folder) || sawAnyOf(*spectator.room, folder));
}

TEST_F(StandInRoom, AReturningPlayerGetsTheHandAsItStands) {
    // The opponent checks its big blind and then, on the flop, bets 150'000 while the guest is
    // gone.
    Table& table = stageLosingHand({Move::check(), Move::raiseTo(150'000)});
    guest.sit(table.id(), 0, BUY_IN).await(TO_ACT);
    guest.room->send(pay(50'000));
    guest.room->await(FLOP);
    server.drop(Link::Room);
    server.advance(5s);

    const QByteArray snapshot = guest.enter(table.id()).inbox.front().body();
    // Each has put in 100'000 before the flop, hence the pot of 200'000. Against the bet of
    // 150'000 the guest may call with as much, raise with at least 300'000 or put in its remaining
    // 1'900'000.
    Packet hand = Packet::fields().i8(2).i8(9).i32(1).i8(0).i8(1).i64(200'000);
    hand.append(cardFields(parseCards("Kd 9h 8c"))).i8(0).i64(150'000).i64(300'000).i64(1'900'000).i8(2);
    EXPECT_TRUE(snapshot.contains(hand.body()));
    // The opponent's stack is already less its blind of 100'000 and its bet of 150'000, and the
    // guest's own cards come back to it.
    const Packet opponentAndOwnCards = Packet::fields().i64(9'750'000).i64(150'000).i8(8).i8(1);
    EXPECT_TRUE(snapshot.contains(opponentAndOwnCards.body() + wireForm("7d 2c")));
    guest.room->send(pay(150'000));
    guest.room->await(TURN);
    // The call is taken from the stack kept during the absence: 1'900'000 less 150'000.
    EXPECT_EQ(table.seat(0)->chips, 1'750'000);
}

TEST_F(StandInRoom, AMissedTurnFoldsAndMarksAwayUntilThePlayerIsBackOrLosesTheSeat) {
    Table& table = stageLosingHand();
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    room.await(AWAY);
    // Long enough for a next hand to start if one could. With the guest away none does, so the end
    // of the first hand stays the last packet.
    server.advance(1min);
    // The pot is just the blinds, 50'000 and 100'000. Nothing was shown down, so five blank cards
    // stand where the best hand would be.
    Packet uncontested = Packet::fields().i8(0).i8(1).i8(1).i64(150'000).i64(150'000);
    uncontested.i8(1).i32(table.seat(1)->account->uid).i8(1).append(cardFields(Cards(5)));
    EXPECT_TRUE(room.inbox.back().body().endsWith(uncontested.body()));

    room.send(Packet(RoomRequest::BACK));
    EXPECT_EQ(room.await(HAND_START).i32(), 2);
    room.await(AWAY);
    const Duration left = now();
    room.await(STOOD_UP);
    // The 300 seconds count from the second absence; the minute spent away before the return does
    // not shorten them.
    EXPECT_NEAR((now() - left) / 1s, 300, 0.2);
}

TEST_F(StandInRoom, StandingAfterTheHandKeepsThePotAndLeavingClosesTheLink) {
    Wire& room = guest.sit(stageLosingHand({Move::fold()}).id(), 0, BUY_IN);
    room.await(TO_ACT);
    room.send(Packet(RoomRequest::STAND_AFTER_HAND));
    // With the small blind this makes 300'000, to which the opponent folds.
    room.send(pay(250'000));
    room.await(GAME_OVER);
    PacketReader stoodUp = room.await(STOOD_UP);
    EXPECT_EQ(stoodUp.i8(), 0);
    // The stack is back in the balance by then, and the gain is the opponent's big blind of
    // 100'000.
    EXPECT_EQ(stoodUp.i64(), STARTING_CHIPS + 100'000);
    room.send(Packet(RoomRequest::LEAVE));
    EXPECT_FALSE(room.isOpen());
}

// The pool told at the sitting down may reach the client before its table does, so each hand tells it again.
TEST_F(StandInRoom, EachHandAtACashTableTellsTheLuckyPotsPool) {
    // The link must be open before the guest sits down, or the first telling would be missed.
    const auto broadcast = guest.open(BROADCAST_PORT);
    Wire& room = guest.sit(stageLosingHand().id(), 0, BUY_IN);
    room.await(TO_ACT);
    const auto told = std::ranges::count_if(broadcast->inbox, [](const Packet& packet) {
        // The command is checked first because other broadcasts lay out their bodies differently:
        // one for a single account starts with a number, not a string.
        if (packet.command() != BroadcastCommand::FOR_EVERYBODY)
            return false;
        PacketReader body(packet);
        body.string();
        return body.i32() == LUCKY_POT_POOL_TYPE;
    });
    EXPECT_EQ(told, 2) << "at the sitting down and at the hand's start";
}

TEST_F(StandInRoom, ABrokePlayerIsStoodUpAndGivenReliefWithoutAPush) {
    // Exactly one buy-in, so that losing the stack leaves the account with nothing.
    server.hold(guest.account(), {.chips = BUY_IN});
    const auto broadcast = guest.open(BROADCAST_PORT);
    Wire& room = guest.sit(stageLosingHand().id(), 0, BUY_IN);
    room.await(TO_ACT);
    room.send(pay(BUY_IN));
    room.await(STOOD_UP);
    PacketReader relief = room.await(RELIEF);
    EXPECT_EQ(relief.i8(), 1);
    // The account was at zero, so the chips of the relief are its whole balance.
    EXPECT_EQ(relief.i64(), guest.account().money());
    EXPECT_EQ(std::ranges::count(broadcast->commands(), BroadcastCommand::FOR_ONE), 0);
}

TEST_F(StandInRoom, PastTheDaysLastReliefABrokePlayerIsToldThatNoneIsLeftUntilTheNextDay) {
    // The relief's count and chips.
    using Relief = std::pair<int, Chips>;
    // Sets the balance and stages the table anew, so it can be run again on another day whatever
    // the run before left.
    const auto goBroke = [this] {
        server.hold(guest.account(), {.chips = BUY_IN});
        Wire& room = guest.sit(stageLosingHand().id(), 0, BUY_IN);
        room.await(TO_ACT);
        room.send(pay(BUY_IN));
        room.await(STOOD_UP);
        PacketReader relief = room.await(RELIEF);
        const int times = relief.i8();
        return Relief{times, relief.i64()};
    };
    // The count holds only for the day stored with it, so both are set to make today's reliefs
    // used up.
    guest.account().reliefs = MOST_RELIEFS;
    guest.account().reliefDay = server.world().calendar.today();
    // The count goes one past the limit and the chips are 0, which is how the client learns that
    // none is left.
    EXPECT_EQ(goBroke(), (Relief{MOST_RELIEFS + 1, 0}));
    EXPECT_EQ(guest.account().money(), 0);

    server.advanceDay();
    EXPECT_EQ(goBroke(), (Relief{1, RELIEF_CHIPS}));
    EXPECT_EQ(guest.account().money(), RELIEF_CHIPS);
}

TEST_F(StandInRoom, RefusesBadSeatsAndLogins) {
    Table& table = stageLosingHand();
    // Enough for the largest buy-in tried below, so that it is refused for its size and not for
    // want of money.
    server.hold(guest.account(), {.chips = 30 * MILLION});
    Wire& room = guest.enter(table.id());
    // Seats count from 0, so 9 is the first that a nine-seat table lacks. The buy-ins lie one chip
    // outside the range from 1 to 20 million.
    const std::vector<std::tuple<int, Chips, int>> sitDowns{{1, BUY_IN, Refusal::SEAT_TAKEN},
                                                            {9, BUY_IN, Refusal::NO_SUCH_SEAT},
                                                            {0, MILLION - 1, Refusal::BAD_BUY_IN},
                                                            {0, 20 * MILLION + 1, Refusal::BUY_IN_TOO_LARGE}};
    for (const auto& [seat, chips, code] : sitDowns) {
        room.send(Packet(RoomRequest::SIT_DOWN).i8(seat).i64(chips));
        EXPECT_EQ(room.await(SIT_DOWN_REFUSED).u16(), code);
    }

    guest.sit(table.id(), 0, BUY_IN);
    EXPECT_EQ(guest.enter(1).await(LOGIN_REFUSED).u16(), Refusal::NO_SUCH_TABLE);
    EXPECT_EQ(guest.enter(table.id() - 1).await(LOGIN_REFUSED).u16(), Refusal::SEATED_ELSEWHERE);
    // Asking for a new key makes the one that the client holds outdated, which the next login
    // shows, while the answer still names the table where the guest sits.
    EXPECT_EQ(guest.call("user/setmtkey")["tid"].toInt(), table.id());
    EXPECT_EQ(guest.enter(table.id()).await(LOGIN_REFUSED).u16(), Refusal::OUTDATED_KEY);
    EXPECT_FALSE(guest.room->isOpen());
}

TEST_F(StandInRoom, TwoPeopleSeeEachOthersGesturesAndTheOwnerCanKick) {
    Table& table = server.stage({.rules = {.seats = 9, .owner = guest.uid()}, .opponents = {}});
    WireClient other(server, "other");
    server.grant(guest.account(), {.props = {{Prop::THROWABLE, 1}}});
    const auto broadcast = other.open(BROADCAST_PORT);
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    Wire& seen = other.sit(table.id(), 3, BUY_IN);
    // Looks only at the last packet, so each gesture has to be checked before the next one is
    // sent.
    const auto expectSeen = [&](const Packet& packet) {
        EXPECT_EQ(seen.inbox.back().bytes(), packet.bytes());
    };

    // The packet claims another name, but the table is told the name of the account behind the
    // link.
    room.send(
        Packet(RoomRequest::CHAT).i16(0).i32(1).string("somebody else").i32(0).string("").string("Chào"));
    expectSeen(chatPacket(table, guest.account(), "Chào"));
    // Two receivers are named, at seats 3 and 4, but seat 4 is empty: the gift is passed on with a
    // count of one.
    room.send(Packet(RoomRequest::GIFT).i8(0).i32(41).i8(2).i8(3).i32(other.uid()).i8(4).i32(5));
    expectSeen(Packet(GIFT).i8(0).i32(41).i8(1).i8(3).i32(other.uid()));
    guest.call("user/useUserFun", "hddjId=7&selfSeatId=0&receiverSeatId=3");
    expectSeen(Packet(PROP_THROWN).i8(0).i32(7).i8(3).i32(guest.uid()));
    room.send(Packet(RoomRequest::TIP_DEALER));
    expectSeen(Packet(DEALER_TIPPED).i8(0).i64(STARTING_CHIPS - 50'000).i64(50'000).i8(9));
    room.send(Packet(RoomRequest::GIVE_CHIPS).i8(0).i64(300'000).i8(3));
    expectSeen(Packet(CHIPS_GIVEN).i8(0).i64(300'000).i8(3));
    EXPECT_EQ(pushedBalance(*broadcast), STARTING_CHIPS + 300'000);

    // Only the table's owner may kick, so the other guest is refused and the guest keeps its seat
    // for the next call.
    EXPECT_EQ(other.call("mobilePrivateRoom/kick", QString("puid=%1").arg(guest.uid())), result(-3));
    EXPECT_EQ(guest.call("mobilePrivateRoom/kick", QString("puid=%1").arg(other.uid())), result(1));
    expectSeen(Packet(REMOVED));
    EXPECT_FALSE(seen.isOpen());
    EXPECT_EQ(other.enter(table.id()).await(LOGIN_REFUSED).u16(), Refusal::KICKED_OUT);
}

TEST_F(StandInRoom, AMalformedPacketCostsItsConnectionAndNothingElse) {
    Table& table = server.stage();
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    WireClient vandal(server, "vandal");
    const std::vector<QByteArray> malformed{
        "not a packet at all",
        QByteArray::fromHex("455310100001ffff"),
        Packet(RoomRequest::SIT_DOWN).i8(3).i32(0).bytes(),
        Packet(RoomRequest::CHAT).i16(0).i32(1).i32(0x7fffffff).bytes(),
        Packet(RoomRequest::CHAT).i16(0).i32(1).i32(-5).bytes(),
        Packet(RoomRequest::GIFT).i8(0).i32(1).i8(100).bytes(),
        Packet(RoomRequest::LOGIN).bytes(),
    };
    for (const QByteArray& bytes : malformed) {
        // A new link for each, since the one before was closed by its packet.
        vandal.enter(table.id()).sendBytes(bytes);
        EXPECT_FALSE(vandal.room->isOpen()) << bytes.toHex().toStdString();
    }
    // A request sent before any login closes the link too, well formed as it is.
    Wire early(server, ROOM_PORT);
    early.send(Packet(RoomRequest::STAND));
    EXPECT_FALSE(early.isOpen());
    EXPECT_FALSE(Wire(server, 22).isOpen());
    const auto slot = vandal.open(SLOT_PORT);
    slot->send(Packet(SlotCommand::CALCULATE).i32(2).i32(0x10E).i32(0x90E));
    EXPECT_FALSE(slot->isOpen());

    // A packet may arrive in pieces: the server has to keep the bytes until it is whole, and not
    // take the first ones for a malformed packet.
    for (const char byte : Packet(RoomRequest::HEARTBEAT).bytes()) {
        room.sendBytes(QByteArray(1, byte));
    }
    room.await(RoomRequest::HEARTBEAT);
    // The hand at the table runs to its end, and the two opponents and the guest are all still
    // seated.
    room.await(GAME_OVER);
    EXPECT_EQ(table.playerCount(), 3);
}

// A room server that lags behind the main CGI tells the table of a throw late, from the seat that the thrower
// may have left meanwhile; a watcher has no seat to throw from, and keeps the prop.
TEST_F(StandInRoom, ALaggingEchoOfAThrowComesLateFromTheSeatAndAWatcherCannotThrow) {
    constexpr Duration LAG = std::chrono::seconds(3);
    server.world().settings.propEchoAfter = LAG;
    Table& table = server.stage({.rules = {.seats = 9}, .opponents = {}});
    WireClient other(server, "other");
    server.grant(guest.account(), {.props = {{Prop::THROWABLE, 2}}});
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    Wire& seen = other.sit(table.id(), 3, BUY_IN);
    // Seat 0 stays in the packet although the guest has left it by the time this is sent.
    const Packet thrown = Packet(PROP_THROWN).i8(0).i32(7).i8(3).i32(guest.uid());
    const auto hasHeard = [](const Wire& wire, const Packet& packet) {
        return std::ranges::any_of(wire.inbox,
                                   [&](const Packet& each) { return each.bytes() == packet.bytes(); });
    };

    EXPECT_EQ(guest.call("user/useUserFun", "hddjId=7&selfSeatId=0&receiverSeatId=3")["ret"], 0);
    room.send(Packet(RoomRequest::STAND));
    // Stops 100 ms short of the lag; the 200 ms below then pass it by as much.
    server.advance(LAG - std::chrono::milliseconds(100));
    ASSERT_EQ(table.seatOf(guest.uid()), nullptr) << "stood up";
    EXPECT_FALSE(hasHeard(seen, thrown)) << "not yet";
    server.advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(hasHeard(seen, thrown));
    EXPECT_TRUE(hasHeard(room, thrown)) << "the thrower, now watching, hears it too";

    EXPECT_EQ(guest.call("user/useUserFun", "hddjId=7&selfSeatId=0&receiverSeatId=3")["ret"], -1);
    // Two were granted and one was thrown, so the refused throw took nothing.
    EXPECT_EQ(guest.account().prop(Prop::THROWABLE), 1) << "the watcher's prop is kept";
}

TEST(StandInLuckyPot, ATicketWinsOnlyWithAPrizeHandShownDown) {
    const Packet fold = Packet(RoomRequest::BET).i8(1).i64(0);
    // The first case meets every condition, and each of the others drops one: the showdown, the
    // ticket or the hand. With the board's two aces, As Ah makes four of a kind and As Kh only
    // three.
    const struct {
        const char* cards;
        bool buysTicket;
        Packet move;
        bool wins;
    } cases[] = {
        {"As Ah", true, pay(BUY_IN), true},
        {"As Ah", true, fold, false},
        {"As Ah", false, pay(BUY_IN), false},
        {"As Kh", true, pay(BUY_IN), false},
    };
    for (const auto& [cards, buysTicket, move, wins] : cases) {
        // A new server for each case, so that no prize of an earlier one is counted.
        StandIn server;
        WireClient guest(server, "guest");
        Table& table = server.stage({.rules = {.seats = 9},
                                     .opponents = {{.seat = 1, .chips = 90 * MILLION}},
                                     .deals = {{cards, {{1, "Kd Qd"}}, "Ac Ad 7c 2s 9h", 0}}});
        Wire& room = guest.sit(table.id(), 0, BUY_IN);
        if (buysTicket)
            room.send(Packet(RoomRequest::LOTTO_NEXT).i64(0));
        room.await(TO_ACT);
        room.send(move);
        room.await(GAME_OVER);
        const auto& prizes = server.world().state.get<LuckyPot>().prizes;
        // Ends the test on a mismatch, because reading the last prize of an empty list would be
        // undefined.
        ASSERT_EQ(prizes.size(), wins ? 1u : 0u) << cards << (buysTicket ? " with a ticket" : "");
        if (wins) {
            EXPECT_EQ(prizes.back().uid, guest.uid());
            EXPECT_EQ(prizes.back().handType, 9) << "four aces";
        }
    }
}

} // namespace cardora::devserver
