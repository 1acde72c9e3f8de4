#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Image;
class NineSliceImage;
class PokerCard;
struct GameReviewData;

/// A seat of the review's table: the player's two cards as far as they were shown, the plate that his
/// label lies on, won or lost, and the winner's mark.
class GameReviewUserSeat : public Control {
public:
    static constexpr double CARD_SCALE = 0.6;

    /// The two cards side by side, in design pixels from the seat's corner, which they stand at.
    [[nodiscard]] static QSizeF cardsSize();

    explicit GameReviewUserSeat(int seatId);

    [[nodiscard]] int seatId() const { return _seatId; }
    [[nodiscard]] const QString& seatPostion() const { return _seatPostion; }
    void setSeatPostion(const QString& position);
    /// Null clears the seat.
    void setData(const Ref<const GameReviewData>& hand);
    [[nodiscard]] const Ref<const GameReviewData>& data() const { return _data; }

    [[nodiscard]] const PokerCard& leftCard() const { return *_leftCard; }
    [[nodiscard]] const Image& winnerIcon() const { return *_winnerIcon; }
    [[nodiscard]] bool showsWin() const;

protected:
    void initialize() override;
    void draw() override;

private:
    void showHand();
    void layOut();

    const int _seatId;
    QString _seatPostion;
    Ref<const GameReviewData> _data;

    Ref<NineSliceImage> _losePlate;
    Ref<NineSliceImage> _winPlate;
    Ref<PokerCard> _leftCard;
    Ref<PokerCard> _rightCard;
    Ref<Image> _winnerIcon;
};

} // namespace cardora
