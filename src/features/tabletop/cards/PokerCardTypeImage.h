#pragma once

#include "domain/Card.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class Label;
class PokerCard;

/// One of the ten hand ranks as a picture: its name on the left and five fanned cards of that rank beside it.
/// It builds itself once, when it first reaches the stage or is validated, and never changes after that.
class PokerCardTypeImage : public Control {
public:
    static constexpr int ROYAL_FLUSH = 1;
    static constexpr int HIGH_CARD = 10;

    /// `cardtype` runs from 1, the royal flush, to 10, the high card; `padding` is the card step in design
    /// pixels.
    explicit PokerCardTypeImage(int cardtype, double scax = 0.5, double scay = 0.5, int padding = 18);

protected:
    void initialize() override;
    void draw() override;

private:
    int _cardtype;
    double _scax;
    double _scay;
    int _padding;
    Ref<Label> _nameLabel;
    Ref<Sprite> _cardContainer;
    std::array<Ref<PokerCard>, 5> _cards;
};

} // namespace cardora
