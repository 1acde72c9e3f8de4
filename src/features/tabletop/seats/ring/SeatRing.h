#pragma once

#include "domain/Lists.h"
#include "domain/room/Seats.h"
#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class SelfSeatArrow;
class UserSeat;

/// The nine seats and the dealer button. The ring only turns as a whole, to bring the player to the front.
class SeatRing : public Sprite {
public:
    SeatRing();

    /// By seat id.
    [[nodiscard]] const RecordList<UserSeat>& seats() const { return _userSeatV; }
    /// Null for an id that names no seat.
    [[nodiscard]] Ref<UserSeat> seat(int seatId) const;

    /// Turns the shorter way. Bets, dealt cards and the dealer button go along.
    void turnToFrontView(UserSeat& own);
    /// Stands every seat at its place from the player's point of view at once, as a table that is shown again
    /// with the player seated already is first drawn.
    void placeInFrontView(UserSeat& own);
    void hideArrow();

    /// Whether this table shows a dealer button at all.
    void setDealerButtonAllowed(bool allowed) { _isDealerButtonAllowed = allowed; }
    void setDealerPosition(int dealerSeatId, Duration duration);

    /// Empties and hides every seat, and puts it back at the slot of its id.
    void cleanUp();

private:
    void turnRing(UserSeat& own, Duration turn);
    void turnSeatAnimation(UserSeat& seat, const std::vector<int>& path, Duration turn);
    void turnCompleteHandler(const UserSeat& seat);
    void showArrow();

    RecordList<UserSeat> _userSeatV;
    Ref<Image> _dealerButton;
    Ref<SelfSeatArrow> _arrow;
    int _dealerSeatId = Seats::NONE;
    bool _isDealerButtonAllowed = false;
};

} // namespace cardora
