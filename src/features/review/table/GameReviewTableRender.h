#pragma once

#include "platform/widgets/ItemRenderer.h"

#include <array>

namespace cardora {

class GameReviewPublicCard;
class GameReviewUserSeat;
class GameReviewUserSeatLabel;
class Label;
class Sprite;
struct GameReviewData;

/// One page of the hand review: the hand's table, turned so that the player sits at the bottom, with the
/// cards that were shown, who won and lost what, the board and the hand's date and time.
class GameReviewTableRender : public ItemRenderer<Ref<const GameReviewData>> {
public:
    /// The place on the ring of the review's table, 4 being the bottom centre.
    [[nodiscard]] static int slotOf(int seatId, int selfSeatId);

    [[nodiscard]] const GameReviewUserSeat& seat(int seatId) const { return *_seats[seatId]; }
    [[nodiscard]] const GameReviewUserSeatLabel& seatLabel(int seatId) const { return *_labels[seatId]; }
    [[nodiscard]] const GameReviewPublicCard& board() const { return *_board; }

protected:
    void initialize() override;
    void draw() override;

private:
    void showHand(const GameReviewData& hand);
    void layOut();

    Ref<Sprite> _table;
    Ref<Sprite> _timeBox;
    Ref<Label> _date;
    Ref<Label> _time;
    Ref<GameReviewPublicCard> _board;
    std::array<Ref<GameReviewUserSeat>, 9> _seats;
    std::array<Ref<GameReviewUserSeatLabel>, 9> _labels;
    Ref<const GameReviewData> _shown;
};

} // namespace cardora
