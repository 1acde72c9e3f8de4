#pragma once

#include "domain/room/Seats.h"
#include "platform/core/Duration.h"
#include "platform/core/Owner.h"

#include <array>

namespace cardora {

class UserSeat;
struct GameStartData;
struct UserStandUpData;

/// Chips that reach a seat's count only when their flight is over. A credit is dropped once the server has
/// told that seat's stack anew, since that figure includes it, and when its receiver has left.
class SeatCredits : public Owner {
public:
    static SeatCredits& instance();

    SeatCredits();

    void creditLater(UserSeat& seat, qint64 chips, Duration delay);
    void dropAll();

private:
    void drop(int seatId);
    void onGameStart(const Ref<GameStartData>& start);
    void onStandUp(const Ref<UserStandUpData>& leaver);

    std::array<Owner, Seats::COUNT> _pending;
};

} // namespace cardora
