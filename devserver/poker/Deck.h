#pragma once

#include "devserver/poker/Card.h"

namespace cardora::devserver {

class Chance;

/// A shuffled deck from which a script can take its cards first.
class Deck {
public:
    explicit Deck(Chance& chance) : _chance(chance) {}

    /// Takes the cards written in `text` out. Throws `std::invalid_argument` when one is already gone.
    Cards take(std::string_view text);
    /// Draws at random until `cards` holds `count`.
    void fill(Cards& cards, std::size_t count);

private:
    Chance& _chance;
    Cards _cards = fullDeck();
};

} // namespace cardora::devserver
