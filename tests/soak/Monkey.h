#pragma once

#include "platform/core/Random.h"

#include <QPointF>

namespace cardora {

class Journey;

/// Plays the game at random, as a careless player would, while the servers now and then misbehave.
/// The same seed gives the same run.
class Monkey {
public:
    Monkey(Journey& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// One action, and a short wait after it.
    void act();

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

    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] QPointF pointOfAControl();

    Journey& _game;
    Random _random;
};

} // namespace cardora
