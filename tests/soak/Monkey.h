#pragma once

#include "platform/core/Random.h"

#include <QPointF>
#include <QString>

namespace cardora {

class Journey;

/// Plays the game at random, as a careless player would, while the servers now and then misbehave.
/// The same seed gives the same run.
class Monkey {
public:
    Monkey(Journey& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// One action, and a short wait after it.
    void act();

    /// The player who was logged in before the monkey last changed accounts; empty until it does.
    struct Account {
        QString nick;
        QString uid;
    };
    [[nodiscard]] const Account& lastAccount() const { return _lastAccount; }
    [[nodiscard]] int accountsChanged() const { return _phones; }

private:
    void tapAControl();
    void tapAnywhere();
    void dragSomething();
    void typeSomething();
    void pressBack();
    void watch();
    void leaveAndComeBack();
    void upsetARequest();
    void upsetALink();
    void changeAccount();
    void openAFeature();

    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] QPointF pointOfAControl();

    Journey& _game;
    Random _random;
    Account _lastAccount;
    int _phones = 0;
};

} // namespace cardora
