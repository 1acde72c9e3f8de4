/*
 * Checks the poker rules without a server: how hands rank, how often each type can still come,
 * what a player may bet and how pots are paid. Hands are dealt with a fixed board and the button
 * at seat 0, so the expected amounts can be worked out by hand. The betting tests act move by move
 * and read the limits of the next turn, while the pot test plays each hand to its end and compares
 * the payouts.
 */
#include "devserver/poker/Odds.h"
#include "devserver/poker/Pots.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

struct Entrant {
    Chips stack;
    // The default serves tests that look at betting alone, so several entrants may hold the same
    // two cards.
    const char* cards = "2c 3d";
};

/// Blinds of 5 and 10, with the button at seat 0.
Hand dealHand(const std::vector<Entrant>& entrants, const char* board = "Kd 9h 7c 4s 2h") {
    std::vector<Player> players;
    for (const Entrant& entrant : entrants) {
        const Cards cards = parseCards(entrant.cards);
        // The seat is the entrant's place in the list, counted from 0.
        players.push_back({static_cast<int>(players.size()), entrant.stack, {cards[0], cards[1]}});
    }
    return {players, 0, 5, parseCards(board)};
}

// Plays the given moves in order and lets everyone call after that, until one player is left or
// the river's betting is over.
void playOut(Hand& hand, std::deque<Move> moves) {
    for (;; hand.dealNextStreet()) {
        for (; hand.turn(); moves.pop_front()) {
            // A call is queued before each move is taken, so the queue cannot run empty. The given
            // moves stand in front of these calls and are used first.
            moves.push_back(Move::call());
            hand.act(moves.front());
        }
        // Bets must be gathered before the return as well, or the last round's chips would not be
        // in the pots.
        hand.gatherBets();
        if (hand.liveCount() == 1 || hand.street() == Street::River) {
            return;
        }
    }
}

// Seat, amount to call, least raise and greatest raise, in one list that compares at once. The
// amounts are what the player would add, not the total bet. It throws when it is nobody's turn.
std::vector<Chips> limitsOf(const Hand& hand) {
    const Turn turn = hand.turn().value();
    return {turn.seat, turn.call, turn.minRaise, turn.maxRaise};
}

void countBoards(CardSet held, std::span<const Card> stock, int draws,
                 std::map<HandType, std::int64_t>& ways) {
    if (draws == 0) {
        ++ways[held.rank().type];
    }
    for (std::size_t index = 0; draws > 0 && index < stock.size(); ++index) {
        // Passing on only the cards after this one counts each board once, whatever the order of
        // its cards. Two known cards leave 5 draws from 50, which makes 2,118,760 boards.
        countBoards(held.with(stock[index]), stock.subspan(index + 1), draws - 1, ways);
    }
}

} // namespace

TEST(StandInRanking, OrdersHandsAndPicksTheirFiveCards) {
    struct Case {
        const char* five;
        const char* rest;
        HandType type;
    };
    using enum HandType;
    // Each row must beat the one before. The spare cards tempt towards a wrong five: the straight
    // flush from the five down comes with a six that makes a higher straight and a king that makes
    // a higher flush.
    const std::vector<Case> ascending{
        {"Ad Qc 9h 7s 4d", "3c 2c", HighCard},      {"Ad Qc 9h 7s 5d", "3c 2c", HighCard},
        {"Ad Kc Qh 2s 2d", "9c 3c", Pair},          {"9d 8c 7h 3s 3d", "4c 2c", Pair},
        {"Kd Kc 9h 9s 5d", "5c 2c", TwoPairs},      {"Kd Kc 9h 9s 6d", "5c 5h", TwoPairs},
        {"Ad 9c 4h 4s 4d", "7c 2c", ThreeOfAKind},  {"Ad 5c 4h 3s 2d", "Kc Qc", Straight},
        {"6d 5c 4h 3s 2d", "Ac Kc", Straight},      {"Ad Kc Qh Js Td", "9c 8c", Straight},
        {"Jh 9h 8h 7h 3h", "2h Td", Flush},         {"9d 9c 9h 4s 4d", "2c 2h", FullHouse},
        {"9d 9c 9h 5s 5d", "5c Ah", FullHouse},     {"Kd 3c 3h 3s 3d", "Qc Qh", FourOfAKind},
        {"As 5s 4s 3s 2s", "6d Ks", StraightFlush}, {"9s 8s 7s 6s 5s", "As Td", StraightFlush},
        {"Ac Kc Qc Jc Tc", "9c Ad", RoyalFlush},
    };
    HandRank weaker;
    for (const Case& hand : ascending) {
        SCOPED_TRACE(hand.five);
        const Cards seven = parseCards(std::string(hand.five) + " " + hand.rest);
        EXPECT_EQ(rankHand(seven).type, hand.type);
        EXPECT_EQ(bestFive(seven), parseCards(hand.five));
        // The exchange hands back the previous row's rank and stores this one's, so equal ranks
        // fail too. The first row is compared with a default rank, which must lie below every real
        // hand.
        EXPECT_GT(rankHand(seven), std::exchange(weaker, rankHand(parseCards(hand.five))));
    }
}

TEST(StandInRanking, OddsEqualACountOfEveryBoard) {
    for (const char* text : {"Js Ts", "7h 7d 8h 9h Kc", "Ad Kd Qd Jd 2c 2h"}) {
        const Cards known = parseCards(text);
        Cards stock = fullDeck();
        std::erase_if(stock, [&](Card card) { return CardSet(known).contains(card); });
        std::map<HandType, std::int64_t> ways;
        countBoards(CardSet(known), stock, 7 - static_cast<int>(known.size()), ways);

        const Odds odds(known);
        for (int type = 2; type <= 11; ++type) {
            // Looking up a type that no board gave yields 0, so the odds must also give 0 for it,
            // as for a high card when a pair is already held.
            EXPECT_EQ(odds.ways(HandType(type)), ways[HandType(type)]) << text << ", type " << type;
        }
    }
}

TEST(StandInBetting, HeadsUpTheButtonPostsTheSmallBlindAndActsFirstOnlyBeforeTheFlop) {
    Hand hand = dealHand({{100}, {100}});
    // The small blind has 5 in. Calling 10 takes 5 more, the least raise, to 20, takes 15, and 95
    // is all that is left.
    EXPECT_EQ(limitsOf(hand), (std::vector<Chips>{0, 5, 15, 95}));
    hand.act(Move::call());
    EXPECT_EQ(limitsOf(hand), (std::vector<Chips>{1, 0, 10, 90}));
    hand.act(Move::check());
    EXPECT_FALSE(hand.turn());
    hand.gatherBets();
    hand.dealNextStreet();
    EXPECT_EQ(hand.turn()->seat, 1);
}

TEST(StandInBetting, ARaiseIsAtLeastTheLastOneAndAShortAllInDoesNotReopenTheBetting) {
    Hand hand = dealHand({{500}, {55}, {500}});
    hand.act(Move::raiseTo(40));
    hand.act(Move::allIn());
    // Seat 0 raised by 30, from 10 to 40, and the all-in to 55 adds only 15. The least raise
    // therefore stays 30 and goes to 85, which costs seat 2 another 75 on top of its blind of 10.
    EXPECT_EQ(limitsOf(hand), (std::vector<Chips>{2, 45, 75, 490}));

    Hand reraised = hand;
    // A raise to 60 is below the least allowed and counts as one to 85, so seat 0, with 40 in, has
    // 45 to call.
    reraised.act(Move::raiseTo(60));
    EXPECT_EQ(limitsOf(reraised), (std::vector<Chips>{0, 45, 75, 460}));

    hand.act(Move::call());
    // Nobody has made a full raise since seat 0 acted, so its least and greatest raise both shrink
    // to the 15 it takes to call.
    EXPECT_EQ(limitsOf(hand), (std::vector<Chips>{0, 15, 15, 15}));
}

TEST(StandInBetting, SideAndSplitPotsPayExactly) {
    using Prizes = std::vector<std::map<int, Chips>>;
    struct Case {
        const char* name;
        std::vector<Entrant> entrants;
        std::deque<Move> moves;
        // One entry for each pot, the main pot first, giving the prize by seat. An uncalled bet
        // comes back as a last pot with one winner.
        Prizes prizes;
    };
    const Move allIn = Move::allIn();
    const Move call = Move::call();
    const Move fold = Move::fold();
    // With stacks of 21, 50, 90 and 200 all in, the main pot is 4 times 21, or 84. The next is 3
    // times 29, or 87, split 44 and 43 with the odd chip to seat 1, nearest the button's left.
    // Then come 2 times 40, or 80, and the uncalled 110.
    const std::vector<Case> cases{
        {"everybody folds", {{100}, {100}, {100}}, {Move::raiseTo(30), fold, fold}, {{{0, 45}}}},
        {"the shortest stack wins the main pot only",
         {{50, "As Ah"}, {120, "Qs Qh"}, {300, "Js Jh"}},
         {allIn, allIn, call},
         {{{0, 150}}, {{1, 140}}}},
        {"an uncalled bet goes back",
         {{300, "Js Jh"}, {80, "As Ah"}},
         {allIn, call},
         {{{1, 160}}, {{0, 220}}}},
        {"the odd chip goes left of the button",
         {{100, "As Qh"}, {100, "5c 3d"}, {100, "Ac Qd"}},
         {call, fold},
         {{{0, 12}, {2, 13}}}},
        {"a kicker decides", {{100, "Ks Qh"}, {100, "Kc Jd"}}, {}, {{{0, 20}}}},
        {"a split main pot beside a side pot",
         {{40, "As Qh"}, {100, "Ac Qd"}, {100, "Jc 3d"}},
         {allIn, allIn, call},
         {{{0, 60}, {1, 60}}, {{1, 120}}}},
        {"a folded bet feeds both pots",
         {{200, "5c 3d"}, {30, "As Ah"}, {200, "Qs Qh"}},
         {Move::raiseTo(60), call, allIn, fold},
         {{{1, 90}}, {{2, 200}}}},
        {"three all-ins and a split side pot",
         {{21, "As Ah"}, {50, "Qs Qh"}, {90, "Qc Qd"}, {200, "Js Jh"}},
         {allIn, call, call, call},
         {{{0, 84}}, {{1, 44}, {2, 43}}, {{2, 80}}, {{3, 110}}}},
        {"a big blind all in for less than the small one",
         {{100, "Js Jh"}, {3, "As Ah"}},
         {fold},
         {{{1, 6}}, {{0, 2}}}},
    };
    for (const Case& each : cases) {
        Hand hand = dealHand(each.entrants);
        playOut(hand, each.moves);
        Prizes prizes;
        for (const Payout& payout : payoutsOf(hand)) {
            prizes.emplace_back();
            for (const Winner& winner : payout.winners) {
                prizes.back()[winner.seat] = winner.prize;
            }
        }
        EXPECT_EQ(prizes, each.prizes) << each.name;
    }
}

} // namespace cardora::devserver
