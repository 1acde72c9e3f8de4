#pragma once

#include "devserver/poker/Card.h"
#include "devserver/poker/Move.h"

#include <optional>

namespace cardora::devserver {

/// The last thing that a player did, numbered as on the wire.
enum class Action { Waiting, Ready, Fold, AllIn, Call, SmallBlind, BigBlind, Check, Raise };

/// Numbered as on the wire.
enum class Street { PreFlop = 1, Flop, Turn, River };

/// One seat's part in a hand: its chips, its cards and what it has done so far.
struct Player {
    int seat = 0;
    Chips stack = 0;
    HoleCards cards{};
    /// In front of the player in this betting round.
    Chips bet = 0;
    /// Gathered into the pots in earlier rounds.
    Chips inPots = 0;
    Action action = Action::Ready;
    bool isAllIn = false;
    /// The bet to match when the player last acted in this round.
    std::optional<Chips> actedAt{};

    [[nodiscard]] bool isLive() const { return action != Action::Fold; }
    [[nodiscard]] bool canAct() const { return isLive() && !isAllIn; }
};

/// The chips that the player to act may add. All three are equal when raising is not allowed.
struct Turn {
    int seat = 0;
    Chips call = 0;
    Chips minRaise = 0;
    Chips maxRaise = 0;
};

/// The betting rules of one hand of no-limit Hold'em. It knows nothing of time or connections.
class Hand {
public:
    /// Takes two or more players in seat order and the five board cards, and posts the blinds.
    Hand(std::vector<Player> players, int button, Chips smallBlind, Cards board);

    /// Clockwise, from the seat after the button to the button.
    [[nodiscard]] const std::vector<Player>& players() const { return _players; }
    [[nodiscard]] const Player& player(int seat) const { return _players[indexOf(seat)]; }
    [[nodiscard]] const Player& smallBlind() const { return _players[smallBlindIndex()]; }
    [[nodiscard]] const Player& bigBlind() const { return _players[bigBlindIndex()]; }
    [[nodiscard]] int liveCount() const;
    /// Whether nobody is left to bet against: the rest of the board is only run out.
    [[nodiscard]] bool isBettingOver() const;
    [[nodiscard]] Chips chipsInPlay() const;

    [[nodiscard]] Street street() const { return _street; }
    /// The cards turned up so far.
    [[nodiscard]] Cards board() const;
    /// None when the betting round is complete.
    [[nodiscard]] std::optional<Turn> turn() const;

    /// Plays a move for the player whose turn it is.
    void act(Move move);
    /// Folds a player, in or out of turn.
    void forfeit(int seat);
    void changeStack(int seat, Chips change);

    void gatherBets();
    void dealNextStreet();

private:
    [[nodiscard]] std::size_t indexOf(int seat) const;
    [[nodiscard]] std::size_t smallBlindIndex() const;
    [[nodiscard]] std::size_t bigBlindIndex() const;
    [[nodiscard]] bool hasOpponentWithChips(const Player& player) const;
    [[nodiscard]] Chips owed(const Player& player) const;
    [[nodiscard]] bool mustAct(const Player& player) const;
    void pay(Player& player, Chips chips, Action action);
    void bet(Player& player, Chips chips, Action action);
    void passTurn(std::size_t first);

    std::vector<Player> _players;
    Cards _board;
    Street _street = Street::PreFlop;
    Chips _bigBlind;
    Chips _betToMatch;
    Chips _raiseStep;
    std::optional<std::size_t> _toAct;
};

} // namespace cardora::devserver
