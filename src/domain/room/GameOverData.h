#pragma once

#include "domain/Card.h"
#include "domain/room/Seats.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace cardora {

/// The end of a hand: the cards shown, who wins each pot, and where every seat stands.
struct GameOverData {
    static constexpr int TYPE_PIE_CARD = 1;
    static constexpr int TYPE_HIGH_CARD = 2;
    static constexpr int TYPE_PAIR = 3;
    static constexpr int TYPE_TWO_PAIRS = 4;
    static constexpr int TYPE_THREE_KIND = 5;
    static constexpr int TYPE_STRAIGHT = 6;
    static constexpr int TYPE_FLUSH = 7;
    static constexpr int TYPE_FULL_HOUSE = 8;
    static constexpr int TYPE_FOUR_KIND = 9;
    static constexpr int TYPE_STRAIGHT_FLUSH = 10;
    static constexpr int TYPE_ROYAL_FLUSH = 11;

    struct Player {
        int seatId = Seats::NONE;
        Card card1 = NO_CARD;
        Card card2 = NO_CARD;
        int cardType = 0;
    };

    struct Winner {
        int seatId = Seats::NONE;
        int uid = 0;
        int cardType = 0;
        std::array<Card, 5> cards{};
    };

    struct Pot {
        qint64 winMoney = 0;

        /// Each winner's share.
        qint64 perMoney = 0;
        std::vector<Winner> winner;
    };

    std::vector<Player> playerList;
    std::vector<Pot> chipsPotsInfo;

    /// By seat id: the experience gained, and the chips at the seat after the hand.
    std::array<int, Seats::COUNT> expChange{};
    std::array<qint64, Seats::COUNT> chips{};
};

} // namespace cardora
