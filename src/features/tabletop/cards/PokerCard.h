#pragma once

#include "domain/Card.h"
#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

namespace cardora {

class CardFace;
class FlipingImage;
class Image;
class RenderTexture;

/// One playing card. It shows its face or its back, turns over, shakes, and can be darkened or highlighted.
/// Its origin is the card's corner; the shadow reaches a little beyond the card.
class PokerCard : public Sprite {
public:
    static constexpr int VARIETY_DIAMOND = Cards::DIAMOND;
    static constexpr int VARIETY_CLUB = Cards::CLUB;
    static constexpr int VARIETY_HEART = Cards::HEART;
    static constexpr int VARIETY_SPADE = Cards::SPADE;

    /// In design pixels.
    static constexpr QSizeF SIZE{80, 108};

    /// In whole screen pixels, once `init` has run or a card has been made.
    static inline int CARD_WIDTH = 0;
    static inline int CARD_HEIGHT = 0;

    enum class Overlay { None, Dark, Highlight };

    static void init();
    [[nodiscard]] static constexpr int getCardValue(Card card) { return Cards::value(card); }
    [[nodiscard]] static constexpr int getCardVariety(Card card) { return Cards::suit(card); }

    PokerCard();
    explicit PokerCard(Card card);

    /// A code that names no card leaves the face as it is.
    void setCard(Card card);
    [[nodiscard]] Card card() const { return _cardUint; }
    [[nodiscard]] int value() const { return getCardValue(_cardUint); }
    [[nodiscard]] int variety() const { return getCardVariety(_cardUint); }

    /// Shows the back for half a second, then turns to the face.
    void flipCard();
    void showCard();
    void showCardBack();
    [[nodiscard]] bool isFaceUp() const;

    void fadeCard() { setOverlay(Overlay::Dark); }
    void hightLightCard() { setOverlay(Overlay::Highlight); }
    void removeCardOverlay() { setOverlay(Overlay::None); }
    [[nodiscard]] Overlay overlay() const { return _overlay; }

    void shakeCard();
    void stopShakeCard();
    [[nodiscard]] bool isShaking() const { return _restPosition.has_value(); }

    /// Face up, still and without an overlay. The card stays as visible as it was.
    void refresh();
    void cleanUp() { refresh(); }

private:
    void setOverlay(Overlay overlay);
    void showOnly(const DisplayObject& side);
    void startTurning();
    void turnOneStep();
    void stopFlipCard();
    void onDeactivate();
    void shakeOneStep();

    Card _cardUint = NO_CARD;
    Overlay _overlay = Overlay::None;

    Ref<CardFace> _face;
    Ref<FlipingImage> _back;
    Ref<RenderTexture> _cardTexture;
    /// The face as one picture, which can be bent; made for each turn and let go at its end.
    Ref<FlipingImage> _card;
    Ref<Image> _upSkin;

    Timeout _timeout;
    /// The frames since the turn began; nothing unless a flip is pending or running.
    std::optional<int> _flipStep;
    /// Nothing unless the card shakes.
    std::optional<QPointF> _restPosition;
};

} // namespace cardora
