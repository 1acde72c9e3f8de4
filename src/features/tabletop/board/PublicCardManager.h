#pragma once

#include "domain/Card.h"
#include "platform/core/Ref.h"

#include <QPointF>

#include <array>

namespace cardora {

class PokerCard;
class Sprite;

/// The row of five community cards: the flop, the turn and the river.
class PublicCardManager {
public:
    static constexpr int CARD_COUNT = 5;
    using Row = std::array<Ref<PokerCard>, CARD_COUNT>;

    static void initialize(Sprite& screen, int childIndex);

    static void setContainerPosition();
    [[nodiscard]] static QPointF getContainerPosition();
    [[nodiscard]] static const Row& publicCardV();

    /// Turn a card over, or show it at once. No card, or a place outside the row, changes nothing.
    static void flipPublicCard(int index, Card card);
    static void showPublicCard(int index, Card card);

    static void fadeAllPublicCard();
    static void hightLightPublicCard(Card card);
    static void removeCardOverlay();

    /// At the end of every hand.
    static void refresh();
    static void cleanUp();
};

} // namespace cardora
