#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Label;
struct GameReviewData;

/// The words beside a seat of the review's table: the player's name, what he won or lost, and the hand he
/// showed or his fold.
class GameReviewUserSeatLabel : public Control {
public:
    static constexpr auto SEAT_POSITION_UP = "SEAT_POSITION_UP";
    static constexpr auto SEAT_POSITION_RIGHT_TOP = "SEAT_POSITION_RIGHT_TOP";
    static constexpr auto SEAT_POSITION_RIGHT_DOWN = "SEAT_POSITION_RIGHT_DOWN";
    static constexpr auto SEAT_POSITION_BOTTOM = "SEAT_POSITION_BOTTOM";
    static constexpr auto SEAT_POSITION_LEFT_TOP = "SEAT_POSITION_LEFT_TOP";
    static constexpr auto SEAT_POSITION_LEFT_DOWN = "SEAT_POSITION_LEFT_DOWN";

    /// Of a seat's place on the ring, with the player's own at the bottom.
    [[nodiscard]] static QString positionStyleAt(int slot);

    explicit GameReviewUserSeatLabel(int seatId);

    [[nodiscard]] int mySeatid() const { return _mySeatid; }
    [[nodiscard]] const QString& seatPostion() const { return _seatPostion; }
    void setSeatPostion(const QString& position);
    /// Null keeps what the lines show.
    void setData(const Ref<const GameReviewData>& hand);
    [[nodiscard]] const Ref<const GameReviewData>& data() const { return _data; }

    [[nodiscard]] const Label& nameLine() const { return *_name; }
    [[nodiscard]] const Label& resultLine() const { return *_result; }
    [[nodiscard]] const Label& cardTypeLine() const { return *_cardType; }

protected:
    void initialize() override;
    void draw() override;

private:
    int _mySeatid;
    QString _seatPostion = SEAT_POSITION_UP;
    Ref<const GameReviewData> _data;
    Ref<Label> _name;
    Ref<Label> _result;
    Ref<Label> _cardType;
};

} // namespace cardora
