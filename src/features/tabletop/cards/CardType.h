#pragma once

#include "domain/Card.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class PokerCard;

/// Five cards in a row, spread evenly over the control's width. A negative gap makes them overlap.
class CardType : public Control {
public:
    static constexpr int COUNT = 5;

    CardType(double cardScale, double gap);

    void setCards(const std::array<Card, COUNT>& cards);

protected:
    void draw() override;

private:
    std::array<Ref<PokerCard>, COUNT> _views;
    double _cardScale;
};

} // namespace cardora
