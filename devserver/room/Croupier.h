#pragma once

#include "devserver/base/Scheduler.h"
#include "devserver/poker/Hand.h"
#include "devserver/room/Deal.h"

#include <deque>

namespace cardora::devserver {

class Table;
struct Seat;

/// Plays the hands of one table at a pace that the client can show: deals, calls the turns, and pays.
class Croupier {
public:
    explicit Croupier(Table& table) : _table(table) {}

    /// Null between hands.
    [[nodiscard]] const Hand* hand() const { return _hand ? &*_hand : nullptr; }
    /// Counts the hands begun.
    [[nodiscard]] int handNumber() const { return _handNumber; }
    /// -1 before the first hand.
    [[nodiscard]] int button() const { return _button; }
    /// The turn that has been called and is not yet played.
    [[nodiscard]] std::optional<Turn> turn() const;

    /// Adds the script of a coming hand.
    void script(Deal deal) { _deals.push_back(std::move(deal)); }
    /// Starts a hand shortly, unless one is under way.
    void wake();
    /// Ignored when it is not the seat's turn.
    void play(Seat& seat, Move move);
    /// Takes a seat that is about to be given up out of the hand.
    void release(Seat& seat);
    void changeStack(const Seat& seat, Chips change);

private:
    void next(Duration delay, std::function<void()> step);
    [[nodiscard]] std::vector<Seat*> readySeats() const;
    void startHand();
    void moveButton(const std::vector<Seat*>& seats, std::optional<int> wanted);
    void announce(const Player& player);
    void callTurn();
    void playBot(Seat& seat);
    void timeOut(Seat& seat);
    void closeRound();
    void dealStreet();
    void finishHand(Duration runOut);

    Table& _table;
    std::optional<Hand> _hand;
    /// The last street on which each seat of the hand acted, for the statistics of who folded where.
    std::map<int, Street> _streetActedOn;
    std::deque<Deal> _deals;
    Alarm _nextStep;
    int _handNumber = 0;
    int _button = -1;
    bool _isTurnCalled = false;
};

} // namespace cardora::devserver
